// The title screen: goal pieces by the stages cleared, medals, login days
// sent once a day to the real kolu-rankd, and the hidden debug access.
#include <gtest/gtest.h>

#include "core/gameSettings.h"
#include "engine/ui/inputField.h"
#include "flowTestSupport.h"
#include "online/RankingManager.h"
#include "tests/online/onlineTestSupport.h"
#include "ui/title/titleManager.h"

namespace {

using flowTest::FlowTest;

// Opens the real title scene against prepared save data and checks what it shows, counts and
// sends. OpenTitle loads the scene and steps one frame, so saves, clock and settings must be ready
// before it is called; calling it again stands for another visit to the title. The login test
// talks to a real ranking server and counts finished requests in the captured log. Two of the
// tests change the global settings, so TearDown loads them afresh.
class TitleTest : public FlowTest {
 protected:
  void TearDown() override {
    gameSettings::Set(gameSettings::Load());
    FlowTest::TearDown();
  }
  titleManager* OpenTitle() {
    EXPECT_TRUE(eng::Engine::LoadSceneNow("titleScene"));
    // The title's components start in this frame; before it the pieces and counters are not ready
    // to read.
    Frame();
    return eng::Scene::FindComponentOn<titleManager>("titleManager");
  }
  static int ShownPieces(const titleManager* t) {
    int n = 0;
    for (eng::Object* p : t->pieceSet->children()) n += p->activeSelf();
    return n;
  }
};

TEST_F(TitleTest, ShowsOnePiecePerClearedStageAtLeastOneNeverAll) {
  struct Case {
    int cleared, shown;
  };
  // The number shown is the number cleared, held between 1 and 74: no clears still show one piece,
  // and 75 clears leave one of the 75 hidden.
  for (const Case& c : {Case{0, 1}, Case{1, 1}, Case{2, 2}, Case{30, 30}, Case{75, 74}}) {
    // Each row needs both an empty store and saveData's own state reset, or clears from the row
    // before would count again.
    saveData::ResetForTests();
    eng::Prefs::Use(std::make_unique<eng::MemoryPrefs>());
    for (int id = 0; id < c.cleared; ++id) saveData::Save_StageClear(id, saveData::clear);
    titleManager* t = OpenTitle();
    ASSERT_EQ(t->pieceSet->childCount(), 75);
    EXPECT_EQ(ShownPieces(t), c.shown) << c.cleared << " cleared";
    EXPECT_EQ(t->CompleteClear_object[0]->activeSelf(), c.cleared == 75);
    EXPECT_FALSE(t->CompletePerfect_object[0]->activeSelf());
  }
  // The store still holds 75 plain clears from the last row, and raising each to perfect brings up
  // the second completion mark.
  for (int id = 0; id < 75; ++id) saveData::Save_StageClear(id, saveData::perfect);
  EXPECT_TRUE(OpenTitle()->CompletePerfect_object[0]->activeSelf());
}

TEST_F(TitleTest, LoginDayIsCountedAndSentOncePerCalendarDay) {
  testing_online::Rankd rankd;
  gameSettings settings = gameSettings::Get();
  settings.ranking.AppURL = rankd.url();
  // The address has to be in place before the title opens, because opening it is what sends the
  // login day.
  gameSettings::Set(settings);
  // A perfect stage also counts as cleared, so these two saves give 2 clears and 1 perfect, the
  // "2,1" in the ranking below.
  saveData::Save_StageClear(0, saveData::perfect);
  saveData::Save_StageClear(1, saveData::clear);

  // Requests answered so far (each one logs its end).
  auto answered = [] {
    int n = 0;
    for (const std::string& line : eng::Log::Captured()) {
      n += line.find("Google Sheets completed") != std::string::npos ||
           line.find("Google Sheets failed") != std::string::npos;
    }
    return n;
  };
  auto loginRanking = [&] {
    // This text remains if the callback never runs, which tells silence apart from an empty list.
    std::string got = "no answer";
    GSSDataWait w = RankingManager::Instance()->GetRankingListAsync(
        [&](const RankingManager::RankingList& l) {
          got.clear();
          for (const RankingData& d : l.value_or(std::vector<RankingData>{})) {
            got += d.PlayerName() + "=" + d.PlayerScore() + ";";
          }
        },
        RankingManager::kLoginRankingIndex);
    // The callback writes to the local above, so the wait must end before this function returns.
    EXPECT_TRUE(testing_online::RunUntil([&] { return w.isDone(); }));
    return got;
  };

  OpenTitle();
  EXPECT_EQ(saveData::Get_LoginDayCount(), 1);
  EXPECT_EQ(saveData::Get_LoginTime(), "2024/3/5");
  ASSERT_TRUE(testing_online::RunUntil([&] { return answered() == 1; }));
  EXPECT_EQ(loginRanking(), "2,1=1;") << "clear and perfect points, then the day count";

  OpenTitle();
  Seconds(0.5f);
  EXPECT_EQ(saveData::Get_LoginDayCount(), 1) << "same day: no new count";
  // Reading the ranking is a request too: one login sent and one list read make 2. The next day's
  // login makes it 3.
  EXPECT_EQ(answered(), 2) << "and nothing sent";

  // Just 15 hours later but past midnight, so it is the date that counts and not a full day gone
  // by.
  eng::Clock::SetFixed({2024, 3, 6, 0, 5, 0});
  OpenTitle();
  EXPECT_EQ(saveData::Get_LoginDayCount(), 2);
  ASSERT_TRUE(testing_online::RunUntil([&] { return answered() == 3; }));
  // The day count replaces the earlier one under the same name; there is no second entry.
  EXPECT_EQ(loginRanking(), "2,1=2;");
  EXPECT_FALSE(eng::Log::CapturedContains("Google Sheets failed"));
}

TEST_F(TitleTest, HiddenButtonOpensTheDebugWindowOnlyWhenPressedFasterThanItDecays) {
  titleManager* t = OpenTitle();
  Seconds(1);
  // The presses come without a frame between them, so a single frame of decay follows all 20. One
  // more press then lifts the counter over the mark.
  for (int i = 0; i < 20; ++i) Tap("debugButton");
  Frame();
  EXPECT_FALSE(t->debugWindowObject->activeSelf()) << "20 presses decay below the mark";
  Tap("debugButton");
  Frame();
  EXPECT_TRUE(t->debugWindowObject->activeSelf());
  EXPECT_EQ(t->debugActiveTime, 0) << "the counter starts again";
  Seconds(0.4f);

  // The code is read from the settings when the button is pressed, so the test can replace it
  // while the window is open.
  gameSettings settings = gameSettings::Get();
  settings.debugAccessCode = "31415926";
  gameSettings::Set(settings);
  t->inputField->SetText("40721186");  // the default, but not this build's code
  Tap("debugWindow/window/secretCodeButton");
  EXPECT_FALSE(coreManager::isDebug());
  EXPECT_TRUE(t->debugWindowObject->activeSelf());
  t->inputField->SetText("31415926");
  Tap("debugWindow/window/secretCodeButton");
  EXPECT_TRUE(coreManager::isDebug());
  EXPECT_FALSE(t->debugWindowObject->activeSelf());
}

}  // namespace
