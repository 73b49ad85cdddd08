// Cone trees of worlds 0-2: a short trunk and the tier "model/cone", copied
// up the tree by the block and painted bottom to top.
#include "blocks/terrain/block_coneTree.h"
#include "decoStyle.h"
#include "engine/core/object.h"
#include "engine/physics/physics.h"
#include "engine/render/primitives.h"
#include "engine/resources/resources.h"

namespace {

using eng::Primitives;

// The sides count shapes both the tier's cone and the skirt below it.
struct Look {
  const char* path;
  int world;
  float radius, height;  // of one tier
  int sides;
};

eng::Object* Build(eng::Object* parent, const Look& look) {
  const decoStyle::Palette& c = decoStyle::Of(look.world);
  const std::string path = look.path;
  // The object's name is also the prefix of both cache keys, so each look gets its own trunk and
  // tier meshes.
  const std::string name = path.substr(path.rfind('/') + 1);
  eng::Object* o = eng::Object::Create(name, parent);
  o->AddComponent<eng::BoxCollider>();
  auto* tree = o->AddComponent<block_coneTree>();
  tree->model = decoStyle::Node(o, "model");
  decoStyle::Part(tree->model, "trunk", decoStyle::Cached(name + "/trunk", [&c] {
                    auto m = std::make_shared<eng::Mesh>();
                    // Centred at -0.25 and 0.5 tall, the trunk stands on the cell's floor and ends
                    // at the cell's middle.
                    decoStyle::Add(*m, *Primitives::Cylinder(0.11f, 0.5f, 6), {{0, -0.25f, 0}},
                                   c.trunkDark, c.trunk);
                    return m;
                  }));
  // Starts 0.2 below the trunk's top, so the first tier hides the trunk's end.
  tree->asset_coneObject = decoStyle::Node(tree->model, "cone", {0, -0.2f, 0});
  decoStyle::Part(tree->asset_coneObject, "mesh", decoStyle::Cached(name + "/cone", [&look] {
                    auto m = std::make_shared<eng::Mesh>();
                    // Raised by half its height, the cone has its base at the node's origin, so a
                    // copied tier is placed by its base. White leaves the colour to the block's
                    // painting.
                    decoStyle::Add(*m, *Primitives::Cone(look.radius, look.height, look.sides),
                                   {{0, look.height * 0.5f, 0}}, {1, 1, 1});
                    // A rounded skirt under the tier, like a soft fir bough.
                    decoStyle::Add(*m, *Primitives::Sphere(look.radius * 0.9f, look.sides),
                                   {{0, 0.06f, 0}, {}, {1, 0.22f, 1}}, {1, 1, 1});
                    return m;
                  }));
  tree->coneColorGradation_bottom = c.leafDark;
  tree->coneColorGradation_center = c.leaf;
  tree->coneColorGradation_top = c.leafLight;
  return o;
}

struct Registrar {
  Registrar() {
    // Static, because the builders registered below refer to these entries later on.
    static const Look kLooks[] = {
        {"block/object/w00_block_coneTree_purpleBerry", 0, 0.46f, 0.95f, 7},
        {"block/object/w01_block_coneTree_popGreen", 1, 0.48f, 1.0f, 8},
        {"block/object/w02_block_coneTree_skyblue", 2, 0.44f, 0.7f, 9},
    };
    for (const Look& look : kLooks) {
      eng::Resources::Register(look.path,
                               [&look](eng::Object* parent) { return Build(parent, look); });
    }
  }
} reg;

}  // namespace
