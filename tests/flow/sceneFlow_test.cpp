// Scene changes around the title: the root scene, the opening cover, the
// opening movie inserted once, and the small presentation components used
// around scene changes (info plate, fading image, cut plates, fading sound).
#include <gtest/gtest.h>

#include "core/SE_1secFadeOut.h"
#include "core/fadeImage.h"
#include "core/infoPlate.h"
#include "core/sceneCutPlate.h"
#include "core/sceneManager.h"
#include "engine/anim/animatedValues.h"
#include "engine/audio/audioSource.h"
#include "engine/prefs/memory_prefs.h"
#include "engine/resources/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "flowTestSupport.h"

namespace {

using flowTest::FlowTest;

// Plays scene changes frame by frame and checks the small components that go with them. The first
// tests load real scenes and follow the cover's animator, the jump names and the scene that ends
// up open. The others put one component on hand-made objects, feed it a value or a duration and
// compare what it writes after each frame. Time moves in fixed steps of 1/60 s, so the waits are
// exact frame counts, and several are picked to fall just before or just after a limit.
class SceneFlowTest : public FlowTest {};

TEST_F(SceneFlowTest, RootLoadsTheTitleAtOnceAndTheTitleOpensWithTheGearCover) {
  ASSERT_TRUE(eng::Engine::LoadSceneNow("rootScene"));
  EXPECT_EQ(eng::Engine::scene().FindObject("sceneManager"), nullptr) << "the root has no cover";
  Frame();  // the root's Start asks for the title; it is built at the end of this frame
  EXPECT_EQ(eng::Engine::scene().name(), "titleScene");
  // Nothing was jumped from: the root opens the title without the usual change between scenes.
  EXPECT_TRUE(coreManager::jumpScene_From.empty());
  // The title was built at the end of the last frame, so this is the first frame it runs, and its
  // covers are checked after it.
  Frame();
  for (const char* cover : {"gear", "fadeAdditive", "fadeBlack", "stageID"}) {
    const float scale = Find(std::string("sceneManager/coverSET/") + cover)->localScale().x;
    EXPECT_EQ(scale, std::string(cover) == "gear" ? 1.0f : 0.0f) << cover;
  }
  EXPECT_EQ(State("sceneManager/coverSET/gear"), "open");
  // Covered at first; once open the cover no longer takes presses.
  EXPECT_GT(Find("sceneManager/coverSET/gear/back")->localScale().x, 0);
  // One second is enough for the opening to finish; the plate that blocks presses has then shrunk
  // to nothing.
  Seconds(1);
  EXPECT_EQ(Find("sceneManager/coverSET/gear/back")->localScale().x, 0);
}

TEST_F(SceneFlowTest, TitleToStageSelectInsertsTheOpeningMovieOnceWithTheGearCover) {
  // Bare scenes are registered where no real ones exist, since the test needs a scene it can reach
  // by name and not its content.
  flowTest::EnsureScene(sceneManager::SCENE_NAME_CODE_stageSelectScene);
  flowTest::EnsureScene(sceneManager::SCENE_NAME_CODE_movieScene_movie0_opening);
  ASSERT_TRUE(eng::Engine::LoadSceneNow("titleScene"));
  // The start button can't be pressed while the opening cover still lies over it.
  Seconds(1);
  Tap("startButton");
  Frame();
  EXPECT_EQ(State("sceneManager/coverSET/gear"), "close");
  EXPECT_EQ(eng::Prefs::GetInt(saveData::SAVE_DATA_CODE_isLookMovie0_Opening), 1)
      << "marked seen at the jump, before the movie plays";
  // With the frame before it this makes about 0.92 s, just short of the one-second wait. The next
  // line allows 0.3 s more, so the change has to come between 0.92 and 1.22 s.
  Seconds(0.9f);
  EXPECT_EQ(eng::Engine::scene().name(), "titleScene") << "the gear cover waits one second";
  ASSERT_TRUE(UntilScene(sceneManager::SCENE_NAME_CODE_movieScene_movie0_opening, 0.3f));

  // The store still holds the seen mark from the first pass, so the same press now skips the
  // movie.
  ASSERT_TRUE(eng::Engine::LoadSceneNow("titleScene"));
  Seconds(1);
  Tap("startButton");
  EXPECT_TRUE(UntilScene(sceneManager::SCENE_NAME_CODE_stageSelectScene, 1.5f));
}

TEST_F(SceneFlowTest, InfoPlateOpensOnTheCanvasAndIgnoresASecondPress) {
  eng::Object* canvas = eng::Object::Create("Canvas");
  canvas->AddComponent<eng::Canvas>()->referenceResolution = {540, 960};
  eng::Object* o = eng::Resources::Instantiate("globalUI/infoPlate");
  ASSERT_NE(o, nullptr);
  auto* plate = o->GetComponent<infoPlate>();
  plate->ReloadInfo("プラネット発見", "新たなプラネットに進むことが出来るようになりました。", 4,
                    "閉じる");
  // The plate is instantiated without a parent; after ReloadInfo it hangs under the canvas, where
  // it can be drawn and pressed.
  EXPECT_EQ(o->parent(), canvas);
  EXPECT_EQ(plate->infoTitleText->text, "プラネット発見");
  EXPECT_EQ(plate->infoMessageText->alignment, eng::TextAnchor::middleCenter);
  EXPECT_EQ(plate->closeButtonText->text, "閉じる");
  Seconds(0.4f);
  EXPECT_EQ(State("infoPlate"), "open");

  Tap("infoPlate/window/closeButton");
  Seconds(0.2f);
  // The close is about 0.2 s in. A second press that restarted it would throw this progress back
  // towards 0, so the later reading must be higher.
  const float closing = o->GetComponent<eng::Animator>()->normalizedTime();
  Tap("infoPlate/window/closeButton");  // must not restart the close
  Frame();
  EXPECT_GT(o->GetComponent<eng::Animator>()->normalizedTime(), closing);
  // Counted from the first press this makes 12 + 1 + 21 = 34 frames, about 0.57 s, just past the
  // half second after which the plate removes itself.
  Seconds(0.35f);
  EXPECT_FALSE(eng::IsAlive(o)) << "gone 0.5 s after the first press";
}

// A store that keeps nothing, as on a full disk.
class FailingPrefs : public eng::MemoryPrefs {
 public:
  // A text that is not empty means that saving fails; the test clears and sets it to switch
  // between the two conditions. Reads and writes still go to memory.
  std::string WriteFailure() const override { return failure; }
  std::string failure = "write of \"k\" failed: database or disk is full";
};

TEST_F(SceneFlowTest, FailedSavesAreToldOnceAndAgainOnlyAfterSavingWorkedAgain) {
  auto owned = std::make_unique<FailingPrefs>();
  // Prefs takes over ownership in the next statement. The plain pointer stays usable for as long
  // as this store is the one in use.
  FailingPrefs* store = owned.get();
  eng::Prefs::Use(std::move(owned));
  ASSERT_TRUE(eng::Engine::LoadSceneNow("titleScene"));
  // Walks the whole object tree with a list of objects still to visit, because the plate may hang
  // at any depth. Each object holding an infoPlate adds one.
  auto plates = [] {
    int n = 0;
    std::vector<eng::Object*> open = eng::Engine::scene().roots();
    while (!open.empty()) {
      eng::Object* o = open.back();
      open.pop_back();
      n += o->GetComponent<infoPlate>() != nullptr;
      for (eng::Object* c : o->children()) open.push_back(c);
    }
    return n;
  };
  Seconds(0.5f);
  ASSERT_EQ(plates(), 1);
  EXPECT_EQ(Find("infoPlate")->GetComponent<infoPlate>()->infoTitleText->text, "セーブできません");
  // Loading the scene again drops the first plate with the old scene, so a count of 0 shows that
  // no new one was opened.
  ASSERT_TRUE(eng::Engine::LoadSceneNow("titleScene"));
  Seconds(0.5f);
  EXPECT_EQ(plates(), 0) << "one notice for a spell of failures, also across scenes";
  // The frames after this let the game see a store that works, which arms the notice again. The
  // next failure then counts as a new spell.
  store->failure.clear();
  Seconds(0.1f);
  store->failure = "commit failed: disk I/O error";
  Seconds(0.1f);
  EXPECT_EQ(plates(), 1);
}

TEST_F(SceneFlowTest, FadeImageFollowsTheStraightColourCurveToItsGoal) {
  eng::Object* o = eng::Object::Create("fade");
  auto* image = o->AddComponent<eng::Image>();
  image->color = {0, 0, 0, 0};
  auto* fade = o->AddComponent<fadeImage>();
  // The fade's component gets a frame to start before it is given a goal.
  Frame();
  fade->SetFadeImage({1, 0.5f, 0.2f, 1}, 1.0f);
  // After n frames of 1/60 s the colour is start + (goal - start) * n/60.
  int done = 0;
  // The count of frames done carries over between rows, so the rows take 1, 14, 15 and 29 frames.
  // At frame 15 alpha is 0.25 and green 0.125.
  for (int n : {1, 15, 30, 59}) {
    for (; done < n; ++done) Frame();
    EXPECT_NEAR(image->color.a, n / 60.0f, 1e-4) << n;
    EXPECT_NEAR(image->color.g, 0.5f * n / 60.0f, 1e-4) << n;
  }
  // Six more frames go past the end at frame 60, where the colour must equal the goal and not
  // merely come near it.
  Seconds(0.1f);
  EXPECT_EQ(image->color, eng::Color(1, 0.5f, 0.2f, 1)) << "ends exactly on the goal";

  // With no duration there is no fraction of time to compute, so the goal has to be there after
  // one frame.
  fade->SetFadeImage({0, 0, 0, 0.5f}, 0);
  Frame();
  EXPECT_EQ(image->color, eng::Color(0, 0, 0, 0.5f)) << "a zero duration jumps";
}

TEST_F(SceneFlowTest, SceneCutPlatesSlideAndTheWindowGearGrowsWithTheValue) {
  eng::Object* o = eng::Object::Create("sceneCutPlate");
  eng::Object* set = eng::Object::Create("plateSET", o);
  std::vector<eng::Object*> images;
  for (int i = 0; i < 9; ++i) {
    eng::Object* p = eng::Object::Create("plate" + std::to_string(i), set);
    images.push_back(eng::Object::Create("Image", p));
  }
  eng::Object* gear = eng::Object::Create("windowGear", o);
  auto* values = o->AddComponent<eng::AnimatedValues>();
  o->AddComponent<sceneCutPlate>();
  struct Case {
    float value, y, scale;
  };
  // Both values run in a straight line: y is -1130 - 1000 * value and the scale is 1 + 8 * value.
  // At 0.5 that gives -1630 and 5.
  for (const Case& c : {Case{0, -1130, 1}, Case{0.5f, -1630, 5}, Case{1, -2130, 9}}) {
    values->Set("value", c.value);
    Frame();
    for (int i = 0; i < 8; ++i) EXPECT_EQ(images[i]->localPosition().y, c.y) << c.value;
    EXPECT_EQ(gear->localScale(), eng::Vec3(c.scale, c.scale, 0)) << c.value;
  }
  EXPECT_EQ(images[8]->localPosition().y, 0) << "only eight plates are driven";
}

TEST_F(SceneFlowTest, SoundFollowsTheAnimatedVolumeFromItsStartVolume) {
  eng::Object* o = eng::Object::Create("SE");
  auto* source = o->AddComponent<eng::AudioSource>();
  // Set before the fading component is added, so 0.8 is the start volume that it scales.
  source->volume = 0.8f;
  auto* values = o->AddComponent<eng::AnimatedValues>();
  o->AddComponent<SE_1secFadeOut>();
  // The animated value is a factor, not a volume: 1, 0.25 and 0 give 0.8, 0.2 and 0.
  for (float v : {1.0f, 0.25f, 0.0f}) {
    values->Set("volumeValue", v);
    Frame();
    EXPECT_FLOAT_EQ(source->volume, 0.8f * v);
  }
}

}  // namespace
