// "block/chara/block_charaStartPos": a character's start cell. No collider:
// it never blocks a move.
#include "puzzle/block_charaStartPos.h"

#include "engine/core/object.h"
#include "engine/resources/resources.h"

namespace {

eng::Object* Build(eng::Object* parent) {
  eng::Object* o = eng::Object::Create("block_charaStartPos", parent);
  o->AddComponent<block_charaStartPos>();
  return o;
}

eng::TemplateRegistrar reg(block_charaStartPos::kTemplatePath, Build);

}  // namespace
