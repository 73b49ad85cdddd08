// kolu-rankd over HTTP on loopback: forms, size limits, HTTP-level refusals
// and the rate limits.
#include <gtest/gtest.h>

#include "rankServerFixture.h"

namespace {

using ranktest::Json;
using ranktest::RankServerTest;

TEST_F(RankServerTest, AnswersMultipartAndUrlEncodedForms) {
  Start();
  auto r = Form("saveScore", "board", Score("p1"));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->status, 200);
  EXPECT_EQ(r->body, R"([{"id":"p1","name":"Clear:f,","score":3}])");
  EXPECT_EQ(r->get_header_value("Access-Control-Allow-Origin"), "*");
  // Reads back, through the other form encoding, the row saved by the multipart request. The colon
  // and comma in the name must come through unchanged.
  r = client_->Post("/", httplib::Params{{"method", "getRanking"},
                                         {"sheet", "board"},
                                         {"data", R"({"orderBy":"ASC","rnum":1})"}});
  ASSERT_TRUE(r);
  EXPECT_EQ(r->body, R"([{"id":"p1","name":"Clear:f,","score":3}])");
}

TEST_F(RankServerTest, RefusesWhatIsNotAWellFormedFormPost) {
  Start();
  // 300 * 1024 is 307200 bytes, which is over the body limit and refused at HTTP level with 413.
  ExpectError(client_->Post("/", std::string(300 * 1024, 'x'), "application/x-www-form-urlencoded"),
              413, "too large");
  // Errors in the form itself come back with status 200, and the client recognises them by the
  // "Error" text in the body.
  ExpectError(client_->Post("/", Score("p1"), "application/json"), 200, "must be a form post");
  // A repeated field is refused outright, so neither of the two methods is picked.
  ExpectError(client_->Post("/", httplib::MultipartFormDataItems{{"method", "getRanking", "", ""},
                                                                 {"method", "saveScore", "", ""},
                                                                 {"sheet", "s", "", ""},
                                                                 {"data", "{}", "", ""}}),
              200, "given more than once");
  // The body uses a different boundary from the one declared in the header, so it cannot be split
  // into parts.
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

// At 0.001 tokens a second a refill takes 1000 seconds, so the bursts alone decide. Player p1 uses
// both tokens and is refused on the third request, which still costs the address a token. The
// request of p2 takes the fourth and last one, so the ranking request fails on the address limit.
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

// Time is passed in, so nothing sleeps. With a burst of 2 and one token a second, "a" is empty
// after two calls and has 0.5 at 500 ms, which is refused. At 1600 ms it has 1.6 and pays 1, and
// the 0.7 left at 1700 ms is too little. Key "b" has its own bucket.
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
  // The keys arrive one second apart, enough to refill the one token each used. The bound is about
  // half of the 20000 keys, which leaves room for clearing full buckets in batches.
  EXPECT_LT(limiter.Tracked(), 10010u);
}

}  // namespace
