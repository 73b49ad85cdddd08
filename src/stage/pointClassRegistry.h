// The point classes a stage file may name, each with the settings it accepts.
// Every point class registers itself from its own file under
// content/templates/stage/points/, so a new class is one new file.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "puzzle/puzzleManager.h"
#include "stage/pointBase.h"

class pointClassRegistry {
 public:
  // Writes one parsed setting into a point.
  using Apply = std::function<void(pointBase& point)>;
  // Parses a setting's text; on a bad value sets `error` and returns nothing.
  using Parser = std::function<std::optional<Apply>(const std::string& value, std::string& error)>;

  struct Entry {
    std::string className;
    std::function<pointBase*(eng::Object& object)> add;
    std::map<std::string, Parser> settings;
  };

  static void Register(Entry entry);
  // nullptr when the class is unknown.
  static const Entry* Find(const std::string& className);
  static std::vector<std::string> Names();
  // The settings every point accepts (labels, the editor-only child).
  static const std::map<std::string, Parser>& CommonSettings();

  // Value parsers shared by the builders; each returns false on a bad text.
  static bool ParseInt(const std::string& text, int& out);
  static bool ParseFloat(const std::string& text, float& out);
  static bool ParseBool(const std::string& text, bool& out);
  static bool ParseVec3(const std::string& text, eng::Vec3& out);
  // A member name of `names` or its index as a number.
  static bool ParseEnum(const std::string& text, const std::vector<std::string>& names, int& out);
  static const std::vector<std::string>& ColorNames();
};

// Builds the registry entry of point class T field by field:
//   pointClassBuilder<point_elevator>("point_elevator")
//       .Color("gimmickColor", &point_elevator::gimmickColor)
//       .Field("highLength", &point_elevator::highLength);
template <class T>
class pointClassBuilder {
 public:
  explicit pointClassBuilder(std::string className) {
    entry_.className = std::move(className);
    entry_.add = [](eng::Object& object) -> pointBase* { return object.AddComponent<T>(); };
  }

  // int, float, bool, string or 3-vector fields.
  template <class V>
  pointClassBuilder& Field(const std::string& name, V T::*field) {
    entry_.settings[name] = [field](
                                const std::string& text,
                                std::string& error) -> std::optional<pointClassRegistry::Apply> {
      V value{};
      if (!ParseValue(text, value, error)) return std::nullopt;
      return [field, value](pointBase& p) { static_cast<T&>(p).*field = value; };
    };
    return *this;
  }

  // Enumerations by member name (or number).
  template <class E>
  pointClassBuilder& Enum(const std::string& name, E T::*field, std::vector<std::string> names) {
    static_assert(std::is_enum_v<E> || std::is_integral_v<E>);
    entry_.settings[name] = [field, names](
                                const std::string& text,
                                std::string& error) -> std::optional<pointClassRegistry::Apply> {
      int value = 0;
      if (!pointClassRegistry::ParseEnum(text, names, value)) {
        error = "expected one of " + Join(names) + ", got '" + text + "'";
        return std::nullopt;
      }
      return [field, value](pointBase& p) { static_cast<T&>(p).*field = static_cast<E>(value); };
    };
    return *this;
  }

  // Lists of enumeration members, separated by ',' (rail lists).
  template <class E>
  pointClassBuilder& EnumList(const std::string& name, std::vector<E> T::*field,
                              std::vector<std::string> names) {
    entry_.settings[name] = [field, names](
                                const std::string& text,
                                std::string& error) -> std::optional<pointClassRegistry::Apply> {
      std::vector<E> values;
      size_t start = 0;
      while (start <= text.size() && !text.empty()) {
        size_t end = text.find(',', start);
        if (end == std::string::npos) end = text.size();
        const std::string item = text.substr(start, end - start);
        int value = 0;
        if (!pointClassRegistry::ParseEnum(item, names, value)) {
          error = "list item '" + item + "' is not one of " + Join(names);
          return std::nullopt;
        }
        values.push_back(static_cast<E>(value));
        start = end + 1;
      }
      return [field, values](pointBase& p) { static_cast<T&>(p).*field = values; };
    };
    return *this;
  }

  // Circuit colours by name: green, red, blue, yellow, orange, pink, purple, none.
  pointClassBuilder& Color(const std::string& name, puzzleManager::colorType T::*field) {
    return Enum(name, field, pointClassRegistry::ColorNames());
  }

  void Register() { pointClassRegistry::Register(std::move(entry_)); }

 private:
  static std::string Join(const std::vector<std::string>& names) {
    std::string out;
    for (size_t i = 0; i < names.size(); ++i) out += (i ? ", " : "") + names[i];
    return out;
  }
  static bool ParseValue(const std::string& t, int& v, std::string& e) {
    return pointClassRegistry::ParseInt(t, v) ||
           (e = "expected an integer, got '" + t + "'", false);
  }
  static bool ParseValue(const std::string& t, float& v, std::string& e) {
    return pointClassRegistry::ParseFloat(t, v) ||
           (e = "expected a number, got '" + t + "'", false);
  }
  static bool ParseValue(const std::string& t, bool& v, std::string& e) {
    return pointClassRegistry::ParseBool(t, v) ||
           (e = "expected true or false, got '" + t + "'", false);
  }
  static bool ParseValue(const std::string& t, std::string& v, std::string&) {
    v = t;
    return true;
  }
  static bool ParseValue(const std::string& t, eng::Vec3& v, std::string& e) {
    return pointClassRegistry::ParseVec3(t, v) ||
           (e = "expected three numbers 'x,y,z', got '" + t + "'", false);
  }

  pointClassRegistry::Entry entry_;
};

// Registers a point class at start-up:
//   static pointClassRegistrar reg(pointClassBuilder<point_key>("point_key"));
struct pointClassRegistrar {
  template <class T>
  explicit pointClassRegistrar(pointClassBuilder<T>& builder) {
    builder.Register();
  }
  template <class T>
  explicit pointClassRegistrar(pointClassBuilder<T>&& builder) {
    builder.Register();
  }
};
