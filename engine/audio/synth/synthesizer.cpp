#include "engine/audio/synth/synthesizer.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace eng {

namespace {

constexpr double kTwoPi = 6.283185307179586;

double Oscillator(SynthInstrument::Wave wave, double phase, float duty, uint32_t& noise) {
  const double p = phase - std::floor(phase);
  switch (wave) {
    case SynthInstrument::Wave::sine:
      return std::sin(kTwoPi * p);
    case SynthInstrument::Wave::square:
      return p < duty ? 1.0 : -1.0;
    case SynthInstrument::Wave::saw:
      return 2 * p - 1;
    case SynthInstrument::Wave::triangle:
      return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
    case SynthInstrument::Wave::noise:
      noise ^= noise << 13;
      noise ^= noise >> 17;
      noise ^= noise << 5;
      return static_cast<double>(noise & 0xFFFF) / 32767.5 - 1.0;
  }
  return 0;
}

// Envelope at time t of a note held for `held` seconds.
double Envelope(const SynthInstrument& ins, double t, double held) {
  auto level = [&](double at) {
    if (at < ins.attack) return ins.attack > 0 ? at / ins.attack : 1.0;
    const double d = at - ins.attack;
    if (d < ins.decay) return 1.0 - (1.0 - ins.sustain) * (d / ins.decay);
    return static_cast<double>(ins.sustain);
  };
  if (t < held) return level(t);
  const double r = t - held;
  if (r >= ins.release) return 0;
  return level(held) * (1.0 - r / std::max(ins.release, 1e-4f));
}

void Echo(std::vector<float>& mix, const SynthEffect& e) {
  const size_t delay = std::max<size_t>(1, static_cast<size_t>(e.time * Synthesizer::kSampleRate));
  std::vector<float> wet(mix.size(), 0.0f);
  for (size_t i = delay; i < mix.size(); ++i)
    wet[i] = (mix[i - delay] + wet[i - delay]) * e.feedback;
  for (size_t i = 0; i < mix.size(); ++i) mix[i] += wet[i] * e.mix / std::max(e.feedback, 0.01f);
}

void Lowpass(std::vector<float>& mix, const SynthEffect& e) {
  const double rc = 1.0 / (kTwoPi * std::max(e.cutoff, 10.0f));
  const double dt = 1.0 / Synthesizer::kSampleRate;
  const auto a = static_cast<float>(dt / (rc + dt));
  float y = 0;
  for (float& s : mix) s = y += a * (s - y);
}

// What a clip rings on past its last beat: the longest release of the score.
double Tail(const NoteScore& score) {
  double tail = 0;
  for (const SynthInstrument& ins : score.instruments) tail = std::max<double>(tail, ins.release);
  return tail;
}

}  // namespace

size_t Synthesizer::Length(const NoteScore& score, const SynthClip& clip) {
  const double length = clip.lengthBeats * (60.0 / clip.tempo);
  // Looping clips end on the beat; others keep their release tails.
  return static_cast<size_t>((clip.loop ? length : length + Tail(score)) * kSampleRate) + 1;
}

std::vector<int16_t> Synthesizer::Render(const NoteScore& score, const SynthClip& clip) {
  const double secondsPerBeat = 60.0 / clip.tempo;
  const double tail = Tail(score);
  const size_t total = Length(score, clip);
  // What a loop rings on past its end (release tails, echoes) is folded onto
  // its start below, so the loop joins without a click.
  double ring = clip.loop ? tail : 0;
  for (const SynthEffect& e : clip.effects) {
    if (clip.loop && e.kind == SynthEffect::Kind::echo) ring += e.time * 8;
  }
  std::vector<float> mix(total + static_cast<size_t>(ring * kSampleRate), 0.0f);
  uint32_t noise = 0x9E3779B9u;
  for (const SynthNote& n : clip.notes) {
    const SynthInstrument& ins = score.instruments[n.instrument];
    const double start = n.start * secondsPerBeat;
    const double held = n.beats * secondsPerBeat * 0.92;  // a little gap between notes
    const double end =
        std::min<double>(start + held + ins.release, mix.size() / double(kSampleRate));
    const double base = 440.0 * std::pow(2.0, (n.midi - 69) / 12.0);
    const bool bends = ins.slide != 0 || ins.vibratoRate > 0;
    double phase = 0;
    for (auto i = static_cast<size_t>(start * kSampleRate);
         i < static_cast<size_t>(end * kSampleRate); ++i) {
      const double t = i / double(kSampleRate) - start;
      if (bends) {
        double semis = ins.slide * std::min(t / std::max(held, 1e-3), 1.0);
        if (ins.vibratoRate > 0) semis += ins.vibratoDepth * std::sin(kTwoPi * ins.vibratoRate * t);
        phase += base * std::pow(2.0, semis / 12.0) / kSampleRate;
      } else {
        phase += base / kSampleRate;
      }
      mix[i] += static_cast<float>(Oscillator(ins.wave, phase, ins.duty, noise) *
                                   Envelope(ins, t, held) * ins.gain * n.velocity);
    }
  }
  for (const SynthEffect& e : clip.effects) {
    if (e.kind == SynthEffect::Kind::echo) Echo(mix, e);
    if (e.kind == SynthEffect::Kind::lowpass) Lowpass(mix, e);
  }
  for (size_t i = total; i < mix.size(); ++i) mix[i % total] += mix[i];
  std::vector<int16_t> out(total);
  for (size_t i = 0; i < total; ++i) {
    out[i] = static_cast<int16_t>(std::tanh(mix[i]) * 32000.0);  // soft clip
  }
  return out;
}

std::shared_ptr<AudioClip> Synthesizer::Clip(std::shared_ptr<const NoteScore> score, size_t index) {
  const SynthClip& clip = score->clips.at(index);
  const size_t frames = Length(*score, clip);
  return std::make_shared<AudioClip>(clip.name, kSampleRate, frames, clip.loop, [score, index] {
    return Render(*score, score->clips[index]);
  });
}

}  // namespace eng
