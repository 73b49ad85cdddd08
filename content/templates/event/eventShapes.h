// Pieces for the event objects' looks that the gimmick shapes lack (a faceted
// star, a round arrow, a funnel ribbon, a striped ball), the parts that show
// them, and the effect children the event scripts play.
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
  // The particles of a one-shot effect: `count` soft discs thrown out at
  // `speed`, fading from `start` to `end`.
  struct Puff {
    eng::Color start{1, 1, 1, 0.8f}, end{1, 1, 1, 0};
    int count = 8;
    float speed = 1.2f, size = 0.12f, lifetime = 0.5f, fall = 2;
  };

  // A five-pointed star standing in the XY plane, puffed out to `depth` at
  // its centre on both faces; the tips take `tip`, the middle `face`.
  static void AddStar(eng::Mesh& m, eng::Vec3 center, float outer, float inner, float depth,
                      eng::Color face, eng::Color tip);
  // A round arrow along +Z, centred on the origin: a shaft and a cone head.
  static void AddArrow(eng::Mesh& m, float length, float radius, eng::Color color);
  // A ribbon winding `turns` times up around Y from radius r0 at the bottom
  // to r1 at `height`, seen from both sides (a funnel of wind).
  static void AddHelix(eng::Mesh& m, float r0, float r1, float height, float turns, float width,
                       eng::Color color);
  // A sphere in `stripes` alternating colour segments, like a toy ball.
  static void AddStripedBall(eng::Mesh& m, float radius, int stripes, eng::Color a, eng::Color b);
  // Normals and bounds once every piece is in.
  static std::shared_ptr<eng::Mesh> Finish(std::shared_ptr<eng::Mesh> m);
  // A child `name` of `parent` showing `mesh`; see-through colours blend.
  static eng::Object* Part(eng::Object* parent, const std::string& name,
                           std::shared_ptr<eng::Mesh> mesh);
  // Drawn unlit: lights, marks and glowing things keep their colour.
  static eng::Object* Glow(eng::Object* part);
  // `count` balls of radius `puff` on a flat ring of `radius`, alternating
  // colours `a` and `b` (dust rings, petals, sparks).
  static void AddPuffRing(eng::Mesh& m, int count, float radius, float puff, eng::Color a,
                          eng::Color b);
  // A child `name` with a one-shot particle effect (a plain white puff, or `puff`).
  static eng::Object* Effect(eng::Object* parent, const std::string& name);
  static eng::Object* Effect(eng::Object* parent, const std::string& name, const Puff& puff);
  // Gives an effect a mesh "model" that grows and fades each time the effect
  // is switched on (spawned or restarted).
  static eng::Object* Burst(eng::Object* effect, std::shared_ptr<eng::Mesh> mesh);
  // A child `name` with an audio source of the effect clip `clip`.
  static eng::Object* Sound(eng::Object* parent, const std::string& name, const std::string& clip);
};
