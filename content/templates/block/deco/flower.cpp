// Flowers on the top face of a ground cell. Each has "model" (with its
// animator; the shapes sway in "model/sway") and a petal puff
// "effect_onCharaStart"; the dandelion ("w00_..._tanpopo") has heads that
// open and a glow that turns to the camera.
#include "blocks/terrain/block_flower.h"
#include "blocks/terrain/block_tanpopo.h"
#include "decoStyle.h"
#include "engine/core/object.h"
#include "engine/render/particleSystem.h"
#include "engine/render/primitives.h"
#include "engine/resources/resources.h"

namespace {

using eng::Primitives;
using MeshPtr = std::shared_ptr<eng::Mesh>;

// Builds the flower blocks, whose builders are registered by path during static initialisation.
// BuildFlower serves the rows of kLooks: Shape bakes the whole plant into one cached mesh, which
// hangs below a swaying node, and Puff adds a short particle burst in the petal colour.
// BuildTanpopo stands apart because its flower has several heads that are animated one by one and
// a halo object that its block component must be given. Both put the plant half a unit up, on the
// top face of the cell.
enum class Kind { ine, hibiscus, rafflesia, berryBush, dust };

struct Look {
  const char* path;
  int world;
  Kind kind;
  eng::Color petal;
};

// The path alone is the cache key, so the switch runs once per path and everything that shapes the
// mesh must come from the look. Two rows with the same path would share whichever mesh was built
// first.
MeshPtr Shape(const Look& look) {
  const decoStyle::Palette& c = decoStyle::Of(look.world);
  return decoStyle::Cached(look.path, [&] {
    auto m = std::make_shared<eng::Mesh>();
    switch (look.kind) {
      case Kind::ine:
        decoStyle::Tuft(*m, {0, 0, 0}, 6, 0.45f, c.leafDark, c.leaf, 61, 14);
        for (int i = 0; i < 3; ++i) {
          const float yaw = 120.0f * i + 20;
          const eng::Quat q = eng::EulerToQuat({35, yaw, 0});
          // Three ears at yaws 20, 140 and 260 start from the blades' height of 0.45. Offset and
          // ear use the same turn, so each ear is shifted in the direction it leans.
          decoStyle::Add(*m, *Primitives::Capsule(0.045f, 0.22f, 6),
                         {eng::Vec3(0, 0.45f, 0) + q * eng::Vec3(0, 0.06f, 0.08f), {35, yaw, 0}},
                         decoStyle::Shade(look.petal, 0.85f), look.petal);
        }
        break;
      case Kind::hibiscus:
        for (int i = 0; i < 4; ++i) {
          const float yaw = 90.0f * i + 45;
          // The sphere is one unit across, so the scale reads directly as the leaf's width,
          // thickness and length. Its offset is turned by yaw alone, which keeps the leaf centres
          // at height 0.06 while the leaves themselves are also pitched.
          decoStyle::Add(*m, *Primitives::Sphere(0.5f, 7),
                         {eng::EulerToQuat({0, yaw, 0}) * eng::Vec3(0, 0.06f, 0.13f),
                          {-15, yaw, 0},
                          {0.14f, 0.03f, 0.26f}},
                         c.leafDark, c.leaf);
        }
        decoStyle::Add(*m, *Primitives::Cylinder(0.02f, 0.2f, 5), {{0, 0.1f, 0}}, c.leafDark);
        decoStyle::Blossom(*m, {0, 0.22f, 0}, 0.2f, look.petal, {1, 0.95f, 0.6f}, 25);
        break;
      case Kind::rafflesia:
        decoStyle::Blossom(*m, {0, 0.04f, 0}, 0.38f, look.petal, decoStyle::Shade(look.petal, 0.6f),
                           8);
        for (int i = 0; i < 5; ++i) {
          // Turning about Y leaves the height alone, so the five spots form a level ring at 0.1,
          // with a radius of 0.22 that stays within the blossom's 0.38.
          const eng::Quat q = eng::EulerToQuat({0, 72.0f * i + 10, 0});
          decoStyle::Add(*m, *Primitives::Sphere(0.035f, 5),
                         {q * eng::Vec3(0, 0.1f, 0.22f), {}, {1, 0.4f, 1}}, {1, 0.92f, 0.9f});
        }
        break;
      case Kind::berryBush:
        decoStyle::Add(*m, *decoStyle::Lump(0.22f, 7, 77, 0.14f), {{0, 0.16f, 0}, {}, {1, 0.8f, 1}},
                       c.leafDark, c.leaf);
        for (int i = 0; i < 6; ++i) {
          // Alternate tilts set the berries in two rings on a sphere of radius 0.2 around y =
          // 0.14: 40 degrees puts a berry at about 0.29, 55 degrees at about 0.25.
          const float yaw = 60.0f * i, tilt = 40.0f + 15.0f * (i % 2);
          const eng::Quat q = eng::EulerToQuat({tilt, yaw, 0});
          decoStyle::Add(*m, *Primitives::Sphere(0.055f, 7),
                         {eng::Vec3(0, 0.14f, 0) + q * eng::Vec3(0, 0.2f, 0)}, look.petal,
                         decoStyle::Mix(look.petal, {1, 1, 1}, 0.4f));
        }
        break;
      case Kind::dust:
        decoStyle::Add(*m, *Primitives::Cylinder(0.02f, 0.3f, 5), {{0, 0.15f, 0}}, c.leafDark,
                       c.leafLight);
        for (int i = 0; i < 5; ++i) {
          const float yaw = 72.0f * i;
          // The spikes share the centre (0, 0.32, 0), just over the stem's end at 0.3. Each is
          // pushed 0.08 along its own tilted axis, so they fan out from there like a star.
          decoStyle::Add(
              *m, *Primitives::Cone(0.05f, 0.2f, 4),
              {eng::Vec3(0, 0.32f, 0) + eng::EulerToQuat({60, yaw, 0}) * eng::Vec3(0, 0.08f, 0),
               {60, yaw, 0}},
              look.petal, {1, 1, 1});
        }
        break;
    }
    return m;
  });
}

// One burst, not a stream: 30 particles a second for 0.2 s make about six, and the last fades out
// roughly 0.9 s after the start. The end colour repeats the start colour with zero alpha, so the
// hue holds while the particles fade.
eng::Object* Puff(eng::Object* parent, const std::string& name, eng::Color color) {
  eng::Object* effect = decoStyle::Node(parent, name, {0, 0.7f, 0});
  auto* particles = effect->AddComponent<eng::ParticleSystem>();
  particles->loop = false;
  particles->duration = 0.2f;
  particles->emissionRate = 30;
  particles->lifetime = 0.7f;
  particles->speed = 0.6f;
  particles->size = 0.09f;
  particles->shapeRadius = 0.15f;
  particles->gravity = {0, -0.6f, 0};
  particles->startColor = color;
  particles->endColor = {color.r, color.g, color.b, 0};
  return effect;
}

eng::Object* BuildFlower(eng::Object* parent, const Look& look) {
  const std::string path = look.path;
  eng::Object* o = eng::Object::Create(path.substr(path.rfind('/') + 1), parent);
  o->AddComponent<block_flower>();
  eng::Object* model = decoStyle::Node(o, "model", {0, 0.5f, 0});
  // The extra node takes the sway, so the animator on "model" need not disturb the offset that
  // puts the plant on the top face.
  eng::Object* sway = decoStyle::Node(model, "sway");
  if (look.kind == Kind::dust) {
    decoStyle::Glow(sway, "shape", Shape(look));
  } else {
    decoStyle::Part(sway, "shape", Shape(look));
  }
  // The broad, ground-hugging rafflesia tips by only 2 degrees, the other kinds by 6.
  decoStyle::PlantAnimator(model, look.kind == Kind::rafflesia ? 2 : 6, 2.6f);
  Puff(o, "effect_onCharaStart", look.petal);
  return o;
}

eng::Object* BuildTanpopo(eng::Object* parent) {
  const decoStyle::Palette& c = decoStyle::Of(0);
  eng::Object* o = eng::Object::Create("w00_block_flower_tanpopo", parent);
  auto* flower = o->AddComponent<block_tanpopo>();
  eng::Object* model = decoStyle::Node(o, "model", {0, 0.5f, 0});
  decoStyle::Part(model, "leaves", decoStyle::Cached("tanpopo/leaves", [&c] {
                    auto m = std::make_shared<eng::Mesh>();
                    for (int i = 0; i < 5; ++i) {
                      const float yaw = 72.0f * i;
                      decoStyle::Add(*m, *Primitives::Sphere(0.5f, 6),
                                     {eng::EulerToQuat({0, yaw, 0}) * eng::Vec3(0, 0.02f, 0.1f),
                                      {-8, yaw, 0},
                                      {0.08f, 0.02f, 0.22f}},
                                     c.leafDark, c.leaf);
                    }
                    return m;
                  }));
  // Stem and puff are fetched once before the loop, and the three heads share them.
  const auto stem = decoStyle::Cached("tanpopo/stem", [&c] {
    auto m = std::make_shared<eng::Mesh>();
    decoStyle::Add(*m, *Primitives::Cylinder(0.015f, 0.3f, 5), {{0, 0.15f, 0}}, c.leafDark, c.leaf);
    return m;
  });
  const auto puff = decoStyle::Cached("tanpopo/puff", [&c] {
    auto m = std::make_shared<eng::Mesh>();
    decoStyle::Add(*m, *decoStyle::Lump(0.09f, 8, 3, 0.15f), {}, c.accent, c.glow);
    return m;
  });
  const eng::Vec3 heads[] = {{0, 0, 0}, {0.1f, 0, 0.06f}, {-0.08f, 0, 0.08f}};
  for (int i = 0; i < 3; ++i) {
    eng::Object* head = decoStyle::Node(model, "head" + std::to_string(i), heads[i]);
    // Heads shrink to 1, 0.8 and 0.6. The scale acts on the children too, so the last puff sits at
    // 0.32 * 0.6 = 0.192 and still meets its shortened stem.
    head->SetLocalScale(eng::Vec3(1 - 0.2f * i));
    decoStyle::Part(head, "stem", stem);
    decoStyle::Part(head, "puff", puff)->SetLocalPosition({0, 0.32f, 0});
    decoStyle::BudAnimator(head);
  }
  // The halo is a child of the block and not of "model", so it turns without turning the plant.
  // The component gets the pointer here, since it is this object that has to face the camera.
  flower->billBoardObject =
      decoStyle::Glow(o, "billBoard", decoStyle::Cached("tanpopo/halo", [&c] {
                        auto m = std::make_shared<eng::Mesh>();
                        // Facing +Z, the way LookAt turns it toward the camera.
                        decoStyle::Add(*m, *Primitives::Ring(0.1f, 0.16f, 12),
                                       {{0, 0, 0}, {-90, 0, 0}}, {c.glow.r, c.glow.g, c.glow.b, 1});
                        return m;
                      }));
  flower->billBoardObject->SetLocalPosition({0, 0.85f, 0});
  return o;
}

struct Registrar {
  Registrar() {
    static const Look kLooks[] = {
        {"block/sub/w03_block_flower_orangeIne", 3, Kind::ine, {1.0f, 0.84f, 0.34f}},
        {"block/sub/w05_block_flower_hibiscus_red", 5, Kind::hibiscus, {0.95f, 0.2f, 0.28f}},
        {"block/sub/w04_block_flower_indigoRafflesia", 4, Kind::rafflesia, {0.88f, 0.26f, 0.3f}},
        {"block/sub/w05_block_flower_hibiscus_yellow", 5, Kind::hibiscus, {1.0f, 0.86f, 0.25f}},
        {"block/sub/block_flower_purpleBerry", 0, Kind::berryBush, {0.55f, 0.25f, 0.75f}},
        {"block/sub/w07_block_flower_spaceDust", 7, Kind::dust, {0.45f, 0.92f, 1.0f}},
    };
    for (const Look& look : kLooks) {
      // Capturing by reference relies on kLooks being static, as the builder can run long after
      // this constructor has returned.
      eng::Resources::Register(look.path,
                               [&look](eng::Object* parent) { return BuildFlower(parent, look); });
    }
    // No row is needed here: the function itself has the builder's signature and fixes its own
    // name and palette.
    eng::Resources::Register("block/sub/w00_block_flower_tanpopo", BuildTanpopo);
  }
} reg;

}  // namespace
