// The note-data format and the synthesiser.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/audio/synth/noteScore.h"
#include "engine/audio/synth/synthesizer.h"

namespace {

using namespace eng;

const char* kSong = R"(# a test song
instrument lead wave=square duty=0.25 attack=0.01 release=0.05 gain=0.5
instrument bass wave=sine
clip sound/BGM/test
tempo 120
loop on
effect echo time=0.25 feedback=0.3 mix=0.2
track lead: C4:1 E4:0.5@0.5 | r:0.5 C4+E4+G4:2
track lead: [ A4:0.5 Bb4:0.5 ]x2
track bass: C#2:6
clip sound/SE/blip
track lead: A5:0.25
)";

TEST(NoteScoreTest, ParsesInstrumentsClipsTracksChordsAndRepeats) {
  NoteScore score;
  std::string error;
  ASSERT_TRUE(NoteScore::Parse(kSong, "song.notes", score, &error)) << error;
  ASSERT_EQ(2u, score.instruments.size());
  EXPECT_EQ(SynthInstrument::Wave::square, score.instruments[0].wave);
  EXPECT_FLOAT_EQ(0.25f, score.instruments[0].duty);
  ASSERT_EQ(2u, score.clips.size());
  const SynthClip& c = score.clips[0];
  EXPECT_EQ("sound/BGM/test", c.name);
  EXPECT_TRUE(c.loop);
  EXPECT_EQ(1u, c.effects.size());
  // lead: C4, E4, a chord of three, then four repeated notes; bass: one.
  ASSERT_EQ(10u, c.notes.size());
  EXPECT_EQ(60, c.notes[0].midi);
  EXPECT_FLOAT_EQ(0.5f, c.notes[1].velocity);
  EXPECT_DOUBLE_EQ(2.0, c.notes[2].start);  // after the rest
  EXPECT_EQ(67, c.notes[4].midi);
  EXPECT_DOUBLE_EQ(4.0, c.notes[5].start);  // the second line follows the first
  EXPECT_EQ(70, c.notes[6].midi);           // B flat 4
  EXPECT_DOUBLE_EQ(5.5, c.notes[8].start);
  EXPECT_EQ(37, c.notes[9].midi);  // C sharp 2, from beat 0
  EXPECT_DOUBLE_EQ(0.0, c.notes[9].start);
  EXPECT_DOUBLE_EQ(6.0, c.lengthBeats);
}

TEST(NoteScoreTest, ErrorsNameFileLineAndProblem) {
  struct Case {
    const char* text;
    const char* expect;
  };
  const Case cases[] = {
      {"tempo 100", "song.notes:1: \"tempo\" before the first clip line"},
      {"clip a\ntrack lead: C4:1", "song.notes:2: no instrument named \"lead\""},
      {"instrument x wave=organ", "song.notes:1: unknown wave \"organ\""},
      {"instrument x\nclip a\ntrack x: H4:1", "song.notes:3: bad pitch \"H4\""},
      {"instrument x\nclip a\ntrack x: C4", "song.notes:3: note \"C4\" wants :LENGTH"},
      {"instrument x\nclip a\ntrack x: C4:0", "song.notes:3: note \"C4:0\" has no length"},
      {"instrument x\nclip a\ntrack x: [ C4:1",
       "song.notes:3: a repeat opened with \"[\" is not closed"},
      {"clip a\ntempo -3", "song.notes:2: tempo must be above 0"},
      {"clip a\nloop maybe", "song.notes:2: loop wants on or off"},
      {"clip a\nwobble 3", "song.notes:2: unknown line \"wobble\""},
      {"instrument x attack=fast", "song.notes:1: bad number \"fast\" for attack"},
      {"instrument x\ninstrument y\nclip a\nloop on\ntrack x: C4:1\ntrack y: C4:2\nclip b",
       "song.notes:3: the tracks of loop \"a\" differ in length (x 1, y 2 beats)"},
  };
  for (const Case& c : cases) {
    NoteScore score;
    std::string error;
    EXPECT_FALSE(NoteScore::Parse(c.text, "song.notes", score, &error)) << c.text;
    EXPECT_EQ(c.expect, error);
  }
}

TEST(SynthesizerTest, RendersDeterministicAudibleClipsOfTheRightLength) {
  NoteScore score;
  std::string error;
  ASSERT_TRUE(NoteScore::Parse(kSong, "song.notes", score, &error)) << error;
  const std::vector<int16_t> a = Synthesizer::Render(score, score.clips[0]);
  EXPECT_EQ(a, Synthesizer::Render(score, score.clips[0]));
  EXPECT_EQ(Synthesizer::Length(score, score.clips[0]), a.size());
  EXPECT_NEAR(3.0, a.size() / double(Synthesizer::kSampleRate), 0.01);  // looping: no tail
  int peak = 0;
  for (int16_t s : a) peak = std::max(peak, std::abs(static_cast<int>(s)));
  EXPECT_GT(peak, 3000);
  EXPECT_LE(peak, 32000);  // soft clipped, never wrapped
  auto blip = Synthesizer::Clip(std::make_shared<NoteScore>(score), 1);
  EXPECT_GT(blip->length(), 0.125f);  // a quarter beat plus its release
  EXPECT_LT(blip->length(), 0.5f);
  EXPECT_FALSE(blip->loop);
}

TEST(SynthesizerTest, NotePitchIsTheOscillatorFrequency) {
  NoteScore score;
  std::string error;
  ASSERT_TRUE(
      NoteScore::Parse("instrument s wave=sine attack=0 decay=0 sustain=1\nclip a\n"
                       "tempo 60\ntrack s: A4:1",
                       "a.notes", score, &error))
      << error;
  const std::vector<int16_t> s = Synthesizer::Render(score, score.clips[0]);
  // Count rising zero crossings over the held part: 440 Hz for ~0.9 s.
  int crossings = 0;
  const size_t end = static_cast<size_t>(0.9 * Synthesizer::kSampleRate);
  for (size_t i = 1; i < end; ++i) crossings += s[i - 1] < 0 && s[i] >= 0;
  EXPECT_NEAR(440 * 0.9, crossings, 3);
}

TEST(SynthesizerTest, LoopsFoldWhatRingsPastTheEndOntoTheStart) {
  // A long release rings on past the last beat; looped, that sound must
  // continue at the start instead of being cut (a click).
  NoteScore score;
  std::string error;
  ASSERT_TRUE(
      NoteScore::Parse("instrument s wave=sine attack=0 decay=0 sustain=1 release=0.5\n"
                       "clip a\ntempo 60\nloop on\n"
                       "track s: r:1 A4:1",
                       "a.notes", score, &error))
      << error;
  const std::vector<int16_t> s = Synthesizer::Render(score, score.clips[0]);
  const size_t n = s.size();
  EXPECT_NEAR(2.0, n / double(Synthesizer::kSampleRate), 0.01);
  auto loudness = [&](size_t from, size_t to) {
    int peak = 0;
    for (size_t i = from; i < to; ++i) peak = std::max(peak, std::abs(int{s[i]}));
    return peak;
  };
  const size_t tenth = Synthesizer::kSampleRate / 10;
  EXPECT_GT(loudness(0, tenth), 1000);             // the release, wrapped around
  EXPECT_GT(loudness(n - tenth, n), 1000);         // still sounding at the end
  EXPECT_LT(loudness(tenth * 7, tenth * 9), 100);  // rung out before the note
}

// A pulse narrower than half leaves no DC offset; a clip's level scales it.
TEST(SynthesizerTest, SquareWavesCarryNoDcAndTheLevelScalesTheClip) {
  const char* kPulse =
      "instrument p wave=square duty=0.12 attack=0 decay=0 sustain=1 release=0.01 gain=0.15\n"
      "clip a\ntempo 60\ntrack p: A3:2\nclip b\nlevel -6\ntempo 60\ntrack p: A3:2\n";
  NoteScore score;
  std::string error;
  ASSERT_TRUE(NoteScore::Parse(kPulse, "a.notes", score, &error)) << error;
  const std::vector<int16_t> a = Synthesizer::Render(score, score.clips[0]);
  const std::vector<int16_t> b = Synthesizer::Render(score, score.clips[1]);
  ASSERT_EQ(a.size(), b.size());
  // The offset once the note has settled (it held -0.76 of the pulse before).
  const size_t from = Synthesizer::kSampleRate / 2, to = Synthesizer::kSampleRate * 3 / 2;
  double sum = 0;
  for (size_t i = from; i < to; ++i) sum += a[i];
  EXPECT_LT(std::abs(sum / (to - from)), 0.001 * 32768) << "mean of the pulse";
  int peakA = 0, peakB = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    peakA = std::max(peakA, std::abs(int{a[i]}));
    peakB = std::max(peakB, std::abs(int{b[i]}));
  }
  EXPECT_GT(peakA, 5000);
  EXPECT_NEAR(0.501, double(peakB) / peakA, 0.01);
}

// A one-shot ends when its last note has rung out: rests written after it,
// and a note that has decayed to nothing, add no silence.
TEST(SynthesizerTest, OneShotsEndWhenTheirLastNoteHasRungOut) {
  NoteScore score;
  std::string error;
  ASSERT_TRUE(
      NoteScore::Parse("instrument s wave=sine attack=0 decay=0 sustain=1 release=0.1\n"
                       "instrument k wave=sine attack=0.01 decay=0.1 sustain=0\n"
                       "clip a\ntempo 60\ntrack s: A4:1 r:3\ntrack k: r:1 C5:2\n",
                       "a.notes", score, &error))
      << error;
  // s sounds 0.92 s plus its release; k from 1 s until it has decayed (0.11 s).
  const size_t n = Synthesizer::Length(score, score.clips[0]);
  EXPECT_NEAR(1.11, n / double(Synthesizer::kSampleRate), 0.002);
  const std::vector<int16_t> s = Synthesizer::Render(score, score.clips[0]);
  ASSERT_EQ(n, s.size());
  EXPECT_EQ(0, s.back()) << "faded out at the cut";
}

// A note that ends with a loop is held through the seam, so a drone under a
// loop does not dip before each restart.
TEST(SynthesizerTest, ANoteEndingWithTheLoopIsHeldThroughTheSeam) {
  NoteScore score;
  std::string error;
  ASSERT_TRUE(
      NoteScore::Parse("instrument d wave=sine attack=0.1 decay=0 sustain=1 release=0.1\n"
                       "clip a\ntempo 60\nloop on\ntrack d: A3:2\n",
                       "a.notes", score, &error))
      << error;
  const std::vector<int16_t> s = Synthesizer::Render(score, score.clips[0]);
  auto peak = [&](double from, double to) {
    int p = 0;
    for (auto i = size_t(from * Synthesizer::kSampleRate);
         i < size_t(to * Synthesizer::kSampleRate); ++i) {
      p = std::max(p, std::abs(int{s[i]}));
    }
    return p;
  };
  const int middle = peak(0.9, 1.1);
  EXPECT_GT(peak(1.9, 2.0), middle * 0.95) << "the last tenth of a second";
  EXPECT_GT(peak(0.04, 0.06), middle * 0.8) << "the release crossfades with the attack";
}

}  // namespace
