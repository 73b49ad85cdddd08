// Tutorial pop-ups: which pages each stage opens, once per install; pages
// opened together come one after the other; the list shows the seen ones;
// the character-change hint of stage 1.
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menusTestSupport.h"
#include "ui/puzzle/puzzleHowToPlayManager.h"
#include "ui/puzzle/tutorialPage.h"
#include "ui/puzzle/tutorialPopUp.h"
#include "ui/puzzle/tutorialText.h"

namespace testing_menus {
namespace {

// These tests follow the tutorials from the stage table through the pop-up window to the list and
// the on-screen hints. The table is checked alone; the rest runs in the puzzle scene, where
// opening a page also sets its seen flag in the save. Open deletes that save unless told to keep
// it, so tests of a second visit pass true. Timed behaviour is checked just before and just after
// the moment it is due, counted in frames at 60 a second.
TEST(TutorialsOfStage, FollowTheCurriculum) {
  struct Case {
    int stage;
    std::vector<int> tutorials;
  };
  // The sampled stages ending in 9 give event pages numbered 100 plus the tens digit: 9 gives 100,
  // 39 gives 103, 69 gives 106. Stage 4 is the one sample with two pages, and their order matters
  // because the pop-up shows them in turn.
  const Case cases[] = {
      {0, {}},     {1, {0}},    {2, {1}},   {3, {1}},    {4, {1, 2}}, {5, {3}},    {8, {3}},
      {9, {100}},  {10, {4}},   {14, {4}},  {15, {5}},   {18, {5}},   {19, {101}}, {20, {6}},
      {25, {7}},   {29, {102}}, {30, {8}},  {35, {9}},   {39, {103}}, {40, {10}},  {45, {11}},
      {49, {104}}, {50, {12}},  {55, {13}}, {59, {105}}, {60, {14}},  {64, {14}},  {65, {15}},
      {68, {15}},  {69, {106}}, {70, {}},   {74, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(tutorialPopUp::TutorialsOfStage(c.stage), c.tutorials) << "stage " << c.stage;
  }
}

class TutorialsTest : public MenusTest {
 protected:
  tutorialPopUp* popUp() { return Find<tutorialPopUp>("tutorialPopUp"); }
  // Finds a page by its id in the object name, whether or not the page is active, so tests can
  // also check pages that must be hidden.
  eng::Object* PageObject(int id) {
    return eng::Scene::Find("tutorialItemPopUp")
        ->FindChild("window/tutorialItems/tutorial_" + std::to_string(id));
  }
  eng::Object* CloseButton() {
    return eng::Scene::Find("tutorialItemPopUp")->FindChild("window/closeButton");
  }
  // Until the automatic check has run (2 s of opening, 1 s of check).
  void UntilChecked() {
    ASSERT_TRUE(player.WaitForPlay());
    // 72 frames, 12 more than the one-second check needs.
    Run(1.2f);
  }
};

TEST_F(TutorialsTest, Stage4OpensTwoPagesOneAfterTheOtherAndStage2ThenOpensNone) {
  ASSERT_TRUE(Open(4));
  UntilChecked();
  EXPECT_EQ(popUp()->openedTutorials, (std::vector<int>{1, 2}));
  EXPECT_TRUE(saveData::Get_isLookTutorial(1));
  EXPECT_TRUE(saveData::Get_isLookTutorial(2));
  eng::Object* window = eng::Scene::Find("tutorialItemPopUp");
  EXPECT_EQ(State(window), "open");
  EXPECT_TRUE(PageObject(1)->activeSelf());
  EXPECT_FALSE(PageObject(2)->activeSelf());

  Tap(CloseButton());
  EXPECT_FALSE(PageObject(1)->activeSelf());
  EXPECT_TRUE(PageObject(2)->activeSelf());
  // The window must not close between pages; it goes to "close" only after the last one.
  EXPECT_EQ(State(window), "open");
  Run(0.5f);
  Tap(CloseButton());
  EXPECT_FALSE(PageObject(2)->activeSelf());
  EXPECT_EQ(State(window), "close");

  // The flags live in the save: the next stage with tutorial 1 opens nothing.
  ASSERT_TRUE(Open(2, true));
  UntilChecked();
  EXPECT_TRUE(popUp()->openedTutorials.empty());
  EXPECT_EQ(State(eng::Scene::Find("tutorialItemPopUp")), "hidden");
}

TEST_F(TutorialsTest, APopUpTakesTheTapsMeantForIt) {
  ASSERT_TRUE(Open(2));
  UntilChecked();
  ASSERT_EQ(popUp()->openedTutorials, std::vector<int>{1});
  // A tap on the page beside its button, and the tap on its close button
  // (which lies over the move pad): neither reaches the controls below.
  eng::Object* window = eng::Scene::Find("tutorialItemPopUp");
  // TapAt sends the tap to this point without Tap's wait for the widget to be the one hit, which
  // the title need not be.
  TapAt(eng::RectTransform::Of(PageObject(1)->FindChild("title"))->ScreenCenter());
  EXPECT_EQ(State(window), "open");
  Tap(CloseButton());
  Run(1.0f);
  EXPECT_EQ(State(window), "close");
  EXPECT_EQ(pm->step, 0);
  EXPECT_EQ(player.result().actions, 0);
}

TEST_F(TutorialsTest, EveryPageShowsItsPictureAndTextInTheChosenLanguage) {
  ASSERT_TRUE(Open(0));
  for (auto lang : {coreManager::japanese, coreManager::english, coreManager::chinese}) {
    coreManager::ChangeLanguageType(lang);
    for (int id : tutorialText::AllIDs()) {
      eng::Object* page = PageObject(id);
      ASSERT_NE(page, nullptr) << id;
      // No frame runs between this call and the checks, so the page must fill in its picture and
      // text as it is switched on.
      page->SetActive(true);
      auto* p = page->GetComponent<tutorialPage>();
      ASSERT_NE(p->picture->sprite, nullptr) << id;
      EXPECT_EQ(p->picture->sprite->size.x, 480) << id;
      EXPECT_EQ(p->title->text, tutorialText::Get(id, lang).title) << id;
      // rfind with position 0 matches only at the start, so this asks that the body begins with
      // the page's first line.
      EXPECT_EQ(p->body->text.rfind(tutorialText::Get(id, lang).lines.front(), 0), 0u) << id;
      // Switched off again so that the next language finds the page inactive and has to fill it in
      // anew.
      page->SetActive(false);
    }
  }
}

TEST_F(TutorialsTest, ListShowsSeenTutorialsInRowsOfFour) {
  ASSERT_TRUE(Open(0));
  player.RunFrames(2);
  tutorialPopUp* p = popUp();
  struct Case {
    int seen;
    float height;
  };
  // The height is 145 for each row, with rows = seen / 4 + 1 in whole numbers. Three seen give 1
  // row (145), four already give 2 (290), and eight give 3 (435), so a full row is followed by an
  // empty one.
  for (const Case& c : {Case{3, 145}, Case{4, 290}, Case{5, 290}, Case{8, 435}}) {
    for (int id = 0; id <= 15; ++id) saveData::Save_isLookTutorial(id, id < c.seen);
    p->SetActiveTutorialItems();
    const eng::Vec2 size = eng::RectTransform::Of(p->tutorialItemArea_puzzle)->sizeDelta;
    EXPECT_EQ(size, eng::Vec2(600, c.height)) << c.seen << " seen";
    int shown = 0;
    // Buttons of unseen tutorials stay among the children but inactive, so the active ones are
    // counted rather than the children.
    for (eng::Object* b : p->tutorialItemArea_puzzle->children()) shown += b->activeSelf();
    EXPECT_EQ(shown, c.seen);
  }
  // Tutorial 15 has no button; event buttons stay once switched on.
  for (int id = 0; id <= 15; ++id) saveData::Save_isLookTutorial(id, true);
  saveData::Save_isLookTutorial(103, true);
  p->SetActiveTutorialItems();
  EXPECT_EQ(p->tutorialItemArea_puzzle->FindChild("tutorialButton_15"), nullptr);
  eng::Object* event = p->tutorialItemArea_event->FindChild("tutorialButton_103");
  EXPECT_TRUE(event->activeSelf());
  saveData::Save_isLookTutorial(103, false);
  p->SetActiveTutorialItems();
  EXPECT_TRUE(event->activeSelf());

  // The tabs swap the two areas; a list button opens its page.
  p->TutorialPopUp_Open();
  Run(0.5f);
  Tap(eng::Scene::Find("tutorialPopUp")->FindChild("window/tab_event"));
  // The unselected area is hidden by a scale of 0, not by deactivating it, so its scale is what
  // shows the choice.
  EXPECT_EQ(p->itemArea_puzzle->localScale().x, 0);
  EXPECT_EQ(p->itemArea_event->localScale().x, 1);
  EXPECT_TRUE(p->tabIsSelect_event->activeSelf());
  EXPECT_FALSE(p->tabIsSelect_puzzle->activeSelf());
  Tap(event);
  EXPECT_TRUE(PageObject(103)->activeSelf());
}

TEST_F(TutorialsTest, Stage1ChangeHintFollowsTheFirstPageAndLaterComesByItself) {
  ASSERT_TRUE(Open(1));
  UntilChecked();
  ASSERT_EQ(popUp()->openedTutorials, std::vector<int>{0});
  auto* htp = Find<puzzleHowToPlayManager>("puzzleHowToPlayManager");
  ASSERT_NE(htp, nullptr);
  EXPECT_FALSE(htp->htp_charaChange->activeSelf());
  Tap(CloseButton());
  // The hint is due one second after the page closes. 54 frames here fall short of that and the 12
  // below pass it.
  Run(0.9f);
  EXPECT_FALSE(htp->htp_charaChange->activeSelf());
  Run(0.2f);
  EXPECT_TRUE(htp->htp_charaChange->activeSelf());
  // The arrow points at the change button.
  EXPECT_LT(
      glm::distance(htp->charaChangeButtonVec->position(), htp->charaChangeButton->position()),
      0.01f);

  ASSERT_TRUE(Open(1, true));
  player.RunFrames(2);
  // Looked up again because the stage was reopened; the earlier pointer belongs to the previous
  // scene.
  htp = Find<puzzleHowToPlayManager>("puzzleHowToPlayManager");
  // With the page already seen there is nothing to close, so the second is counted from the start
  // of the stage.
  Run(0.9f);
  EXPECT_FALSE(htp->htp_charaChange->activeSelf());
  Run(0.2f);
  EXPECT_TRUE(htp->htp_charaChange->activeSelf());
  EXPECT_TRUE(Find<tutorialPopUp>("tutorialPopUp")->openedTutorials.empty());
}

TEST_F(TutorialsTest, Stage0ArrowsFollowThePadAndHintsComeInTurn) {
  ASSERT_TRUE(Open(0));
  auto* htp = Find<puzzleHowToPlayManager>("puzzleHowToPlayManager");
  ASSERT_NE(htp, nullptr);
  // 144 frames, then 12 more: the move hint has to appear between 2.4 and 2.6 seconds.
  Run(2.4f);
  EXPECT_FALSE(htp->htp_charaMove->activeSelf());
  Run(0.2f);
  EXPECT_TRUE(htp->htp_charaMove->activeSelf());
  EXPECT_FALSE(htp->htp_cameraRotate->activeSelf());
  // The two lists run in parallel: arrow i must lie on pad button i.
  for (size_t i = 0; i < htp->moveButton.size(); ++i) {
    ASSERT_NE(htp->moveButton[i], nullptr);
    EXPECT_LT(glm::distance(htp->htp_moveButtonVec[i]->position(), htp->moveButton[i]->position()),
              0.01f)
        << i;
  }
  Run(5.0f);
  EXPECT_TRUE(htp->htp_cameraRotate->activeSelf());
}

}  // namespace
}  // namespace testing_menus
