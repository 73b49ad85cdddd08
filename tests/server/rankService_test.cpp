// kolu-rankd's protocol and storage, without HTTP: rankings, the key-value
// store, and refusal of malformed or hostile input.
#include "server/rankService.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {

using rankd::Json;

// These tests send requests straight to a rankd::RankService through Handle and compare the JSON
// answers. The fixture gives each test its own database file, with a store opened on it and a
// service on top of that store. Requests expected to succeed go through Call, which turns JSON
// data into text and parses the answer; refusal tests hand raw text to Handle themselves, because
// some of it is not JSON at all. What one request saves stays for the next within a test, so the
// order of calls is part of each expectation.
class RankServiceTest : public ::testing::Test {
 protected:
  // The comma expression deletes a file left by an earlier run before store_ opens the same path,
  // so a test never starts with old rows. The test name and the process id in the file name keep
  // tests that run at the same time apart.
  RankServiceTest()
      : path_(std::filesystem::path(::testing::TempDir()) /
              ("rank_service_" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
               std::to_string(::getpid()) + ".db")),
        store_((std::filesystem::remove(path_), path_.string())),
        service_(store_, Unlimited()) {}
  // The rate limits are tested over HTTP; here they would only get in the way.
  static rankd::Limits Unlimited() {
    rankd::Limits l;
    l.addressBurst = l.playerBurst = 1e9;
    return l;
  }
  // This body runs before the members are destroyed, so the name is removed while store_ still
  // exists. POSIX systems allow that even for a file that is open.
  ~RankServiceTest() override { std::filesystem::remove(path_); }

  // A refusal is also valid JSON, a text starting with "Error: ", so getting through here does not
  // prove that a request was accepted; callers compare the returned value for that. A body that is
  // not JSON makes parse throw, which fails the test.
  Json Call(const std::string& method, const std::string& sheet, const Json& data) {
    rankd::Answer a = service_.Handle(method, sheet, data.dump(), "127.0.0.1");
    EXPECT_EQ(a.status, 200) << a.body;
    return Json::parse(a.body);
  }
  // saveScore answers with the ranking after the save, so one call both writes and reads back.
  // With the default "ASC" a smaller score is the better one, and rnum limits how many entries
  // come back.
  Json Score(const std::string& sheet, const std::string& id, const std::string& name, double score,
             const std::string& order = "ASC", int rnum = 10) {
    return Call("saveScore", sheet,
                {{"id", id}, {"name", name}, {"score", score}, {"orderBy", order}, {"rnum", rnum}});
  }
  // Scores are written as their JSON text, so 15 and 15.0 would compare as different. An empty
  // ranking gives "", while an error text makes at() throw and so cannot pass for an empty
  // ranking.
  static std::string Names(const Json& list) {
    std::string out;
    for (const Json& e : list)
      out += e.at("id").get<std::string>() + "=" + e.at("score").dump() + ";";
    return out;
  }

  // The order of these three members matters: the path must exist before the store opens it, and
  // the store before the service that is built on it. They are destroyed in reverse.
  std::filesystem::path path_;
  rankd::RankStore store_;
  rankd::RankService service_;
};

TEST_F(RankServiceTest, RankingsKeepEachPlayersBestSortedAndCut) {
  // Score takes a double, so the request carries 15.0; the expected "15" shows that a whole number
  // comes back without a fraction.
  EXPECT_EQ(Names(Score("board_1", "a", "Clear:f,", 15)), "a=15;");
  EXPECT_EQ(Names(Score("board_1", "b", "Perfect:f,", 12)), "b=12;a=15;");
  EXPECT_EQ(Names(Score("board_1", "a", "Clear:f,f,", 20)), "b=12;a=15;");     // worse: kept
  EXPECT_EQ(Names(Score("board_1", "c", "Clear:x,", 12)), "b=12;c=12;a=15;");  // tie: earlier first
  EXPECT_EQ(Names(Score("board_1", "a", "Perfect:r,", 11.5)), "a=11.5;b=12;c=12;");
  EXPECT_EQ(Score("board_1", "a", "Clear:zz,", 11.5)[0]["name"],
            "Perfect:r,");  // equal: older kept
  // The cut applies to the answer: the new 30 ranks last and is left out with c and a limit of 2,
  // and the next request with a limit of 3 still finds c.
  EXPECT_EQ(Names(Score("board_1", "d", "Clear:", 30, "ASC", 2)), "a=11.5;b=12;");
  EXPECT_EQ(Names(Call("getRanking", "board_1", {{"orderBy", "ASC"}, {"rnum", 3}})),
            "a=11.5;b=12;c=12;");
  // A sheet that was never written to answers with an empty list, not with an error.
  EXPECT_EQ(Names(Call("getRanking", "board_2", {{"orderBy", "ASC"}, {"rnum", 3}})), "");

  // With "DESC" the larger score is the better one, so 2 replaces the 1 of player a further down,
  // where "ASC" would have kept the 1.
  EXPECT_EQ(Names(Score("login", "a", "1,0", 1, "DESC")), "a=1;");
  EXPECT_EQ(Names(Score("login", "b", "5,2", 5, "DESC")), "b=5;a=1;");
  EXPECT_EQ(Names(Score("login", "a", "2,0", 2, "DESC")), "b=5;a=2;");
}

TEST_F(RankServiceTest, KeyValuesArePerPlayerAndPerSheet) {
  // The JSON library turns a brace list into an object when each entry is a pair that begins with
  // a text, and into an array otherwise. That is why kvps arrives as an object and keys as an
  // array.
  EXPECT_EQ(
      Call("saveData", "Sheet1", {{"userId", "u1"}, {"kvps", {{"a", 1}, {"b", {{"x", "y"}}}}}}),
      "OK");
  // Only "a" is sent this time: its value is replaced, and "b" from the first save must survive.
  Call("saveData", "Sheet1", {{"userId", "u1"}, {"kvps", {{"a", "again"}}}});
  Call("saveData", "Other", {{"userId", "u1"}, {"kvps", {{"a", 2}}}});
  // Values come back in the order of the keys asked for, not the order they were saved in, and an
  // unknown key holds its place with "".
  EXPECT_EQ(Call("getData", "Sheet1", {{"userId", "u1"}, {"keys", {"b", "a", "none"}}}).dump(),
            R"([{"x":"y"},"again",""])");
  EXPECT_EQ(Call("getData", "Other", {{"userId", "u1"}, {"keys", {"a"}}}).dump(), "[2]");
  // An unknown player, and below it an unknown sheet, are answered like an unknown key.
  EXPECT_EQ(Call("getData", "Sheet1", {{"userId", "u2"}, {"keys", {"a"}}}).dump(), R"([""])");
  EXPECT_EQ(Call("getData", "Never", {{"userId", "u2"}, {"keys", {"a"}}}).dump(), R"([""])");
}

TEST_F(RankServiceTest, MalformedRequestsAreRefusedWithAnErrorText) {
  // The saveScore cases start from this valid request and mostly spoil one thing, so the complaint
  // can be tied to that one change.
  const Json good = {{"id", "a"}, {"name", "n"}, {"score", 1}, {"orderBy", "ASC"}, {"rnum", 5}};
  auto with = [&](const char* key, Json value) {
    Json d = good;
    d[key] = std::move(value);
    return d.dump();
  };
  auto without = [&](const char* key) {
    Json d = good;
    d.erase(key);
    return d.dump();
  };
  // The oversized data case is blanks followed by "{}", which would parse as an object, so only
  // its length can be the reason for the refusal. A case passes if the complaint occurs somewhere
  // in the answer.
  struct Case {
    std::string method, sheet, data, complaint;
  } cases[] = {
      {"", "s", good.dump(), "\"method\" is missing"},
      {"dropTable", "s", good.dump(), "unknown method"},
      {"saveScore", "", good.dump(), "\"sheet\""},
      {"saveScore", "a\"; DROP TABLE x; --", good.dump(), "\"sheet\""},
      {"saveScore", "score_x\" (id) ; --", good.dump(), "\"sheet\""},
      {"saveScore", std::string(65, 'a'), good.dump(), "\"sheet\""},
      {"saveScore", "s", "{\"id\": ", "not valid JSON"},
      {"saveScore", "s", "[1,2]", "must be a JSON object"},
      {"saveScore", "s", std::string(70 * 1024, ' ') + "{}", "larger than"},
      {"saveScore", "s", without("id"), "data.id is missing"},
      {"saveScore", "s", with("id", "x' OR '1'='1"), "data.id must be"},
      {"saveScore", "s", with("id", 5), "data.id must be"},
      {"saveScore", "s", with("name", 5), "data.name must be a text"},
      {"saveScore", "s", with("name", std::string(17 * 1024, 'f')), "data.name must be a text"},
      {"saveScore", "s", with("score", "15"), "data.score must be a number"},
      {"saveScore", "s", with("orderBy", "ASC; DROP"), "data.orderBy"},
      {"saveScore", "s", with("rnum", 0), "data.rnum"},
      {"saveScore", "s", with("rnum", 1.5), "data.rnum"},
      {"saveScore", "s", with("rnum", 100000), "data.rnum"},
      {"getRanking", "s", "{}", "data.orderBy is missing"},
      {"saveData", "s", R"({"userId": "u", "kvps": [1]})", "data.kvps must be an object"},
      {"saveData", "s", R"({"userId": "u", "kvps": {"": 1}})", "keys must be"},
      {"getData", "s", R"({"userId": "u", "keys": []})", "data.keys must be an array"},
      {"getData", "s", R"({"userId": "u", "keys": [1]})", "data.keys must hold texts"},
      {"getData", "s", R"({"keys": ["a"]})", "data.userId is missing"},
  };
  for (const Case& c : cases) {
    rankd::Answer a = service_.Handle(c.method, c.sheet, c.data, "127.0.0.1");
    Json body = Json::parse(a.body);
    // Stops the test here, because get<std::string>() below would throw on an answer that is not a
    // text.
    ASSERT_TRUE(body.is_string()) << a.body;
    const std::string text = body.get<std::string>();
    EXPECT_TRUE(text.starts_with("Error: ")) << text;
    EXPECT_NE(text.find(c.complaint), std::string::npos) << c.complaint << " / " << text;
  }
  // Nothing of it was stored.
  EXPECT_EQ(Call("getRanking", "s", {{"orderBy", "ASC"}, {"rnum", 5}}).dump(), "[]");
}

TEST_F(RankServiceTest, WholeNumbersAreKeptExactly) {
  // 2^53 + 1 is the first whole number a double cannot hold.
  const Json scores[] = {Json(9007199254740993ULL), Json(-9007199254740993LL), Json(11.5),
                         Json(1e300)};
  // These go through Call and not Score, whose double parameter would round 9007199254740993 to
  // 9007199254740992 before it was sent. The rnum of 1.0 also shows that a whole number written as
  // a fraction is accepted, while 1.5 is refused above.
  for (size_t i = 0; i < std::size(scores); ++i) {
    Call("saveScore", "board",
         {{"id", "p" + std::to_string(i)},
          {"name", "n"},
          {"score", scores[i]},
          {"orderBy", "DESC"},
          {"rnum", 1.0}});
  }
  // Whole numbers and fractions are sorted together by value, and both large whole numbers keep
  // their last digit.
  EXPECT_EQ(Names(Call("getRanking", "board", {{"orderBy", "DESC"}, {"rnum", 4.0}})),
            "p3=1e+300;p0=9007199254740993;p2=11.5;p1=-9007199254740993;");
}

TEST_F(RankServiceTest, DeeplyNestedDataIsRefusedBeforeItIsParsed) {
  // The brackets are balanced, so the text is well formed and its depth is the only thing wrong
  // with it.
  const std::string deep = R"({"userId": "u", "kvps": {"k": )" + std::string(24000, '[') +
                           std::string(24000, ']') + "}}";
  rankd::Answer a = service_.Handle("saveData", "s", deep, "127.0.0.1");
  EXPECT_EQ(Json::parse(a.body),
            "Error: the form field \"data\" has nesting deeper than 16 levels");
  EXPECT_EQ(Call("getData", "s", {{"userId", "u"}, {"keys", {"k"}}}).dump(), R"([""])");
  // Within the limit a nested value is kept as it was sent.
  const std::string nested = std::string(13, '[') + "1" + std::string(13, ']');
  // The data object and kvps are two levels and the 13 arrays bring it to 15, just inside the
  // limit of 16.
  EXPECT_EQ(Call("saveData", "s", {{"userId", "u"}, {"kvps", {{"k", Json::parse(nested)}}}}), "OK");
  EXPECT_EQ(Call("getData", "s", {{"userId", "u"}, {"keys", {"k"}}}).dump(), "[" + nested + "]");
}

TEST_F(RankServiceTest, HostileTextIsStoredAsTextOnly) {
  const std::string names[] = {"Robert'); DROP TABLE \"score_s\"; --", "=HYPERLINK(\"x\")",
                               "\"quoted\" \\ back\nline", "名前 ✓"};
  // The index serves as the score, so the ascending ranking returns the names in the order of the
  // array and can be compared entry by entry.
  for (size_t i = 0; i < std::size(names); ++i) {
    Score("s", "p" + std::to_string(i), names[i], static_cast<double>(i));
  }
  Json list = Call("getRanking", "s", {{"orderBy", "ASC"}, {"rnum", 10}});
  ASSERT_EQ(list.size(), std::size(names));
  for (size_t i = 0; i < std::size(names); ++i) EXPECT_EQ(list[i]["name"], names[i]);
  EXPECT_EQ(Call("saveData", "s", {{"userId", "u"}, {"kvps", {{"k'); DROP TABLE x;--", "v"}}}}),
            "OK");
  EXPECT_EQ(Call("getData", "s", {{"userId", "u"}, {"keys", {"k'); DROP TABLE x;--"}}}).dump(),
            R"(["v"])");
}

TEST_F(RankServiceTest, SheetsAreLimitedInNumber) {
  // The database starts empty, so this loop uses up exactly the number of sheets allowed. The
  // message expected below spells out 256 and has to change together with kMaxSheets.
  for (int i = 0; i < rankd::RankStore::kMaxSheets; ++i)
    Score("s" + std::to_string(i), "a", "n", 1);
  rankd::Answer a = service_.Handle(
      "saveScore", "one_more",
      R"({"id": "a", "name": "n", "score": 1, "orderBy": "ASC", "rnum": 1})", "127.0.0.1");
  EXPECT_EQ(Json::parse(a.body), "Error: too many sheets (at most 256)");
  EXPECT_EQ(Names(Score("s0", "b", "n", 0)), "b=0;a=1;");  // existing sheets still work
}

TEST(RankStoreTest, AFileThatIsNotADatabaseIsRefusedByName) {
  auto path = std::filesystem::path(::testing::TempDir()) /
              ("not_a_database_" + std::to_string(::getpid()) + ".db");
  { std::ofstream(path) << "this is not sqlite, just some text that fills the header page"; }
  // A plain try block is used because the text of the exception is checked as well as its type.
  // ADD_FAILURE does not leave the function, so the file is removed even if the store opens.
  try {
    rankd::RankStore store(path.string());
    ADD_FAILURE() << "opened";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find(path.string()), std::string::npos) << e.what();
  }
  std::filesystem::remove(path);
}

}  // namespace
