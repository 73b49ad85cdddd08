/*
 * Keeps the table of point classes by name and the text parsers their settings share. A setting is
 * handled in two steps: a Parser checks the text and returns a closure holding the finished value,
 * and that closure writes it into a point later, so a bad value is reported before a point is
 * touched.
 */
#include "stage/pointClassRegistry.h"

#include <charconv>
#include <cmath>

namespace {

std::map<std::string, pointClassRegistry::Entry>& Entries() {
  // A local static is built on first use. Registrars in other source files may run before this
  // file's own globals exist, as C++ leaves that order open.
  static std::map<std::string, pointClassRegistry::Entry> entries;
  return entries;
}

template <class F>
pointClassRegistry::Parser TextSetting(F assign) {
  return
      [assign](const std::string& text, std::string&) -> std::optional<pointClassRegistry::Apply> {
        // The text is captured by value because the closure may run after the caller's string is
        // gone.
        return [assign, text](pointBase& p) { assign(p, text); };
      };
}

}  // namespace

void pointClassRegistry::Register(Entry entry) {
  // The name is copied first because the entry is moved from on the next line. A second
  // registration under the same name replaces the first.
  std::string name = entry.className;
  Entries()[name] = std::move(entry);
}

const pointClassRegistry::Entry* pointClassRegistry::Find(const std::string& className) {
  auto it = Entries().find(className);
  return it == Entries().end() ? nullptr : &it->second;
}

std::vector<std::string> pointClassRegistry::Names() {
  std::vector<std::string> names;
  for (const auto& [name, entry] : Entries()) names.push_back(name);
  return names;
}

const std::map<std::string, pointClassRegistry::Parser>& pointClassRegistry::CommonSettings() {
  static const std::map<std::string, Parser> common = {
      {"_name", TextSetting([](pointBase& p, const std::string& t) { p._name = t; })},
      {"_function", TextSetting([](pointBase& p, const std::string& t) { p._function = t; })},
      {"MEMO", TextSetting([](pointBase& p, const std::string& t) { p.MEMO = t; })},
      {"rayDistance",
       [](const std::string& text, std::string& error) -> std::optional<Apply> {
         float value = 0;
         if (!ParseFloat(text, value) || value <= 0) {
           error = "expected a positive number, got '" + text + "'";
           return std::nullopt;
         }
         return [value](pointBase& p) { p.rayDistance = value; };
       }},
  };
  return common;
}

// The whole text must be a number: "12" passes, while "12a", " 12" and "+12" fail. With "12a", out
// has already become 12, so callers must go by the result.
bool pointClassRegistry::ParseInt(const std::string& text, int& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return !text.empty() && ec == std::errc() && ptr == end;
}

bool pointClassRegistry::ParseFloat(const std::string& text, float& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  // from_chars also reads "inf" and "nan", which isfinite turns away.
  return !text.empty() && ec == std::errc() && ptr == end && std::isfinite(out);
}

bool pointClassRegistry::ParseBool(const std::string& text, bool& out) {
  if (text == "true") return out = true, true;
  if (text == "false") return out = false, true;
  return false;
}

bool pointClassRegistry::ParseVec3(const std::string& text, eng::Vec3& out) {
  size_t a = text.find(',');
  size_t b = a == std::string::npos ? a : text.find(',', a + 1);
  // Exactly two commas are required. A bad later part, as in "1,2,x", fails after out.x and out.y
  // were written.
  if (b == std::string::npos || text.find(',', b + 1) != std::string::npos) return false;
  return ParseFloat(text.substr(0, a), out.x) && ParseFloat(text.substr(a + 1, b - a - 1), out.y) &&
         ParseFloat(text.substr(b + 1), out.z);
}

bool pointClassRegistry::ParseEnum(const std::string& text, const std::vector<std::string>& names,
                                   int& out) {
  // Names come before numbers: with ColorNames, "blue" and "2" both give 2, and "8" is refused.
  for (size_t i = 0; i < names.size(); ++i) {
    if (names[i] == text) return out = static_cast<int>(i), true;
  }
  int number = 0;
  if (ParseInt(text, number) && number >= 0 && number < static_cast<int>(names.size())) {
    out = number;
    return true;
  }
  return false;
}

const std::vector<std::string>& pointClassRegistry::ColorNames() {
  // The order matters, as a name's position is cast to colorType by the builder.
  static const std::vector<std::string> names = {"green",  "red",  "blue",   "yellow",
                                                 "orange", "pink", "purple", "none"};
  return names;
}
