// Audio sources on the null backend (no device): play state, time, loops,
// pitch, volume and the listener's mute; clips made when first heard.
#include "engine/audio/audioSource.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/audio/audio.h"
#include "engine/audio/audioLibrary.h"
#include "engine/audio/audioListener.h"
#include "engine/audio/synth/synthesizer.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"

namespace {

using namespace eng;

// Makes a clip of silence, as the samples are all zero; half a second is 11025 of them. Only its
// length matters to these tests.
std::shared_ptr<AudioClip> Clip(float seconds) {
  return std::make_shared<AudioClip>("test", 22050,
                                     std::vector<int16_t>(static_cast<size_t>(seconds * 22050)));
}

// Gives each test a source with a half-second clip on the output without a device. At 60 frames a
// second that clip lasts 30 frames, which the frame counts below build on.
class AudioSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Reset();
    ASSERT_FALSE(Audio::backend()->audible()) << "tests run without a sound device";
    source = Object::Create("sound")->AddComponent<AudioSource>(Clip(0.5f));
    Engine::StepFixed();
  }
  void TearDown() override {
    // The listener's volume is global and would otherwise carry over into the next test.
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
  // 29 frames are just short of the clip's end; the 30th reaches it, stops the source and puts its
  // time back to 0.
  Engine::RunFrames(14);
  EXPECT_TRUE(source->isPlaying());
  Engine::RunFrames(1);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(0, source->time());
}

TEST_F(AudioSourceTest, PlayRestartsAndStopEnds) {
  source->Play();
  Engine::RunFrames(10);
  // A second Play starts from the beginning instead of being ignored, and counts as another play.
  source->Play();
  EXPECT_EQ(0, source->time());
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(2, source->playCount());
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  // Frames after Stop must not move the clock.
  Engine::RunFrames(5);
  EXPECT_EQ(0, source->time());
}

TEST_F(AudioSourceTest, LoopWrapsAndPitchScalesTheClock) {
  source->loop = true;
  source->pitch = 2;
  source->Play();
  Engine::RunFrames(18);  // 0.3 s real time, 0.6 s of clip
  EXPECT_TRUE(source->isPlaying());
  // 0.6 s into a 0.5 s clip wraps round to 0.1.
  EXPECT_NEAR(0.1f, source->time(), 1e-4f);
}

TEST_F(AudioSourceTest, TimeScaleDoesNotSlowSound) {
  Time::SetTimeScale(0.1f);
  source->Play();
  // If the source followed the time scale, these 30 frames would be only 0.05 s of the clip and it
  // would still be playing.
  Engine::RunFrames(30);
  EXPECT_FALSE(source->isPlaying());
  Time::SetTimeScale(1);
}

TEST_F(AudioSourceTest, SetTimeIsClampedToTheClip) {
  source->Play();
  // Past the end gives the clip's length, 0.5, and a negative time gives 0.
  source->SetTime(9);
  EXPECT_FLOAT_EQ(0.5f, source->time());
  source->SetTime(-1);
  EXPECT_EQ(0, source->time());
}

TEST_F(AudioSourceTest, DeactivatingTheObjectStopsTheSound) {
  source->Play();
  source->object()->SetActive(false);
  // Stopped at once, with no frame run in between.
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, SourceWithoutClipDoesNotPlay) {
  auto* empty = Object::Create("empty")->AddComponent<AudioSource>();
  // An unknown name is reported by the return value and leaves the source without a clip, so the
  // Play that follows neither starts nor counts.
  EXPECT_FALSE(empty->SetClip("sound/SE/noSuchSound"));
  empty->Play();
  EXPECT_FALSE(empty->isPlaying());
  EXPECT_EQ(0, empty->playCount());
}

TEST_F(AudioSourceTest, ListenerVolumeMutesAndIsClamped) {
  // Pairs of the volume set and the volume read back: values below 0 become 0 and values above 1
  // become 1.
  const std::pair<float, float> cases[] = {{0, 0}, {1, 1}, {0.3f, 0.3f}, {-2, 0}, {7, 1}};
  for (auto [in, out] : cases) {
    AudioListener::SetVolume(in);
    EXPECT_FLOAT_EQ(out, AudioListener::volume()) << in;
  }
}

TEST_F(AudioSourceTest, CopiesKeepSettingsButNotPlayState) {
  source->volume = 0.4f;
  source->loop = true;
  // Playing while it is copied, so the check below shows that the copy does not take over the
  // running state. The clip itself is shared, not duplicated.
  source->Play();
  Object* copy = Instantiate(*source->object());
  auto* s = copy->GetComponent<AudioSource>();
  EXPECT_FLOAT_EQ(0.4f, s->volume);
  EXPECT_TRUE(s->loop);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(source->clip, s->clip);
}

// Content clips are known by name and length at once, but rendered only
// when their samples are wanted: the null output, which hears nothing, is
// asked to play them and never makes one.
TEST(AudioLibraryTest, ContentClipsAreNamedAtOnceAndRenderedOnlyWhenHeard) {
  Engine::Reset();
  EXPECT_TRUE(AudioLibrary::LoadContent().empty());
  auto bgm = AudioLibrary::Get("sound/BGM/demo");
  ASSERT_NE(nullptr, bgm);
  EXPECT_GT(bgm->length(), 5);
  auto se = AudioLibrary::Get("sound/SE/demoHop");
  ASSERT_NE(nullptr, se);
  EXPECT_LT(se->length(), 1);
  EXPECT_EQ(nullptr, AudioLibrary::Get("sound/BGM/none"));

  // The null output keeps a count of starts by clip name; clearing it makes the count of 1 below
  // belong to this source alone.
  Audio::null().ClearStarts();
  auto* source = Object::Create("bgm")->AddComponent<AudioSource>(bgm);
  source->Play();
  Engine::RunFrames(30);
  EXPECT_EQ(1, Audio::null().starts("sound/BGM/demo"));
  EXPECT_NEAR(0.5f, source->time(), 1e-3f);
  // Half a second has been played and neither clip has been rendered.
  EXPECT_FALSE(bgm->ready());
  EXPECT_FALSE(se->ready());
  // Asking for the samples renders them on the spot, and their number matches the frame count that
  // was known beforehand.
  EXPECT_EQ(se->frames(), se->samples().size());
  EXPECT_TRUE(se->ready());
  Engine::Reset();
}

// An output that hears, as OpenAL does: a clip not made yet is asked of the
// worker and the start is tried again.
class HearingBackend : public AudioBackend {
 public:
  bool audible() const override { return true; }
  Voice CreateVoice() override { return 1; }
  void DestroyVoice(Voice) override {}
  bool Start(Voice, const AudioClip& clip, float offset, bool) override {
    // Failed starts count as well, as the test works out the elapsed frames from the number of
    // tries.
    ++tries;
    if (!clip.Need()) return false;
    // Stays at -1 until a start succeeds, which the waiting loop uses as its sign to go on.
    startedAt = offset;
    return true;
  }
  void Stop(Voice) override {}
  void SetGainPitch(Voice, float g, float) override { gain = g; }
  void SetListenerGain(float) override {}
  int tries = 0;
  float startedAt = -1;
  float gain = -1;
};

TEST(AudioWorkerTest, AClipNotMadeWhenPlayedIsHeardFromWhereTheSourceStandsOnceItIs) {
  Engine::Reset();
  auto score = std::make_shared<NoteScore>();
  // One note of 30 beats at tempo 60, so 30 s of sound to render.
  ASSERT_TRUE(NoteScore::Parse("instrument s\nclip long\ntempo 60\nloop on\ntrack s: A4:30",
                               "long.notes", *score, nullptr));
  auto clip = Synthesizer::Clip(score, 0);
  ASSERT_FALSE(clip->ready());
  auto owned = std::make_unique<HearingBackend>();
  // Audio takes over the backend, so the test keeps a plain pointer to read its fields; it must
  // not be used once another backend is set.
  HearingBackend* out = owned.get();
  Audio::Use(std::move(owned));
  auto* source = Object::Create("music")->AddComponent<AudioSource>(clip);
  // Looping keeps the source playing however many frames the render takes.
  source->loop = true;
  source->Play();
  EXPECT_EQ(1, out->tries);
  // The frames go on while the worker renders: the source's clock runs.
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  // The time limit makes a worker that never delivers fail the test instead of hanging it.
  while (out->startedAt < 0 && std::chrono::steady_clock::now() < give_up) {
    Engine::StepFixed();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_TRUE(clip->ready());
  // The first try is at Play and the second comes with the clock still at 0. Five tries therefore
  // mean three frames gone by, and a start at 3 / 60 = 0.05 s.
  EXPECT_GT(out->tries, 1);
  // Tried at Play, then once a frame before the clock moves on.
  EXPECT_NEAR((out->tries - 2) * Time::FixedFrameTime(), out->startedAt, 1e-3f);
  // The worker's samples must be the same as those of a direct render.
  EXPECT_EQ(Synthesizer::Render(*score, score->clips[0]), clip->samples());
  Engine::Reset();
  Audio::Use(nullptr);
}

// A source's gain is its own volume times its group's (music or effects).
TEST(AudioBusTest, TheGroupVolumeScalesItsSourcesOnly) {
  Engine::Reset();
  auto owned = std::make_unique<HearingBackend>();
  HearingBackend* out = owned.get();
  Audio::Use(std::move(owned));
  auto* music = Object::Create("music")->AddComponent<AudioSource>(Clip(1));
  music->bus = AudioBus::music;
  music->volume = 0.8f;
  AudioListener::SetBusVolume(AudioBus::music, 0.5f);
  // The gain reaches the output with a frame, so each change is stepped before it is read: 0.8 *
  // 0.5 = 0.4.
  Engine::StepFixed();
  EXPECT_FLOAT_EQ(0.4f, out->gain);
  AudioListener::SetBusVolume(AudioBus::effects, 0.25f);
  Engine::StepFixed();
  EXPECT_FLOAT_EQ(0.4f, out->gain) << "the effects' volume leaves the music alone";
  // Group volumes are clamped too: 3 reads back as 1.
  AudioListener::SetBusVolume(AudioBus::music, 3);
  EXPECT_FLOAT_EQ(1.0f, AudioListener::busVolume(AudioBus::music));
  // Group volumes are global; both go back to full for the tests that follow.
  AudioListener::SetBusVolume(AudioBus::music, 1);
  AudioListener::SetBusVolume(AudioBus::effects, 1);
  Engine::Reset();
  Audio::Use(nullptr);
}

}  // namespace
