/*
 * Reads the text of a note file into instruments and clips, one command per line. Settings such as
 * tempo, loop, effect and track apply to the latest clip line, and a track needs its instrument
 * defined above it. The helpers turn words into numbers, pitches and notes, and throw Failure on
 * bad input. Parse catches it and adds the file name and line number, so the first error ends the
 * file.
 */
#include "engine/audio/synth/noteScore.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>

namespace eng {

namespace {

struct Failure {
  std::string message;
};

std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

float Number(std::string_view s, std::string_view what) {
  float v = 0;
  const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  // The whole word has to be a number: "1.5x" stops at the x and is refused, as is an empty word.
  if (r.ec != std::errc() || r.ptr != s.data() + s.size()) {
    throw Failure{"bad number \"" + std::string(s) + "\" for " + std::string(what)};
  }
  return v;
}

// key=value settings after the first words of a line.
std::map<std::string, std::string> Settings(const std::vector<std::string>& w, size_t from) {
  std::map<std::string, std::string> out;
  for (size_t i = from; i < w.size(); ++i) {
    const auto eq = w[i].find('=');
    if (eq == std::string::npos || eq == 0)
      throw Failure{"expected key=value, got \"" + w[i] + "\""};
    // A key given twice keeps its last value.
    out[w[i].substr(0, eq)] = w[i].substr(eq + 1);
  }
  return out;
}

int Pitch(std::string_view p) {
  // Semitones above C of the same octave, indexed by letter from A, as octave numbers change at C.
  static const int kSteps[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (p.empty() || p[0] < 'A' || p[0] > 'G') throw Failure{"bad pitch \"" + std::string(p) + "\""};
  int semis = kSteps[p[0] - 'A'];
  size_t i = 1;
  if (i < p.size() && (p[i] == '#' || p[i] == 'b')) semis += p[i++] == '#' ? 1 : -1;
  // Exactly one octave digit must remain. The length is tested first, so "C" fails before anything
  // past its end is read.
  if (i + 1 != p.size() || p[i] < '0' || p[i] > '8') {
    throw Failure{"bad pitch \"" + std::string(p) + "\" (expected e.g. C4, F#3, Bb5)"};
  }
  // MIDI numbering, where C4 is 60: F#3 gives 12 * (3 + 1) + 6 = 54, and Bb5 gives 12 * (5 + 1) +
  // 10 = 82.
  return 12 * (p[i] - '0' + 1) + semis;
}

void SetInstrument(SynthInstrument& ins, const std::map<std::string, std::string>& s) {
  for (const auto& [k, v] : s) {
    if (k == "wave") {
      static const std::map<std::string, SynthInstrument::Wave> waves = {
          {"sine", SynthInstrument::Wave::sine},
          {"square", SynthInstrument::Wave::square},
          {"saw", SynthInstrument::Wave::saw},
          {"triangle", SynthInstrument::Wave::triangle},
          {"noise", SynthInstrument::Wave::noise}};
      auto it = waves.find(v);
      if (it == waves.end()) throw Failure{"unknown wave \"" + v + "\""};
      ins.wave = it->second;
    } else if (k == "attack") {
      ins.attack = Number(v, k);
    } else if (k == "decay") {
      ins.decay = Number(v, k);
    } else if (k == "sustain") {
      ins.sustain = Number(v, k);
    } else if (k == "release") {
      ins.release = Number(v, k);
    } else if (k == "gain") {
      ins.gain = Number(v, k);
    } else if (k == "duty") {
      ins.duty = Number(v, k);
    } else if (k == "slide") {
      ins.slide = Number(v, k);
    } else if (k == "vibrato") {
      const auto colon = v.find(':');
      if (colon == std::string::npos) throw Failure{"vibrato wants RATE:DEPTH"};
      // "5:0.2" gives a rate of 5 and a depth of 0.2.
      ins.vibratoRate = Number(std::string_view(v).substr(0, colon), k);
      ins.vibratoDepth = Number(std::string_view(v).substr(colon + 1), k);
    } else {
      throw Failure{"unknown instrument setting \"" + k + "\""};
    }
  }
}

SynthEffect MakeEffect(const std::vector<std::string>& w) {
  if (w.size() < 2) throw Failure{"effect wants a kind (echo, lowpass)"};
  SynthEffect e;
  if (w[1] == "echo") {
    e.kind = SynthEffect::Kind::echo;
  } else if (w[1] == "lowpass") {
    e.kind = SynthEffect::Kind::lowpass;
  } else {
    throw Failure{"unknown effect \"" + w[1] + "\""};
  }
  for (const auto& [k, v] : Settings(w, 2)) {
    if (k == "time")
      e.time = Number(v, k);
    else if (k == "feedback")
      e.feedback = Number(v, k);
    else if (k == "mix")
      e.mix = Number(v, k);
    else if (k == "cutoff")
      e.cutoff = Number(v, k);
    else
      throw Failure{"unknown effect setting \"" + k + "\""};
  }
  return e;
}

// Appends the notes of `tokens` (repeats expanded) at `beat`; answers the end.
double Notes(const std::vector<std::string>& tokens, size_t& i, int instrument, double beat,
             std::vector<SynthNote>& out, bool nested) {
  while (i < tokens.size()) {
    const std::string& t = tokens[i];
    if (t == "|") {
      ++i;
    } else if (t == "[") {
      const size_t first = ++i;
      std::vector<SynthNote> body;
      // The body is read as if it began at beat 0, so its end is also its length. The call moves i
      // on to the closing "]xN" and leaves that token for this level to read.
      const double end = Notes(tokens, i, instrument, 0, body, true);
      if (i >= tokens.size() || tokens[i].size() < 3 || tokens[i].substr(0, 2) != "]x") {
        throw Failure{"a repeat opened with \"[\" wants \"]xN\""};
      }
      // The count is cut to a whole number, and 0 repeats nothing.
      const int times = static_cast<int>(Number(std::string_view(tokens[i]).substr(2), "repeat"));
      (void)first;
      for (int r = 0; r < times; ++r) {
        for (SynthNote n : body) {
          // For "[ C4:1 r:1 ]x2" at beat 4 the body is 2 beats long, so the note lands at beats 4
          // and 6 and the repeat ends at 8. The closing rest counts because the length comes from
          // the body's end, not from its last note.
          n.start += beat;
          out.push_back(n);
        }
        beat += end;
      }
      ++i;
    } else if (t.rfind("]x", 0) == 0) {
      if (!nested) throw Failure{"\"" + t + "\" without \"[\""};
      return beat;
    } else {
      const auto colon = t.find(':');
      if (colon == std::string::npos) throw Failure{"note \"" + t + "\" wants :LENGTH"};
      std::string_view len = std::string_view(t).substr(colon + 1);
      float velocity = 1;
      if (const auto at = len.find('@'); at != std::string_view::npos) {
        velocity = Number(len.substr(at + 1), "velocity");
        len = len.substr(0, at);
      }
      const double beats = Number(len, "length");
      if (beats <= 0) throw Failure{"note \"" + t + "\" has no length"};
      const std::string_view pitches = std::string_view(t).substr(0, colon);
      // A rest adds no note but still moves the beat on below.
      if (pitches != "r") {
        size_t from = 0;
        // Each pitch of a chord becomes its own note with the same start and length. Running up to
        // and including the end makes an empty pitch, as in "C4+:1", reach Pitch and be refused.
        while (from <= pitches.size()) {
          const size_t plus = std::min(pitches.find('+', from), pitches.size());
          out.push_back(
              {instrument, beat, beats, Pitch(pitches.substr(from, plus - from)), velocity});
          from = plus + 1;
        }
      }
      beat += beats;
      ++i;
    }
  }
  if (nested) throw Failure{"a repeat opened with \"[\" is not closed"};
  return beat;
}

}  // namespace

bool NoteScore::Parse(std::string_view text, const std::string& file, NoteScore& out,
                      std::string* error) {
  // Starts from an empty score. After a failure it holds whatever was read before the bad line, so
  // callers should use it only when Parse answers true.
  out = NoteScore();
  std::istringstream in{std::string(text)};
  std::string line;
  int number = 0;
  std::map<std::string, double> trackEnds;  // per track of the current clip
  int clipLine = 0;
  // A loop whose tracks differ in length would fall out of step at each turn.
  auto finishClip = [&] {
    if (out.clips.empty() || !out.clips.back().loop) return;
    std::string lengths;
    bool same = true;
    for (const auto& [track, end] : trackEnds) {
      // The tolerance absorbs rounding when many fractional lengths are added up.
      same = same && std::abs(end - trackEnds.begin()->second) < 1e-6;
      char beats[32];
      std::snprintf(beats, sizeof beats, "%g", end);
      lengths += (lengths.empty() ? "" : ", ") + track + " " + beats;
    }
    if (!same) {
      // Points the error at the clip line, since the mismatch shows only once a later line or the
      // end of the file is reached.
      number = clipLine;
      throw Failure{"the tracks of loop \"" + out.clips.back().name + "\" differ in length (" +
                    lengths + " beats)"};
    }
  };
  try {
    while (std::getline(in, line)) {
      ++number;
      if (auto hash = line.find('#'); hash != std::string::npos) {
        // '#' after a note letter is a sharp, not a comment.
        if (hash == 0 || line[hash - 1] == ' ' || line[hash - 1] == '\t') line.resize(hash);
      }
      const std::vector<std::string> w = Words(line);
      if (w.empty()) continue;
      const std::string& cmd = w[0];
      if (cmd == "instrument") {
        if (w.size() < 2) throw Failure{"instrument wants a name"};
        SynthInstrument ins;
        ins.name = w[1];
        SetInstrument(ins, Settings(w, 2));
        out.instruments.push_back(ins);
      } else if (cmd == "clip") {
        if (w.size() != 2) throw Failure{"clip wants one name"};
        // Checks the clip before this one, so it has to run before the new clip is added and the
        // track ends are cleared.
        finishClip();
        clipLine = number;
        out.clips.push_back({});
        out.clips.back().name = w[1];
        trackEnds.clear();
      } else if (out.clips.empty()) {
        throw Failure{"\"" + cmd + "\" before the first clip line"};
      } else if (cmd == "tempo") {
        if (w.size() != 2) throw Failure{"tempo wants one number"};
        out.clips.back().tempo = Number(w[1], "tempo");
        if (out.clips.back().tempo <= 0) throw Failure{"tempo must be above 0"};
      } else if (cmd == "level") {
        if (w.size() != 2) throw Failure{"level wants one number (dB)"};
        out.clips.back().level = Number(w[1], "level");
      } else if (cmd == "loop") {
        if (w.size() != 2 || (w[1] != "on" && w[1] != "off")) throw Failure{"loop wants on or off"};
        out.clips.back().loop = w[1] == "on";
      } else if (cmd == "effect") {
        out.clips.back().effects.push_back(MakeEffect(w));
      } else if (cmd == "track") {
        if (w.size() < 2 || w[1].back() != ':') throw Failure{"track wants \"track NAME: notes\""};
        const std::string name = w[1].substr(0, w[1].size() - 1);
        int index = -1;
        for (size_t k = 0; k < out.instruments.size(); ++k) {
          // No early exit: when a name is defined twice, the latest definition above this line is
          // used.
          if (out.instruments[k].name == name) index = static_cast<int>(k);
        }
        if (index < 0) throw Failure{"no instrument named \"" + name + "\""};
        const std::vector<std::string> tokens(w.begin() + 2, w.end());
        size_t i = 0;
        SynthClip& clip = out.clips.back();
        // A name not yet seen in this clip starts at beat 0. Further lines for the same track
        // carry on from its end: after a first line of 8 beats, the second starts at beat 8.
        const double end = Notes(tokens, i, index, trackEnds[name], clip.notes, false);
        trackEnds[name] = end;
        // The clip is as long as its longest track, closing rests included.
        clip.lengthBeats = std::max(clip.lengthBeats, end);
      } else {
        throw Failure{"unknown line \"" + cmd + "\""};
      }
    }
    // The last clip has no clip line after it to trigger its check.
    finishClip();
  } catch (const Failure& f) {
    if (error) *error = file + ":" + std::to_string(number) + ": " + f.message;
    return false;
  }
  return true;
}

}  // namespace eng
