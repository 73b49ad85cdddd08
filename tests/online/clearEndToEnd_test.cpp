// A clear reaches the ranking end to end: a kolu-rankd process on a free
// loopback port, kolu-stage play clearing a fixture with --ranking-url, and
// getRanking asked over HTTP as any client would.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

#include "../support/toolRun.h"
#include "core/coreManager.h"
#include "core/gameSettings.h"
#include "engine/core/scene.h"
#include "engine/net/http.h"
#include "engine/net/json.h"
#include "puzzle/puzzleHeadlessPlayer.h"

namespace {

const std::string kLayout = std::string(KOLU_SOURCE_DIR) + "/tests/fixtures/ctl_twoChara.stage";

// A port nobody listens on right now.
int FreePort() {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t n = sizeof a;
  bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
  getsockname(fd, reinterpret_cast<sockaddr*>(&a), &n);
  close(fd);
  return ntohs(a.sin_port);
}

// kolu-rankd as its own process on a fresh database, stopped by SIGTERM.
class RankdProcess {
 public:
  RankdProcess()
      : port_(FreePort()),
        db_(std::filesystem::path(::testing::TempDir()) /
            ("kolu_e2e_rankd_" + std::to_string(getpid()) + ".db")) {
    std::filesystem::remove(db_);
    const std::string port = std::to_string(port_), db = db_.string();
    pid_ = fork();
    if (pid_ == 0) {
      execl(KOLU_RANKD_TOOL, KOLU_RANKD_TOOL, "--port", port.c_str(), "--db", db.c_str(),
            static_cast<char*>(nullptr));
      _exit(127);
    }
  }
  ~RankdProcess() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
    std::filesystem::remove(db_);
  }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

  // The posted method's parsed answer; null when there was none.
  eng::Json Post(const std::string& method, const std::string& sheet,
                 const std::string& data) const {
    httplib::Client client("127.0.0.1", port_);
    const httplib::MultipartFormDataItems form = {
        {"method", method, "", ""}, {"sheet", sheet, "", ""}, {"data", data, "", ""}};
    auto res = client.Post("/", form);
    if (!res || res->status != 200) return nullptr;
    return eng::Json::parse(res->body);
  }
  // Waits up to five seconds for the server to answer.
  bool Ready() const {
    for (int i = 0; i < 500; ++i) {
      if (!Post("getRanking", "probe", R"({"orderBy":"ASC","rnum":1})").is_null()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }

 private:
  int port_;
  std::filesystem::path db_;
  pid_t pid_ = -1;
};

ToolRun Play(const std::string& args) {
  return RunTool(std::string(KOLU_STAGE_TOOL) + " play " + args);
}

// Stage 0's ranking sheet (also where the fixture, which has no catalogue id, posts).
std::string StageZeroSheet() {
  return gameSettings::Get().ranking.RankingRequestSettings.at(0).RankingName;
}

// The ranking as "name score;" in the server's order; every id a GUID.
std::string Ranking(const RankdProcess& rankd) {
  const eng::Json list =
      rankd.Post("getRanking", StageZeroSheet(), R"({"orderBy":"ASC","rnum":100})");
  std::string out;
  for (const eng::Json& e : list) {
    EXPECT_EQ(e.at("id").get<std::string>().size(), 36u);
    out += e.at("name").get<std::string>() + " " + e.at("score").dump() + ";";
  }
  return out;
}

TEST(ClearEndToEndTest, KoluStagePlaySendsTheClearToARunningKoluRankd) {
  RankdProcess rankd;
  ASSERT_TRUE(rankd.Ready());
  EXPECT_EQ(Ranking(rankd), "");
  struct Case {
    std::string how;
    std::string ranking;
  } cases[] = {
      // The ranking re-plays each code on the stage itself: stage 0 with a detour
      // of four steps, two over its target of 20, is a plain clear.
      {"--input mb,mb,mr,mr,ml,mr,ml,mr,mr,mr,mr,mr,mf,mf,mf,mf,mf,ml,mb,mb,mb,ml",
       "Clear:mb,mb,mr,mr,ml,mr,ml,mr,mr,mr,mr,mr,mf,mf,mf,mf,mf,ml,mb,mb,mb,ml, 22;"},
      // Each run is a fresh install, so a new player: both entries stay, best first.
      {"--autoplay",
       "Perfect:mb,mb,mr,mr,mr,mr,mr,mr,mf,mf,mf,mf,mf,ml,mb,mb,mb,ml, 18;"
       "Clear:mb,mb,mr,mr,ml,mr,ml,mr,mr,mr,mr,mr,mf,mf,mf,mf,mf,ml,mb,mb,mb,ml, 22;"},
  };
  for (const Case& c : cases) {
    const ToolRun run = Play("--stage 0 " + c.how + " --ranking-url " + rankd.url());
    ASSERT_EQ(run.status, 0) << c.how << "\n" << run.out;
    EXPECT_EQ(Ranking(rankd), c.ranking) << c.how;
  }
}

TEST(ClearEndToEndTest, ADebugModeClearSendsNothing) {
  RankdProcess rankd;
  ASSERT_TRUE(rankd.Ready());
  {
    puzzleHeadlessPlayer player;
    puzzleHeadlessPlayer::Options options;
    options.layoutFile = kLayout;
    options.rankingUrl = rankd.url();
    std::string error;
    ASSERT_TRUE(player.Open(options, &error)) << error;
    coreManager::SetIsDebug(true);
    ASSERT_TRUE(player.WaitForPlay());
    player.PlayInput({"mr", "cc", "ml", "ml"});
    ASSERT_TRUE(player.result().cleared);
    // Anything sent would be delivered before nothing is pending.
    for (int i = 0; i < 5000 && eng::Http::Pending() > 0; ++i) {
      eng::Engine::StepFixed();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(eng::Http::Pending(), 0u);
  }
  coreManager::ResetForTests();
  EXPECT_EQ(Ranking(rankd), "");
}

}  // namespace
