// Chain trees: a palm of the beach world ("w05_..._cobaltYashi") and a
// twisted jungle tree ("w04_..._indigoTree"). Each has the segment
// "chainObject" (its "model" is painted along the trunk gradient), the crown
// "topObject" and the foot "bottomObject"; the segment grows from its origin
// along its up axis, one cell long at scale 1.
#include "blocks/terrain/block_chainTree.h"
#include "decoStyle.h"
#include "engine/core/object.h"
#include "engine/physics/physics.h"
#include "engine/render/primitives.h"
#include "engine/resources/resources.h"

namespace {

using eng::Primitives;
using P = decoStyle::Piece;

// The world selects colours, while palm selects the shape of segment, crown and foot.
struct Look {
  const char* path;
  int world;
  bool palm;
};

std::shared_ptr<eng::Mesh> Segment(bool palm) {
  return decoStyle::Cached(palm ? "chain/palmSegment" : "chain/jungleSegment", [palm] {
    auto m = std::make_shared<eng::Mesh>();
    const auto trunk = Primitives::Cylinder(palm ? 0.12f : 0.16f, 1, 7);
    // The cylinder spans 0 to 1 once raised by half. Stretched to 1.02 it reaches from -0.01 to
    // 1.01, so stacked segments overlap slightly and show no seam. The vertex colours are white so
    // that the trunk gradient is not tinted.
    decoStyle::Add(*m, *trunk, {{0, 0.5f, 0}, {}, {1, 1.02f, 1}}, {1, 1, 1});
    // A collar at the joint, as palm bark rings and jungle knots.
    const auto ring = Primitives::Cylinder(palm ? 0.15f : 0.19f, 0.12f, 7);
    // The collar covers 0.88 to 1.0, just under the joint. A seven-sided cylinder has a corner
    // about every 51 degrees, so the 25 degree turn puts the collar's corners over the trunk's
    // flat sides.
    decoStyle::Add(*m, *ring, {{0, 0.94f, 0}, {0, 25, 0}, {1, 1, 1}}, {1, 1, 1});
    return m;
  });
}

// The cache key names the shape but not the palette. A second palm look from another world would
// get the colours of whichever was built first, unless the key told them apart.
std::shared_ptr<eng::Mesh> PalmCrown(const decoStyle::Palette& c) {
  return decoStyle::Cached("chain/palmCrown", [&c] {
    auto m = std::make_shared<eng::Mesh>();
    const auto frond = Primitives::BevelBox({0.22f, 0.05f, 1.0f}, 0.02f);
    const auto tip = Primitives::BevelBox({0.14f, 0.04f, 0.5f}, 0.015f);
    for (int i = 0; i < 7; ++i) {
      // Seven fronds about 51 degrees apart, with the odd ones turned 12 further: 0, 63, 103, 166
      // and so on, which breaks the even star shape.
      const float yaw = 360.0f / 7 * i + (i % 2) * 12;
      const eng::Quat q = eng::EulerToQuat({18, yaw, 0});
      // The box is centred on its own middle, so it is moved half its length along its own
      // direction; its inner end then sits at the crown's centre, 0.72 up. The angles in q and in
      // the piece must stay the same, or the frond would come away from the trunk.
      decoStyle::Add(*m, *frond,
                     {eng::Vec3(0, 0.72f, 0) + q * eng::Vec3(0, 0, 0.5f), {18, yaw, 0}, {1, 1, 1}},
                     c.leafDark, c.leaf);
      const eng::Quat q2 = eng::EulerToQuat({48, yaw, 0});
      // The tip starts where the frond ends, 1.0 out, and bends down to 48 degrees. It is moved by
      // 0.2 although half its length is 0.25, so 0.05 of it overlaps the frond and hides the bend.
      decoStyle::Add(
          *m, *tip,
          {eng::Vec3(0, 0.72f, 0) + q * eng::Vec3(0, 0, 1.0f) + q2 * eng::Vec3(0, 0, 0.2f),
           {48, yaw, 0},
           {1, 1, 1}},
          c.leaf, c.leafLight);
    }
    const auto nut = Primitives::Sphere(0.09f, 8);
    for (int i = 0; i < 3; ++i) {
      const eng::Quat q = eng::EulerToQuat({0, 120.0f * i, 0});
      decoStyle::Add(*m, *nut, {eng::Vec3(0, 0.62f, 0) + q * eng::Vec3(0, 0, 0.1f), {}, {1, 1, 1}},
                     {0.45f, 0.30f, 0.18f}, {0.62f, 0.44f, 0.26f});
    }
    return m;
  });
}

std::shared_ptr<eng::Mesh> JungleCrown(const decoStyle::Palette& c) {
  return decoStyle::Cached("chain/jungleCrown", [&c] {
    auto m = std::make_shared<eng::Mesh>();
    // The seeds are fixed, so the crown has the same shape on every run. The small lump is reused
    // three times, with different places, scales and colours to hide the repeat.
    const auto big = decoStyle::Lump(0.55f, 7, 41, 0.12f);
    const auto small = decoStyle::Lump(0.36f, 6, 42, 0.15f);
    decoStyle::Add(*m, *big, {{0, 0.95f, 0}, {}, {1.1f, 0.8f, 1.1f}}, c.leafDark, c.leaf);
    decoStyle::Add(*m, *small, {{0.42f, 0.82f, 0.1f}, {}, {1, 0.8f, 1}}, c.leafDark, c.leafLight);
    decoStyle::Add(*m, *small, {{-0.3f, 0.86f, -0.34f}, {}, {1, 0.8f, 1}}, c.leafDark, c.leaf);
    decoStyle::Add(*m, *small, {{-0.1f, 1.3f, 0.2f}, {}, {0.9f, 0.7f, 0.9f}}, c.leaf, c.leafLight);
    const auto fruit = Primitives::Sphere(0.07f, 8);
    for (int i = 0; i < 4; ++i) {
      // Four fruits at 30, 120, 210 and 300 degrees around the lower part of the crown.
      const eng::Quat q = eng::EulerToQuat({0, 90.0f * i + 30, 0});
      decoStyle::Add(*m, *fruit,
                     {eng::Vec3(0, 0.7f, 0) + q * eng::Vec3(0, 0, 0.55f), {}, {1, 1, 1}}, c.accent);
    }
    return m;
  });
}

std::shared_ptr<eng::Mesh> Foot(bool palm, const decoStyle::Palette& c) {
  return decoStyle::Cached(palm ? "chain/palmFoot" : "chain/jungleFoot", [palm, &c] {
    auto m = std::make_shared<eng::Mesh>();
    if (palm) {
      const auto mound = decoStyle::Lump(0.32f, 7, 7, 0.1f);
      // Flattened to 0.3 of its height, the lump becomes a low mound around the trunk.
      decoStyle::Add(*m, *mound, {{0, 0.5f, 0}, {}, {1, 0.3f, 1}}, c.rock, c.rockLight);
    } else {
      const auto root = Primitives::Cone(0.09f, 0.55f, 5);
      for (int i = 0; i < 4; ++i) {
        const float yaw = 90.0f * i + 20;
        const eng::Quat q = eng::EulerToQuat({70, yaw, 0});
        // The cone is 0.55 long and is pushed 0.15 along its axis, so it reaches from 0.125 behind
        // the centre to 0.425 in front. The thick ends overlap inside the trunk, and the points
        // spread outwards.
        decoStyle::Add(
            *m, *root,
            {eng::Vec3(0, 0.6f, 0) + q * eng::Vec3(0, 0.15f, 0), {70, yaw, 0}, {1, 1, 1}},
            c.trunkDark, c.trunk);
      }
    }
    return m;
  });
}

eng::Object* Build(eng::Object* parent, const Look& look) {
  const decoStyle::Palette& c = decoStyle::Of(look.world);
  const std::string path = look.path;
  eng::Object* o = eng::Object::Create(path.substr(path.rfind('/') + 1), parent);
  o->AddComponent<eng::BoxCollider>();
  auto* tree = o->AddComponent<block_chainTree>();
  tree->bottomObject = decoStyle::Part(o, "bottomObject", Foot(look.palm, c));
  // An empty node holds the segment's mesh as a child. Since the mesh starts at the node's origin,
  // stretching the node lengthens the trunk upwards and leaves its foot in place.
  tree->chainObject = decoStyle::Node(o, "chainObject");
  decoStyle::Part(tree->chainObject, "model", Segment(look.palm));
  tree->topObject = decoStyle::Part(o, "topObject", look.palm ? PalmCrown(c) : JungleCrown(c));
  tree->bottomColor = c.trunkDark;
  tree->centerColor = c.trunk;
  // The palm goes 60 percent of the way to the light rock colour; red, for world 5, goes from 0.76
  // to 0.904. The jungle trunk ends in the dark leaf colour, the one its crown starts from below.
  tree->topColor = look.palm ? decoStyle::Mix(c.trunk, c.rockLight, 0.6f) : c.leafDark;
  return o;
}

struct Registrar {
  Registrar() {
    // Static, since the registered builders keep references to these entries.
    static const Look kLooks[] = {
        {"block/object/w05_block_chainTree_cobaltYashi", 5, true},
        {"block/object/w04_block_chainTree_indigoTree", 4, false},
    };
    for (const Look& look : kLooks) {
      eng::Resources::Register(look.path,
                               [&look](eng::Object* parent) { return Build(parent, look); });
    }
  }
} reg;

}  // namespace
