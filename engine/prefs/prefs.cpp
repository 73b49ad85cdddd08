/*
 * Holds the one backend behind the static Prefs calls and supplies the fallback when it has no
 * value of the asked type.
 */
#include "engine/prefs/prefs.h"

#include "engine/prefs/memory_prefs.h"

namespace eng {

namespace {
std::unique_ptr<PrefsBackend>& Current() {
  // Built on first use, so preferences work before Use is called.
  static std::unique_ptr<PrefsBackend> backend = std::make_unique<MemoryPrefs>();
  return backend;
}
}  // namespace

// Null brings back an empty memory store. The former backend is destroyed here, which ends
// references taken from backend().
void Prefs::Use(std::unique_ptr<PrefsBackend> backend) {
  Current() = backend ? std::move(backend) : std::make_unique<MemoryPrefs>();
}

PrefsBackend& Prefs::backend() {
  return *Current();
}

int Prefs::GetInt(const std::string& key, int fallback) {
  int v = fallback;
  return backend().GetInt(key, v) ? v : fallback;
}

float Prefs::GetFloat(const std::string& key, float fallback) {
  float v = fallback;
  return backend().GetFloat(key, v) ? v : fallback;
}

std::string Prefs::GetString(const std::string& key, const std::string& fallback) {
  std::string v;
  return backend().GetString(key, v) ? v : fallback;
}

}  // namespace eng
