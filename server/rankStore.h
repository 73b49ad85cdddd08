// The web app's storage: one SQLite file, one table per sheet ("kv_<sheet>"
// for the key-value store, "score_<sheet>" for a ranking). Sheet names must
// pass IsSheetName before they reach a table name; every value is a bound
// parameter. Safe to call from several threads.
#pragma once

#include <cstdint>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace rankd {

using Json = nlohmann::ordered_json;

enum class Order { ascending, descending };

class RankStore {
 public:
  static constexpr int kMaxSheets = 256;  // per kind, so a client cannot make tables without end

  // Opens or creates the database; throws std::runtime_error naming the file.
  explicit RankStore(const std::string& path);
  ~RankStore();
  RankStore(const RankStore&) = delete;
  RankStore& operator=(const RankStore&) = delete;

  // Letters, digits, '_' and '-', 1 to 64 characters.
  static bool IsSheetName(const std::string& sheet);
  // A JSON number that is a whole number within 64 bits (1.0 included).
  static std::optional<int64_t> WholeNumber(const Json& number);

  // Each throws std::runtime_error on a storage failure, std::length_error
  // when a new sheet would pass kMaxSheets.
  // Each value is JSON text.
  void SaveData(const std::string& sheet, const std::string& userId,
                const std::vector<std::pair<std::string, std::string>>& pairs);
  // The values of `keys` in order; "" for a key never saved.
  Json GetData(const std::string& sheet, const std::string& userId,
               const std::vector<std::string>& keys);
  // Keeps one entry per player: the better score (lower for ascending).
  // An equal score keeps the older entry. `score` is a finite JSON number;
  // a whole one is kept as an integer, so it comes back exactly.
  void SaveScore(const std::string& sheet, const std::string& playerId, const std::string& name,
                 const Json& score, Order order);
  // [{"id", "name", "score"}], best first, ties in the order they were reached.
  Json Ranking(const std::string& sheet, Order order, int count);

 private:
  bool TableExists(const std::string& table);
  // Creates the table when missing, refusing beyond kMaxSheets.
  void EnsureTable(const std::string& table, const std::string& prefix, const char* columns);
  void Exec(const std::string& sql);

  std::mutex mutex_;
  sqlite3* db_ = nullptr;
};

}  // namespace rankd
