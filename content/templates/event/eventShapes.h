// Low-poly pieces for the event objects' looks, built on eng::Mesh so the
// templates read in a window: boxes, diamonds (stars, insects) and flat arrows.
#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/render/mesh.h"

namespace eng {
class Object;
}

class eventShapes {
 public:
  static void AddBox(eng::Mesh& m, const eng::Vec3& center, const eng::Vec3& size,
                     const eng::Color& color);
  // An eight-faced diamond of radius r, stretched by `height` along Y.
  static void AddDiamond(eng::Mesh& m, const eng::Vec3& center, float r, float height,
                         const eng::Color& color);
  // An arrow lying flat, pointing along +Z (the object's forward).
  static void AddArrow(eng::Mesh& m, float length, const eng::Color& color);
  static std::shared_ptr<eng::Mesh> Finish(std::shared_ptr<eng::Mesh> m);
  // A child `name` of `parent` showing `mesh`.
  static eng::Object* Part(eng::Object* parent, const std::string& name,
                           std::shared_ptr<eng::Mesh> mesh);
  // A child `name` with a one-shot particle effect.
  static eng::Object* Effect(eng::Object* parent, const std::string& name);
  // A child `name` with an audio source of the effect clip `clip`.
  static eng::Object* Sound(eng::Object* parent, const std::string& name, const std::string& clip);
};
