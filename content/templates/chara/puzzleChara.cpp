// Templates of the two playable characters, "chara/puzzleChara_kolu" and
// "chara/puzzleChara_sefi": a one-cell collider tagged "Player", the model
// anchor "chara" with the figure and its animator, and the blob shadow
// "shadowPoint".
#include "charaClips.h"
#include "charaModel.h"
#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/physics/physics.h"
#include "engine/render/blobShadow.h"
#include "engine/resources/resources.h"
#include "puzzle/puzzleChara_kolu.h"
#include "puzzle/puzzleChara_sefi.h"

namespace {

template <class Chara>
eng::Object* BuildChara(eng::Object* parent, const char* name, charaModel::Kind kind) {
  eng::Object* root = eng::Object::Create(name, parent);
  root->SetTag("Player");
  root->AddComponent<eng::BoxCollider>(eng::Vec3(0), eng::Vec3(1));
  auto* chara = root->AddComponent<Chara>();
  eng::Object* anchor = eng::Object::Create("chara", root);
  charaModel::Build(anchor, kind);
  chara->aniCon = anchor->AddComponent<eng::Animator>(charaClips::Controller());
  eng::Object* shadow = eng::Object::Create("shadowPoint", root);
  shadow->SetLocalPosition({0, -0.49f, 0});
  auto* blob = shadow->AddComponent<eng::BlobShadow>();
  blob->radius = 0.3f;
  blob->opacity = 0.45f;
  return root;
}

const eng::TemplateRegistrar kKolu("chara/puzzleChara_kolu", [](eng::Object* parent) {
  return BuildChara<puzzleChara_kolu>(parent, "kolu", charaModel::Kind::kolu);
});
const eng::TemplateRegistrar kSefi("chara/puzzleChara_sefi", [](eng::Object* parent) {
  return BuildChara<puzzleChara_sefi>(parent, "sefi", charaModel::Kind::sefi);
});

}  // namespace
