// Note data for the synthesiser, a text format written for people:
//
//   # comment
//   instrument lead wave=square duty=0.25 attack=0.01 decay=0.1 sustain=0.6
//              release=0.15 gain=0.4 vibrato=5:0.15 slide=-12
//   clip sound/BGM/demo        (starts a clip; the lines below belong to it)
//   tempo 120                  (beats per minute)
//   level -3.5                 (dB, the whole clip's level in the mix)
//   loop on
//   effect echo time=0.3 feedback=0.3 mix=0.25
//   effect lowpass cutoff=5000
//   track lead: C5:1 E5:0.5 G5:0.5 | r:1 C4+E4+G4:2@0.8 [ D5:0.5 E5:0.5 ]x2
//
// Instruments (waves: sine, square, saw, triangle, noise) are shared by every
// clip of the file. A note is a pitch (A to G, # or b, octave), "r" for a
// rest, or pitches joined by "+" for a chord; ":" gives its length in beats,
// "@" its velocity (0 to 1). "|" is a bar line for the reader; "[ ... ]xN"
// repeats. Tracks of one clip play together; several lines of one track
// follow each other; every track of a loop must be equally long. Errors name
// the file, the line and what is wrong.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct SynthInstrument {
  enum class Wave { sine, square, saw, triangle, noise };
  std::string name;
  Wave wave = Wave::sine;
  float attack = 0.01f, decay = 0.1f, sustain = 0.7f, release = 0.1f;
  float gain = 0.5f;
  float duty = 0.5f;                        // square waves
  float vibratoRate = 0, vibratoDepth = 0;  // Hz, semitones
  float slide = 0;                          // semitones over the note
};

struct SynthEffect {
  enum class Kind { echo, lowpass };
  Kind kind = Kind::echo;
  float time = 0.3f, feedback = 0.3f, mix = 0.25f;  // echo
  float cutoff = 5000;                              // lowpass, Hz
};

struct SynthNote {
  int instrument = 0;
  double start = 0, beats = 1;  // in beats
  int midi = 60;
  float velocity = 1;
};

struct SynthClip {
  std::string name;
  float tempo = 120;
  float level = 0;  // dB
  bool loop = false;
  std::vector<SynthEffect> effects;
  std::vector<SynthNote> notes;
  double lengthBeats = 0;
};

struct NoteScore {
  std::vector<SynthInstrument> instruments;
  std::vector<SynthClip> clips;

  // False with "file:line: what is wrong" in `error`.
  static bool Parse(std::string_view text, const std::string& file, NoteScore& out,
                    std::string* error);
};

}  // namespace eng
