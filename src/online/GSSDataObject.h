// The "data" object of a web request: named values in insertion order,
// sent as one JSON object.
#pragma once

#include <string>

#include "engine/net/json.h"

class GSSDataObject {
 public:
  // Sets `key`; a key already present keeps its place and takes the new value.
  void Set(const std::string& key, eng::Json value) { values_[key] = std::move(value); }
  const eng::Json& json() const { return values_; }
  std::string Serialize() const { return values_.dump(); }

 private:
  eng::Json values_ = eng::Json::object();
};
