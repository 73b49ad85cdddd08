/*
 * Picks one of three block variants from the names of the points above and below, destroys the
 * other two, and then decorates the open faces at random. PartsSetActive records the choice in
 * cubeType and useBlock, which derived blocks can read afterwards. SubSetActive is static and
 * works on whatever block and point it is given.
 */
#include "blocks/terrain/block_stage_3cube.h"

#include "blocks/terrain/terrainAround.h"
#include "engine/core/object.h"
#include "engine/platform/random.h"
#include "stage/pointBase.h"

void block_stage_3cube::Start() {
  BaseStart();
  canPass = false;
  PartsSetActive();
  SubSetActive(object(), pointOwner);
}

block_stage_3cube::type block_stage_3cube::Variant(bool sameUp, bool sameDown) {
  // Nothing the same above always means top, so a block standing alone is a top too.
  return !sameUp ? top : (sameDown ? middle : bottom);
}

void block_stage_3cube::PartsSetActive() {
  // Without an owner both flags are false and the top variant is kept.
  const bool up = pointOwner && pointOwner->pointName_up == pointOwner->pointName;
  const bool down = pointOwner && pointOwner->pointName_down == pointOwner->pointName;
  cubeType = Variant(up, down);
  // The order must match the enum type, since the index is compared with cubeType.
  const char* const names[] = {"top", "middle", "bottom"};
  for (int i = 0; i < 3; ++i) {
    eng::Object* variant = object()->FindChild(names[i]);
    if (!variant) continue;
    if (i == cubeType) {
      variant->SetActive(true);
      useBlock = variant;
    } else {
      eng::Destroy(variant);
    }
  }
}

void block_stage_3cube::SubSetActive(eng::Object* block, const pointBase* owner) {
  struct Face {
    const char* child;
    terrainAround::dir d;
  };
  static const Face faces[] = {
      {"sub_up", terrainAround::up},       {"sub_forward", terrainAround::forward},
      {"sub_right", terrainAround::right}, {"sub_back", terrainAround::back},
      {"sub_left", terrainAround::left},   {"sub_down", terrainAround::down}};
  for (const Face& f : faces) {
    eng::Object* sub = block->FindChild(f.child);
    if (!sub) continue;
    // Hidden first, so a face that has a neighbour or loses the draw stays hidden.
    sub->SetActive(false);
    if (owner && terrainAround::Neighbour(*owner, f.d)) continue;
    if (eng::Random::value() >= 0.3f) continue;
    sub->SetActive(true);
    if (eng::Object* o = sub->FindChild("object"))
      o->Rotate({0, eng::Random::Range(0.0f, 360.0f), 0});
  }
}
