// "block/gimmick/block_lockBox": an iron-banded crate ("block") with a
// padlock; it vanishes with its collider when opened.
#include "blocks/gimmick/block_lockBox.h"

#include "blocks/gimmick/point_lockBox.h"
#include "engine/core/object.h"
#include "engine/physics/physics.h"
#include "engine/render/primitives.h"
#include "engine/resources/resources.h"
#include "gimmickShapes.h"

namespace {

// Builds the crate as one mesh shared by later calls, with wood, bands and padlocks in slots 0, 1
// and 2. The root holds the collider and block component and the mesh hangs on a child, so the
// look and the solid cell are separate objects.
eng::Object* Build(eng::Object* parent) {
  static const auto crate = [] {
    auto m = std::make_shared<eng::Mesh>();
    gimmickShapes::AddBevelBox(*m, 0, {0, 0, 0}, {0.94f, 0.94f, 0.94f}, 0.06f,
                               {0.66f, 0.46f, 0.28f});
    // At 0.98 wide the bands stand 0.02 proud of the 0.94 crate on each side, which keeps their
    // faces from coinciding with the wood.
    for (float y : {-0.3f, 0.3f}) {
      gimmickShapes::AddBevelBox(*m, 1, {0, y, 0}, {0.98f, 0.08f, 0.98f}, 0.02f,
                                 {0.36f, 0.37f, 0.42f});
    }
    for (int side = 0; side < 4; ++side) {
      const float yaw = 90.0f * static_cast<float>(side);
      const eng::Quat q = eng::EulerToQuat({0, yaw, 0});
      gimmickShapes::AddSolid(*m, 2, *eng::Primitives::BevelBox(eng::Vec3(1), 0.1f),
                              q * eng::Vec3(0, -0.02f, 0.49f), {0, yaw, 0}, {0.22f, 0.2f, 0.06f},
                              {0.95f, 0.78f, 0.28f});
      // The ring's centre at 0.1 lies just above the lock body's top edge (-0.02 + 0.1 = 0.08), so
      // its upper half shows as the shackle.
      gimmickShapes::AddSolid(*m, 2, *eng::Primitives::Ring(0.05f, 0.09f, 12),
                              q * eng::Vec3(0, 0.1f, 0.49f), {90, yaw, 0}, eng::Vec3(1),
                              {0.85f, 0.68f, 0.24f});
    }
    return gimmickShapes::Finish(m);
  }();
  eng::Object* o = eng::Object::Create("block_lockBox", parent);
  o->AddComponent<eng::BoxCollider>(eng::Vec3{0, 0, 0}, eng::Vec3{1, 1, 1});
  o->AddComponent<block_lockBox>();
  gimmickShapes::Part(o, "block", crate);
  return o;
}

eng::TemplateRegistrar reg(point_lockBox::kBlockPath, Build);

}  // namespace
