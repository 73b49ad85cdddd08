// The preferences backends: one contract for memory and SQLite, then what only
// a file can do (surviving reopen, crashes and corruption).
#include "engine/prefs/prefs.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/clock.h"
#include "engine/prefs/memory_prefs.h"
#include "engine/prefs/sqlite_prefs.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {

// A folder of its own per test, removed afterwards.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (fs::path(testing::TempDir()) / "kolu_prefs_XXXXXX").string();
    // mkdtemp replaces the X characters in place and creates the folder, so it needs the string's
    // writable buffer.
    path_ = mkdtemp(pattern.data());
  }
  ~TempFolder() { fs::remove_all(path_); }
  std::string File(const std::string& name) const { return (path_ / name).string(); }
  // Sorted, because a directory iterator gives its entries in no fixed order and the result is
  // compared with a list.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(path_)) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  fs::path path_;
};

// A failed open is recorded as a test failure but does not stop the test, so the result can still
// be null. Pass message to examine what Open reported; without it the text appears only in the
// failure output.
std::unique_ptr<SqlitePrefs> OpenOrFail(const std::string& path, std::string* message = nullptr) {
  std::string text;
  auto prefs = SqlitePrefs::Open(path, message ? message : &text);
  EXPECT_NE(prefs, nullptr) << (message ? *message : text);
  return prefs;
}

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The temporary stream is closed at the end of the statement, so the bytes are in the file when
// this returns. An existing file is replaced.
void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// --- The contract every backend keeps -------------------------------------

struct MemoryMaker {
  std::unique_ptr<PrefsBackend> Make() { return std::make_unique<MemoryPrefs>(); }
};
// Owns the folder its database lives in, so the maker has to outlive the store it makes.
struct SqliteMaker {
  TempFolder folder;
  std::unique_ptr<PrefsBackend> Make() { return OpenOrFail(folder.File("prefs.db")); }
};

using Value = std::variant<std::monostate, int, float, std::string>;  // monostate: absent
struct Write {
  std::string key;
  Value value;  // monostate deletes the key
};
// One row of the contract: the writes are applied in order, then key must read back as expected,
// in value and in type.
struct Case {
  const char* name;
  std::vector<Write> writes;
  std::string key;
  Value expected;
};

// Pasted into a statement's text, this key would close the quoted string and drop the table. It
// has to work as an ordinary key instead.
const std::string kSqlKey = "k'); DROP TABLE prefs; --";

// Built once, on the first call, and shared by the contract test and the reopening test, so a new
// row is checked against both backends and across a reopen. Strings holding a zero byte need an
// explicit length, since a plain literal would end at the zero.
const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      {"int", {{"a", 7}}, "a", 7},
      {"int minimum", {{"a", INT_MIN}}, "a", INT_MIN},
      {"int maximum", {{"a", INT_MAX}}, "a", INT_MAX},
      {"float", {{"a", 0.25f}}, "a", 0.25f},
      {"tiny negative float", {{"a", -1.5e-30f}}, "a", -1.5e-30f},
      {"string", {{"a", std::string("hello")}}, "a", std::string("hello")},
      {"empty string is present", {{"a", std::string()}}, "a", std::string()},
      {"utf-8 string", {{"a", std::string("こんにちは")}}, "a", std::string("こんにちは")},
      {"string with a zero byte", {{"a", std::string("a\0b", 3)}}, "a", std::string("a\0b", 3)},
      {"long string", {{"a", std::string(100000, 'x')}}, "a", std::string(100000, 'x')},
      {"sql in a key is only a key", {{kSqlKey, 1}}, kSqlKey, 1},
      {"empty key", {{"", 3}}, "", 3},
      {"string replaces int", {{"a", 1}, {"a", std::string("x")}}, "a", std::string("x")},
      {"float replaces string", {{"a", std::string("x")}, {"a", 2.5f}}, "a", 2.5f},
      {"int replaces float", {{"a", 2.5f}, {"a", 4}}, "a", 4},
      {"rewrite keeps the last", {{"a", 1}, {"a", 2}}, "a", 2},
      {"other keys stay apart", {{"a", 1}, {"b", 2}}, "a", 1},
      {"keys are case sensitive", {{"A", 1}}, "a", std::monostate{}},
      {"deleted key is absent", {{"a", 1}, {"a", std::monostate{}}}, "a", std::monostate{}},
      {"never written", {}, "a", std::monostate{}},
  };
  return cases;
}

// A variant holds one alternative at a time, so exactly one of these four branches acts.
void Apply(PrefsBackend& prefs, const Write& w) {
  if (auto* i = std::get_if<int>(&w.value)) prefs.SetInt(w.key, *i);
  if (auto* f = std::get_if<float>(&w.value)) prefs.SetFloat(w.key, *f);
  if (auto* s = std::get_if<std::string>(&w.value)) prefs.SetString(w.key, *s);
  if (std::holds_alternative<std::monostate>(w.value)) prefs.DeleteKey(w.key);
}

// Reads the key every way, directly and through the facade with its defaults.
void ExpectReads(PrefsBackend& prefs, const std::string& key, const Value& expected) {
  // The starting values are ones no case expects, so a getter that returns true without filling
  // its output is caught. A getter succeeds only for the stored type: after writing the int 7,
  // GetInt returns true, GetFloat and GetString return false, and HasKey is true.
  int i = -99;
  float f = -99;
  std::string s = "unset";
  EXPECT_EQ(prefs.GetInt(key, i), std::holds_alternative<int>(expected));
  EXPECT_EQ(prefs.GetFloat(key, f), std::holds_alternative<float>(expected));
  EXPECT_EQ(prefs.GetString(key, s), std::holds_alternative<std::string>(expected));
  EXPECT_EQ(prefs.HasKey(key), !std::holds_alternative<std::monostate>(expected));

  const int* wantInt = std::get_if<int>(&expected);
  const float* wantFloat = std::get_if<float>(&expected);
  const std::string* wantString = std::get_if<std::string>(&expected);
  if (wantInt) {
    EXPECT_EQ(i, *wantInt);
  }
  if (wantFloat) {
    EXPECT_EQ(f, *wantFloat);
  }
  if (wantString) {
    EXPECT_EQ(s, *wantString);
  }
  // The facade speaks for the installed backend only, so a store opened directly by a test skips
  // this part. A key of another type gives the default just as an absent one does.
  if (&prefs == &Prefs::backend()) {
    EXPECT_EQ(Prefs::GetInt(key), wantInt ? *wantInt : 0);
    EXPECT_EQ(Prefs::GetFloat(key), wantFloat ? *wantFloat : 0.0f);
    EXPECT_EQ(Prefs::GetString(key), wantString ? *wantString : "");
  }
}

// Runs the same tests once per maker. TearDown takes the store out of Prefs before maker_ is
// destroyed, and with it the SQLite folder.
template <class Maker>
class PrefsContractTest : public ::testing::Test {
 protected:
  void SetUp() override { Prefs::Use(maker_.Make()); }
  void TearDown() override { Prefs::Use(nullptr); }
  PrefsBackend& prefs() { return Prefs::backend(); }
  Maker maker_;
};

using Backends = ::testing::Types<MemoryMaker, SqliteMaker>;
TYPED_TEST_SUITE(PrefsContractTest, Backends);

TYPED_TEST(PrefsContractTest, TypedValuesReadBackAsWritten) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    // Nearly all cases use the key "a", so without this a value left by one case could satisfy the
    // next.
    this->prefs().DeleteAll();
    for (const Write& w : c.writes) Apply(this->prefs(), w);
    ExpectReads(this->prefs(), c.key, c.expected);
  }
}

TYPED_TEST(PrefsContractTest, NanFloatStaysNan) {
  this->prefs().SetFloat("nan", std::nanf(""));
  float f = 0;
  ASSERT_TRUE(this->prefs().GetFloat("nan", f));
  // NaN is not equal to itself, so it cannot be a row of the table compared with EXPECT_EQ. SQLite
  // also turns a NaN bound as a double into NULL, so its return from the file cannot be taken for
  // granted.
  EXPECT_TRUE(std::isnan(f));
}

TYPED_TEST(PrefsContractTest, DeleteAllEmptiesTheStoreWhichStaysUsable) {
  this->prefs().SetInt("a", 1);
  this->prefs().SetFloat("b", 2);
  this->prefs().SetString("UserId", "guid");
  this->prefs().DeleteAll();
  for (const char* key : {"a", "b", "UserId"}) ExpectReads(this->prefs(), key, std::monostate{});
  this->prefs().SetInt("a", 5);
  ExpectReads(this->prefs(), "a", 5);
}

// --- What only the file backend can do -------------------------------------

class SqlitePrefsTest : public ::testing::Test {
 protected:
  void SetUp() override { Log::Capture(true); }
  void TearDown() override {
    Log::Capture(false);
    Clock::ClearFixed();
  }
  // Declared before path_, whose initialiser calls it; members are initialised in the order of
  // declaration.
  TempFolder folder_;
  std::string path_ = folder_.File("prefs.db");
};

TEST_F(SqlitePrefsTest, ValuesSurviveClosingAndReopening) {
  const auto& cases = Cases();
  {
    auto prefs = OpenOrFail(path_);
    for (size_t n = 0; n < cases.size(); ++n) {
      for (Write w : cases[n].writes) {
        // All cases share one file here, so the case number keeps their keys apart: "a" of case 0
        // becomes "0/a". The loop copies each Write because the table itself is const.
        w.key = std::to_string(n) + "/" + w.key;
        Apply(*prefs, w);
      }
    }
  }
  std::string message;
  auto prefs = OpenOrFail(path_, &message);
  // An empty message means that Open found the file in order and had nothing to report.
  EXPECT_EQ(message, "");
  for (size_t n = 0; n < cases.size(); ++n) {
    SCOPED_TRACE(cases[n].name);
    ExpectReads(*prefs, std::to_string(n) + "/" + cases[n].key, cases[n].expected);
  }
}

TEST_F(SqlitePrefsTest, DeleteAllIsDurable) {
  {
    auto prefs = OpenOrFail(path_);
    prefs->SetInt("a", 1);
    prefs->SetString("b", "x");
    prefs->DeleteAll();
  }
  // The first store was closed at the end of its block, so this one can learn of the deletion only
  // from the file.
  auto prefs = OpenOrFail(path_);
  EXPECT_FALSE(prefs->HasKey("a"));
  EXPECT_FALSE(prefs->HasKey("b"));
}

std::string Key(int i) {
  return "key" + std::to_string(i);
}
// Lengths vary from no letters to 63 * 37 = 2331, and the number at the end tells the values
// apart. For example, 65 gives 37 times 'n' followed by "65".
std::string Payload(int i) {
  return std::string(static_cast<size_t>(i % 64) * 37, 'a' + i % 26) + std::to_string(i);
}

// The child writes and reports each finished write; SIGKILL lands somewhere
// in the middle of a write. Every reported write must be there, and the keys
// present must be a prefix of the sequence (at most one unreported extra).
TEST_F(SqlitePrefsTest, KilledWriterLeavesEveryFinishedWrite) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(fds[0]);
    auto prefs = SqlitePrefs::Open(path_, nullptr);
    // The child leaves by _exit, so it does not run the exit handlers it inherited from the test
    // process. The codes 2 and 3 show up in the status the parent prints.
    if (!prefs) _exit(2);
    for (int i = 0; i < 1000000; ++i) {
      prefs->SetString(Key(i), Payload(i));
      // Sent only after SetString has returned, so a number read by the parent stands for a
      // finished write.
      if (write(fds[1], &i, sizeof i) != sizeof i) _exit(3);
    }
    _exit(0);
  }
  // The parent must give up its own write end. Otherwise the last read loop would never see the
  // end of the pipe after the child is gone, and would hang.
  close(fds[1]);
  int acknowledged = -1, n = 0;
  while (acknowledged < 300 && read(fds[0], &n, sizeof n) == sizeof n) acknowledged = n;
  kill(child, SIGKILL);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // A writer that ended by itself was not interrupted, so the test would prove nothing. Numbers
  // still in the pipe after the kill are read next, since they too report finished writes.
  ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself, status " << status;
  while (read(fds[0], &n, sizeof n) == sizeof n) acknowledged = n;
  close(fds[0]);
  ASSERT_GE(acknowledged, 300);

  std::string message;
  auto prefs = OpenOrFail(path_, &message);
  ASSERT_NE(prefs, nullptr);
  EXPECT_EQ(message, "") << "the store was not intact";
  for (int i = 0; i <= acknowledged; ++i) {
    std::string value;
    ASSERT_TRUE(prefs->GetString(Key(i), value)) << "acknowledged write " << i << " lost";
    ASSERT_EQ(value, Payload(i));
  }
  // The kill may fall between a finished write and its report. If 310 was the last number read and
  // key 311 exists, extra stops at 312, and 312 - 310 - 1 = 1 is allowed.
  int extra = acknowledged + 1;
  for (std::string value; prefs->GetString(Key(extra), value); ++extra) {
    EXPECT_EQ(value, Payload(extra));
  }
  EXPECT_LE(extra - acknowledged - 1, 1) << "more unreported writes than one in flight";
  EXPECT_FALSE(prefs->HasKey(Key(extra + 1))) << "the keys present are not a prefix";
}

// Works through SQLite directly, to build files that SqlitePrefs did not make. A failed ASSERT
// leaves only this helper, not the test that called it.
void RunSql(const std::string& path, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// A named way to put a file at path that Open cannot use as a store. The makers capture nothing,
// so they convert to plain function pointers.
struct Unusable {
  const char* name;
  void (*make)(const std::string& path);
};

class SqlitePrefsUnusableTest : public SqlitePrefsTest,
                                public ::testing::WithParamInterface<Unusable> {};

TEST_P(SqlitePrefsUnusableTest, FileIsMovedAsideWithItsBytesAndAFreshStoreWorks) {
  GetParam().make(path_);
  // Read before Open touches the file, to show later that it was moved byte for byte and not
  // rewritten.
  const std::string bytes = ReadBytes(path_);
  ASSERT_FALSE(bytes.empty());
  // The name of the moved file carries the time, so the clock is fixed: 2024-03-05 09:07:02
  // becomes 20240305-090702.
  Clock::SetFixed({2024, 3, 5, 9, 7, 2});
  const std::string aside = path_ + ".corrupt-20240305-090702";

  std::string message;
  auto prefs = OpenOrFail(path_, &message);
  ASSERT_NE(prefs, nullptr);
  EXPECT_NE(message.find("moved it to " + aside), std::string::npos) << message;
  EXPECT_TRUE(Log::CapturedContains(aside));
  EXPECT_EQ(ReadBytes(aside), bytes);
  prefs->SetInt("fresh", 1);
  ExpectReads(*prefs, "fresh", 1);
  EXPECT_FALSE(prefs->HasKey("old"));
  prefs.reset();

  // The same damage at the same second gets a name of its own.
  fs::remove(path_);
  // The first moved file is still there, so the same second would give the same name; the suffix
  // -2 keeps it from being overwritten. Both files are compared with the same bytes, so a maker
  // must produce the same file each time.
  GetParam().make(path_);
  prefs = OpenOrFail(path_, &message);
  EXPECT_NE(message.find("moved it to " + aside + "-2"), std::string::npos) << message;
  EXPECT_EQ(ReadBytes(aside), bytes);
  EXPECT_EQ(ReadBytes(aside + "-2"), bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Damage, SqlitePrefsUnusableTest,
    ::testing::Values(Unusable{"garbage",
                               [](const std::string& p) {
                                 WriteBytes(p, std::string("this is no database\0\x01\xff", 23) +
                                                   std::string(5000, 'z'));
                               }},
                      Unusable{"foreign_schema",
                               [](const std::string& p) {
                                 // A sound database, but with no prefs table. The value 'old' here
                                 // and in the next maker must not turn up as a key in the fresh
                                 // store.
                                 RunSql(p,
                                        "CREATE TABLE users (id INTEGER, name TEXT); "
                                        "INSERT INTO users VALUES (1, 'old');");
                               }},
                      Unusable{"prefs_table_of_another_shape",
                               [](const std::string& p) {
                                 RunSql(p,
                                        "CREATE TABLE prefs (key TEXT, value TEXT); "
                                        "INSERT INTO prefs VALUES ('old', '1');");
                               }},
                      Unusable{"damaged_pages",
                               [](const std::string& p) {
                                 {
                                   // The inner block closes the store before its bytes are read.
                                   // The 300 values make the file large enough to have pages
                                   // beyond the first.
                                   auto prefs = SqlitePrefs::Open(p, nullptr);
                                   for (int i = 0; i < 300; ++i)
                                     prefs->SetString(Key(i), Payload(i));
                                   prefs->SetInt("old", 1);
                                 }
                                 std::string bytes = ReadBytes(p);
                                 ASSERT_GT(bytes.size(), 3 * 4096u);
                                 // The first 4096 bytes, with SQLite's header, stay intact, so the
                                 // file still looks like a database. From there every seventh byte
                                 // is overwritten (4096, 4103, 4110 and so on), and the damage has
                                 // to be found further in.
                                 for (size_t i = 4096; i < bytes.size(); i += 7) bytes[i] = '\x5a';
                                 WriteBytes(p, bytes);
                               }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SqlitePrefsTest, LockedFileIsLeftAlone) {
  // The temporary store is closed at the end of this statement, before the other connection takes
  // its lock.
  OpenOrFail(path_)->SetInt("a", 1);
  sqlite3* holder = nullptr;
  ASSERT_EQ(sqlite3_open(path_.c_str(), &holder), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(holder, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr,
                         nullptr, nullptr),
            SQLITE_OK);
  std::string message;
  // A lock is not damage: Open must give up with a message and not move the file aside, or the
  // data in use elsewhere would be lost to its owner.
  EXPECT_EQ(SqlitePrefs::Open(path_, &message), nullptr);
  EXPECT_NE(message.find("cannot be used"), std::string::npos) << message;
  sqlite3_exec(holder, "COMMIT;", nullptr, nullptr, nullptr);
  sqlite3_close(holder);

  // Checked once the holder has closed, so a file beside prefs.db would be one that Open had moved
  // or left behind.
  EXPECT_EQ(folder_.Names(), std::vector<std::string>{"prefs.db"});
  auto prefs = OpenOrFail(path_);
  ExpectReads(*prefs, "a", 1);
}

// Another process holds the write lock: the writes and the batch fail as one
// reported failure, read back from memory, and all land with the next write
// once the store is free.
TEST_F(SqlitePrefsTest, WritesThatCannotBeKeptAreReportedOnceAndKeptLater) {
  auto prefs = OpenOrFail(path_);
  prefs->SetInt("before", 1);
  sqlite3* holder = nullptr;
  ASSERT_EQ(sqlite3_open(path_.c_str(), &holder), SQLITE_OK);
  // Takes SQLite's write lock at once, without waiting for a first write, so the writes below fail
  // from the start.
  ASSERT_EQ(sqlite3_exec(holder, "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr), SQLITE_OK);

  prefs->SetInt("alone", 2);
  EXPECT_NE(prefs->WriteFailure(), "");
  prefs->BeginBatch();
  prefs->SetInt("isClear1", 1);
  prefs->SetInt("highScore1", 17);
  prefs->SetString("playCode1", "mf,mr,");
  // The row is still in the file at this point, so the pending deletion has to hide it when the
  // key is looked up.
  prefs->DeleteKey("before");
  prefs->EndBatch();
  const auto errors =
      std::count_if(Log::Captured().begin(), Log::Captured().end(), [](const std::string& l) {
        return l.find("progress is kept in memory") != std::string::npos;
      });
  // Both the single write and the batch failed, yet no write succeeded between them, so they
  // belong to one spell and give one report.
  EXPECT_EQ(errors, 1) << "one report per spell of failures";
  ExpectReads(*prefs, "alone", 2);
  ExpectReads(*prefs, "highScore1", 17);
  ExpectReads(*prefs, "playCode1", std::string("mf,mr,"));
  EXPECT_FALSE(prefs->HasKey("before"));

  sqlite3_exec(holder, "COMMIT;", nullptr, nullptr, nullptr);
  sqlite3_close(holder);
  // This write finds the store free and carries the waiting ones with it. Only then is
  // WriteFailure empty again.
  prefs->SetInt("after", 3);
  EXPECT_EQ(prefs->WriteFailure(), "");
  // Closes the store, so the checks below read what reached the file and not what was held in
  // memory.
  prefs.reset();
  auto reopened = OpenOrFail(path_);
  for (const char* key : {"alone", "isClear1", "highScore1", "playCode1", "after"}) {
    EXPECT_TRUE(reopened->HasKey(key)) << key;
  }
  EXPECT_FALSE(reopened->HasKey("before"));
}

// A batch lands whole or not at all: a reader never sees half of it.
TEST_F(SqlitePrefsTest, ABatchIsOneTransaction) {
  auto prefs = OpenOrFail(path_);
  prefs->BeginBatch();
  prefs->SetInt("isClear1", 1);
  prefs->SetInt("isPerfect1", 1);
  // Looks through a second store on the same file, since the first may answer from its own memory.
  EXPECT_FALSE(OpenOrFail(path_)->HasKey("isClear1")) << "nothing lands before the batch ends";
  prefs->EndBatch();
  auto other = OpenOrFail(path_);
  ExpectReads(*other, "isClear1", 1);
  ExpectReads(*other, "isPerfect1", 1);
}

TEST_F(SqlitePrefsTest, FolderIsCreatedAndADirectoryIsRefused) {
  const std::string nested = folder_.File("a/b/prefs.db");
  // Neither a nor b exists yet, so Open has to create both. The store closes with the statement
  // and the next line reads the value from the file.
  OpenOrFail(nested)->SetInt("a", 1);
  ExpectReads(*OpenOrFail(nested), "a", 1);

  fs::create_directory(folder_.File("dir.db"));
  std::string message;
  EXPECT_EQ(SqlitePrefs::Open(folder_.File("dir.db"), &message), nullptr);
  EXPECT_NE(message.find("not a regular file"), std::string::npos) << message;
}

}  // namespace
