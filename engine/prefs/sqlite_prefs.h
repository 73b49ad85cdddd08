// Preferences in one SQLite file. Every write (or batch of writes) is its own
// committed transaction in WAL mode with synchronous=FULL, so a write that
// returned without a failure survives a crash or a power cut. Writes that
// cannot be committed (a full disk, a store locked by another process) are
// held in memory, read back from there, and committed with the next write. A file that is not a
// sound Kolu store is moved aside, never overwritten, and a fresh store is started in its place.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <variant>

#include "engine/prefs/prefs.h"

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

class SqlitePrefs : public PrefsBackend {
 public:
  // Opens or creates the store at `path` (creating its folder). A corrupt or
  // foreign file is renamed to "<path>.corrupt-<YYYYMMDD-HHMMSS>[-n]" with a
  // warning. Answers null, with the reason in `message`, when no store can be
  // used (a locked or unreadable file is left alone). `message` also receives
  // the warning of a file moved aside; it may be null.
  // A write not yet committed: a value, or the key's deletion.
  using Held = std::variant<std::monostate, int, float, std::string>;

  static std::unique_ptr<SqlitePrefs> Open(const std::string& path, std::string* message);
  ~SqlitePrefs() override;
  SqlitePrefs(const SqlitePrefs&) = delete;
  SqlitePrefs& operator=(const SqlitePrefs&) = delete;

  void SetInt(const std::string& key, int value) override;
  void SetFloat(const std::string& key, float value) override;
  void SetString(const std::string& key, const std::string& value) override;
  bool GetInt(const std::string& key, int& out) const override;
  bool GetFloat(const std::string& key, float& out) const override;
  bool GetString(const std::string& key, std::string& out) const override;
  bool HasKey(const std::string& key) const override;
  void DeleteKey(const std::string& key) override;
  void DeleteAll() override;
  void BeginBatch() override;
  void EndBatch() override;
  std::string WriteFailure() const override { return failure_; }

 private:
  enum Kind { kInt = 0, kFloat = 1, kString = 2 };
  SqlitePrefs(std::string path, sqlite3* db);
  bool Prepare(std::string* error);
  void Hold(const std::string& key, Held value);
  // Commits every held write in one transaction, unless a batch is open.
  void Flush();
  // The reason a held write failed ("" when it was kept).
  std::string WriteHeld(const std::string& key, const Held& value);
  // Runs a bound write statement and resets it; the error text on failure.
  std::string RunWrite(sqlite3_stmt* statement) const;
  // The held value of `key` if there is one (found is false otherwise).
  const Held* FindHeld(const std::string& key) const;
  // Steps the select for `key` of `kind`; true with a row ready to read.
  bool FindRow(const std::string& key, Kind kind) const;

  std::string path_;
  sqlite3* db_;
  sqlite3_stmt* set_ = nullptr;
  sqlite3_stmt* get_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
  sqlite3_stmt* deleteAll_ = nullptr;
  std::map<std::string, Held> held_;
  bool deleteAllHeld_ = false;
  int batchDepth_ = 0;
  std::string failure_;
};

}  // namespace eng
