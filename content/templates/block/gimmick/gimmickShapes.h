// Solids for the gimmick templates: each call appends one shape to a
// material slot of a mesh, vertex-coloured.
#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/render/mesh.h"

namespace eng {
class Object;
}

class gimmickShapes {
 public:
  static void AddBox(eng::Mesh& mesh, int slot, eng::Vec3 center, eng::Vec3 size, eng::Color color);
  // Upright (along Y), `sides` facets, closed at both ends.
  static void AddCylinder(eng::Mesh& mesh, int slot, eng::Vec3 center, float radius, float height,
                          eng::Color color, int sides = 12);
  static void AddSphere(eng::Mesh& mesh, int slot, eng::Vec3 center, float radius, eng::Color color,
                        int rings = 6, int segments = 10);
  // Any solid (an eng::Primitives mesh) moved, turned (Euler degrees) and
  // scaled, its own normals kept (bevels and round parts stay smooth).
  static void AddSolid(eng::Mesh& mesh, int slot, const eng::Mesh& solid, eng::Vec3 position,
                       eng::Vec3 euler, eng::Vec3 scale, eng::Color color);
  // A box with cut edges.
  static void AddBevelBox(eng::Mesh& mesh, int slot, eng::Vec3 center, eng::Vec3 size, float bevel,
                          eng::Color color);
  // Normals (for the shapes that have none yet) and bounds once all are in.
  static std::shared_ptr<eng::Mesh> Finish(std::shared_ptr<eng::Mesh> mesh);
  // Draws the part's mesh (only material slot `slot` when given) blended by
  // its vertex alpha.
  static eng::Object* SeeThrough(eng::Object* part, int slot = -1);
  // A child named `name` under `parent` showing `mesh`.
  static eng::Object* Part(eng::Object* parent, const std::string& name,
                           std::shared_ptr<eng::Mesh> mesh);
};
