// One ranking of the web app: its sheet, how many entries it answers, its order.
#pragma once

#include <optional>
#include <string>

enum class OrderBy { ASC = 0, DESC = 1 };

inline const char* OrderByName(OrderBy o) {
  return o == OrderBy::DESC ? "DESC" : "ASC";
}
inline std::optional<OrderBy> OrderByFromName(const std::string& name) {
  if (name == "ASC") return OrderBy::ASC;
  if (name == "DESC") return OrderBy::DESC;
  return std::nullopt;
}

struct RankingRequestSetting {
  std::string RankingName;
  int RankingNumber = 100;
  OrderBy orderBy = OrderBy::ASC;
  bool operator==(const RankingRequestSetting&) const = default;
};
