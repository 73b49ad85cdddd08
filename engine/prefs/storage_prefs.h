// Preferences in the browser's local storage (browser build only), one item
// per key under the prefix "kolu:", the value tagged with its type ("i:3",
// "f:0.5", "s:text"). Every write is stored at once. A write the browser
// refuses (storage full, or turned off) is said to the player in the page and
// in the log; the value stays in this run's memory, so nothing is lost before
// the page closes. Items of other pages on the same origin are left alone.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <variant>

#include "engine/prefs/prefs.h"

namespace eng {

class StoragePrefs : public PrefsBackend {
 public:
  static constexpr const char* kPrefix = "kolu:";
  // None (with the reason) when the page may not use its storage at all.
  static std::unique_ptr<StoragePrefs> Open(std::string* message);

  void SetInt(const std::string& key, int value) override;
  void SetFloat(const std::string& key, float value) override;
  void SetString(const std::string& key, const std::string& value) override;
  bool GetInt(const std::string& key, int& out) const override { return Get(key, out); }
  bool GetFloat(const std::string& key, float& out) const override { return Get(key, out); }
  bool GetString(const std::string& key, std::string& out) const override { return Get(key, out); }
  bool HasKey(const std::string& key) const override { return values_.count(key) > 0; }
  void DeleteKey(const std::string& key) override;
  void DeleteAll() override;

 private:
  using Value = std::variant<int, float, std::string>;
  StoragePrefs() = default;
  void Put(const std::string& key, Value value);
  // Said once until a write succeeds again, not at every write.
  void Report(bool ok, const std::string& why);
  template <class T>
  bool Get(const std::string& key, T& out) const {
    auto it = values_.find(key);
    if (it == values_.end() || !std::holds_alternative<T>(it->second)) return false;
    out = std::get<T>(it->second);
    return true;
  }

  std::map<std::string, Value> values_;  // all of the store, read at start
  bool failing_ = false;
};

}  // namespace eng
