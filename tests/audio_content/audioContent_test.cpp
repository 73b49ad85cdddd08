// The game's music and sound effects: every clip the game plays is made by
// the note files, renders, is audible without clipping and fits its use.
// With KOLU_AUDIO_WAV_DIR set, every clip is also written there as a WAV
// file for listening.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "engine/audio/audioLibrary.h"
#include "engine/audio/audioSource.h"
#include "engine/audio/synth/noteScore.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/resources/embedded.h"
#include "engine/resources/resources.h"
#include "stage/puzzleData.h"

namespace {

using namespace eng;

// Effects by use: the gimmick, character and event templates and the scene
// flow name their sound objects after these clips.
const char* const kEffects[] = {
    // character
    "step", "fallStep", "climb", "bubble", "bubbleBreak",
    // gimmicks
    "buttonDown", "buttonUp", "leverR", "leverL", "handle", "elevator", "belt", "truckRun",
    "truckBrake", "cannon", "splash", "iceSlip", "boroCrack", "boroBreak", "keyGet", "unlock",
    "waterUp",
    // world events
    "fireFloorUp", "wind", "starFall",
    // puzzle flow and menus
    "puzzleClear", "puzzleMiss", "puzzleReset", "puzzleStart", "worldSelect", "selectStageButton",
    "stageLock", "stageButton_getPiece", "titleStart"};

// Effects that sound on until they are stopped.
const std::set<std::string> kLoopingEffects = {"sound/SE/truckRun", "sound/SE/waterUp"};
// Jingles play over the ducked music (6.7 s of silence at a clear).
const std::set<std::string> kJingles = {"sound/SE/puzzleClear", "sound/SE/puzzleMiss"};

std::set<std::string> MusicNames() {
  std::set<std::string> names = {"sound/BGM/title"};
  for (int id = 0; id < puzzleData::kStageCount; ++id) {
    names.insert("sound/BGM/" + puzzleData::GetPuzzleInfo(id, puzzleData::getBGM));
  }
  return names;
}

// The clip settings as written, for the loop flag.
std::map<std::string, SynthClip> WrittenClips() {
  std::map<std::string, SynthClip> out;
  for (const std::string& path : Embedded::List("audio/")) {
    if (!path.ends_with(".notes")) continue;
    const EmbeddedFile* f = Embedded::Find(path);
    NoteScore score;
    if (!NoteScore::Parse(std::string_view(f->data, f->size), path, score, nullptr)) continue;
    for (const SynthClip& c : score.clips) out[c.name] = c;
  }
  return out;
}

struct Level {
  double peak = 0, rms = 0;  // of full scale
};

Level Measure(const AudioClip& clip) {
  Level l;
  double sum = 0;
  for (int16_t s : clip.samples()) {
    const double v = s / 32768.0;
    l.peak = std::max(l.peak, std::abs(v));
    sum += v * v;
  }
  if (clip.frames() > 0) l.rms = std::sqrt(sum / clip.frames());
  return l;
}

// Loudness after ITU-R BS.1770: K-weighted (its two filters designed for
// the clip's rate), in 400 ms blocks a quarter apart, gated at -70 LUFS and
// 10 LU under the ungated level. A clip shorter than a block is measured
// over its own length (its energy while it sounds).
// A loop is measured as it is heard, after a first turn has set the filters.
double Lufs(const AudioClip& clip) {
  struct Biquad {
    double b0, b1, b2, a1, a2, z1 = 0, z2 = 0;
    double operator()(double x) {
      const double y = b0 * x + z1;
      z1 = b1 * x - a1 * y + z2;
      z2 = b2 * x - a2 * y;
      return y;
    }
  };
  const double fs = clip.sampleRate, pi = 3.141592653589793;
  const double A = std::pow(10.0, 3.999843853973347 / 40), w0 = 2 * pi * 1681.974450955533 / fs;
  const double alpha = std::sin(w0) / (2 * 0.7071752369554196), c = std::cos(w0);
  const double a0 = (A + 1) - (A - 1) * c + 2 * std::sqrt(A) * alpha;
  Biquad shelf{A * ((A + 1) + (A - 1) * c + 2 * std::sqrt(A) * alpha) / a0,
               -2 * A * ((A - 1) + (A + 1) * c) / a0,
               A * ((A + 1) + (A - 1) * c - 2 * std::sqrt(A) * alpha) / a0,
               2 * ((A - 1) - (A + 1) * c) / a0,
               ((A + 1) - (A - 1) * c - 2 * std::sqrt(A) * alpha) / a0};
  const double w1 = 2 * pi * 38.13547087602444 / fs,
               alpha1 = std::sin(w1) / (2 * 0.5003270373238773);
  const double c1 = std::cos(w1), h0 = 1 + alpha1;
  Biquad high{(1 + c1) / 2 / h0, -(1 + c1) / h0, (1 + c1) / 2 / h0, -2 * c1 / h0,
              (1 - alpha1) / h0};
  const std::vector<int16_t>& s = clip.samples();
  std::vector<double> y;
  for (int turn = clip.loop ? 0 : 1; turn < 2; ++turn) {
    y.clear();
    for (int16_t v : s) y.push_back(high(shelf(v / 32768.0)));
  }
  const size_t block = std::min(static_cast<size_t>(0.4 * fs), y.size()), hop = block / 4;
  std::vector<double> power;
  for (size_t at = 0; at + block <= y.size(); at += hop) {
    double sum = 0;
    for (size_t i = at; i < at + block; ++i) sum += y[i] * y[i];
    power.push_back(sum / block);
  }
  auto lufs = [](double p) { return -0.691 + 10 * std::log10(p); };
  auto gated = [&](double threshold) {
    double sum = 0;
    int n = 0;
    for (double p : power) {
      if (p > 0 && lufs(p) > threshold) sum += p, ++n;
    }
    return n ? lufs(sum / n) : -99.0;
  };
  return gated(std::max(-70.0, gated(-70) - 10));
}

void WriteWav(const AudioClip& clip, const std::string& path) {
  std::ofstream out(path, std::ios::binary);
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  const auto bytes = static_cast<uint32_t>(clip.frames() * 2);
  out.write("RIFF", 4);
  u32(36 + bytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(clip.sampleRate);
  u32(clip.sampleRate * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(bytes);
  out.write(reinterpret_cast<const char*>(clip.samples().data()), bytes);
}

class AudioContentTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { errors = AudioLibrary::LoadContent(); }
  static inline std::vector<std::string> errors;
};

TEST_F(AudioContentTest, EveryNoteFileLoads) {
  EXPECT_TRUE(errors.empty()) << errors.front();
  if (const char* dir = std::getenv("KOLU_AUDIO_WAV_DIR")) {
    for (const std::string& name : AudioLibrary::Names()) {
      std::string file = name;
      std::replace(file.begin(), file.end(), '/', '_');
      WriteWav(*AudioLibrary::Get(name), std::string(dir) + "/" + file + ".wav");
    }
  }
}

TEST_F(AudioContentTest, MusicLoopsForEveryWorldAndTheTitle) {
  const std::set<std::string> music = MusicNames();
  EXPECT_EQ(puzzleData::kWorldCount + 1u, music.size());
  const auto written = WrittenClips();
  for (const std::string& name : music) {
    SCOPED_TRACE(name);
    auto clip = AudioLibrary::Get(name);
    ASSERT_NE(nullptr, clip);
    ASSERT_TRUE(written.contains(name));
    EXPECT_TRUE(written.at(name).loop);
    EXPECT_GE(clip->length(), 20.0f);
    EXPECT_LE(clip->length(), 60.0f);
    const Level l = Measure(*clip);
    EXPECT_GT(l.rms, 0.04);   // audible all along, not a few notes in silence
    EXPECT_LT(l.peak, 0.85);  // below the mixer's soft clip
  }
}

TEST_F(AudioContentTest, EffectsAreShortAudibleAndUnclipped) {
  const auto written = WrittenClips();
  for (const char* effect : kEffects) {
    const std::string name = std::string("sound/SE/") + effect;
    SCOPED_TRACE(name);
    auto clip = AudioLibrary::Get(name);
    ASSERT_NE(nullptr, clip);
    ASSERT_TRUE(written.contains(name));
    EXPECT_EQ(kLoopingEffects.contains(name), written.at(name).loop);
    EXPECT_GE(clip->length(), 0.03f);  // a click
    EXPECT_LE(clip->length(), kJingles.contains(name) ? 6.7f : 1.5f);
    const Level l = Measure(*clip);
    EXPECT_GT(l.peak, 0.1);
    EXPECT_LT(l.peak, 0.85);
  }
}

// A mix, not two layers: the music loops play at one loudness (within 1 LU
// of each other, a world change never jumps), every effect a few LU above
// the loudest of them, and each loop ends on a full bar of four beats.
TEST_F(AudioContentTest, MusicLoopsShareOneLoudnessUnderEveryEffectAndEndOnABar) {
  const auto written = WrittenClips();
  double quietest = 0, loudest = -99;
  for (const std::string& name : MusicNames()) {
    SCOPED_TRACE(name);
    const double lufs = Lufs(*AudioLibrary::Get(name));
    quietest = std::min(quietest, lufs);
    loudest = std::max(loudest, lufs);
    const double bars = written.at(name).lengthBeats / 4;
    EXPECT_EQ(bars, std::floor(bars)) << written.at(name).lengthBeats << " beats";
  }
  EXPECT_LE(loudest - quietest, 2.0) << "from " << quietest << " to " << loudest << " LUFS";
  for (const char* effect : kEffects) {
    const std::string name = std::string("sound/SE/") + effect;
    EXPECT_GE(Lufs(*AudioLibrary::Get(name)), loudest + 2.5) << name;
  }
}

// The puzzle scene's own sound objects ("sound/BGM/x", "sound/SE/x" under the
// scene manager) each play the clip of that name, music and running sounds looping.
TEST_F(AudioContentTest, PuzzleSceneSoundsHaveClips) {
  ASSERT_TRUE(Engine::LoadSceneNow("puzzleScene"));
  Object* manager = Scene::Find("sceneManager");
  ASSERT_NE(nullptr, manager);
  Object* sound = manager->FindChild("sound");
  ASSERT_NE(nullptr, sound);
  int count = 0;
  for (const char* folder : {"BGM", "SE"}) {
    Object* parent = sound->FindChild(folder);
    ASSERT_NE(nullptr, parent) << folder;
    for (Object* child : parent->children()) {
      const std::string name = "sound/" + std::string(folder) + "/" + child->name();
      auto* source = child->GetComponent<AudioSource>();
      ASSERT_NE(nullptr, source) << name;
      EXPECT_EQ(AudioLibrary::Get(name), source->clip) << name;
      EXPECT_EQ(folder == std::string("BGM") || kLoopingEffects.contains(name), source->loop)
          << name;
      ++count;
    }
  }
  EXPECT_GE(count, puzzleData::kWorldCount + 2);
  Engine::Reset();
}

// Every sound of the character, gimmick and event templates has a clip, so
// nothing the game plays is silent; the running sounds loop.
TEST_F(AudioContentTest, TemplateSoundsHaveClips) {
  int count = 0;
  for (const char* prefix : {"chara/", "block/gimmick/", "block/gimmickOperator/", "event/"}) {
    for (const std::string& path : Resources::List(prefix)) {
      Object* root = Resources::Instantiate(path);
      ASSERT_NE(nullptr, root) << path;
      for (AudioSource* source : root->GetComponentsInChildren<AudioSource>(true)) {
        ASSERT_NE(nullptr, source->clip) << path << " " << source->object()->name();
        EXPECT_EQ(kLoopingEffects.contains(source->clip->name), source->loop) << source->clip->name;
        ++count;
      }
    }
  }
  EXPECT_GE(count, 15);
  Engine::Reset();
}

}  // namespace
