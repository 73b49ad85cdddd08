// The save data: key names and value forms in the store, the in-memory flags
// and sums, options, records and deletion.
#include "core/saveData.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/coreManager.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/clock.h"
#include "engine/prefs/memory_prefs.h"
#include "engine/prefs/prefs.h"
#include "engine/prefs/sqlite_prefs.h"
#include "ui/select/stageSelectManager.h"

using eng::Prefs;

namespace {

// Every test gets an empty in-memory store, because Prefs, saveData and coreManager keep static
// state that would otherwise leak from one test into the next. The log is captured so that a test
// can look for a refusal message.
class SaveDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Prefs::Use(std::make_unique<eng::MemoryPrefs>());
    saveData::ResetForTests();
    coreManager::ResetForTests();
    // The two resets above belong to other classes, so the static menu type is set back by hand.
    // The deletion test changes it to option.
    stageSelectManager::Change_FisrtStageSelectMenuType(stageSelectManager::puzzle);
    eng::Log::Capture(true);
  }
  void TearDown() override {
    eng::Log::Capture(false);
    // Several tests fix the clock, and a fixed time left in place would reach the next test.
    eng::Clock::ClearFixed();
    Prefs::Use(nullptr);
  }
};

// With no key in the store, each read has to give a plain default: false, 0, an empty string,
// Japanese and 60 FPS.
TEST_F(SaveDataTest, FreshInstallReadsAsNothingDone) {
  saveData::Load();
  saveData::ReloadSumPoint();
  saveData::Load_OptionCondition();
  for (int id = 0; id < saveData::kStageLength; ++id) {
    EXPECT_FALSE(saveData::saveData_isClear[id] || saveData::saveData_isPerfect[id] ||
                 saveData::saveData_isPlayGetAnimation_clear[id] ||
                 saveData::saveData_isPlayGetAnimation_perfect[id] ||
                 saveData::saveData_isPlayLockOpenAnimation[id])
        << id;
  }
  for (bool open : saveData::saveData_isOpenLockWorld) EXPECT_FALSE(open);
  EXPECT_EQ(saveData::clearPoint, 0);
  EXPECT_EQ(saveData::perfectPoint, 0);
  EXPECT_FALSE(saveData::Get_isStageClear(0));
  // A range of one stage still looks at that stage, so a missing key makes it false. Only a range
  // with start after goal is true without any stage.
  EXPECT_FALSE(saveData::Get_isStageClear_range(0, 0));
  EXPECT_EQ(saveData::Get_HighScore(3), 0);
  EXPECT_EQ(saveData::Get_HighScorePlayCode(3), "");
  EXPECT_EQ(saveData::Get_ReplaySpeed(), 0);
  EXPECT_EQ(saveData::Get_LoginTime(), "");
  EXPECT_EQ(saveData::Get_LoginDayCount(), 0);
  EXPECT_EQ(saveData::Get_RecordDataTime(4), "");
  EXPECT_FALSE(saveData::Get_isLookMovie(saveData::SAVE_DATA_CODE_isLookMovie0_Opening));
  EXPECT_EQ(coreManager::languageType(), coreManager::japanese);
  EXPECT_EQ(coreManager::targetFPS(), 60);
  EXPECT_FALSE(coreManager::isLeftyHand());
  EXPECT_FALSE(coreManager::isMute());
}

// Each operation writes exactly these keys and values (the file format).
TEST_F(SaveDataTest, OperationsWriteTheirExactKeys) {
  using Stored = std::map<std::string, std::string>;  // key -> "i:<int>" or "s:<text>"
  struct Case {
    const char* name;
    std::function<void()> run;
    // The complete set of probed keys that may exist after the run. An empty map means that the
    // operation must write nothing.
    Stored expected;
  };
  const Case cases[] = {
      {"perfect is a clear too",
       [] { saveData::Save_StageClear(5, saveData::perfect); },
       {{"saveData_isPerfect5", "i:1"}, {"saveData_isClear5", "i:1"}}},
      {"clear",
       [] { saveData::Save_StageClear(74, saveData::clear); },
       {{"saveData_isClear74", "i:1"}}},
      {"unknown clear type", [] { saveData::Save_StageClear(1, saveData::ClearType(7)); }, {}},
      {"get animation clear",
       [] { saveData::Save_PlayGetAnimation(7, saveData::clear); },
       {{"saveData_isPlayGetAnimation_clear7", "i:1"}}},
      {"get animation perfect",
       [] { saveData::Save_PlayGetAnimation(7, saveData::perfect); },
       {{"saveData_isPlayGetAnimation_perfect7", "i:1"}}},
      {"lock open animation",
       [] { saveData::Save_PlayLockOpenAnimation(8, true); },
       {{"saveData_isPlayLockOpenAnimation8", "i:1"}}},
      {"world announced",
       [] { saveData::Save_isOpenLockWorld(3, true); },
       {{"saveData_isOpenLockWorld3", "i:1"}}},
      {"movie",
       [] { saveData::Save_isLookMovie(saveData::SAVE_DATA_CODE_isLookMovie8_epilogue, true); },
       {{"saveData_isLookMovie_epilogue", "i:1"}}},
      {"tutorial",
       [] { saveData::Save_isLookTutorial(3, true); },
       {{"saveData_isLookTutorial_3", "i:1"}}},
      {"tutorial unseen",
       [] { saveData::Save_isLookTutorial(12, false); },
       {{"saveData_isLookTutorial_12", "i:0"}}},
      {"record looked at",
       [] { saveData::Save_RecordDate(saveData::isLook, 12, true); },
       {{"saveData_isLookRecord_12", "i:1"}}},
      {"record obtained",
       [] {
         // The stored time comes from the clock, so it is fixed inside the case. Day 1 stays one
         // digit, while minute 5 and second 9 become 05 and 09.
         eng::Clock::SetFixed({2023, 12, 1, 23, 5, 9});
         saveData::Save_RecordDate(saveData::isGet, 4, true);
       },
       {{"saveData_isGetRecord_4", "i:1"}, {"saveData_GetRecordTime_4", "s:2023/12/1  23:05:09"}}},
      {"high score",
       [] { saveData::Save_HighScore_And_PlayCode(12, 34, "mf,mr,cc,"); },
       {{"saveData_highScore12", "i:34"}, {"saveData_highScorePlayCode12", "s:mf,mr,cc,"}}},
      {"replay speed", [] { saveData::Save_ReplaySpeed(2); }, {{"saveData_replaySpeed", "i:2"}}},
      {"login days", [] { saveData::Save_LoginDayCount(9); }, {{"saveData_loginDayCount", "i:9"}}},
      {"login date",
       [] {
         // The time of day is set too, yet only the date 2024/3/5 may be stored.
         eng::Clock::SetFixed({2024, 3, 5, 9, 7, 2});
         saveData::Save_LoginTime();
       },
       {{"saveData_loginTime", "s:2024/3/5"}}},
      {"options",
       [] {
         coreManager::ChangeLanguageType(coreManager::english);
         coreManager::ChangeIsLeftyHand(true);
         // The store keeps a flag and not the rate: 30 FPS is written as isEcoMode 1.
         coreManager::ChangeTargetFPS(30);
         coreManager::ChangeIsMute(false);
         saveData::Save_OptionCondition();
       },
       {{"saveData_languageID", "i:1"},
        {"saveData_isLeftyHand", "i:1"},
        {"saveData_isEcoMode", "i:1"},
        {"saveData_isMute", "i:0"}}},
  };
  // Every key any case may touch, read back in both forms.
  std::vector<std::string> keys = {"saveData_isClear1", "saveData_isClear_5",
                                   "saveData_isLookTutorial3", "saveData_GetRecordTime4"};
  // Each case is checked against the keys of all cases, so a write to another case's key shows up
  // as an extra entry. The four keys given above add near misses, such as a wrong underscore, and
  // the key that the unknown clear type would have used. Only listed keys are probed, so a new
  // wrong spelling to guard against must be added there.
  for (const Case& c : cases) {
    for (const auto& [key, value] : c.expected) keys.push_back(key);
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Empties the store so that a key from the case before cannot count for this one. Flags in
    // memory stay set, which does not matter as only the store is compared.
    Prefs::DeleteAll();
    c.run();
    Stored stored;
    for (const std::string& key : keys) {
      int i = 0;
      std::string s;
      // The backend getters report whether the key exists in that form. This keeps a stored 0, as
      // in the unseen tutorial, apart from a key that was never written, and an int apart from a
      // string.
      if (Prefs::backend().GetInt(key, i)) stored[key] = "i:" + std::to_string(i);
      if (Prefs::backend().GetString(key, s)) stored[key] = "s:" + s;
    }
    // Comparing whole maps catches a missing key, an extra key, a wrong value and a wrong type at
    // once.
    EXPECT_EQ(stored, c.expected);
  }
}

// Saving a clear sets the flags in memory at once, but the two sums are separate values that only
// ReloadSumPoint brings up to date.
TEST_F(SaveDataTest, PerfectImpliesClearAndSumsFollowReload) {
  saveData::Save_StageClear(5, saveData::perfect);
  EXPECT_TRUE(saveData::saveData_isPerfect[5]);
  EXPECT_TRUE(saveData::saveData_isClear[5]);
  EXPECT_EQ(saveData::clearPoint, 0) << "sums change only on reload";
  saveData::ReloadSumPoint();
  EXPECT_EQ(saveData::clearPoint, 1);
  EXPECT_EQ(saveData::perfectPoint, 1);

  saveData::Save_StageClear(5, saveData::clear);  // a later plain clear keeps the perfect
  saveData::Save_StageClear(6, saveData::clear);
  // Reading the flags back from the store shows that the plain clear left the stored perfect key
  // of stage 5 alone, and not just its flag in memory.
  saveData::Load();
  saveData::ReloadSumPoint();
  EXPECT_TRUE(saveData::saveData_isPerfect[5]);
  // Stages 5 and 6 are clear, and only stage 5 is perfect.
  EXPECT_EQ(saveData::clearPoint, 2);
  EXPECT_EQ(saveData::perfectPoint, 1);
  EXPECT_TRUE(saveData::Get_isStageClear(6));

  // Ids beyond the catalogue count like any other; a perfect alone counts as a clear.
  Prefs::SetInt("saveData_isPerfect150", 1);
  saveData::Load();
  saveData::ReloadSumPoint();
  // Stage 150 has just its perfect key, yet it joins 5 and 6 in the clear sum, giving 3. The
  // perfect sum is 2, from 5 and 150.
  EXPECT_EQ(saveData::clearPoint, 3);
  EXPECT_EQ(saveData::perfectPoint, 2);
}

// The range queries and the single flags follow different rules for a stored number, and both
// rules are pinned here.
TEST_F(SaveDataTest, RangeQueriesTakeAnyNonZeroValueButLoadOnlyOne) {
  struct Case {
    const char* name;
    // Each value is written under the clear key and the perfect key, so one table serves both
    // range queries.
    std::map<int, int> stored;  // stage id -> stored clear value
    int start, goal;
    bool expected;
  };
  std::map<int, int> world1;
  for (int id = 10; id <= 19; ++id) world1[id] = 1;
  std::map<int, int> world1Gap = world1;
  // The missing stage sits inside the range, so checking only the two ends would not be enough to
  // pass.
  world1Gap.erase(14);
  const Case cases[] = {
      {"whole world cleared", world1, 10, 19, true},
      {"one stage missing", world1Gap, 10, 19, false},
      {"range beyond the cleared ones", world1, 10, 20, false},
      {"start after goal", {}, 3, 2, true},
      {"single stage", {{7, 1}}, 7, 7, true},
      {"values 2 and -1 count", {{0, 2}, {1, -1}}, 0, 1, true},
      {"a zero does not", {{0, 1}, {1, 0}}, 0, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this the gap case would still find stage 14 from the case before it and come out
    // true.
    Prefs::DeleteAll();
    for (const auto& [id, value] : c.stored) {
      Prefs::SetInt(saveData::SAVE_DATA_CODE_isClear + std::to_string(id), value);
      Prefs::SetInt(saveData::SAVE_DATA_CODE_isPerfect + std::to_string(id), value);
    }
    // Both ends belong to the range: 10 to 19 is true, while 10 to 20 fails on stage 20, which has
    // no key. From 3 to 2 there is no stage to check, so the answer is true.
    EXPECT_EQ(saveData::Get_isStageClear_range(c.start, c.goal), c.expected);
    EXPECT_EQ(saveData::Get_isStagePerfect_range(c.start, c.goal), c.expected);
  }
  // Everywhere else a flag is true only when it is exactly 1.
  Prefs::SetInt("saveData_isClear0", 2);
  saveData::Load();
  // The last case left the perfect key of stage 0 at 1, and the clear flag must still be false.
  // Load does not derive one flag from the other; a lone perfect counts as a clear only in the
  // sum.
  EXPECT_FALSE(saveData::saveData_isClear[0]);
  EXPECT_FALSE(saveData::Get_isStageClear(0));
  EXPECT_TRUE(saveData::Get_isStageClear_range(0, 0));
}

// Unlike Save_StageClear, saving a world's opening writes only the store. Code that reads the
// array sees the change after the next Load.
TEST_F(SaveDataTest, WorldOpeningReachesMemoryOnlyAtLoad) {
  saveData::Save_isOpenLockWorld(2, true);
  EXPECT_FALSE(saveData::saveData_isOpenLockWorld[2]);
  saveData::Load();
  EXPECT_TRUE(saveData::saveData_isOpenLockWorld[2]);
  EXPECT_FALSE(saveData::saveData_isOpenLockWorld[3]);
}

// These markers change memory and store together, so they can be read back without a Load.
TEST_F(SaveDataTest, MarkersWriteThroughToMemoryAndStore) {
  saveData::Save_PlayGetAnimation(3, saveData::perfect);
  saveData::Save_PlayLockOpenAnimation(4, true);
  EXPECT_TRUE(saveData::saveData_isPlayGetAnimation_perfect[3]);
  // A perfect marker does not set the clear marker, unlike Save_StageClear, where a perfect sets
  // both flags.
  EXPECT_FALSE(saveData::saveData_isPlayGetAnimation_clear[3]);
  EXPECT_TRUE(saveData::saveData_isPlayLockOpenAnimation[4]);
  saveData::Save_PlayLockOpenAnimation(4, false);
  EXPECT_FALSE(saveData::saveData_isPlayLockOpenAnimation[4]) << "memory must match the store";
  // Clears the memory but not the store, so the flags seen after Load can only come from stored
  // keys.
  saveData::ResetForTests();
  saveData::Load();
  EXPECT_TRUE(saveData::saveData_isPlayGetAnimation_perfect[3]);
  EXPECT_FALSE(saveData::saveData_isPlayLockOpenAnimation[4]);
}

// Month and day are written without padding, while hour, minute and second always take two digits.
// Two spaces part the date from the time, and the login date uses the same date form alone.
TEST_F(SaveDataTest, RecordTimesPadOnlyTheClock) {
  struct Case {
    // The fields run year, month, day, hour, minute, second: {2024, 3, 5, 9, 7, 2} becomes
    // 2024/3/5  09:07:02.
    eng::LocalDateTime when;
    const char* recordTime;
    const char* loginDate;
  };
  const Case cases[] = {
      {{2024, 3, 5, 9, 7, 2}, "2024/3/5  09:07:02", "2024/3/5"},
      {{2023, 12, 1, 23, 5, 9}, "2023/12/1  23:05:09", "2023/12/1"},
      {{2000, 1, 31, 0, 0, 0}, "2000/1/31  00:00:00", "2000/1/31"},
      {{2025, 10, 10, 10, 10, 10}, "2025/10/10  10:10:10", "2025/10/10"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.recordTime);
    eng::Clock::SetFixed(c.when);
    saveData::Save_RecordDate(saveData::isGet, 4, true);
    saveData::Save_LoginTime();
    EXPECT_EQ(saveData::Get_RecordDataTime(4), c.recordTime);
    EXPECT_EQ(saveData::Get_LoginTime(), c.loginDate);
  }
  EXPECT_TRUE(saveData::Get_RecordData(saveData::isGet, 4));
  // The obtained and looked-at flags have separate keys, so saving one five lines of table long
  // must leave the other false.
  EXPECT_FALSE(saveData::Get_RecordData(saveData::isLook, 4));
  // Looking at a record leaves its time alone.
  saveData::Save_RecordDate(saveData::isLook, 4, true);
  EXPECT_TRUE(saveData::Get_RecordData(saveData::isLook, 4));
  EXPECT_EQ(saveData::Get_RecordDataTime(4), "2025/10/10  10:10:10");
}

// Saves a set of options, changes the live ones, loads and compares. After that it loads values
// that no save would write.
TEST_F(SaveDataTest, OptionsRoundTripAndBadValuesAreSafe) {
  struct Case {
    coreManager::LanguageType language;
    bool lefty;
    int fps;
    bool mute;
    // The number expected in the store. It differs from the enum value only in meaning for _none,
    // which is saved as 0 and therefore comes back as Japanese.
    int storedLanguage;
    coreManager::LanguageType loaded;
  };
  const Case cases[] = {
      {coreManager::japanese, false, 60, false, 0, coreManager::japanese},
      {coreManager::english, true, 30, true, 1, coreManager::english},
      {coreManager::chinese, false, 30, false, 2, coreManager::chinese},
      {coreManager::_none, true, 60, true, 0, coreManager::japanese},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.storedLanguage);
    coreManager::ChangeLanguageType(c.language);
    coreManager::ChangeIsLeftyHand(c.lefty);
    coreManager::ChangeTargetFPS(c.fps);
    coreManager::ChangeIsMute(c.mute);
    saveData::Save_OptionCondition();
    EXPECT_EQ(Prefs::GetInt(saveData::SAVE_DATA_CODE_languageID), c.storedLanguage);
    coreManager::ResetForTests();
    coreManager::ChangeLanguageType(coreManager::english);
    // Sets the opposite rate before loading, so a load that leaves the rate alone cannot pass.
    coreManager::ChangeTargetFPS(c.fps == 30 ? 60 : 30);
    saveData::Load_OptionCondition();
    EXPECT_EQ(coreManager::languageType(), c.loaded);
    EXPECT_EQ(coreManager::isLeftyHand(), c.lefty);
    EXPECT_EQ(coreManager::targetFPS(), c.fps);
    // Loading has to hand the rate on to the engine's time as well, not just keep it in
    // coreManager.
    EXPECT_EQ(eng::Time::targetFrameRate(), c.fps);
    EXPECT_EQ(coreManager::isMute(), c.mute);
  }
  // A corrupt language keeps the one in use; other flags read false unless exactly 1.
  Prefs::SetInt(saveData::SAVE_DATA_CODE_languageID, 7);
  Prefs::SetInt(saveData::SAVE_DATA_CODE_isMute, 2);
  // A string "1" is not the integer 1, so eco mode reads as off, which means 60 FPS.
  Prefs::SetString(saveData::SAVE_DATA_CODE_isEcoMode, "1");
  coreManager::ChangeLanguageType(coreManager::chinese);
  coreManager::ChangeIsMute(true);
  saveData::Load_OptionCondition();
  EXPECT_EQ(coreManager::languageType(), coreManager::chinese);
  EXPECT_FALSE(coreManager::isMute());
  EXPECT_EQ(coreManager::targetFPS(), 60);
}

// Each counter is stored under its index, as in saveData_recordCount_25. The order of the counter
// enum is thus part of the save format, and moving an entry would attach old counts to another
// record.
TEST_F(SaveDataTest, RecordCountersRoundTripAndAbsentOnesReadZero) {
  // Multiples of 7 give each counter its own value, so swapped indices would show: counter 25
  // holds 175.
  for (int i = 0; i < coreManager::kRecordCountLength; ++i) coreManager::recordCounts[i] = i * 7;
  coreManager::recordCounts[coreManager::fallCount_kolu] = 100002;  // stored as it stands
  saveData::Save_CountRecord();
  // Overwrites the live counters with a value that was never saved, so one that Load skips stays
  // at -1.
  coreManager::recordCounts.fill(-1);
  saveData::Load_CountRecord();
  EXPECT_EQ(coreManager::recordCounts[0], 0);
  EXPECT_EQ(coreManager::recordCounts[coreManager::fallCount_kolu], 100002);
  EXPECT_EQ(coreManager::recordCounts[25], 175);
  EXPECT_EQ(Prefs::GetInt("saveData_recordCount_25"), 175);

  Prefs::DeleteAll();
  // The counters still hold the loaded values here. Load must set them to 0 for absent keys
  // instead of leaving them.
  saveData::Load_CountRecord();
  for (int c : coreManager::recordCounts) EXPECT_EQ(c, 0);
}

// Deletion empties the store and puts the position and the menu back at once, but leaves flags and
// options in memory until they are loaded again.
TEST_F(SaveDataTest, DeleteAllSaveDataResetsProgressPositionAndOnlineIds) {
  saveData::Save_StageClear(23, saveData::perfect);
  saveData::Save_HighScore_And_PlayCode(23, 11, "mf,");
  // The online ids do not carry the saveData_ prefix, so a deletion that went by prefix would miss
  // them.
  Prefs::SetString("UserId", "3f2a...");
  Prefs::SetString("PlayerRankingId", "9c1b...");
  coreManager::ChangeStageID_direct(23);
  coreManager::ChangeViewWorldID_direct(5);
  coreManager::ChangeLanguageType(coreManager::english);
  stageSelectManager::Change_FisrtStageSelectMenuType(stageSelectManager::option);

  saveData::DeleteAllSaveData();
  for (const char* key : {"UserId", "PlayerRankingId", "saveData_isClear23", "saveData_isPerfect23",
                          "saveData_highScore23"}) {
    EXPECT_FALSE(Prefs::HasKey(key)) << key;
  }
  EXPECT_EQ(coreManager::stageID(), 0);
  EXPECT_EQ(coreManager::worldID(), 0);
  EXPECT_EQ(coreManager::viewWorldID(), 0);
  EXPECT_EQ(stageSelectManager::stageSelectMenuType, stageSelectManager::puzzle);
  // Memory holds on until the next scene start reloads it; options likewise.
  EXPECT_TRUE(saveData::saveData_isClear[23]);
  EXPECT_EQ(coreManager::languageType(), coreManager::english);
  // Load has to write false for an absent key. If it only set the flags it found, stage 23 would
  // stay clear after a deletion.
  saveData::Load();
  saveData::ReloadSumPoint();
  saveData::Load_OptionCondition();
  EXPECT_FALSE(saveData::saveData_isClear[23]);
  EXPECT_EQ(saveData::clearPoint, 0);
  // An absent language reads as 0, Japanese, and replaces the English still in use. A stored but
  // invalid number such as 7 keeps the current language instead.
  EXPECT_EQ(coreManager::languageType(), coreManager::japanese);
}

// Ids index the flag arrays directly, so one outside 0 to 199 has to be refused before memory or
// store is touched.
TEST_F(SaveDataTest, BadIdsAndNamesAreRefusedWithoutWriting) {
  saveData::Save_StageClear(200, saveData::clear);
  saveData::Save_StageClear(-1, saveData::perfect);
  saveData::Save_PlayGetAnimation(200, saveData::clear);
  saveData::Save_PlayLockOpenAnimation(-3, true);
  // The key is a real one but belongs to the language. Without the check, this call would store 1
  // there and switch the game to English at the next load.
  saveData::Save_isLookMovie(saveData::SAVE_DATA_CODE_languageID, true);
  EXPECT_TRUE(eng::Log::CapturedContains("id 200 outside 0 to 199"));
  EXPECT_TRUE(eng::Log::CapturedContains("is not a movie key"));
  // These are the names that joining prefix and bad id would give. The refused perfect of stage -1
  // could have written two of them.
  for (const char* key : {"saveData_isClear200", "saveData_isClear-1", "saveData_isPerfect-1",
                          "saveData_isPlayGetAnimation_clear200",
                          "saveData_isPlayLockOpenAnimation-3", "saveData_languageID"}) {
    EXPECT_FALSE(Prefs::HasKey(key)) << key;
  }
  saveData::Save_StageClear(199, saveData::clear);  // the last id is fine
  EXPECT_TRUE(saveData::Get_isStageClear(199));
}

// Runs the same calls on a real file, closes it, clears the memory and opens it again, so that
// what is read at the end must come from disk.
TEST_F(SaveDataTest, ProgressSurvivesReopeningTheSqliteFile) {
  // The process id keeps test runs at the same time out of each other's directory.
  const std::filesystem::path dir =
      std::filesystem::path(testing::TempDir()) / ("kolu_save_" + std::to_string(getpid()));
  // Rows left by an earlier run would change the sums. The directory is gone after this, so Open
  // has to create it.
  std::filesystem::remove_all(dir);
  const std::string path = (dir / "save.db").string();
  auto open = [&] {
    std::string message;
    auto prefs = eng::SqlitePrefs::Open(path, &message);
    EXPECT_NE(prefs, nullptr) << message;
    // Prefs takes over ownership of the store, which is why Use(nullptr) is enough to close the
    // file.
    Prefs::Use(std::move(prefs));
  };

  open();
  saveData::Save_StageClear(0, saveData::perfect);
  saveData::Save_StageClear(1, saveData::clear);
  saveData::Save_isOpenLockWorld(1, true);
  saveData::Save_HighScore_And_PlayCode(0, 9, "mf,mr,");
  eng::Clock::SetFixed({2024, 3, 5, 9, 7, 2});
  saveData::Save_RecordDate(saveData::isGet, 0, true);
  saveData::Save_isLookMovie(saveData::SAVE_DATA_CODE_isLookMovie0_Opening, true);
  coreManager::ChangeLanguageType(coreManager::chinese);
  saveData::Save_OptionCondition();
  Prefs::Use(nullptr);  // closes the file

  // Both classes must forget their values before the second open, or the checks below could pass
  // on memory alone.
  saveData::ResetForTests();
  coreManager::ResetForTests();
  open();
  saveData::Load();
  saveData::ReloadSumPoint();
  saveData::Load_OptionCondition();
  EXPECT_EQ(saveData::clearPoint, 2);
  EXPECT_EQ(saveData::perfectPoint, 1);
  EXPECT_TRUE(saveData::saveData_isOpenLockWorld[1]);
  EXPECT_EQ(saveData::Get_HighScore(0), 9);
  EXPECT_EQ(saveData::Get_HighScorePlayCode(0), "mf,mr,");
  EXPECT_EQ(saveData::Get_RecordDataTime(0), "2024/3/5  09:07:02");
  EXPECT_TRUE(saveData::Get_isLookMovie(saveData::SAVE_DATA_CODE_isLookMovie0_Opening));
  EXPECT_EQ(coreManager::languageType(), coreManager::chinese);
  // Closes the file before its directory is removed; the same call in TearDown would come after
  // the removal.
  Prefs::Use(nullptr);
  std::filesystem::remove_all(dir);
}

}  // namespace
