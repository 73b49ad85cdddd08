// Looks of the decoration templates: a palette for each of the eight worlds
// and low-poly, vertex-coloured pieces baked into one mesh per part, plus the
// small procedural animator states the plants and lamps sway with.
#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/render/mesh.h"

namespace eng {
class Object;
class Animator;
}  // namespace eng

class decoStyle {
 public:
  // World numbers as the terrain themes: purpleDream 0 ... blackGalaxy 7.
  struct Palette {
    eng::Color leaf, leafLight, leafDark;
    eng::Color trunk, trunkDark;
    eng::Color rock, rockLight;
    eng::Color accent, accent2;  // flowers, berries, stars, metal
    eng::Color glow;             // lamps, crystals, dust
  };
  static const Palette& Of(int world);

  // A solid appended to a mesh: a primitive moved, turned (Euler degrees),
  // scaled and coloured, optionally shaded from `color` at its foot to `top`.
  struct Piece {
    eng::Vec3 position{0, 0, 0};
    eng::Vec3 euler{0, 0, 0};
    eng::Vec3 scale{1, 1, 1};
  };
  static void Add(eng::Mesh& mesh, const eng::Mesh& solid, const Piece& at, eng::Color color);
  static void Add(eng::Mesh& mesh, const eng::Mesh& solid, const Piece& at, eng::Color color,
                  eng::Color top);
  // A faceted lump (rock, leaf ball, coral) whose corners are pushed in and
  // out by a fixed pattern `seed`, so equal seeds give equal shapes.
  static std::shared_ptr<eng::Mesh> Lump(float radius, int segments, int seed, float roughness);

  // A tuft of `blades` thin tapered blades at `at`, leaning out by `lean`
  // degrees, shaded from `base` to `tip`.
  static void Tuft(eng::Mesh& mesh, eng::Vec3 at, int blades, float height, eng::Color base,
                   eng::Color tip, int seed, float lean);
  // A five-petal blossom facing up at `at`, its petals cupped by `cup` degrees.
  static void Blossom(eng::Mesh& mesh, eng::Vec3 at, float radius, eng::Color petal,
                      eng::Color center, float cup);

  static eng::Color Mix(eng::Color a, eng::Color b, float t);
  static eng::Color Shade(eng::Color c, float k);

  // A child `name` of `parent` drawing `mesh` (shared between copies).
  static eng::Object* Part(eng::Object* parent, const std::string& name,
                           std::shared_ptr<eng::Mesh> mesh);
  // The same, drawn unlit (lamp light, crystals, star dust).
  static eng::Object* Glow(eng::Object* parent, const std::string& name,
                           std::shared_ptr<eng::Mesh> mesh);
  // An empty child at a local position.
  static eng::Object* Node(eng::Object* parent, const std::string& name,
                           eng::Vec3 localPosition = {0, 0, 0});

  // Plant animator: "idle" sways about X and Z by `swayDegrees` every
  // `period` s; "onCharaStart" (alias `pressState`) bends away and squashes,
  // "onCharaEnd" springs back and returns to idle. A press state other than
  // "onCharaStart" springs back by itself.
  static eng::Animator* PlantAnimator(eng::Object* o, float swayDegrees, float period,
                                      const std::string& pressState = "onCharaStart");
  // Lamp animator: a slow swing and glow pulse on the child `glowPath`.
  static eng::Animator* LampAnimator(eng::Object* o, const std::string& glowPath);
  // Dandelion head: "idle" closed bud, "open" puffs it up.
  static eng::Animator* BudAnimator(eng::Object* o);

  // One mesh in memory per key, built once: the templates share their meshes.
  template <class F>
  static std::shared_ptr<eng::Mesh> Cached(const std::string& key, F build) {
    std::shared_ptr<eng::Mesh>& slot = Cache(key);
    if (!slot) {
      slot = build();
      slot->RecalculateBounds();
    }
    return slot;
  }

 private:
  static std::shared_ptr<eng::Mesh>& Cache(const std::string& key);
};
