// The form-post transport: field order, delivery on the frame loop, and every
// way a request can end.
#include "engine/net/http.h"

#include <gtest/gtest.h>

#include <optional>

#include "onlineTestSupport.h"

namespace {

using testing_online::FakeWebApp;
using testing_online::RunUntil;

// Sends form posts over loopback and checks how each one ends: with an answer, an HTTP error, a
// timeout, an oversized body or no connection at all. A response is delivered while frames are
// stepped, not from within PostForm, so the Post helper steps until its callback has run and then
// a little longer to catch a second delivery. TearDown resets the engine so that nothing carries
// over into the next test.
class HttpTest : public ::testing::Test {
 protected:
  void TearDown() override { eng::Engine::Reset(); }

  // Posts and steps frames until the callback ran; the response it got.
  eng::HttpResponse Post(const std::string& url, float timeout = 5.0f) {
    std::optional<eng::HttpResponse> got;
    int calls = 0;
    eng::Http::PostForm(
        url, {{"method", "getData"}, {"sheet", "Sheet1"}, {"data", "{\"a\":1}"}},
        [&](const eng::HttpResponse& r) {
          got = r;
          ++calls;
        },
        timeout);
    EXPECT_FALSE(got) << "delivered inside PostForm";
    EXPECT_TRUE(RunUntil([&] { return got.has_value(); }));
    eng::Engine::RunFrames(3);
    EXPECT_EQ(calls, 1);
    // The checks above do not stop the function, so a request that never ended still gets here;
    // the default response avoids reading an empty optional.
    return got.value_or(eng::HttpResponse{});
  }
};

TEST_F(HttpTest, SendsTheFieldsInOrderAndDeliversTheAnswer) {
  FakeWebApp app({{"/ok", {200, "[1,2]"}}});
  eng::HttpResponse r = Post(app.url("/ok"));
  EXPECT_TRUE(r.ok()) << r.error;
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(r.body, "[1,2]");
  auto requests = app.requests();
  ASSERT_EQ(requests.size(), 1u);
  const testing_online::Recorded& req = requests[0];
  EXPECT_EQ(req.fields.at("method"), "getData");
  EXPECT_EQ(req.fields.at("sheet"), "Sheet1");
  EXPECT_EQ(req.fields.at("data"), "{\"a\":1}");
  // The map of fields is sorted by name and would give data, method, sheet, so the order of
  // arrival is recorded separately.
  EXPECT_EQ(req.order, (std::vector<std::string>{"method", "sheet", "data"}));
}

TEST_F(HttpTest, FailuresAreReportedWithAReadableText) {
  // The slow answer takes 800 ms against a timeout of 300 ms below, and the huge one is a single
  // byte over the limit.
  FakeWebApp app({{"/500", {500, "oops"}},
                  {"/slow", {200, "late", 800}},
                  {"/huge", {200, std::string(eng::Http::kMaxResponseBytes + 1, 'x')}}});
  // "/missing" has no entry in the table, so the fake answers 404. The last two addresses do not
  // lead to the fake: one finds no listener, the other is refused for its protocol.
  struct Case {
    std::string url;
    float timeout;
    std::string errorPart;
  } cases[] = {
      {app.url("/500"), 5.0f, "500 Internal Server Error"},
      {app.url("/missing"), 5.0f, "404"},
      {app.url("/slow"), 0.3f, "Timeout"},
      {app.url("/huge"), 5.0f, "answer larger than"},
      {"http://127.0.0.1:1/", 5.0f, "connect"},
      {"ftp://127.0.0.1/", 5.0f, "protocol"},
  };
  for (const Case& c : cases) {
    eng::HttpResponse r = Post(c.url, c.timeout);
    EXPECT_FALSE(r.ok()) << c.url;
    EXPECT_NE(r.error.find(c.errorPart), std::string::npos) << c.url << ": " << r.error;
  }
  // Failed requests must leave the count too, or code waiting for it to reach zero would wait
  // forever.
  EXPECT_EQ(eng::Http::Pending(), 0u);
}

TEST_F(HttpTest, RequestsInFlightTogetherEachEndOnce) {
  FakeWebApp app({{"/a", {200, "\"a\"", 200}}, {"/b", {200, "\"b\""}}});
  std::vector<std::string> bodies;
  // Even numbers go to "/b" and odd ones to "/a", two each. The "/a" answers come 200 ms later, so
  // the bodies are counted and not compared in order.
  for (int i = 0; i < 4; ++i) {
    eng::Http::PostForm(app.url(i % 2 ? "/a" : "/b"), {{"method", "x"}},
                        [&](const eng::HttpResponse& r) { bodies.push_back(r.body); });
  }
  // A request counts as pending until its response is delivered, and no frame has been stepped so
  // far.
  EXPECT_EQ(eng::Http::Pending(), 4u);
  ASSERT_TRUE(RunUntil([&] { return bodies.size() == 4; }));
  eng::Engine::RunFrames(3);
  EXPECT_EQ(bodies.size(), 4u);
  EXPECT_EQ(std::count(bodies.begin(), bodies.end(), "\"a\""), 2);
}

}  // namespace
