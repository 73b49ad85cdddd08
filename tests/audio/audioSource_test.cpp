// Audio sources on the null backend (no device): play state, time, loops,
// pitch, volume and the listener's mute.
#include "engine/audio/audioSource.h"

#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "engine/audio/audioLibrary.h"
#include "engine/audio/audioListener.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"

namespace {

using namespace eng;

std::shared_ptr<AudioClip> Clip(float seconds) {
  auto c = std::make_shared<AudioClip>();
  c->name = "test";
  c->samples.resize(static_cast<size_t>(seconds * c->sampleRate));
  return c;
}

class AudioSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Reset();
    ASSERT_EQ(nullptr, Audio::backend()) << "tests run without a sound device";
    source = Object::Create("sound")->AddComponent<AudioSource>(Clip(0.5f));
    Engine::StepFixed();
  }
  void TearDown() override {
    AudioListener::SetVolume(1);
    Engine::Reset();
  }
  AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, PlaysForTheClipLengthThenStops) {
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  Engine::RunFrames(15);
  EXPECT_NEAR(0.25f, source->time(), 1e-4f);
  Engine::RunFrames(14);
  EXPECT_TRUE(source->isPlaying());
  Engine::RunFrames(1);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(0, source->time());
}

TEST_F(AudioSourceTest, PlayRestartsAndStopEnds) {
  source->Play();
  Engine::RunFrames(10);
  source->Play();
  EXPECT_EQ(0, source->time());
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(2, source->playCount());
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  Engine::RunFrames(5);
  EXPECT_EQ(0, source->time());
}

TEST_F(AudioSourceTest, LoopWrapsAndPitchScalesTheClock) {
  source->loop = true;
  source->pitch = 2;
  source->Play();
  Engine::RunFrames(18);  // 0.3 s real time, 0.6 s of clip
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(0.1f, source->time(), 1e-4f);
}

TEST_F(AudioSourceTest, TimeScaleDoesNotSlowSound) {
  Time::SetTimeScale(0.1f);
  source->Play();
  Engine::RunFrames(30);
  EXPECT_FALSE(source->isPlaying());
  Time::SetTimeScale(1);
}

TEST_F(AudioSourceTest, SetTimeIsClampedToTheClip) {
  source->Play();
  source->SetTime(9);
  EXPECT_FLOAT_EQ(0.5f, source->time());
  source->SetTime(-1);
  EXPECT_EQ(0, source->time());
}

TEST_F(AudioSourceTest, DeactivatingTheObjectStopsTheSound) {
  source->Play();
  source->object()->SetActive(false);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, SourceWithoutClipDoesNotPlay) {
  auto* empty = Object::Create("empty")->AddComponent<AudioSource>();
  EXPECT_FALSE(empty->SetClip("sound/SE/noSuchSound"));
  empty->Play();
  EXPECT_FALSE(empty->isPlaying());
  EXPECT_EQ(0, empty->playCount());
}

TEST_F(AudioSourceTest, ListenerVolumeMutesAndIsClamped) {
  const std::pair<float, float> cases[] = {{0, 0}, {1, 1}, {0.3f, 0.3f}, {-2, 0}, {7, 1}};
  for (auto [in, out] : cases) {
    AudioListener::SetVolume(in);
    EXPECT_FLOAT_EQ(out, AudioListener::volume()) << in;
  }
}

TEST_F(AudioSourceTest, CopiesKeepSettingsButNotPlayState) {
  source->volume = 0.4f;
  source->loop = true;
  source->Play();
  Object* copy = Instantiate(*source->object());
  auto* s = copy->GetComponent<AudioSource>();
  EXPECT_FLOAT_EQ(0.4f, s->volume);
  EXPECT_TRUE(s->loop);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(source->clip, s->clip);
}

TEST(AudioLibraryTest, ContentClipsAreSynthesisedByName) {
  EXPECT_TRUE(AudioLibrary::LoadContent().empty());
  auto bgm = AudioLibrary::Get("sound/BGM/demo");
  ASSERT_NE(nullptr, bgm);
  EXPECT_GT(bgm->length(), 5);
  auto se = AudioLibrary::Get("sound/SE/demoHop");
  ASSERT_NE(nullptr, se);
  EXPECT_LT(se->length(), 1);
  EXPECT_EQ(nullptr, AudioLibrary::Get("sound/BGM/none"));
}

}  // namespace
