// The scene's music and effects through sceneManager, on real audio sources
// with the null backend (no device): fade-out, duck, delayed effects, mute.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/coreManager.h"
#include "core/saveData.h"
#include "core/sceneManager.h"
#include "engine/audio/audioListener.h"
#include "engine/audio/audioSource.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/prefs/memory_prefs.h"
#include "engine/prefs/prefs.h"
#include "scenes/sceneManagerObject.h"
#include "tests/support/gameState.h"

namespace {

class SceneAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGameState();
    eng::AudioListener::SetVolume(1);
  }
  void TearDown() override {
    ClearGameState();
    eng::AudioListener::SetVolume(1);
  }

  // The scene's sceneManager object, started (its first frame has run).
  void Open() {
    eng::Object* o = BuildSceneManagerObject({"world0", "title"}, {"puzzleClear", "step"});
    sm = o->GetComponent<sceneManager>();
    eng::Engine::StepFixed();
  }
  eng::AudioSource* Music(const std::string& name) const { return sm->FindSound("BGM", name); }
  eng::AudioSource* Effect(const std::string& name) const { return sm->FindSound("SE", name); }
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) eng::Engine::StepFixed();
  }
  static int FramesOf(float seconds) {
    return static_cast<int>(std::lround(seconds / eng::Time::FixedFrameTime()));
  }

  sceneManager* sm = nullptr;
};

TEST_F(SceneAudioTest, MusicSourcesHaveLoopingClipsAndEffectsOneShotClips) {
  Open();
  for (const char* name : {"world0", "title"}) {
    ASSERT_NE(Music(name), nullptr) << name;
    ASSERT_NE(Music(name)->clip, nullptr) << name;
    EXPECT_TRUE(Music(name)->loop) << name;
  }
  ASSERT_NE(Effect("puzzleClear")->clip, nullptr);
  EXPECT_FALSE(Effect("puzzleClear")->loop);
}

// The fade runs in frame time: one step of 1/sec x frame time per frame, at
// either frame rate, and leaves the music playing at volume 0.
class SceneAudioFade : public SceneAudioTest, public ::testing::WithParamInterface<int> {};

TEST_P(SceneAudioFade, FadeOutOverOneSecondLeavesTheMusicPlayingSilently) {
  if (GetParam() == 30) eng::Prefs::SetInt(saveData::SAVE_DATA_CODE_isEcoMode, 1);
  Open();
  ASSERT_EQ(eng::Time::targetFrameRate(), GetParam());
  const float dt = eng::Time::FixedFrameTime();
  sm->BGM_Play("world0");
  eng::AudioSource* music = Music("world0");
  ASSERT_TRUE(music->isPlaying());
  sm->BGM_FadeOut(1);
  EXPECT_FLOAT_EQ(music->volume, 1);  // the first step comes with the next frame
  const int frames = FramesOf(1);
  for (int k = 1; k < frames; ++k) {
    Frames(1);
    ASSERT_NEAR(music->volume, 1 - static_cast<float>(k) * dt, 1e-4f) << "frame " << k;
  }
  Frames(2);
  EXPECT_EQ(music->volume, 0);
  EXPECT_TRUE(music->isPlaying());
  EXPECT_EQ(sm->playingBGM, music);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, SceneAudioFade, ::testing::Values(60, 30));

TEST_F(SceneAudioTest, SwitchingTheMusicEndsTheFadeWithoutTouchingTheNewMusic) {
  Open();
  sm->BGM_Play("world0");
  eng::AudioSource* old = Music("world0");
  sm->BGM_FadeOut(1);
  Frames(FramesOf(0.25f));
  const float left = old->volume;
  EXPECT_NEAR(left, 0.75f, 0.02f);
  sm->BGM_Play("title");
  eng::AudioSource* now = Music("title");
  Frames(FramesOf(1.5f));
  EXPECT_EQ(sm->playingBGM, now);
  EXPECT_TRUE(now->isPlaying());
  EXPECT_EQ(now->volume, 1);
  EXPECT_EQ(old->volume, left);    // the fade stopped where it was
  EXPECT_FALSE(old->isPlaying());  // BGM_Play stops the music it replaces
}

TEST_F(SceneAudioTest, FadeOutWithoutMusicDoesNothing) {
  Open();
  sm->BGM_FadeOut(1);
  Frames(FramesOf(1.5f));
  EXPECT_EQ(sm->playingBGM, nullptr);
  for (const char* name : {"world0", "title"}) {
    EXPECT_EQ(Music(name)->volume, 1) << name;
    EXPECT_FALSE(Music(name)->isPlaying()) << name;
  }
}

// The clear's duck (0.5, 6.7, 0.5, 0): down to silence in 0.5 s, silent for
// 6.7 s, back in 0.5 s. A second duck while one runs changes nothing.
struct DuckCase {
  bool secondDuck;  // a second, longer and shallower duck asked for at 0.25 s
};

class SceneAudioDuck : public SceneAudioTest, public ::testing::WithParamInterface<DuckCase> {};

TEST_P(SceneAudioDuck, VolumeFollowsTheDuckCurve) {
  Open();
  sm->BGM_Play("world0");
  eng::AudioSource* music = Music("world0");
  sm->BGM_SmallVolumeAtTime(0.5f, 6.7f, 0.5f, 0);
  EXPECT_TRUE(sm->isRunning_BGM_SmallVolumeAtTime);
  struct Sample {
    float at;  // seconds after the call
    float volume, tolerance;
  };
  const std::vector<Sample> curve = {
      {0.25f, 0.5f, 0.04f}, {0.55f, 0, 0},   {3.0f, 0, 0},     {7.15f, 0, 0},
      {7.45f, 0.5f, 0.1f},  {7.8f, 1.0f, 0}, {11.0f, 1.0f, 0},
  };
  float now = 0;
  for (const Sample& s : curve) {
    Frames(FramesOf(s.at - now));
    now = s.at;
    if (GetParam().secondDuck && s.at == 0.25f) sm->BGM_SmallVolumeAtTime(0.1f, 10, 0.1f, 0.5f);
    EXPECT_NEAR(music->volume, s.volume, s.tolerance) << "at " << s.at << " s";
  }
  EXPECT_FALSE(sm->isRunning_BGM_SmallVolumeAtTime);
  EXPECT_TRUE(music->isPlaying());
}

INSTANTIATE_TEST_SUITE_P(Cases, SceneAudioDuck, ::testing::Values(DuckCase{false}, DuckCase{true}),
                         [](const auto& info) { return info.param.secondDuck ? "twice" : "once"; });

TEST_F(SceneAudioTest, DelayedEffectPlayRestartsAPlayingSourceWhenTheDelayEnds) {
  Open();
  eng::AudioSource* clear = Effect("puzzleClear");
  sm->SE_Play("puzzleClear");
  ASSERT_TRUE(clear->isPlaying());
  Frames(FramesOf(0.5f));
  sm->SE_Play("puzzleClear", 0.5f);
  Frames(FramesOf(0.4f));
  EXPECT_EQ(clear->playCount(), 1);
  EXPECT_NEAR(clear->time(), 0.9f, 0.02f);
  Frames(FramesOf(0.2f));
  EXPECT_EQ(clear->playCount(), 2);
  EXPECT_TRUE(clear->isPlaying());
  EXPECT_LT(clear->time(), 0.15f);
}

TEST_F(SceneAudioTest, DelayedEffectStopStopsWhenTheDelayEnds) {
  Open();
  eng::AudioSource* clear = Effect("puzzleClear");
  sm->SE_Play("puzzleClear");
  sm->SE_Stop("puzzleClear", 0.5f);
  Frames(FramesOf(0.4f));
  EXPECT_TRUE(clear->isPlaying());
  Frames(FramesOf(0.2f));
  EXPECT_FALSE(clear->isPlaying());
  sm->SE_Play("step");
  sm->SE_Stop("step");
  EXPECT_FALSE(Effect("step")->isPlaying());
}

TEST_F(SceneAudioTest, UnknownSoundNamesAreIgnored) {
  Open();
  sm->SE_Play("noSuchSound");
  sm->SE_Stop("noSuchSound", 0.1f);
  sm->BGM_Play("noSuchMusic");
  Frames(10);
  EXPECT_EQ(sm->playingBGM, nullptr);
  EXPECT_FALSE(Effect("puzzleClear")->isPlaying());
}

// The saved mute option sets the global listener volume when the scene starts.
class SceneAudioMute : public SceneAudioTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SceneAudioMute, ListenerVolumeFollowsTheSavedOptionFromTheSceneStart) {
  const bool mute = GetParam();
  eng::Prefs::SetInt(saveData::SAVE_DATA_CODE_isMute, mute ? 1 : 0);
  eng::AudioListener::SetVolume(mute ? 1 : 0);  // the opposite of what it must become
  Open();
  EXPECT_EQ(eng::AudioListener::volume(), mute ? 0 : 1);
  coreManager::ChangeIsMute(!mute);  // the options screen's switch
  sm->ReloadMuteMode();
  EXPECT_EQ(eng::AudioListener::volume(), mute ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Options, SceneAudioMute, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "muted" : "unmuted"; });

}  // namespace
