// Procedural meshes, centred on the origin, with vertex colour `color`.
// Low-poly pieces are flat-shaded; round ones (spheres, capsules) smooth.
#pragma once

#include <memory>

#include "engine/render/mesh.h"

namespace eng {

class Primitives {
 public:
  // A box of `size` whose edges and corners are cut by `bevel`.
  static std::shared_ptr<Mesh> BevelBox(const Vec3& size, float bevel, Color color = {});
  // Along Y, from -height/2 to +height/2; smooth sides, flat caps.
  static std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments = 16,
                                        Color color = {});
  static std::shared_ptr<Mesh> Cone(float radius, float height, int segments = 16,
                                    Color color = {});
  static std::shared_ptr<Mesh> Sphere(float radius, int segments = 16, Color color = {});
  // Along Y, total height including the round ends.
  static std::shared_ptr<Mesh> Capsule(float radius, float height, int segments = 16,
                                       Color color = {});
  // In the XY plane facing -Z (toward a camera looking along +Z), uv 0..1.
  static std::shared_ptr<Mesh> Quad(float width, float height, Color color = {});
  // Flat ring in the XZ plane facing up.
  static std::shared_ptr<Mesh> Ring(float innerRadius, float outerRadius, int segments = 32,
                                    Color color = {});
};

}  // namespace eng
