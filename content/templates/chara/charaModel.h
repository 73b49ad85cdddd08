// The two characters' low-poly figures. Every part hangs under one "model"
// pivot at the feet, so clips hop, lean and swing limbs on the model alone
// and never move the character's collider or anything the rules read.
#pragma once

namespace eng {
class Object;
}

class charaModel {
 public:
  enum class Kind { kolu, sefi };
  // Joints the clips animate, relative to the animator's object.
  static constexpr const char* kModel = "model";
  static constexpr const char* kBody = "model/body";
  static constexpr const char* kHead = "model/body/head";
  static constexpr const char* kArmL = "model/body/armL";
  static constexpr const char* kArmR = "model/body/armR";
  static constexpr const char* kLegL = "model/legL";
  static constexpr const char* kLegR = "model/legR";

  // Builds "model" with its parts under `anchor` (the character's "chara").
  static eng::Object* Build(eng::Object* anchor, Kind kind);
};
