// "block/goal/block_goal_piece": the goal piece. No collider, so characters
// enter its cell; "getObject" is the bobbing piece with its stage-0 label,
// "effect_get" the collection effect (hidden until collected).
#include "puzzle/block_goal_piece.h"

#include "engine/core/object.h"
#include "engine/resources/resources.h"

namespace {

eng::Object* Build(eng::Object* parent) {
  eng::Object* o = eng::Object::Create("block_goal_piece", parent);
  o->AddComponent<block_goal_piece>();
  eng::Object* piece = eng::Object::Create("getObject", o);
  eng::Object::Create("canvasPoint", piece)->SetActive(false);
  eng::Object::Create("effect_get", o)->SetActive(false);
  return o;
}

eng::TemplateRegistrar reg(block_goal_piece::kTemplatePath, Build);

}  // namespace
