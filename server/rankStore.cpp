/*
 * Keeps key-value sheets and rankings in SQLite through one shared connection. Public calls that
 * touch the database check the sheet name, build the prefixed table name and hold the mutex for
 * the whole call; the private helpers take no lock and rely on that. Writers create a missing
 * table through EnsureTable, while readers answer as if it were empty. SQL runs through Statement,
 * which turns SQLite errors into std::runtime_error and finalises itself, so no statement outlives
 * the call that made it.
 */
#include "server/rankStore.h"

#include <sqlite3.h>

#include <cctype>
#include <cmath>
#include <stdexcept>

namespace rankd {

namespace {

// Whole reals (from tables of before integer scores) are answered without a fraction.
Json ScoreJson(double score) {
  // Below 1e15 a double holds whole numbers exactly, so the cast is lossless: 12.0 becomes 12 and
  // 12.5 stays. The bound also keeps infinity away from the cast.
  if (std::floor(score) == score && std::fabs(score) < 1e15) return static_cast<int64_t>(score);
  return score;
}

// One prepared statement, finalised on scope exit.
class Statement {
 public:
  Statement(sqlite3* db, const std::string& sql) : db_(db) {
    // The destructor does not run when the constructor throws, but a failed prepare leaves stmt_
    // null, so nothing is left to finalise.
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt_, nullptr) != SQLITE_OK) Fail();
  }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  // Parameters count from 1. SQLITE_TRANSIENT makes SQLite copy the text, so v may be gone before
  // Step.
  Statement& Bind(int i, const std::string& v) {
    sqlite3_bind_text(stmt_, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
    return *this;
  }
  Statement& Bind(int i, double v) {
    sqlite3_bind_double(stmt_, i, v);
    return *this;
  }
  Statement& Bind(int i, int v) {
    sqlite3_bind_int(stmt_, i, v);
    return *this;
  }
  // Carries whole scores past 2^53, where a double would start to round them.
  Statement& Bind(int i, int64_t v) {
    sqlite3_bind_int64(stmt_, i, v);
    return *this;
  }
  // True while a row is available.
  bool Step() {
    int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc != SQLITE_DONE) Fail();
    return false;
  }
  void Reset() {
    sqlite3_reset(stmt_);
    // A reset alone keeps the old bindings; clearing them sets the parameters to NULL.
    sqlite3_clear_bindings(stmt_);
  }
  std::string Text(int col) const {
    const auto* p = sqlite3_column_text(stmt_, col);
    // The text is fetched before its byte count, since fetching may convert the value and change
    // its size. SQL NULL becomes an empty string.
    return p ? std::string(reinterpret_cast<const char*>(p), sqlite3_column_bytes(stmt_, col)) : "";
  }
  // An integer column value as an integer, anything else as a real.
  Json Number(int col) const {
    if (sqlite3_column_type(stmt_, col) == SQLITE_INTEGER) {
      return static_cast<int64_t>(sqlite3_column_int64(stmt_, col));
    }
    return ScoreJson(sqlite3_column_double(stmt_, col));
  }
  int Int(int col) const { return sqlite3_column_int(stmt_, col); }

 private:
  [[noreturn]] void Fail() {
    // sqlite3_errmsg describes the connection's latest call, so it has to be read before any other
    // call on db_.
    throw std::runtime_error(std::string("storage: ") + sqlite3_errmsg(db_));
  }
  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
};

// Only ever called with a name that passed IsSheetName.
std::string Quoted(const std::string& table) {
  // The quotes are needed because a sheet name may hold '-', as in "score_a-b". IsSheetName admits
  // no quote character that could end the name early.
  return "\"" + table + "\"";
}

const char* OrderSql(Order order) {
  return order == Order::ascending ? "ASC" : "DESC";
}

}  // namespace

RankStore::RankStore(const std::string& path) {
  if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
      SQLITE_OK) {
    // A failed open usually still yields a handle, which holds the message and must be closed; it
    // is null only when memory ran out.
    std::string why = db_ ? sqlite3_errmsg(db_) : "out of memory";
    sqlite3_close(db_);
    throw std::runtime_error("cannot open database " + path + ": " + why);
  }
  // Waits up to 5 seconds for a lock held by another connection before a statement fails as busy.
  sqlite3_busy_timeout(db_, 5000);
  try {
    Exec("PRAGMA journal_mode=WAL");
    Exec("PRAGMA synchronous=NORMAL");  // with WAL: never corrupt, at worst the last writes lost
    Exec("SELECT count(*) FROM sqlite_master");  // fails here on a file that is not a database
  } catch (const std::runtime_error& e) {
    // The destructor does not run for a constructor that throws, so the handle is closed here.
    sqlite3_close(db_);
    throw std::runtime_error("cannot use database " + path + ": " + e.what());
  }
}

RankStore::~RankStore() {
  sqlite3_close(db_);
}

bool RankStore::IsSheetName(const std::string& sheet) {
  if (sheet.empty() || sheet.size() > 64) return false;
  for (char c : sheet) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') return false;
  }
  return true;
}

std::optional<int64_t> RankStore::WholeNumber(const Json& number) {
  // Unsigned goes first because is_number_integer is true for it as well. 7 and 7.0 both give 7;
  // 7.5 and 18446744073709551615 give nothing.
  if (number.is_number_unsigned()) {
    if (number.get<uint64_t>() > static_cast<uint64_t>(INT64_MAX)) return std::nullopt;
    return static_cast<int64_t>(number.get<uint64_t>());
  }
  if (number.is_number_integer()) return number.get<int64_t>();
  if (!number.is_number_float()) return std::nullopt;
  const double d = number.get<double>();
  // 2^63 is the first double past int64_t.
  if (std::floor(d) != d || d < -9223372036854775808.0 || d >= 9223372036854775808.0) {
    return std::nullopt;
  }
  return static_cast<int64_t>(d);
}

void RankStore::Exec(const std::string& sql) {
  Statement s(db_, sql);
  while (s.Step()) {
  }
}

bool RankStore::TableExists(const std::string& table) {
  // SQLite ignores ASCII case in table names, so "Daily" and "daily" share a table. A
  // case-sensitive lookup would miss it and the CREATE TABLE would then fail.
  Statement s(db_, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1 COLLATE NOCASE");
  s.Bind(1, table);
  return s.Step();
}

void RankStore::EnsureTable(const std::string& table, const std::string& prefix,
                            const char* columns) {
  if (TableExists(table)) return;
  // Compares with substr because '_' in the prefix would be a wildcard in LIKE. Each prefix has
  // its own quota: with 255 tables one more is made, with 256 it is refused.
  Statement count(db_,
                  "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND "
                  "substr(name, 1, length(?1)) = ?1");
  count.Bind(1, prefix);
  if (count.Step() && count.Int(0) >= kMaxSheets) {
    throw std::length_error("too many sheets (at most " + std::to_string(kMaxSheets) + ")");
  }
  Exec("CREATE TABLE " + Quoted(table) + " (" + columns + ")");
}

void RankStore::SaveData(const std::string& sheet, const std::string& userId,
                         const std::vector<std::pair<std::string, std::string>>& pairs) {
  if (!IsSheetName(sheet)) throw std::runtime_error("bad sheet name");
  const std::string table = "kv_" + sheet;
  // Held across the whole transaction: another thread's statement on this connection would
  // otherwise become part of it.
  std::lock_guard lock(mutex_);
  EnsureTable(table, "kv_",
              "user_id TEXT NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL, "
              "PRIMARY KEY (user_id, key)");
  // Takes the write lock at once, so any waiting happens before the first insert. The pairs are
  // saved together or not at all; the table, created earlier, stays after a rollback.
  Exec("BEGIN IMMEDIATE");
  try {
    Statement s(db_, "INSERT INTO " + Quoted(table) +
                         " (user_id, key, value) VALUES (?1, ?2, ?3) "
                         "ON CONFLICT (user_id, key) DO UPDATE SET value = excluded.value");
    for (const auto& [key, value] : pairs) {
      s.Bind(1, userId).Bind(2, key).Bind(3, value);
      s.Step();
      // A stepped statement must be reset before it can take new bindings.
      s.Reset();
    }
    Exec("COMMIT");
  } catch (...) {
    // Unwinding has already finalised the insert statement by the time this runs.
    Exec("ROLLBACK");
    throw;
  }
}

Json RankStore::GetData(const std::string& sheet, const std::string& userId,
                        const std::vector<std::string>& keys) {
  if (!IsSheetName(sheet)) throw std::runtime_error("bad sheet name");
  const std::string table = "kv_" + sheet;
  std::lock_guard lock(mutex_);
  Json out = Json::array();
  if (!TableExists(table)) {
    for (size_t i = 0; i < keys.size(); ++i) out.push_back("");
    return out;
  }
  Statement s(db_, "SELECT value FROM " + Quoted(table) + " WHERE user_id = ?1 AND key = ?2");
  for (const std::string& key : keys) {
    s.Bind(1, userId).Bind(2, key);
    // Values were stored as JSON text, so parsing restores their type: a saved 5 returns as a
    // number.
    out.push_back(s.Step() ? Json::parse(s.Text(0)) : Json(""));
    s.Reset();
  }
  return out;
}

void RankStore::SaveScore(const std::string& sheet, const std::string& playerId,
                          const std::string& name, const Json& score, Order order) {
  if (!IsSheetName(sheet)) throw std::runtime_error("bad sheet name");
  const std::string table = "score_" + sheet;
  std::lock_guard lock(mutex_);
  EnsureTable(table, "score_",
              "player_id TEXT PRIMARY KEY, name TEXT NOT NULL, score NUMERIC NOT NULL, "
              "seq INTEGER NOT NULL");
  // The comparison is strict, so an equal or worse score changes nothing, not even the name. In a
  // descending sheet holding 50, a post of 40 or 50 is ignored, and 60 replaces the row and takes
  // a new seq.
  const std::string better = order == Order::ascending
                                 ? "excluded.score < " + Quoted(table) + ".score"
                                 : "excluded.score > " + Quoted(table) + ".score";
  Statement s(db_, "INSERT INTO " + Quoted(table) +
                       " (player_id, name, score, seq) VALUES (?1, ?2, ?3, "
                       "(SELECT coalesce(max(seq), 0) + 1 FROM " +
                       Quoted(table) +
                       ")) "
                       "ON CONFLICT (player_id) DO UPDATE SET name = excluded.name, "
                       "score = excluded.score, seq = excluded.seq WHERE " +
                       better);
  s.Bind(1, playerId).Bind(2, name);
  // 12.0 is bound as the integer 12; fractions and numbers beyond 64 bits are bound as reals.
  if (const std::optional<int64_t> whole = WholeNumber(score)) {
    s.Bind(3, *whole);
  } else {
    s.Bind(3, score.get<double>());
  }
  s.Step();
}

Json RankStore::Ranking(const std::string& sheet, Order order, int count) {
  if (!IsSheetName(sheet)) throw std::runtime_error("bad sheet name");
  const std::string table = "score_" + sheet;
  std::lock_guard lock(mutex_);
  Json out = Json::array();
  if (!TableExists(table)) return out;
  // A better score gets a fresh seq, so among equal scores the player who reached it first comes
  // first.
  Statement s(db_, "SELECT player_id, name, score FROM " + Quoted(table) + " ORDER BY score " +
                       OrderSql(order) + ", seq ASC LIMIT ?1");
  s.Bind(1, count);
  while (s.Step()) {
    out.push_back({{"id", s.Text(0)}, {"name", s.Text(1)}, {"score", s.Number(2)}});
  }
  return out;
}

}  // namespace rankd
