/*
 * Looks settings up by linear search, so the first match wins.
 */
#include "stage/stageEventSetting.h"

std::string stageEventSetting::Get(const std::string& key) const {
  for (const auto& [k, v] : values) {
    if (k == key) return v;
  }
  return "null";
}
