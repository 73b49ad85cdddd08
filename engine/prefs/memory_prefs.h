// Preferences kept in memory only: tests and headless runs without a file.
#pragma once

#include <map>
#include <string>
#include <variant>

#include "engine/prefs/prefs.h"

namespace eng {

// One variant per key gives the rule that a key holds one value: writing another type replaces the
// old one. Batches keep the base class's empty bodies, so writes inside one take effect at once.
class MemoryPrefs : public PrefsBackend {
 public:
  void SetInt(const std::string& key, int value) override { values_[key] = value; }
  void SetFloat(const std::string& key, float value) override { values_[key] = value; }
  void SetString(const std::string& key, const std::string& value) override {
    values_[key] = value;
  }
  bool GetInt(const std::string& key, int& out) const override { return Get(key, out); }
  bool GetFloat(const std::string& key, float& out) const override { return Get(key, out); }
  bool GetString(const std::string& key, std::string& out) const override { return Get(key, out); }
  bool HasKey(const std::string& key) const override { return values_.count(key) > 0; }
  void DeleteKey(const std::string& key) override { values_.erase(key); }
  void DeleteAll() override { values_.clear(); }

 private:
  // Nothing is converted: after SetInt a GetFloat on the same key answers false. In that case, as
  // for a missing key, `out` stays untouched.
  template <class T>
  bool Get(const std::string& key, T& out) const {
    auto it = values_.find(key);
    if (it == values_.end() || !std::holds_alternative<T>(it->second)) return false;
    out = std::get<T>(it->second);
    return true;
  }
  std::map<std::string, std::variant<int, float, std::string>> values_;
};

}  // namespace eng
