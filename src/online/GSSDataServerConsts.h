// Wire names of the per-player key-value store.
#pragma once

#include <string>

struct GSSDataServerConsts {
  static inline const std::string UserId = "userId";
  static inline const std::string KeyValuePairs = "kvps";
  static inline const std::string Keys = "keys";
  static inline const std::string SaveDataMethod = "saveData";
  static inline const std::string GetDataMethod = "getData";
};
