// Templates of the two playable characters, "chara/puzzleChara_kolu" and
// "chara/puzzleChara_sefi": a one-cell collider tagged "Player", the model
// anchor "chara" with its animator, and the blob shadow "shadowPoint".
#include <cmath>
#include <memory>

#include "anim/stateAnimator.h"
#include "engine/core/object.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh.h"
#include "engine/resources/resources.h"
#include "puzzle/puzzleChara_kolu.h"
#include "puzzle/puzzleChara_sefi.h"

namespace {

using eng::Color;
using eng::Vec3;

// A low-poly capsule: a ring prism with pointed caps, standing on the cell floor.
std::shared_ptr<eng::Mesh> CapsuleMesh(Color body, Color cap) {
  constexpr int kSides = 8;
  constexpr float kRadius = 0.3f, kBottom = -0.3f, kTop = 0.2f, kCapHeight = 0.2f;
  auto mesh = std::make_shared<eng::Mesh>();
  mesh->submeshes.resize(1);
  auto& tris = mesh->submeshes[0];
  auto add = [&](Vec3 p, Color c) {
    mesh->positions.push_back(p);
    mesh->colors.push_back(c);
    return static_cast<uint32_t>(mesh->positions.size() - 1);
  };
  const uint32_t bottomTip = add({0, kBottom - kCapHeight, 0}, cap);
  const uint32_t topTip = add({0, kTop + kCapHeight, 0}, cap);
  for (int i = 0; i < kSides; ++i) {
    const float a0 = 2.0f * static_cast<float>(M_PI) * static_cast<float>(i) / kSides;
    const float a1 = 2.0f * static_cast<float>(M_PI) * static_cast<float>(i + 1) / kSides;
    const Vec3 d0{std::sin(a0) * kRadius, 0, std::cos(a0) * kRadius};
    const Vec3 d1{std::sin(a1) * kRadius, 0, std::cos(a1) * kRadius};
    const uint32_t b0 = add(d0 + Vec3(0, kBottom, 0), body),
                   b1 = add(d1 + Vec3(0, kBottom, 0), body);
    const uint32_t t0 = add(d0 + Vec3(0, kTop, 0), body), t1 = add(d1 + Vec3(0, kTop, 0), body);
    tris.insert(tris.end(), {b0, t1, t0, b0, b1, t1, t0, t1, topTip, b1, b0, bottomTip});
  }
  mesh->RecalculateNormals();
  mesh->RecalculateBounds();
  return mesh;
}

std::shared_ptr<eng::Mesh> ShadowMesh() {
  auto mesh = std::make_shared<eng::Mesh>();
  const Color shade{0, 0, 0, 0.35f};
  mesh->positions = {{-0.3f, 0, -0.3f}, {0.3f, 0, -0.3f}, {0.3f, 0, 0.3f}, {-0.3f, 0, 0.3f}};
  mesh->colors = {shade, shade, shade, shade};
  mesh->submeshes = {{0, 2, 1, 0, 3, 2}};
  mesh->RecalculateNormals();
  mesh->RecalculateBounds();
  return mesh;
}

// Animator states the character's animation table plays by name.
eng::Animator* AddAnimator(eng::Object* model) {
  return stateAnimator::Add(model,
                            std::vector<std::string>{"stay",
                                                     "run",
                                                     "catch",
                                                     "step",
                                                     "gimmickOperation_handleLeft",
                                                     "gimmickOperation_handleRight",
                                                     "press",
                                                     "jumpSplash",
                                                     "truckRun",
                                                     "truckEnd",
                                                     "gimmickOperation_switch",
                                                     "startPuzzle",
                                                     "deadAway",
                                                     "slip",
                                                     "overWindKeep",
                                                     "overWindMove",
                                                     "overWindStop",
                                                     "onChara",
                                                     "getGoalPiece",
                                                     "crime",
                                                     "cannonFly",
                                                     "cannonInTo",
                                                     "highFallPinch",
                                                     "fall"},
                            "stay");
}

template <class Chara>
eng::Object* BuildChara(eng::Object* parent, const char* name, Color body, Color cap) {
  eng::Object* root = eng::Object::Create(name, parent);
  root->SetTag("Player");
  root->AddComponent<eng::BoxCollider>(Vec3(0), Vec3(1));
  auto* chara = root->AddComponent<Chara>();
  eng::Object* model = eng::Object::Create("chara", root);
  model->AddComponent<eng::MeshFilter>(CapsuleMesh(body, cap));
  chara->aniCon = AddAnimator(model);
  eng::Object* shadow = eng::Object::Create("shadowPoint", root);
  shadow->SetLocalPosition({0, -0.49f, 0});
  shadow->AddComponent<eng::MeshFilter>(ShadowMesh());
  return root;
}

const eng::TemplateRegistrar kKolu("chara/puzzleChara_kolu", [](eng::Object* parent) {
  return BuildChara<puzzleChara_kolu>(parent, "kolu", {0.96f, 0.62f, 0.25f}, {0.98f, 0.9f, 0.75f});
});
const eng::TemplateRegistrar kSefi("chara/puzzleChara_sefi", [](eng::Object* parent) {
  return BuildChara<puzzleChara_sefi>(parent, "sefi", {0.35f, 0.62f, 0.95f}, {0.85f, 0.92f, 1.0f});
});

}  // namespace
