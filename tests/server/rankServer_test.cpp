// kolu-rankd over HTTP on loopback: forms, size limits, HTTP-level refusals
// and the rate limits.
#include "server/rankServer.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <thread>

namespace {

using rankd::Json;

class RankServerTest : public ::testing::Test {
 protected:
  void Start(rankd::Limits limits = {}) {
    path_ = std::filesystem::path(::testing::TempDir()) /
            ("rank_server_" +
             std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
             std::to_string(::getpid()) + ".db");
    std::filesystem::remove(path_);
    store_ = std::make_unique<rankd::RankStore>(path_.string());
    service_ = std::make_unique<rankd::RankService>(*store_, limits);
    server_ = std::make_unique<rankd::RankServer>(*service_);
    port_ = server_->Bind("127.0.0.1", 0);
    ASSERT_GT(port_, 0);
    thread_ = std::thread([this] { server_->Run(); });
    client_ = std::make_unique<httplib::Client>("127.0.0.1", port_);
    client_->set_keep_alive(false);
    while (!client_->Get("/")) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  void TearDown() override {
    if (!server_) return;
    server_->Stop();
    thread_.join();
    std::filesystem::remove(path_);
  }

  httplib::Result Form(const std::string& method, const std::string& sheet,
                       const std::string& data) {
    return client_->Post(
        "/", httplib::MultipartFormDataItems{
                 {"method", method, "", ""}, {"sheet", sheet, "", ""}, {"data", data, "", ""}});
  }
  static std::string Score(const std::string& id) {
    return Json{{"id", id}, {"name", "Clear:f,"}, {"score", 3}, {"orderBy", "ASC"}, {"rnum", 5}}
        .dump();
  }
  static void ExpectError(const httplib::Result& r, int status, const std::string& part) {
    ASSERT_TRUE(r) << httplib::to_string(r.error());
    EXPECT_EQ(r->status, status) << r->body;
    Json body = Json::parse(r->body, nullptr, false);
    ASSERT_TRUE(body.is_string()) << r->body;
    const std::string text = body.get<std::string>();
    EXPECT_TRUE(text.starts_with("Error")) << text;
    EXPECT_NE(text.find(part), std::string::npos) << part << " / " << text;
  }

  std::filesystem::path path_;
  std::unique_ptr<rankd::RankStore> store_;
  std::unique_ptr<rankd::RankService> service_;
  std::unique_ptr<rankd::RankServer> server_;
  std::unique_ptr<httplib::Client> client_;
  std::thread thread_;
  int port_ = 0;
};

TEST_F(RankServerTest, AnswersMultipartAndUrlEncodedForms) {
  Start();
  auto r = Form("saveScore", "stage_0", Score("p1"));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->status, 200);
  EXPECT_EQ(r->body, R"([{"id":"p1","name":"Clear:f,","score":3}])");
  EXPECT_EQ(r->get_header_value("Access-Control-Allow-Origin"), "*");
  r = client_->Post("/", httplib::Params{{"method", "getRanking"},
                                         {"sheet", "stage_0"},
                                         {"data", R"({"orderBy":"ASC","rnum":1})"}});
  ASSERT_TRUE(r);
  EXPECT_EQ(r->body, R"([{"id":"p1","name":"Clear:f,","score":3}])");
}

TEST_F(RankServerTest, RefusesWhatIsNotAWellFormedFormPost) {
  Start();
  ExpectError(client_->Post("/", std::string(300 * 1024, 'x'), "application/x-www-form-urlencoded"),
              413, "too large");
  ExpectError(client_->Post("/", Score("p1"), "application/json"), 200, "must be a form post");
  ExpectError(client_->Post("/", httplib::MultipartFormDataItems{{"method", "getRanking", "", ""},
                                                                 {"method", "saveScore", "", ""},
                                                                 {"sheet", "s", "", ""},
                                                                 {"data", "{}", "", ""}}),
              200, "given more than once");
  ExpectError(client_->Post("/", "--nope\r\ngarbage", "multipart/form-data; boundary=other"), 400,
              "Error");
  ExpectError(client_->Get("/"), 404, "only form posts to /");
  ExpectError(client_->Post("/other", httplib::Params{{"method", "getRanking"}}), 404, "Error");
  ExpectError(Form("getRanking", "../../etc", "{}"), 200, "\"sheet\"");
  // The server still answers properly afterwards.
  auto r = Form("getRanking", "s", R"({"orderBy":"DESC","rnum":3})");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->body, "[]");
}

TEST_F(RankServerTest, RateLimitsPerAddressAndPerPlayer) {
  rankd::Limits limits;
  limits.addressBurst = 4;
  limits.addressPerSecond = 0.001;
  limits.playerBurst = 2;
  limits.playerPerSecond = 0.001;
  Start(limits);
  ASSERT_EQ(Form("saveScore", "s", Score("p1"))->status, 200);
  ASSERT_EQ(Form("saveScore", "s", Score("p1"))->status, 200);
  ExpectError(Form("saveScore", "s", Score("p1")), 429, "too many requests");
  EXPECT_EQ(Form("saveScore", "s", Score("p2"))->status, 200);  // another player may still send
  ExpectError(Form("getRanking", "s", R"({"orderBy":"ASC","rnum":1})"), 429, "too many requests");
}

TEST(RateLimiterTest, BucketsRefillOverTimeAndAreForgottenWhenFull) {
  rankd::RateLimiter limiter(2, 1.0);
  auto t0 = rankd::RateLimiter::Clock::time_point{};
  using std::chrono::milliseconds;
  EXPECT_TRUE(limiter.Allow("a", t0));
  EXPECT_TRUE(limiter.Allow("a", t0));
  EXPECT_FALSE(limiter.Allow("a", t0 + milliseconds(500)));
  EXPECT_TRUE(limiter.Allow("b", t0 + milliseconds(500)));
  EXPECT_TRUE(limiter.Allow("a", t0 + milliseconds(1600)));
  EXPECT_FALSE(limiter.Allow("a", t0 + milliseconds(1700)));
  // Many distinct keys do not pile up once their buckets have refilled.
  for (int i = 0; i < 20000; ++i)
    limiter.Allow("k" + std::to_string(i), t0 + std::chrono::seconds(10 + i));
  EXPECT_LT(limiter.Tracked(), 10010u);
}

}  // namespace
