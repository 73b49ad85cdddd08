// "block/sub/block_lineGrass_purple": a row of low lilac tufts across the top
// face of a ground cell; each ripples ("onChara") as a character arrives.
#include "blocks/terrain/block_lineGrass.h"
#include "decoStyle.h"
#include "engine/core/object.h"
#include "engine/resources/resources.h"

namespace {

eng::Object* Build(eng::Object* parent) {
  const decoStyle::Palette& c = decoStyle::Of(0);
  eng::Object* o = eng::Object::Create("block_lineGrass_purple", parent);
  o->AddComponent<block_lineGrass>();
  eng::Object* area = decoStyle::Node(o, "modelArea", {0, 0.5f, 0});
  for (int i = 0; i < 4; ++i) {
    eng::Object* tuft =
        decoStyle::Node(area, "tuft" + std::to_string(i), {-0.36f + 0.24f * i, 0, 0.04f * (i % 2)});
    decoStyle::Part(
        decoStyle::Node(tuft, "sway"), "shape",
        decoStyle::Cached("lineGrass/" + std::to_string(i % 2), [&c, i] {
          auto m = std::make_shared<eng::Mesh>();
          decoStyle::Tuft(*m, {0, 0, 0}, 4, 0.26f, c.leafDark, c.leafLight, 1200 + i % 2, 24);
          return m;
        }));
    decoStyle::PlantAnimator(tuft, 5, 1.8f, "onChara");
  }
  return o;
}

eng::TemplateRegistrar reg("block/sub/block_lineGrass_purple", Build);

}  // namespace
