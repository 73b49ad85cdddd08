/*
 * Loads the tagged items from the browser's local storage into an in-memory map once, then sends
 * each change to both. Open reads the matching items through a JavaScript helper as one JSON text
 * and decodes them into values_. Setters funnel into Put, which encodes the value, updates the map
 * and writes the item; deletes go through the same Write helper with a null value. Report turns
 * the outcome of these writes into a notice on the page, using failing_ to remember that a failure
 * was already announced.
 */
#include <emscripten/emscripten.h>

#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/platform/webPage.h"
#include "engine/prefs/storage_prefs.h"

namespace {

// clang-format off
// Null when the page may not touch its storage (blocked cookies, some private modes).
EM_JS(char*, kolu_storage_read_all, (const char* prefix), {
  var p = UTF8ToString(prefix);
  var items = {};
  try {
    // Merely reading window.localStorage can throw when storage is blocked, so this line has to
    // stay inside the try.
    var s = window.localStorage;
    for (var i = 0; i < s.length; ++i) {
      var k = s.key(i);
      // Keeps only items whose key starts with the prefix and strips it: "kolu:volume" is returned
      // as "volume".
      if (k !== null && k.indexOf(p) === 0) items[k.substring(p.length)] = s.getItem(k);
    }
  } catch (e) {
    // Null is kept for refused access; a readable storage with no matching item yields "{}", so
    // Open can tell the two apart.
    return 0;
  }
  var text = JSON.stringify(items);
  var size = lengthBytesUTF8(text) + 1;
  var out = _malloc(size);
  stringToUTF8(text, out, size);
  return out;
});

// Empty when stored, else why not (the caller frees it).
EM_JS(char*, kolu_storage_write, (const char* key, const char* value, int remove), {
  var why = "";
  try {
    var s = window.localStorage;
    if (remove) s.removeItem(UTF8ToString(key));
    else s.setItem(UTF8ToString(key), UTF8ToString(value));
  } catch (e) {
    why = (e && e.name === "QuotaExceededError") ? "the browser's storage is full"
        : "the browser refused to store it (" + ((e && e.name) || e) + ")";
  }
  var size = lengthBytesUTF8(why) + 1;
  var out = _malloc(size);
  stringToUTF8(why, out, size);
  return out;
});
// clang-format on

// Empty on success, else the reason.
std::string Write(const std::string& key, const std::string* value) {
  char* why = kolu_storage_write(key.c_str(), value ? value->c_str() : "", value ? 0 : 1);
  std::string out = why ? why : "out of memory";
  std::free(why);
  return out;
}

}  // namespace

namespace eng {

std::unique_ptr<StoragePrefs> StoragePrefs::Open(std::string* message) {
  char* text = kolu_storage_read_all(kPrefix);
  if (!text) {
    const std::string why = "this browser does not let the page keep data";
    WebPage::Notice("Progress cannot be saved: " + why +
                    ". You can play; progress lasts until the page is closed.");
    if (message) *message = why;
    return nullptr;
  }
  // With exceptions turned off, bad JSON gives a discarded value, which fails the is_object test
  // below and leads to an empty store.
  const auto items = nlohmann::json::parse(text, nullptr, false);
  std::free(text);
  // The constructor is private, so std::make_unique could not call it.
  std::unique_ptr<StoragePrefs> store(new StoragePrefs());
  if (!items.is_object()) return store;
  for (const auto& [key, item] : items.items()) {
    if (!item.is_string()) continue;
    const std::string v = item.get<std::string>();
    // The shortest valid item is two characters: "s:" is an empty string value.
    if (v.size() < 2 || v[1] != ':') {
      Log::Warn("StoragePrefs: unreadable item \"" + key + "\" skipped");
      continue;
    }
    const std::string body = v.substr(2);
    char* end = nullptr;
    if (v[0] == 'i') {
      const long n = std::strtol(body.c_str(), &end, 10);
      // The whole body must be a number: "i:12x" stops at x and is dropped. An empty body also
      // ends at '\0', hence the second test.
      if (*end == '\0' && !body.empty()) store->values_[key] = static_cast<int>(n);
    } else if (v[0] == 'f') {
      const float f = std::strtof(body.c_str(), &end);
      if (*end == '\0' && !body.empty()) store->values_[key] = f;
    } else if (v[0] == 's') {
      store->values_[key] = body;
    }
  }
  return store;
}

void StoragePrefs::SetInt(const std::string& key, int value) {
  Put(key, value);
}

void StoragePrefs::SetFloat(const std::string& key, float value) {
  Put(key, value);
}

void StoragePrefs::SetString(const std::string& key, const std::string& value) {
  Put(key, value);
}

void StoragePrefs::Put(const std::string& key, Value value) {
  std::string text;
  if (const int* i = std::get_if<int>(&value)) {
    text = "i:" + std::to_string(*i);
  } else if (const float* f = std::get_if<float>(&value)) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.9g", *f);  // enough digits to read back the same float
    text = std::string("f:") + buffer;
  } else {
    text = "s:" + std::get<std::string>(value);
  }
  // The text is built before this move empties the value. The map is updated whatever the write
  // answers, so a later Get sees the new value even if the browser refused it.
  values_[key] = std::move(value);
  const std::string why = Write(kPrefix + key, &text);
  if (!why.empty()) Log::Error("StoragePrefs: \"" + key + "\" not stored: " + why);
  Report(why.empty(), why);
}

void StoragePrefs::DeleteKey(const std::string& key) {
  values_.erase(key);
  const std::string why = Write(kPrefix + key, nullptr);
  Report(why.empty(), why);
}

void StoragePrefs::DeleteAll() {
  std::string why;
  for (const auto& [key, value] : values_) {
    const std::string w = Write(kPrefix + key, nullptr);
    // Keeps the first reason but goes on removing the other keys. The map supplies the keys, so it
    // is cleared only after the loop.
    if (why.empty()) why = w;
  }
  values_.clear();
  Report(why.empty(), why);
}

// A success, a delete included, clears failing_, so the next failure is announced again.
void StoragePrefs::Report(bool ok, const std::string& why) {
  if (ok) {
    failing_ = false;
  } else if (!failing_) {
    failing_ = true;
    WebPage::Notice("Progress could not be saved: " + why +
                    ". Free some space or let this site keep data; until then progress lasts "
                    "until the page is closed.");
  }
}

}  // namespace eng
