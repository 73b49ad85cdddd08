// Wire names of the ranking methods.
#pragma once

#include <string>

// Supplies the method names and JSON keys RankingManager writes into requests; the id, name and
// score keys are also used to read answer entries.
struct RankingDataConsts {
  static inline const std::string SaveScoreMethod = "saveScore";
  static inline const std::string GetRankingMethod = "getRanking";
  static inline const std::string OrderBy = "orderBy";
  static inline const std::string PlayerId = "id";
  static inline const std::string PlayerName = "name";
  static inline const std::string PlayerScore = "score";
  static inline const std::string RequestRankingNumber = "rnum";
};
