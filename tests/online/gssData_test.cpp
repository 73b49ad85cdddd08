// The spreadsheet web-app client: the transport's logging and callback rules,
// and the per-player key-value store against the real kolu-rankd.
#include <gtest/gtest.h>

#include "engine/prefs/prefs.h"
#include "online/GSSDataHandler.h"
#include "online/GSSDataServer.h"
#include "onlineFixture.h"

namespace {

using testing_online::FakeWebApp;
using testing_online::Rankd;
using testing_online::RunUntil;

// Exercises the spreadsheet client at two levels: GSSDataHandler, which posts one request and
// decides from the answer whether the callback runs, and GSSDataServer, which builds a key-value
// store per user on top of it. Scripted answers come from a fake web app, while the save-and-read
// round trip runs against the real server. Answers are handled as frames are stepped, so a test
// keeps the returned GSSDataWait and calls RunUntil until it is done. The user id lives in the
// preferences: the first request creates it and later ones reuse it.
class GSSDataTest : public testing_online::OnlineTest {};

TEST_F(GSSDataTest, AnswersAndFailuresOfTheTransport) {
  // Printing, copying or freeing a deep value would overflow the stack.
  const std::string deep = std::string(50000, '[') + std::string(50000, ']');
  // As JSON this is one string: a hundred opening brackets, an escaped quote, then the closing
  // quote. The escaped quote catches a nesting count that would take it for the end of the string.
  const std::string brackets = "\"" + std::string(100, '[') + "\\\"\"";
  FakeWebApp app({{"/deep", {200, deep}},
                  {"/big", {200, "\"" + std::string(5 * 1024 * 1024, 'x') + "\""}},
                  {"/brackets", {200, brackets}},
                  {"/500", {500, "\"boom\""}},
                  {"/error", {200, "\"Error: sheet is locked\""}},
                  {"/text", {200, "\"hello\""}},
                  {"/empty", {200, ""}},
                  {"/html", {200, "<html>proxy</html>"}},
                  {"/object", {200, "{\"a\":1}"}}});
  // A request can fail in three places, each with its own log text: the transfer (an HTTP error or
  // an oversized body), a text answer starting with "Error: ", and the parsing. In none of them
  // does the callback complete, while an empty body counts as success without an answer.
  struct Case {
    std::string path;
    bool called;
    std::string answer;  // text form given to the callback; "none" for no answer
    std::string logged;
  } cases[] = {
      {"/500", false, "",
       "[GSSDataService]</color> Sending data to Google Sheets failed. Error: HTTP/1.1 500"},
      {"/error", false, "",
       "[GSSDataService]</color> Getting data from Google Sheets failed. Error: sheet is locked"},
      {"/text", true, "hello", "Sending data to Google Sheets completed"},
      {"/empty", true, "none", "Sending data to Google Sheets completed"},
      {"/html", false, "",
       "[GSSDataService]</color> Parsing result from Google Sheets failed. Error: "},
      // The callback insists on an array, as the store does.
      {"/object", false, "",
       "[GSSDataService]</color> Parsing result from Google Sheets failed. Error: "},
      {"/deep", false, "", "Parsing result from Google Sheets failed. Error: "},
      {"/big", false, "", "Sending data to Google Sheets failed. Error: answer larger than"},
      // Brackets inside a string are text, not nesting.
      {"/brackets", true, std::string(100, '[') + "\"", "Sending data to Google Sheets completed"},
  };
  auto* context = Spawn<GSSDataServer>("context");
  for (const Case& c : cases) {
    eng::Log::Capture(true);
    GSSDataHandler handler(app.url(c.path));
    GSSDataObject data;
    data.Set("k", 1);
    std::string got;
    bool called = false;
    // The callback holds references to locals of this loop pass, so the request has to end before
    // the next case begins.
    GSSDataWait wait = handler.SendDataAsync(
        *context, "getData", "Sheet1", data, [&](const std::optional<eng::Json>& answer) {
          // Reading an object as an array throws. The flag is set after this line, so it stays
          // false although the callback was entered, and the exception must end up in the log as a
          // parsing failure.
          if (c.path == "/object") (void)answer->get<std::vector<eng::Json>>();
          called = true;
          // An empty body arrives as an empty optional; the word "none" keeps it apart from an
          // empty text and from no call at all.
          got = answer ? GSSDataHandler::ToText(*answer) : "none";
        });
    EXPECT_TRUE(eng::Log::CapturedContains(
        "<color=blue>[GSSDataService]</color> Start sending data to Google Sheets."));
    // No frame has been stepped yet, so the wait cannot be done even if the server has already
    // answered.
    EXPECT_FALSE(wait.isDone());
    ASSERT_TRUE(RunUntil([&] { return wait.isDone(); })) << c.path;
    EXPECT_EQ(called, c.called) << c.path;
    EXPECT_EQ(got, c.answer) << c.path;
    EXPECT_TRUE(eng::Log::CapturedContains(c.logged)) << c.path;
  }
}

TEST_F(GSSDataTest, ARequestEndsWithItsObject) {
  FakeWebApp app({{"/slow", {200, "\"late\"", 200}}});
  auto* context = Spawn<GSSDataServer>("context");
  GSSDataHandler handler(app.url("/slow"));
  bool called = false;
  GSSDataWait wait = handler.SendDataAsync(*context, "getData", "Sheet1", GSSDataObject{},
                                           [&](const std::optional<eng::Json>&) { called = true; });
  // The request belongs to the component it was started on. The answer is held back for 200 ms, so
  // the object is gone before it comes in.
  eng::Destroy(context->object());
  // The wait is never completed for a destroyed object, so the end has to be read from the
  // transport's own count.
  ASSERT_TRUE(RunUntil([] { return eng::Http::Pending() == 0; }));
  // A few more frames give a wrongly kept callback the chance to run.
  eng::Engine::RunFrames(3);
  EXPECT_FALSE(called);
  EXPECT_FALSE(wait.isDone());
}

TEST_F(GSSDataTest, NoAddressSendsNothingAndCompletesAtOnce) {
  auto* context = Spawn<GSSDataServer>("context");
  GSSDataHandler handler("");
  bool called = false;
  GSSDataWait wait = handler.SendDataAsync(*context, "getData", "Sheet1", GSSDataObject{},
                                           [&](const std::optional<eng::Json>&) { called = true; });
  // Done before any frame is stepped, so code awaiting the request goes on at once instead of
  // hanging. The callback still does not run.
  EXPECT_TRUE(wait.isDone());
  eng::Engine::RunFrames(2);
  EXPECT_FALSE(called);
  EXPECT_EQ(eng::Http::Pending(), 0u);
}

TEST_F(GSSDataTest, StoreSavesAndReadsBackThroughKoluRankd) {
  Rankd rankd;
  auto* store = Spawn<GSSDataServer>("GSSDataServer");
  store->_appUrl = rankd.url();
  // Creating the store does not make an id yet; the first request does.
  EXPECT_FALSE(eng::Prefs::HasKey("UserId"));

  std::string saved;
  // Two pairs travel in one request, and the Japanese text checks that the encoding survives the
  // form, the database and the way back.
  GSSDataWait w1 = store->SendDataAsync({{"playerName", "kolu"}, {"message", "こんにちわ"}},
                                        [&](const std::string& text) { saved = text; });
  ASSERT_TRUE(RunUntil([&] { return w1.isDone(); }));
  EXPECT_EQ(saved, "OK");
  const std::string id = eng::Prefs::GetString("UserId");
  EXPECT_EQ(id.size(), 36u);

  std::string one;
  std::vector<std::string> many;
  // This request and the next are in flight together and may end in either order, so each writes
  // to its own variable and the test waits for both.
  GSSDataWait w2 = store->GetDataAsync("message", [&](const std::string& t) { one = t; });
  GSSDataWait w3 = store->GetDataAsync(std::vector<std::string>{"playerName", "nothing", "message"},
                                       [&](const std::vector<std::string>& t) { many = t; });
  ASSERT_TRUE(RunUntil([&] { return w2.isDone() && w3.isDone(); }));
  EXPECT_EQ(one, "こんにちわ");
  // A key that was never saved gives an empty text in its place, so the values line up with the
  // requested keys by position.
  EXPECT_EQ(many, (std::vector<std::string>{"kolu", "", "こんにちわ"}));
  EXPECT_EQ(eng::Prefs::GetString("UserId"), id);

  // Another player's store does not see these values.
  eng::Prefs::DeleteKey("UserId");
  // With the key gone, this request creates a new id. The variable still holds the old message, so
  // finding it empty afterwards also proves that the callback ran.
  GSSDataWait w4 = store->GetDataAsync("message", [&](const std::string& t) { one = t; });
  ASSERT_TRUE(RunUntil([&] { return w4.isDone(); }));
  EXPECT_EQ(one, "");
  EXPECT_NE(eng::Prefs::GetString("UserId"), id);
}

TEST_F(GSSDataTest, StoreSendsItsFormAndHandlesListAnswers) {
  FakeWebApp app(
      {{"/empty", {200, "[]"}}, {"/two", {200, "[\"first\",\"second\"]"}}, {"/none", {200, ""}}});
  // For a single key the store hands on the first element of the list. An empty list and an empty
  // body both end the wait without a call, although the handler below it does report an empty body
  // to its callback.
  struct Case {
    std::string path;
    bool called;
    std::string answer;
  } cases[] = {{"/empty", false, ""}, {"/two", true, "first"}, {"/none", false, ""}};
  for (const Case& c : cases) {
    eng::Engine::Reset();  // a fresh scene and store per address
    auto* store = Spawn<GSSDataServer>("GSSDataServer");
    store->_appUrl = app.url(c.path);
    bool called = false;
    std::string got;
    GSSDataWait wait = store->GetDataAsync("equipment", [&](const std::string& t) {
      called = true;
      got = t;
    });
    ASSERT_TRUE(RunUntil([&] { return wait.isDone(); }));
    EXPECT_EQ(called, c.called) << c.path;
    EXPECT_EQ(got, c.answer) << c.path;
  }
  // The id is kept in the preferences, not in the store object, so it must still match the first
  // request after the scene resets above.
  const std::string id = GSSDataServer::GetUserID();
  auto requests = app.requests();
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(requests[0].fields["method"], "getData");
  EXPECT_EQ(requests[0].fields["sheet"], "Sheet1");
  // The text is compared as a whole, which fixes the order of the JSON keys. Even a single key is
  // sent as an array.
  EXPECT_EQ(requests[0].fields["data"], "{\"userId\":\"" + id + "\",\"keys\":[\"equipment\"]}");

  // This is the store of the last loop pass, whose address answers with an empty body; that is
  // enough to end the wait. The value 12 must go out as a number, without quotes.
  GSSDataWait wait = GSSDataServer::Instance()->SendDataAsync("score", 12, nullptr, "Other");
  ASSERT_TRUE(RunUntil([&] { return wait.isDone(); }));
  // requests() returns a copy, so the earlier one does not contain the new request.
  requests = app.requests();
  ASSERT_EQ(requests.size(), 4u);
  EXPECT_EQ(requests[3].fields["method"], "saveData");
  EXPECT_EQ(requests[3].fields["sheet"], "Other");
  EXPECT_EQ(requests[3].fields["data"], "{\"userId\":\"" + id + "\",\"kvps\":{\"score\":12}}");
}

TEST_F(GSSDataTest, ASecondStoreDestroysItself) {
  auto* first = Spawn<GSSDataServer>("first");
  Spawn<GSSDataServer>("second");
  // The store that came first stays the instance; the second one must not replace it even before
  // it is gone.
  EXPECT_EQ(GSSDataServer::Instance(), first);
  // The duplicate is looked up only after a step, because its destruction takes effect in the
  // frame loop.
  eng::Engine::StepFixed();
  EXPECT_EQ(eng::Scene::Find("second"), nullptr);
  EXPECT_NE(eng::Scene::Find("first"), nullptr);
  eng::Engine::Reset();
  // A pointer left over from the old scene would dangle, and other tests spawn a new store after a
  // reset.
  EXPECT_EQ(GSSDataServer::Instance(), nullptr);
}

}  // namespace
