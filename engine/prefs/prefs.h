// The key-value preferences store: ints, floats and strings; missing keys read
// 0 or "". Every write is kept at once (no flush). Backends implement PrefsBackend;
// the game talks to the static Prefs facade.
//
// A backend must: keep int, float and string values under one key space (a key
// holds one value; writing another type replaces it), answer the defaults for a
// missing key or a key of another type, delete one key or all, and make each
// write durable before returning (where the medium allows). A write that cannot
// be kept is held and tried again with the next one; WriteFailure says why until
// then. Writes between BeginBatch and EndBatch are kept together or not at all.
#pragma once

#include <memory>
#include <string>

namespace eng {

class PrefsBackend {
 public:
  virtual ~PrefsBackend() = default;
  virtual void SetInt(const std::string& key, int value) = 0;
  virtual void SetFloat(const std::string& key, float value) = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;
  virtual bool GetInt(const std::string& key, int& out) const = 0;
  virtual bool GetFloat(const std::string& key, float& out) const = 0;
  virtual bool GetString(const std::string& key, std::string& out) const = 0;
  virtual bool HasKey(const std::string& key) const = 0;
  virtual void DeleteKey(const std::string& key) = 0;
  virtual void DeleteAll() = 0;
  virtual void BeginBatch() {}
  virtual void EndBatch() {}
  virtual std::string WriteFailure() const { return ""; }
};

class Prefs {
 public:
  // Installs the backend; until then a memory store is used.
  static void Use(std::unique_ptr<PrefsBackend> backend);
  static PrefsBackend& backend();

  static void SetInt(const std::string& key, int value) { backend().SetInt(key, value); }
  static void SetFloat(const std::string& key, float value) { backend().SetFloat(key, value); }
  static void SetString(const std::string& key, const std::string& value) {
    backend().SetString(key, value);
  }
  static int GetInt(const std::string& key, int fallback = 0);
  static float GetFloat(const std::string& key, float fallback = 0.0f);
  static std::string GetString(const std::string& key, const std::string& fallback = "");
  static bool HasKey(const std::string& key) { return backend().HasKey(key); }
  static void DeleteKey(const std::string& key) { backend().DeleteKey(key); }
  static void DeleteAll() { backend().DeleteAll(); }
  // Why writes are not being kept ("" while every write is).
  static std::string WriteFailure() { return backend().WriteFailure(); }

  // Everything one event saves (a clear with its score and counters) is kept
  // in one piece: the writes made while a Batch lives land together.
  class Batch {
   public:
    Batch() { backend().BeginBatch(); }
    ~Batch() { backend().EndBatch(); }
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
  };
};

}  // namespace eng
