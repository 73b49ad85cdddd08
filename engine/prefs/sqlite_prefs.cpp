/*
 * Keeps preferences in one SQLite table, with changes that have not reached it yet held in memory.
 * Open checks the file, moves a damaged or foreign one aside for a fresh store, and prepares the
 * statements the members share. Each change goes into held_ or deleteAllHeld_ and then through
 * Flush, which writes them in one transaction and forgets them only after the commit. Reads ask
 * the held changes first and the table second, so they see a change even while it cannot be
 * stored.
 */
#include "engine/prefs/sqlite_prefs.h"

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <system_error>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/clock.h"

namespace eng {

namespace {

namespace fs = std::filesystem;

constexpr int kApplicationId = 0x4B4F4C55;  // "KOLU" in the file header
constexpr int kSchemaVersion = 1;
// OpenChecked compares this text word for word with what the file has stored, so even a changed
// space here makes existing stores count as foreign and be moved aside.
constexpr const char* kCreateTable =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, "
    "kind INTEGER NOT NULL CHECK (kind IN (0, 1, 2)), value)";

// What to do with a file that did not open as a store.
enum class Verdict { ok, moveAside, leaveAlone };

// The connection is open only while the verdict is ok. Nothing here closes it on destruction: Fail
// does, or SqlitePrefs takes it over.
struct Attempt {
  sqlite3* db = nullptr;
  Verdict verdict = Verdict::ok;
  std::string reason;
};

// Only damage and foreign content justify moving the file; a locked, read-only
// or unreachable file may be perfectly good and is left where it is.
Verdict VerdictFor(int rc) {
  // Extended result codes carry the primary code in their low byte: SQLITE_CORRUPT_VTAB is 267,
  // and 267 & 0xff is 11, SQLITE_CORRUPT.
  const int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ? Verdict::moveAside
                                                               : Verdict::leaveAlone;
}

// Runs `sql` and collects the first column of every row as text.
int Query(sqlite3* db, const char* sql, std::vector<std::string>& rows) {
  // Stays null when preparing fails, and finalizing null does nothing, so both ways out share one
  // path. Rows are appended without clearing the vector, which the header check in OpenChecked
  // relies on.
  sqlite3_stmt* statement = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
  if (rc == SQLITE_OK) {
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
      rows.emplace_back(text ? text : "");
    }
  }
  sqlite3_finalize(statement);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

Attempt Fail(Attempt attempt, Verdict verdict, std::string reason) {
  sqlite3_close(attempt.db);
  attempt.db = nullptr;
  attempt.verdict = verdict;
  attempt.reason = std::move(reason);
  return attempt;
}

Attempt FailSql(Attempt attempt, int rc, const std::string& doing) {
  // The message belongs to the connection, so it is copied before Fail closes it.
  const std::string reason = doing + ": " + sqlite3_errmsg(attempt.db);
  return Fail(attempt, VerdictFor(rc), reason);
}

// Opens the file and makes sure it is a sound store of ours, creating the
// schema in an empty database.
Attempt OpenChecked(const std::string& path) {
  Attempt a;
  int rc =
      sqlite3_open_v2(path.c_str(), &a.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // SQLite normally gives a handle even when opening fails; FailSql needs it for the message and
  // closes it.
  if (rc != SQLITE_OK) return FailSql(a, rc, "cannot open");
  sqlite3_busy_timeout(a.db, 2000);
  // A file that turns out not to be ours must keep its bytes: no checkpoint of
  // its WAL into it when this connection closes.
  sqlite3_db_config(a.db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

  std::vector<std::string> rows;
  // Opening may not read the file yet, so content that is no database can first show up here, as
  // SQLITE_NOTADB.
  if ((rc = Query(a.db, "PRAGMA quick_check", rows)) != SQLITE_OK) {
    return FailSql(a, rc, "cannot check");
  }
  // A sound database answers with the single row "ok".
  if (rows.size() != 1 || rows[0] != "ok") {
    // The report can run to hundreds of lines; the start names the damage.
    std::string report = rows.empty() ? "" : rows[0];
    std::replace(report.begin(), report.end(), '\n', ' ');
    if (report.size() > 160) report = report.substr(0, 160) + "...";
    return Fail(a, Verdict::moveAside, "damaged: " + report);
  }
  // SQLite may fall back to read-only access when the file is write-protected, although read-write
  // was asked for.
  if (sqlite3_db_readonly(a.db, "main") == 1) {
    return Fail(a, Verdict::leaveAlone, "the file is read-only");
  }

  std::vector<std::string> header, schema;
  // Both numbers land in `header`, the application id first and the version second. Rows without
  // SQL are skipped because SQLite's own index for the TEXT primary key is one of them.
  if ((rc = Query(a.db, "PRAGMA application_id", header)) != SQLITE_OK ||
      (rc = Query(a.db, "PRAGMA user_version", header)) != SQLITE_OK ||
      (rc = Query(a.db,
                  "SELECT type || ' ' || name || ' ' || sql FROM sqlite_master "
                  "WHERE sql IS NOT NULL",
                  schema)) != SQLITE_OK) {
    return FailSql(a, rc, "cannot read the schema");
  }
  const std::string ours = std::to_string(kApplicationId);
  // A file just created has no tables and 0 in both numbers. A database with either number set but
  // no tables is not taken for empty.
  const bool empty = schema.empty() && header == std::vector<std::string>{"0", "0"};
  if (empty) {
    // Table and numbers are written in one transaction, so an interrupted start cannot leave a
    // table without its marks, which the next start would call foreign.
    const std::string create =
        std::string("BEGIN IMMEDIATE; ") + kCreateTable + "; PRAGMA application_id = " + ours +
        "; PRAGMA user_version = " + std::to_string(kSchemaVersion) + "; COMMIT;";
    if ((rc = sqlite3_exec(a.db, create.c_str(), nullptr, nullptr, nullptr)) != SQLITE_OK) {
      return FailSql(a, rc, "cannot create the store");
    }
  } else if (header != std::vector<std::string>{ours, std::to_string(kSchemaVersion)} ||
             schema != std::vector<std::string>{std::string("table prefs ") + kCreateTable}) {
    return Fail(a, Verdict::moveAside, "not a Kolu preferences store (foreign schema)");
  }

  rows.clear();
  if ((rc = Query(a.db, "PRAGMA journal_mode = WAL", rows)) != SQLITE_OK) {
    return FailSql(a, rc, "cannot set the journal mode");
  }
  if (rows.empty() || rows[0] != "wal") {
    // The rollback journal with synchronous=FULL is slower but just as durable.
    Log::Warn("preferences store " + path + ": WAL mode unavailable, using the rollback journal");
  }
  // In WAL mode this syncs the log at each commit; with NORMAL a power loss could drop the latest
  // commits.
  if ((rc = sqlite3_exec(a.db, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr)) !=
      SQLITE_OK) {
    return FailSql(a, rc, "cannot set synchronous mode");
  }
  // The file has passed the checks, so closing may fold its WAL back into it again.
  sqlite3_db_config(a.db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  return a;
}

// Renames `from` to `to` only when `to` does not exist. A hard link cannot
// replace a file; where links are unsupported, check and rename instead.
bool MoveNoReplace(const std::string& from, const std::string& to, std::error_code& error) {
  if (::link(from.c_str(), to.c_str()) == 0) {
    if (::unlink(from.c_str()) == 0) return true;
    error.assign(errno, std::generic_category());
    return false;
  }
  if (errno == EEXIST) {
    error = std::make_error_code(std::errc::file_exists);
    return false;
  }
  // Reached when linking failed for another reason than a taken name. An exists check that itself
  // fails also stops the move, so an unknown target is not overwritten.
  if (fs::exists(to, error) || error) {
    if (!error) error = std::make_error_code(std::errc::file_exists);
    return false;
  }
  fs::rename(from, to, error);
  return !error;
}

// Moves the file (and its WAL sidecars, which belong to it and would otherwise
// be replayed into the fresh store) to a new name. Empty on failure.
std::string MoveAside(const std::string& path, std::string& failure) {
  const LocalDateTime t = Clock::Now();
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", t.year, t.month, t.day, t.hour,
                t.minute, t.second);
  const std::string base = path + ".corrupt-" + stamp;
  for (int n = 1; n < 1000; ++n) {
    // The first try uses the plain stamp, the second appends "-2", and so on, for when several
    // files are set aside within one second.
    const std::string aside = n == 1 ? base : base + "-" + std::to_string(n);
    std::error_code error;
    // SQLite pairs a database with sidecars by name, so a name that already has some would join
    // this file to another one's log.
    if (fs::exists(aside + "-wal", error) || fs::exists(aside + "-shm", error)) continue;
    if (!MoveNoReplace(path, aside, error)) {
      // Only a taken name is worth another number; other errors would most likely return with the
      // next one.
      if (error == std::errc::file_exists) continue;
      failure = "cannot rename to " + aside + ": " + error.message();
      return "";
    }
    // The sidecars get the main file's new name plus their suffix, so the moved database still
    // finds its WAL. A failure here is reported even though the main file has already moved, and
    // Open then starts no fresh store.
    for (const char* sidecar : {"-wal", "-shm"}) {
      if (!fs::exists(path + sidecar, error)) continue;
      if (!MoveNoReplace(path + sidecar, aside + sidecar, error)) {
        failure = "cannot rename " + path + sidecar + ": " + error.message();
        return "";
      }
    }
    return aside;
  }
  failure = "no free name beside " + base;
  return "";
}

// Resets a statement whatever way the read leaves.
struct ResetOnExit {
  sqlite3_stmt* statement;
  ~ResetOnExit() {
    // A read left at its row keeps a read transaction open, which can hold back later checkpoints
    // of the WAL.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
  }
};

}  // namespace

// `message` can be filled on success too, when an unusable file was moved aside. A later failure
// overwrites that text.
std::unique_ptr<SqlitePrefs> SqlitePrefs::Open(const std::string& path, std::string* message) {
  auto fail = [&](const std::string& text) -> std::unique_ptr<SqlitePrefs> {
    Log::Error(text);
    if (message) *message = text;
    return nullptr;
  };
  std::error_code error;
  const fs::path folder = fs::path(path).parent_path();
  // create_directories also answers false when the folder has turned up in the meantime, so only a
  // set error counts as failure.
  if (!folder.empty() && !fs::is_directory(folder, error) &&
      !fs::create_directories(folder, error) && error) {
    return fail("preferences store " + path + ": cannot create its folder: " + error.message());
  }
  // Tested before SQLite sees the path, so a folder or device there is never a candidate for
  // moving aside.
  if (fs::exists(path, error) && !fs::is_regular_file(path, error)) {
    return fail("preferences store " + path + ": not a regular file");
  }

  Attempt attempt = OpenChecked(path);
  if (attempt.verdict == Verdict::moveAside) {
    std::string failure;
    const std::string aside = MoveAside(path, failure);
    if (aside.empty()) {
      return fail("preferences store " + path + " is unusable (" + attempt.reason +
                  ") and could not be moved aside: " + failure);
    }
    const std::string text = "preferences store " + path + " is unusable (" + attempt.reason +
                             "); moved it to " + aside + " and started a fresh store";
    Log::Error(text);
    if (message) *message = text;
    // Tried once more only: if the fresh store fails as well, whatever its verdict, the test below
    // gives up.
    attempt = OpenChecked(path);
  }
  if (attempt.verdict != Verdict::ok) {
    return fail("preferences store " + path + " cannot be used: " + attempt.reason);
  }
  // From here the object owns the connection, so its destructor closes it if Prepare fails.
  std::unique_ptr<SqlitePrefs> prefs(new SqlitePrefs(path, attempt.db));
  std::string prepareError;
  if (!prefs->Prepare(&prepareError)) {
    return fail("preferences store " + path + ": " + prepareError);
  }
  return prefs;
}

SqlitePrefs::SqlitePrefs(std::string path, sqlite3* db) : path_(std::move(path)), db_(db) {}

SqlitePrefs::~SqlitePrefs() {
  // Statements go first, because sqlite3_close refuses to close a connection that still has some.
  // Finalizing one that was never prepared does nothing.
  for (sqlite3_stmt* s : {set_, get_, delete_, deleteAll_}) sqlite3_finalize(s);
  sqlite3_close(db_);
}

bool SqlitePrefs::Prepare(std::string* error) {
  // The upsert replaces kind and value together, so a key written with another type keeps a single
  // row. In the keyed statements ?1 is the key.
  const std::pair<sqlite3_stmt**, const char*> statements[] = {
      {&set_,
       "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
       "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value"},
      {&get_, "SELECT kind, value FROM prefs WHERE key = ?1"},
      {&delete_, "DELETE FROM prefs WHERE key = ?1"},
      {&deleteAll_, "DELETE FROM prefs"},
  };
  for (const auto& [statement, sql] : statements) {
    if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr) !=
        SQLITE_OK) {
      *error = std::string("cannot prepare statements: ") + sqlite3_errmsg(db_);
      return false;
    }
  }
  return true;
}

// Empty means success. The error text is copied into the result before the reset runs.
std::string SqlitePrefs::RunWrite(sqlite3_stmt* statement) const {
  ResetOnExit reset{statement};
  return sqlite3_step(statement) == SQLITE_DONE ? "" : sqlite3_errmsg(db_);
}

// A later change to the same key replaces the held one: setting a key to 1 and then 2 inside a
// batch writes one row, with 2. A monostate stands for a delete.
void SqlitePrefs::Hold(const std::string& key, Held value) {
  held_[key] = std::move(value);
  Flush();
}

std::string SqlitePrefs::WriteHeld(const std::string& key, const Held& value) {
  sqlite3_stmt* s = std::holds_alternative<std::monostate>(value) ? delete_ : set_;
  // The length is passed, so a zero byte inside a key or text does not cut it, and
  // SQLITE_TRANSIENT makes SQLite copy the bytes.
  sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  if (const int* i = std::get_if<int>(&value)) {
    sqlite3_bind_int(s, 2, kInt);
    sqlite3_bind_int(s, 3, *i);
  } else if (const float* f = std::get_if<float>(&value)) {
    sqlite3_bind_int(s, 2, kFloat);
    sqlite3_bind_double(s, 3, *f);  // SQLite keeps NaN as NULL
  } else if (const std::string* text = std::get_if<std::string>(&value)) {
    sqlite3_bind_int(s, 2, kString);
    sqlite3_bind_text(s, 3, text->data(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
  }
  const std::string error = RunWrite(s);
  return error.empty() ? "" : "write of \"" + key + "\" failed: " + error;
}

void SqlitePrefs::Flush() {
  // Inside a batch nothing is written until the outermost EndBatch.
  if (batchDepth_ > 0 || (held_.empty() && !deleteAllHeld_)) return;
  // The busy timeout retries a store another process holds for a while.
  std::string error;
  // Takes the write lock now, so a store that is busy elsewhere fails here, before any change has
  // been made.
  if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
    error = std::string("cannot start a write: ") + sqlite3_errmsg(db_);
  }
  // Has to come before the held keys: DeleteAll empties held_, so what is there now was set later.
  // Setting a, deleting all and setting b must leave only b.
  if (error.empty() && deleteAllHeld_) {
    if (const std::string e = RunWrite(deleteAll_); !e.empty())
      error = "delete of all keys failed: " + e;
  }
  // Stops at the first error; the rollback below then undoes the earlier keys too, so a batch is
  // not half kept.
  for (auto it = held_.begin(); error.empty() && it != held_.end(); ++it) {
    error = WriteHeld(it->first, it->second);
  }
  if (error.empty() && sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
    error = std::string("commit failed: ") + sqlite3_errmsg(db_);
  }
  if (!error.empty()) {
    // SQLite rolls back by itself after some errors, and a failed BEGIN opened nothing; autocommit
    // is on in both cases and there is nothing to undo.
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    // Once per spell of failures, not once per write.
    if (failure_.empty()) {
      Log::Error("preferences store " + path_ + ": " + error +
                 "; progress is kept in memory and saved again with the next write");
    }
    // held_ and deleteAllHeld_ stay as they are, so the next Flush repeats the whole set.
    failure_ = error;
    return;
  }
  if (!failure_.empty()) Log::Info("preferences store " + path_ + ": writes are kept again");
  failure_.clear();
  held_.clear();
  deleteAllHeld_ = false;
}

void SqlitePrefs::BeginBatch() {
  ++batchDepth_;
}

void SqlitePrefs::EndBatch() {
  // With two nested batches the first end takes the depth from 2 to 1 and writes nothing; the
  // second reaches 0 and flushes. An end without a begin is ignored.
  if (batchDepth_ > 0 && --batchDepth_ == 0) Flush();
}

void SqlitePrefs::SetInt(const std::string& key, int value) {
  Hold(key, value);
}

void SqlitePrefs::SetFloat(const std::string& key, float value) {
  Hold(key, value);
}

void SqlitePrefs::SetString(const std::string& key, const std::string& value) {
  Hold(key, value);
}

// Null sends the caller to the table. Otherwise the held change decides, and a monostate means
// deleted, either by key or by a held DeleteAll.
const SqlitePrefs::Held* SqlitePrefs::FindHeld(const std::string& key) const {
  auto it = held_.find(key);
  if (it != held_.end()) return &it->second;
  // Static because its address is returned. Held's first alternative must be the monostate for
  // this default value to read as deleted.
  static const Held kDeleted;
  return deleteAllHeld_ ? &kDeleted : nullptr;
}

// Leaves get_ on its row so that the caller can read the value column. The caller must therefore
// have its ResetOnExit in place before calling.
bool SqlitePrefs::FindRow(const std::string& key, Kind kind) const {
  sqlite3_bind_text(get_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  const int rc = sqlite3_step(get_);
  if (rc == SQLITE_ROW) return sqlite3_column_int(get_, 0) == kind;
  if (rc != SQLITE_DONE) {
    Log::Error("preferences store " + path_ + ": read of \"" + key +
               "\" failed: " + sqlite3_errmsg(db_));
  }
  return false;
}

// `found` tells whether a held change settles the question, the result whether it gave a value of
// type T. A deleted key sets `found` and answers false.
template <class T>
bool ReadHeld(const SqlitePrefs::Held* held, T& out, bool& found) {
  found = held != nullptr;
  if (!held || !std::holds_alternative<T>(*held)) return false;
  out = std::get<T>(*held);
  return true;
}

bool SqlitePrefs::GetInt(const std::string& key, int& out) const {
  bool found = false;
  // A key held with another type ends the read here with false, even if the table still has an int
  // under it.
  if (const bool got = ReadHeld(FindHeld(key), out, found); found) return got;
  ResetOnExit reset{get_};
  if (!FindRow(key, kInt)) return false;
  const sqlite3_int64 v = sqlite3_column_int64(get_, 1);
  // SQLite integers have 64 bits; one that does not fit an int counts as missing instead of being
  // cut.
  if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
  out = static_cast<int>(v);
  return true;
}

bool SqlitePrefs::GetFloat(const std::string& key, float& out) const {
  bool found = false;
  if (const bool got = ReadHeld(FindHeld(key), out, found); found) return got;
  ResetOnExit reset{get_};
  if (!FindRow(key, kFloat)) return false;
  // The other half of WriteHeld's NaN case: NULL under the float kind is read back as NaN.
  out = sqlite3_column_type(get_, 1) == SQLITE_NULL
            ? std::numeric_limits<float>::quiet_NaN()
            : static_cast<float>(sqlite3_column_double(get_, 1));
  return true;
}

bool SqlitePrefs::GetString(const std::string& key, std::string& out) const {
  bool found = false;
  if (const bool got = ReadHeld(FindHeld(key), out, found); found) return got;
  ResetOnExit reset{get_};
  if (!FindRow(key, kString)) return false;
  // The pointer can be null for an empty value, hence the "" beside a length of 0. The byte count
  // keeps text with zero bytes whole.
  const auto* text = static_cast<const char*>(sqlite3_column_blob(get_, 1));
  out.assign(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(get_, 1)));
  return true;
}

bool SqlitePrefs::HasKey(const std::string& key) const {
  // A held delete hides a row that is still in the table.
  if (const Held* held = FindHeld(key)) return !std::holds_alternative<std::monostate>(*held);
  ResetOnExit reset{get_};
  sqlite3_bind_text(get_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  return sqlite3_step(get_) == SQLITE_ROW;
}

void SqlitePrefs::DeleteKey(const std::string& key) {
  // Held like any other change, so reads miss the key at once, even if the delete cannot be stored
  // yet.
  Hold(key, std::monostate{});
}

void SqlitePrefs::DeleteAll() {
  // Earlier held changes would be wiped by the delete anyway. Kept, they would be written after it
  // in Flush and come back.
  held_.clear();
  deleteAllHeld_ = true;
  Flush();
}

}  // namespace eng
