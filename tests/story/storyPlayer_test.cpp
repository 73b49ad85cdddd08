// The story player on the fixture script in the real story scene: the turn
// order of taps, automatic waits and turns that go straight on, and what
// each turn's fields do to the windows, camera, cast, curtain and music.
#include <gtest/gtest.h>

#include "core/sceneManager.h"
#include "engine/anim/animator.h"
#include "engine/audio/audioSource.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "story/storyCast_camera.h"
#include "story/storyManager.h"
#include "story/textManager.h"
#include "story/textSubstringAnimation.h"
#include "storyTestSupport.h"

namespace {

using storyTest::StoryTest;

class StoryPlayerTest : public StoryTest {
 protected:
  void SetUp() override {
    StoryTest::SetUp();
    storyData::UseScript(storyTest::Fixture("player.txt"));
    ASSERT_TRUE(eng::Engine::LoadSceneNow("storyScene"));
    Frame();
    manager = eng::Scene::FindComponentOn<storyManager>("storyManager");
    ASSERT_NE(manager, nullptr);
    texts = manager->textManager;
  }
  eng::Object* Get(const std::string& name) { return eng::Engine::scene().FindObject(name, true); }
  eng::Animator* WindowAnimator() { return texts->messageSET->GetComponent<eng::Animator>(); }
  std::string Shown() { return texts->messageTextObject->GetComponent<eng::Text>()->text; }
  // The music started last is the scene's "sound/BGM/<name>".
  bool Playing(const std::string& name) {
    auto* scene = eng::Scene::FindComponentOn<sceneManager>("sceneManager");
    return scene->playingBGM && scene->playingBGM == scene->FindSound("BGM", name);
  }
  storyManager* manager = nullptr;
  textManager* texts = nullptr;
};

TEST_F(StoryPlayerTest, StartRunsTurnZeroAtOnceThenTheTimedWaitIgnoresTaps) {
  // Turn 0 (cut, cast, music) and turn 1 (glide, 2 s wait) ran in the first frame.
  EXPECT_EQ(storyData::turnID, 2);
  EXPECT_TRUE(manager->isAuto);
  EXPECT_TRUE(Playing("title"));
  const eng::Vec3 pivot = manager->storyCamera->object()->position();
  EXPECT_NEAR(glm::distance(pivot, eng::Vec3(1, 2, 3)), 0, 0.05f);
  EXPECT_EQ(manager->storyCamera->goalPos, eng::Vec3(4, 2, 3));
  // The first waypoint (speed 9999) places the character on the next frame.
  Frame();
  EXPECT_NEAR(glm::distance(Get("kolu_casualWear")->position(), eng::Vec3(1, 1, 1)), 0, 1e-3f);
  Tap("nextButton");
  Seconds(1);
  EXPECT_EQ(storyData::turnID, 2) << "a tap during the wait does nothing";
  EXPECT_FALSE(texts->isOpen_message);
  Seconds(1.1f);
  EXPECT_EQ(storyData::turnID, 3);
  EXPECT_TRUE(texts->isOpen_message);
  EXPECT_FALSE(manager->isAuto);
  // The cast walked on at 2 units a second.
  EXPECT_NEAR(Get("kolu_casualWear")->position().x, 3, 1e-3f);
}

TEST_F(StoryPlayerTest, TypewriterShowsOneCharacterPerStepAndSpeakersPaintTheName) {
  Seconds(2.1f);
  ASSERT_EQ(storyData::turnID, 3);
  const std::string line = "あいうえおかきくけこさしすせそたちつてと";
  Seconds(0.5f);
  const int partly = textSubstringAnimation::Length(Shown());
  EXPECT_GE(partly, 10);
  EXPECT_LE(partly, 13);
  EXPECT_EQ(Shown(), textSubstringAnimation::Prefix(line, partly));
  Seconds(0.6f);
  EXPECT_EQ(Shown(), line) << "20 characters after 20 steps of 0.05 s";
  auto* name = texts->nameTextObject->GetComponent<eng::Text>();
  EXPECT_EQ(name->text, "コル");
  EXPECT_EQ(name->color, eng::Color(0.6f, 0.15f, 0.3f, 1));
  EXPECT_TRUE(Get("faceIconSET")->FindChild("kolu/normal")->activeSelf());
  EXPECT_FALSE(Get("faceIconSET")->FindChild("sefi/normal")->activeSelf());

  // The same speaker again: the window stays still; another speaker opens it anew.
  const int opened = WindowAnimator()->stateEntries();
  Tap("nextButton");
  Frame();
  EXPECT_EQ(storyData::turnID, 4);
  EXPECT_EQ(WindowAnimator()->stateEntries(), opened);
  EXPECT_EQ(Shown(), "") << "the typewriter starts over";
  Tap("nextButton");
  Frame();
  EXPECT_EQ(storyData::turnID, 5);
  EXPECT_EQ(WindowAnimator()->stateEntries(), opened + 1);
  EXPECT_EQ(WindowAnimator()->currentState(), "messageSET_open");
  EXPECT_EQ(name->text, "セフィ");
  EXPECT_EQ(name->color, eng::Color(0.75f, 0.5f, 0.25f, 1));
  EXPECT_TRUE(Get("faceIconSET")->FindChild("sefi/normal")->activeSelf());
  EXPECT_FALSE(Get("faceIconSET")->FindChild("kolu/normal")->activeSelf());
}

TEST_F(StoryPlayerTest, StraightOnTurnsRunInOneTapUntilTheNextTapTurn) {
  Seconds(2.1f);
  for (int tap = 0; tap < 3; ++tap) {
    Tap("nextButton");
    Frame();
  }
  // Turn 5 (fade, straight on) and turn 6 (narration) ran in one tap.
  EXPECT_EQ(storyData::turnID, 7);
  EXPECT_TRUE(texts->isOpen_narration);
  EXPECT_FALSE(texts->isOpen_message) << "narration closes the conversation window";
  EXPECT_EQ(texts->narrationTextObject->GetComponent<eng::Text>()->text, "夜になった。");
  Seconds(0.6f);
  EXPECT_FLOAT_EQ(Get("fadeImage")->GetComponent<eng::Image>()->color.a, 1);
  EXPECT_FALSE(Get("titleLogo")->activeSelf());
  // Turn 7 fades the music; turns 8 to 37 have no entry and repeat "レ";
  // turn 38 shows the logo and waits. The key A taps too.
  eng::EventSystem::Handle(eng::InputEvent::KeyDown(eng::Key::a));
  eng::EventSystem::Handle(eng::InputEvent::KeyUp(eng::Key::a));
  Frame();
  EXPECT_EQ(storyData::turnID, 39);
  EXPECT_TRUE(Get("titleLogo")->activeSelf());
  EXPECT_FALSE(texts->isOpen_narration) << "a turn without a window type closes both";
  EXPECT_FALSE(manager->isStoryEnd);
}

TEST_F(StoryPlayerTest, TheEndTurnIsNotShownAndLeavesForThePuzzleOnce) {
  Seconds(2.1f);
  for (int tap = 0; tap < 5; ++tap) {
    Tap("nextButton");
    Frame();
  }
  ASSERT_EQ(storyData::turnID, 39);
  Tap("nextButton");
  Frame();
  EXPECT_TRUE(manager->isStoryEnd);
  EXPECT_EQ(storyData::turnID, 39) << "the end turn keeps its number";
  EXPECT_NE(Shown(), "見えない");
  EXPECT_EQ(coreManager::jumpScene_To, sceneManager::SCENE_NAME_CODE_puzzleScene);
  coreManager::jumpScene_To.clear();
  Tap("nextButton");
  Frame();
  EXPECT_EQ(coreManager::jumpScene_To, "") << "later taps start no second jump";
}

TEST(StoryEnd, AnEndReachedAfterATimedWaitIsActedOnByTheNextTap) {
  eng::Engine::Reset();
  eng::Prefs::Use(std::make_unique<eng::MemoryPrefs>());
  storyScript script;
  std::string error;
  ASSERT_TRUE(storyScript::Parse(
      "turn 0\ntrigger = オート\ntriggerTime = 0.5\nturn 1\ntrigger = 終了\n", script, error))
      << error;
  storyData::UseScript(script);
  ASSERT_TRUE(eng::Engine::LoadSceneNow("storyScene"));
  eng::Engine::RunFrames(45);
  auto* manager = eng::Scene::FindComponentOn<storyManager>("storyManager");
  EXPECT_TRUE(manager->isStoryEnd);
  EXPECT_TRUE(coreManager::jumpScene_To.empty());
  manager->Next();
  EXPECT_EQ(coreManager::jumpScene_To, sceneManager::SCENE_NAME_CODE_puzzleScene);
  storyData::UseEmbeddedScript();
  eng::Engine::Reset();
  coreManager::jumpScene_To.clear();
  coreManager::jumpScene_From.clear();
}

}  // namespace
