// The online ranking: scores and rankings through kolu-rankd, the wire form,
// answer handling, setting errors, and the daily-login sender (the clear is
// sent by the puzzle controller, tested with it and end to end).
#include <gtest/gtest.h>

#include "engine/core/routine.h"
#include "engine/prefs/prefs.h"
#include "online/RankingManager.h"
#include "onlineFixture.h"

namespace {

using testing_online::FakeWebApp;
using testing_online::Rankd;
using testing_online::RunUntil;

// Follows scores from RankingManager to the server and back as ranked lists. The manager picks a
// ranking by index from its settings, posts under that ranking's name and turns the answer into
// RankingData rows. This function builds such a table: names "s0", "s1" and so on, the value 7
// that returns as "rnum" in the requests, and descending order at index 75 alone. Manager() puts
// the table in place before anything is sent, and SendAndList() boils one send down to a text that
// is easy to compare. The daily login uses the same path with index 75.
RankingSettings Settings(const std::string& url, int count) {
  RankingSettings s{url, {}};
  for (int i = 0; i < count; ++i) {
    s.RankingRequestSettings.push_back(
        {"s" + std::to_string(i), 7, i == 75 ? OrderBy::DESC : OrderBy::ASC});
  }
  return s;
}

class RankingTest : public testing_online::OnlineTest {
 protected:
  RankingManager* Manager(const std::string& url, int count = 76) {
    auto* m = Spawn<RankingManager>("RankingManager");
    m->_rankingSettings = Settings(url, count);
    return m;
  }
  // Sends and waits; the list handed to the callback ("no call" when none came).
  std::string SendAndList(RankingManager& m, const std::string& name, float score, int index) {
    std::string got = "no call";
    GSSDataWait w = m.SendScoreAsync(
        name, score, [&](const RankingManager::RankingList& l) { got = Describe(l); }, index);
    EXPECT_TRUE(RunUntil([&] { return w.isDone(); }));
    return got;
  }
  static std::string Describe(const RankingManager::RankingList& list) {
    // The manager hands over no list both for an empty array and for an empty body.
    if (!list) return "none";
    std::string out;
    for (const RankingData& d : *list) {
      // The id is read at the time of the call, so after a test swaps the stored id, "me" marks
      // the rows of the new player.
      out += (d.PlayerId() == RankingManager::GetPlayerID() ? "me" : "other") + std::string(" ") +
             d.PlayerName() + " " + d.PlayerScore() + ";";
    }
    return out;
  }
};

// Awaits a ranking from a routine, the way a screen would.
class RankingReader : public eng::Component {
 public:
  RankingManager* manager = nullptr;
  std::string got;
  bool finished = false;
  eng::Routine CT_Read(int index) {
    // The routine goes on once the request is done. The test reads the rows as soon as the flag
    // below is set, so the callback must have run by then.
    co_await manager->GetRankingListAsync(
        [this](const RankingManager::RankingList& l) {
          // value() throws when there is no list, so this reader is only fit for a ranking that
          // has entries.
          for (const RankingData& d : l.value())
            got += d.PlayerName() + "=" + d.PlayerScore() + ";";
        },
        index);
    finished = true;
  }
};

TEST_F(RankingTest, ScoresGoThroughKoluRankdAndComeBackRanked) {
  Rankd rankd;
  RankingManager* m = Manager(rankd.url());
  // Creating the manager does not make a player id; the first send does.
  EXPECT_FALSE(eng::Prefs::HasKey("PlayerRankingId"));
  EXPECT_EQ(SendAndList(*m, "Perfect:f,b,", 15, 12), "me Perfect:f,b, 15;");
  const std::string me = eng::Prefs::GetString("PlayerRankingId");
  EXPECT_EQ(me.size(), 36u);

  // The id is looked up for each request, so changing the preference is enough to send as someone
  // else. In ascending order the new 12.5 then ranks ahead of 15.
  eng::Prefs::SetString("PlayerRankingId", "another-player");
  EXPECT_EQ(SendAndList(*m, "Clear:r,", 12.5f, 12), "me Clear:r, 12.5;other Perfect:f,b, 15;");
  // The first player is back, and the next score of 20 loses to the stored 15 in ascending order.
  // The old name stays along with the old score.
  eng::Prefs::SetString("PlayerRankingId", me);
  // A worse score keeps the player's best; the other stage has its own ranking.
  EXPECT_EQ(SendAndList(*m, "Clear:l,l,", 20, 12), "other Clear:r, 12.5;me Perfect:f,b, 15;");
  EXPECT_EQ(SendAndList(*m, "Clear:l,", 30, 13), "me Clear:l, 30;");
  // The login ranking keeps the highest count.
  EXPECT_EQ(SendAndList(*m, "1,0", 1, 75), "me 1,0 1;");
  // Index 75 sorts descending, so 2 beats 1 and replaces both the score and the name.
  EXPECT_EQ(SendAndList(*m, "2,1", 2, 75), "me 2,1 2;");

  auto* reader = Spawn<RankingReader>("reader");
  reader->manager = m;
  reader->StartRoutine(reader->CT_Read(12));
  ASSERT_TRUE(RunUntil([&] { return reader->finished; }));
  EXPECT_EQ(reader->got, "Clear:r,=12.5;Perfect:f,b,=15;");
  // Sending and reading reuse an id that is already stored and do not replace it.
  EXPECT_EQ(eng::Prefs::GetString("PlayerRankingId"), me);
}

TEST_F(RankingTest, WireFormOfTheTwoMethods) {
  FakeWebApp app({{"/", {200, "[]"}}});
  RankingManager* m = Manager(app.url("/"));
  // Asking for the id before the first send creates it, so the expected texts can be built from
  // it.
  const std::string id = RankingManager::GetPlayerID();
  SendAndList(*m, "Clear:f,", 15, 3);
  SendAndList(*m, "Clear:f,", 15.5f, 75);
  // A null callback is allowed; the wait still completes.
  GSSDataWait w = m->GetRankingListAsync(nullptr, 75);
  ASSERT_TRUE(RunUntil([&] { return w.isDone(); }));
  auto r = app.requests();
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(r[0].fields["method"], "saveScore");
  EXPECT_EQ(r[0].fields["sheet"], "s3");
  // A whole score is written as 15, without a decimal point, while 15.5 in the next request keeps
  // its fraction. The comparison covers the whole text, so the order of the keys counts as well.
  EXPECT_EQ(r[0].fields["data"], "{\"id\":\"" + id +
                                     "\",\"name\":\"Clear:f,\",\"score\":15,\"orderBy\":\"ASC\","
                                     "\"rnum\":7}");
  EXPECT_EQ(r[1].fields["data"], "{\"id\":\"" + id +
                                     "\",\"name\":\"Clear:f,\",\"score\":15.5,\"orderBy\":\"DESC\","
                                     "\"rnum\":7}");
  EXPECT_EQ(r[2].fields["method"], "getRanking");
  EXPECT_EQ(r[2].fields["sheet"], "s75");
  // Reading a ranking sends no player id: the list does not depend on who asks.
  EXPECT_EQ(r[2].fields["data"], "{\"orderBy\":\"DESC\",\"rnum\":7}");
}

TEST_F(RankingTest, AnswersOfEveryShape) {
  // Ids and scores are accepted as numbers or as texts, as the id 7 and the score "4" show. One
  // row that is not an object or lacks its score spoils the whole answer, and the callback is not
  // called.
  struct Case {
    FakeWebApp::Reply reply;
    std::string got;
    std::string logged;
  } cases[] = {
      {{200, "[]"}, "none", "completed"},
      {{200, ""}, "none", "completed"},
      {{200,
        "[{\"id\":\"x\",\"name\":\"n\",\"score\":3},{\"id\":7,\"name\":\"m\",\"score\":\"4\"}]"},
       "other n 3;other m 4;",
       "completed"},
      {{500, "[]"}, "no call", "Sending data to Google Sheets failed. Error: HTTP/1.1 500"},
      {{200, "\"Error: sheet is full\""}, "no call", "Getting data from Google Sheets failed."},
      {{200, "{\"id\":\"x\"}"}, "no call", "Parsing result from Google Sheets failed. Error: "},
      {{200, "[1,2]"}, "no call", "Parsing result from Google Sheets failed. Error: "},
      {{200, "[{\"id\":\"x\",\"name\":\"n\"}]"},
       "no call",
       "Parsing result from Google Sheets failed."},
  };
  for (const Case& c : cases) {
    // Without the reset the new manager would be a duplicate of the last case's and destroy
    // itself. The capture starts again so that an earlier "completed" cannot match.
    eng::Engine::Reset();
    eng::Log::Capture(true);
    FakeWebApp app({{"/", c.reply}});
    RankingManager* m = Manager(app.url("/"));
    EXPECT_EQ(SendAndList(*m, "Clear:f,", 3, 0), c.got) << c.reply.body;
    EXPECT_TRUE(eng::Log::CapturedContains(c.logged)) << c.reply.body;
  }
}

TEST_F(RankingTest, MissingOrOutOfRangeSettingsSendNothing) {
  FakeWebApp app({{"/", {200, "[]"}}});
  // With 75 entries the last valid index is 74, so 75 is one past the end; -1 tests the lower
  // bound. An empty table has its own message, although index 0 is out of range there too.
  struct Case {
    int count, index;
    std::string logged;
  } cases[] = {
      {0, 0,
       "<color=blue>[Ranking]</color>Ranking request setting has not been set. Add at least one "
       "setting in RankingSettings.asset."},
      {75, 75,
       "<color=blue>[Ranking]</color>Ranking request setting index out of range. Check "
       "RankingSettings.asset."},
      {76, -1, "index out of range"},
  };
  for (const Case& c : cases) {
    eng::Engine::Reset();
    eng::Log::Capture(true);
    RankingManager* m = Manager(app.url("/"), c.count);
    bool called = false;
    GSSDataWait send = m->SendScoreAsync(
        "Clear:", 1, [&](const RankingManager::RankingList&) { called = true; }, c.index);
    GSSDataWait get = m->GetRankingListAsync(nullptr, c.index);
    // Both waits are done without a frame being stepped, so a caller awaiting them is not left
    // hanging.
    EXPECT_TRUE(send.isDone() && get.isDone());
    eng::Engine::RunFrames(3);
    EXPECT_FALSE(called);
    // One line comes from the send and one from the read.
    EXPECT_EQ(CountLogged(c.logged), 2) << c.index;
  }
  // All cases share this server, so a single check at the end covers them.
  EXPECT_TRUE(app.requests().empty());
}

TEST_F(RankingTest, TheDailyLoginIsSentOncePerDay) {
  FakeWebApp app({{"/", {200, "[]"}}});
  coreManager::SetIsDebug(true);  // the login is sent in debug mode too
  // These two values make up the name "3,1" that is looked for in the request below.
  saveData::clearPoint = 3;
  saveData::perfectPoint = 1;
  // The count follows the calendar date, not the hours passed: from 23:59 to 00:01 is two minutes
  // but a new day, while 9:00 and 23:59 on one date count once.
  struct Visit {
    eng::LocalDateTime now;
    bool newDay;
    int count;
  } visits[] = {
      {{2024, 3, 5, 9, 0, 0}, true, 1},
      {{2024, 3, 5, 23, 59, 0}, false, 1},
      {{2024, 3, 6, 0, 1, 0}, true, 2},
      {{2024, 3, 6, 12, 0, 0}, false, 2},
  };
  size_t sent = 0;
  for (const Visit& v : visits) {
    eng::Engine::Reset();  // each title visit is a new scene
    eng::Clock::SetFixed(v.now);
    RankingManager* m = Manager(app.url("/"));
    EXPECT_EQ(m->CountDailyLogin(), v.newDay);
    EXPECT_EQ(saveData::Get_LoginDayCount(), v.count);
    // CountDailyLogin() gives back no wait, so the transport's count tells when its request is
    // over. On a repeated visit nothing is pending and this returns after the first step.
    ASSERT_TRUE(RunUntil([] { return eng::Http::Pending() == 0; }));
    // Adds one on a new day and nothing otherwise, giving expected totals of 1, 1, 2 and 2.
    sent += v.newDay;
    auto r = app.requests();
    ASSERT_EQ(r.size(), sent);
    if (v.newDay) {
      EXPECT_EQ(r.back().fields["sheet"], "s75");
      // The comma at the end makes the score match in full: a search for 1 would otherwise also
      // accept 12.
      EXPECT_NE(r.back().fields["data"].find(
                    "\"name\":\"3,1\",\"score\":" + std::to_string(v.count) + ","),
                std::string::npos);
    }
  }
}

TEST_F(RankingTest, ASecondManagerDestroysItself) {
  auto* first = Spawn<RankingManager>("first");
  Spawn<RankingManager>("second");
  EXPECT_EQ(RankingManager::Instance(), first);
  eng::Engine::StepFixed();
  EXPECT_EQ(eng::Scene::Find("second"), nullptr);
  // Tests that spawn a manager after a reset rely on the old instance being forgotten here.
  eng::Engine::Reset();
  EXPECT_EQ(RankingManager::Instance(), nullptr);
}

}  // namespace
