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

// Removes the DC offset of pulse waves narrower than half with a one-pole
// high-pass at about 10 Hz. A loop is filtered
// from the state its own end leaves, so its seam stays smooth.
void BlockDc(std::vector<float>& mix, bool loop) {
  constexpr double kPole = 0.997;
  double x1 = 0, y1 = 0;
  if (loop) {
    for (float v : mix) {
      y1 = v - x1 + kPole * y1;
      x1 = v;
    }
  }
  for (float& v : mix) {
    const double y = v - x1 + kPole * y1;
    x1 = v;
    y1 = y;
    v = static_cast<float>(y);
  }
}

// What a loop rings on past its end: the longest release of the score.
double Tail(const NoteScore& score) {
  double tail = 0;
  for (const SynthInstrument& ins : score.instruments) tail = std::max<double>(tail, ins.release);
  return tail;
}

// How long a note is held before its release, in seconds. Notes leave a
// little gap before the next one, but a note that ends with a loop is held
// through the seam: its release rings on over the loop's start.
double Held(const SynthClip& clip, const SynthNote& n) {
  const bool throughSeam = clip.loop && n.start + n.beats > clip.lengthBeats - 1e-6;
  return n.beats * (60.0 / clip.tempo) * (throughSeam ? 1.0 : 0.92);
}

// A one-shot ends when its last note has rung out (a note without sustain
// falls silent once it has decayed) and its echoes have fallen 24 dB, not
// after the rests written at the end of its tracks.
double OneShotSeconds(const NoteScore& score, const SynthClip& clip) {
  double end = 0;
  for (const SynthNote& n : clip.notes) {
    const SynthInstrument& ins = score.instruments[n.instrument];
    const double held = Held(clip, n);
    const double decayed = ins.attack + ins.decay;
    const double sounds = ins.sustain <= 0 && held >= decayed ? decayed : held + ins.release;
    end = std::max(end, n.start * (60.0 / clip.tempo) + sounds);
  }
  for (const SynthEffect& e : clip.effects) {
    if (e.kind != SynthEffect::Kind::echo || e.mix <= 0 || e.feedback <= 0) continue;
    // The k-th repeat sounds at mix x feedback^(k-1) of the note.
    const double repeats =
        e.feedback < 1 ? std::floor(std::log(0.06 / e.mix) / std::log(e.feedback)) + 1 : 8;
    end += e.time * std::clamp(repeats, 1.0, 8.0);
  }
  return end;
}

constexpr double kEndFadeSeconds = 0.02;  // a one-shot cut while its echo still rings

}  // namespace

size_t Synthesizer::Length(const NoteScore& score, const SynthClip& clip) {
  // Looping clips end on the beat.
  const double seconds =
      clip.loop ? clip.lengthBeats * (60.0 / clip.tempo) : OneShotSeconds(score, clip);
  return static_cast<size_t>(seconds * kSampleRate) + 1;
}

std::vector<int16_t> Synthesizer::Render(const NoteScore& score, const SynthClip& clip) {
  const double secondsPerBeat = 60.0 / clip.tempo;
  const size_t total = Length(score, clip);
  // What a loop rings on past its end (release tails, echoes) is folded onto
  // its start below, so the loop joins without a click.
  double ring = clip.loop ? Tail(score) : 0;
  for (const SynthEffect& e : clip.effects) {
    if (clip.loop && e.kind == SynthEffect::Kind::echo) ring += e.time * 8;
  }
  std::vector<float> mix(total + static_cast<size_t>(ring * kSampleRate), 0.0f);
  uint32_t noise = 0x9E3779B9u;
  for (const SynthNote& n : clip.notes) {
    const SynthInstrument& ins = score.instruments[n.instrument];
    const double start = n.start * secondsPerBeat;
    const double held = Held(clip, n);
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
  mix.resize(total);
  BlockDc(mix, clip.loop);
  for (float& v : mix) v = std::tanh(v);  // soft clip
  const size_t fade = clip.loop ? 0 : std::min(total, size_t(kEndFadeSeconds * kSampleRate));
  const double level = std::pow(10.0, clip.level / 20.0);
  std::vector<int16_t> out(total);
  for (size_t i = 0; i < total; ++i) {
    double v = mix[i] * 32000.0 * level;
    if (i + fade >= total && fade > 0) v *= double(total - 1 - i) / fade;
    out[i] = static_cast<int16_t>(std::clamp(v, -32767.0, 32767.0));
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
