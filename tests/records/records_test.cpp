// Records of the stage select: detection from a real save store, list marks,
// the detail window, sharing, counters and the total score window.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/coreManager.h"
#include "core/gameSettings.h"
#include "core/saveData.h"
#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/platform/clock.h"
#include "engine/platform/headless.h"
#include "engine/platform/share.h"
#include "engine/platform/url.h"
#include "engine/resources/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/select/TweetButton.h"
#include "ui/select/popUp_recordManager.h"
#include "ui/select/totalScoreWindow.h"

namespace {

namespace fs = std::filesystem;

// Gives each test an empty save store on disk, a stopped clock and known shop links. Tests write
// progress through saveData first and then call Visit, because records are detected when the
// stage-select scene starts, not when a stage is saved.
class RecordsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time out of each other's store. The
    // folder is removed first because a leftover one would bring old records into a test that
    // expects none.
    dir_ = fs::temp_directory_path() / ("kolu_records_" + std::to_string(getpid()));
    fs::remove_all(dir_);
    std::string error;
    ASSERT_TRUE(eng::Headless::Begin({0, 60, (dir_ / "save.sqlite").string()}, &error)) << error;
    // Both classes keep static state that outlives a test, so a new store file alone would not
    // give a fresh start.
    saveData::ResetForTests();
    coreManager::ResetForTests();
    // Single-digit parts are chosen on purpose: hour 9, minute 7 and second 2 must come out padded
    // as 09:07:02 in the record date.
    eng::Clock::SetFixed({2026, 12, 23, 9, 7, 2});
    // The links are copied into the share messages, so they have to be in place before Visit
    // creates the pop-up.
    gameSettings s = gameSettings::Get();
    s.storeLink_iPhone = "https://apps.example/kolu";
    s.storeLink_android = "https://play.example/kolu";
    gameSettings::Set(s);
  }
  void TearDown() override {
    eng::Clock::ClearFixed();
    fs::remove_all(dir_);
  }

  // A stage-select visit: the save data is loaded, then the pop-up starts.
  popUp_recordManager* Visit() {
    // Reloading from the store on every visit means the pop-up sees what was really saved. A test
    // may visit twice; the second scene load builds a new pop-up, so the pointer from the first
    // visit must be replaced.
    saveData::Load();
    saveData::ReloadSumPoint();
    eng::Engine::RegisterScene("recordsTestScene", [] {
      eng::Object* canvas = eng::Object::Create("Canvas");
      eng::Resources::Instantiate("ui/select/popUp_recordManager", canvas);
      eng::Resources::Instantiate("ui/select/totalScoreWindow", canvas);
    });
    // EXPECT is used here and below because gtest's ASSERT macros can only return from void
    // functions. A failed lookup therefore still returns null to the caller.
    EXPECT_TRUE(eng::Engine::LoadSceneNow("recordsTestScene"));
    eng::Engine::RunFrames(2);
    auto* r = eng::Scene::FindComponentOn<popUp_recordManager>("popUp_recordManager");
    EXPECT_NE(r, nullptr);
    return r;
  }

  // Reads the mark's own active flag, so the answer does not depend on whether the list or the
  // pop-up around it is visible. An id outside the list throws from at().
  static bool Shown(popUp_recordManager* r, int id, const char* mark) {
    return r->recordButtons.at(id)->FindChild(std::string("object/") + mark)->activeSelf();
  }
  static std::string Count(eng::Object* counter) {
    return counter->FindChild("countText")->GetComponent<eng::Text>()->text;
  }
  // Both ends are included: 60 to 68 saves nine stages and leaves 69 untouched.
  static void ClearRange(int first, int last, saveData::ClearType type) {
    for (int id = first; id <= last; ++id) saveData::Save_StageClear(id, type);
  }

  fs::path dir_;
};

TEST_F(RecordsTest, FreshInstallShowsEverythingLockedAndOnlyThePlayTime) {
  popUp_recordManager* r = Visit();
  ASSERT_EQ(r->recordButtons.size(), 20u);
  for (int id = 0; id < 20; ++id) {
    EXPECT_EQ(r->recordButtons[id]->name(), "recordButton_" + std::to_string(id));
    EXPECT_TRUE(Shown(r, id, "isLocked")) << id;
    EXPECT_FALSE(Shown(r, id, "isActive")) << id;
  }
  EXPECT_EQ(r->PopUp_RecordAniCon->currentState(), "hide");
  EXPECT_TRUE(r->countRecord_puzzleCount_playTime->activeSelf());
  EXPECT_EQ(Count(r->countRecord_puzzleCount_playTime), "0 : 00 : 00");
  // A counter at zero stays hidden; the play time is the exception and shows even with nothing
  // played. One counter from each group stands for the others.
  for (eng::Object* o : {r->countRecord_puzzleCount_miss, r->countRecord_moveCount_sum,
                         r->countRecord_fallCount_kolu, r->countRecord_gimmickCount_element[0]}) {
    EXPECT_FALSE(o->activeSelf()) << o->name();
  }
}

TEST_F(RecordsTest, FirstClearObtainsGameStartWithItsDateAndStaysNewUntilOpenedFromTheList) {
  saveData::Save_StageClear(0, saveData::clear);
  popUp_recordManager* r = Visit();
  EXPECT_TRUE(saveData::Get_RecordData(saveData::isGet, 0));
  EXPECT_EQ(saveData::Get_RecordDataTime(0), "2026/12/23  09:07:02");
  EXPECT_EQ(r->PopUp_RecordAniCon->currentState(), "open");
  EXPECT_EQ(r->timeText->text, "2026/12/23  09:07:02");
  EXPECT_EQ(r->recordImage->sprite, r->recordSprites[0]);
  EXPECT_TRUE(Shown(r, 0, "isActive"));
  EXPECT_TRUE(Shown(r, 0, "isNew"));
  // Obtaining and looking are stored separately. The pop-up opening by itself sets isGet but not
  // isLook, so the new mark survives until the player presses the record in the list.
  EXPECT_FALSE(saveData::Get_RecordData(saveData::isLook, 0));

  // A locked record's button and a foreign button do nothing.
  r->PushRecordButton(r->recordButtons[5]);
  r->PushRecordButton(r->countRecord_puzzleCount_miss);
  EXPECT_FALSE(saveData::Get_RecordData(saveData::isLook, 5));

  // Pressing an obtained record writes isLook and removes the mark at once, with no new visit
  // needed.
  r->PushRecordButton(r->recordButtons[0]);
  EXPECT_TRUE(saveData::Get_RecordData(saveData::isLook, 0));
  EXPECT_FALSE(Shown(r, 0, "isNew"));

  // The date is the one of the first detection.
  eng::Clock::SetFixed({2027, 1, 2, 10, 0, 0});
  // The later clock would show up if detection ran again for a record already held. The old date
  // stays, and with nothing newly obtained the pop-up remains in "hide".
  r = Visit();
  EXPECT_EQ(saveData::Get_RecordDataTime(0), "2026/12/23  09:07:02");
  EXPECT_EQ(r->PopUp_RecordAniCon->currentState(), "hide");
}

TEST_F(RecordsTest, LastPerfectOfAWorldObtainsClearAndPerfectAndShowsThePerfect) {
  // Together the two calls make stages 30 to 39 perfect, all ten stages of world 3, with no
  // earlier visit between them. One visit therefore finds both the clear and the perfect record,
  // which is the case where the pop-up has to choose.
  ClearRange(30, 38, saveData::perfect);
  ClearRange(39, 39, saveData::perfect);
  popUp_recordManager* r = Visit();
  const int clear3 = r->RecordID("allClear_planet3"), perfect3 = r->RecordID("allPerfect_planet3");
  EXPECT_EQ(clear3, 4);
  EXPECT_EQ(perfect3, 12);
  EXPECT_TRUE(saveData::Get_RecordData(saveData::isGet, clear3));
  EXPECT_TRUE(saveData::Get_RecordData(saveData::isGet, perfect3));
  // Of the two records found together, the higher one (id 12, not id 4) supplies the image and the
  // share text; the clear record is still marked new in the list.
  EXPECT_EQ(r->recordImage->sprite, r->recordSprites[perfect3]);
  EXPECT_NE(r->tweetButtonScript->tweetText.find("荒野のプラネットを 全パーフェクトした！"),
            std::string::npos);
  EXPECT_TRUE(r->isOpenWorldPopUp);
  EXPECT_TRUE(Shown(r, clear3, "isNew"));
  r->PopUp_Record_PushCloseButton();
  EXPECT_FALSE(r->isOpenWorldPopUp);
}

TEST_F(RecordsTest, RangesAndSumsDecideTheirRecords) {
  // Each row names one record that must be obtained and one that must not, so a range that is too
  // wide fails as surely as one that is too narrow. World 7 has just five stages, which is why the
  // total is 75 and not 80.
  const struct {
    const char* what;
    int first, last;
    saveData::ClearType type;
    const char* obtained;
    const char* notObtained;
  } cases[] = {
      {"world 7 is stages 70-74", 70, 74, saveData::clear, "allClear_planet7",
       "allPerfect_planet7"},
      {"one stage short of world 6", 60, 68, saveData::perfect, "gameStart", "allClear_planet6"},
      {"75 clears", 0, 74, saveData::clear, "allClear", "allPerfect"},
      {"74 perfects", 0, 73, saveData::perfect, "gameStart", "allPerfect"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Records stay obtained once stored, so every row needs its own empty store. gtest has already
    // run SetUp for the first row and will run TearDown after the last, which keeps the pairs
    // balanced.
    TearDown();
    SetUp();
    ClearRange(c.first, c.last, c.type);
    // Stage 0 is what yields gameStart, which the world 6 row expects. Ranges that begin at 0
    // already contain it.
    if (c.first != 0) saveData::Save_StageClear(0, saveData::clear);
    popUp_recordManager* r = Visit();
    EXPECT_TRUE(saveData::Get_RecordData(saveData::isGet, r->RecordID(c.obtained)));
    EXPECT_FALSE(saveData::Get_RecordData(saveData::isGet, r->RecordID(c.notObtained)));
  }
}

TEST_F(RecordsTest, CountersShowTheStoredValues) {
  // Hours are written without padding, minutes and seconds with two digits: 1, 5, 3 gives "1 : 05
  // : 03".
  const struct {
    int hour, min, sec;
    const char* text;
  } times[] = {{1, 5, 3, "1 : 05 : 03"}, {12, 45, 30, "12 : 45 : 30"}, {0, 0, 9, "0 : 00 : 09"}};
  for (const auto& t : times) {
    EXPECT_EQ(popUp_recordManager::PlayTimeText(t.hour, t.min, t.sec), t.text);
  }
  // Clearing first leaves the slots not set below at zero, such as the seconds, so the play time
  // reads 1 : 05 : 00. The move total is derived, 12 + 30 = 42.
  coreManager::recordCounts = {};
  coreManager::recordCounts[0] = 12;  // kolu's moves
  coreManager::recordCounts[1] = 30;  // sefi's moves
  coreManager::recordCounts[6] = 1;   // hours
  coreManager::recordCounts[5] = 5;   // minutes
  coreManager::recordCounts[7] = 2;   // misses
  coreManager::recordCounts[10] = 4;  // levers: the second gimmick counter
  saveData::Save_CountRecord();
  // Wiping the memory copy after saving proves that the counters shown come from the store,
  // through the load in Visit.
  coreManager::recordCounts = {};
  popUp_recordManager* r = Visit();
  EXPECT_EQ(Count(r->countRecord_puzzleCount_playTime), "1 : 05 : 00");
  EXPECT_EQ(Count(r->countRecord_moveCount_sum), "42");
  EXPECT_EQ(Count(r->countRecord_puzzleCount_miss), "2");
  EXPECT_TRUE(r->countRecord_moveCount_sefi->activeSelf());
  // Hiding is decided counter by counter: the falls are zero and stay hidden while the moves show,
  // and within the gimmick row element 1 shows beside a hidden element 0.
  EXPECT_FALSE(r->countRecord_fallCount_sum->activeSelf());
  EXPECT_FALSE(r->countRecord_gimmickCount_element[0]->activeSelf());
  EXPECT_TRUE(r->countRecord_gimmickCount_element[1]->activeSelf());
  EXPECT_EQ(Count(r->countRecord_gimmickCount_element[1]), "4");
}

TEST_F(RecordsTest, SharingHandsTheRecordTextAndImageToThePlatform) {
  saveData::Save_StageClear(0, saveData::clear);
  popUp_recordManager* r = Visit();
  // Checks the whole layout of one message, including both shop links and the full-width space
  // between the tags. Record 17 is not obtained here, so messages exist for locked records too.
  EXPECT_EQ(r->dataList_tweetMessage[17],
            "「コルと流星の航路」\nほうき星に到着した！\n\n■iPhone\nhttps://apps.example/kolu "
            "\n■Android\nhttps://play.example/kolu\n#箱庭パズル\u3000#流星の航路");
  // The visit opened the pop-up on record 0, so the button shares message 0 and that record's
  // image.
  r->tweetButtonScript->PushTweetButton();
  const eng::Share::Post& post = eng::Share::Last();
  EXPECT_EQ(post.text, r->dataList_tweetMessage[0]);
  // The shop links travel inside the text, so the separate link field stays empty.
  EXPECT_EQ(post.link, "");
  EXPECT_EQ(post.imagePath, TweetButton::streamingAssetsPath() + "/record_gameStart.jpg");
  const std::string& opened = eng::Url::LastOpened();
  // rfind with position 0 matches only at the start, which makes it a prefix test. The message
  // contains spaces and line breaks, so finding neither in the address shows that they were
  // escaped.
  EXPECT_EQ(opened.rfind("https://twitter.com/intent/tweet?text=", 0), 0u) << opened;
  EXPECT_EQ(opened.find(' '), std::string::npos);
  EXPECT_EQ(opened.find('\n'), std::string::npos);
}

TEST_F(RecordsTest, TotalScoreShowsAnnouncedWorldsWithStarsAndMoons) {
  // Stage 3 is merely cleared and must show a star; stage 4 is perfect and must show the moon in
  // place of the star, not both. Stage 5 is untouched and has no star.
  saveData::Save_StageClear(3, saveData::clear);
  saveData::Save_StageClear(4, saveData::perfect);
  // World 0 is listed without a flag, so these two flags give three rows. Titles count from one:
  // row 0 reads "World 1".
  saveData::Save_isOpenLockWorld(1, true);
  saveData::Save_isOpenLockWorld(2, true);
  Visit();
  auto* window = eng::Scene::FindComponentOn<totalScoreWindow>("totalScoreWindow");
  ASSERT_NE(window, nullptr);
  window->CreateItem();
  window->CreateItem();  // templates are gone: nothing more is built
  // Lets the removal of the templates go through. The loops still skip objects marked destroyed,
  // because one that lingers in the child list would spoil the counts.
  eng::Engine::RunFrames(1);
  std::vector<eng::Object*> rows;
  for (eng::Object* o : window->worldItemArea->children()) {
    if (!o->isDestroyed()) rows.push_back(o);
  }
  ASSERT_EQ(rows.size(), 3u);
  for (int w = 0; w < 3; ++w) {
    EXPECT_EQ(rows[w]->FindChild("object/worldName")->GetComponent<eng::Text>()->text,
              "World " + std::to_string(w + 1));
    int cells = 0;
    for (eng::Object* c : rows[w]->FindChild("object/stageFrame")->children()) {
      cells += !c->isDestroyed();
    }
    EXPECT_EQ(cells, 10);
  }
  eng::Object* frame = rows[0]->FindChild("object/stageFrame");
  EXPECT_TRUE(frame->FindChild("stageItem_3/star")->activeSelf());
  EXPECT_FALSE(frame->FindChild("stageItem_3/moon")->activeSelf());
  EXPECT_FALSE(frame->FindChild("stageItem_4/star")->activeSelf());
  EXPECT_TRUE(frame->FindChild("stageItem_4/moon")->activeSelf());
  EXPECT_FALSE(frame->FindChild("stageItem_5/star")->activeSelf());

  // Opening cascades the rows one tenth of a second apart.
  window->OpenWindow(true);
  // At 60 frames a second, a tenth of a second is 6 frames. After 1 frame no row has opened; after
  // 10 (about 0.17 s) the first has and the third has not; after 30 (0.5 s) the third has as well.
  eng::Engine::RunFrames(1);
  auto* first = rows[0]->GetComponent<eng::Animator>();
  auto* last = rows[2]->GetComponent<eng::Animator>();
  EXPECT_EQ(first->currentState(), "null");
  eng::Engine::RunFrames(9);
  EXPECT_EQ(first->currentState(), "open");
  EXPECT_EQ(last->currentState(), "null");
  eng::Engine::RunFrames(20);
  EXPECT_EQ(last->currentState(), "open");
  window->OpenWindow(false);
  EXPECT_EQ(window->aniCon->currentState(), "close");
}

}  // namespace
