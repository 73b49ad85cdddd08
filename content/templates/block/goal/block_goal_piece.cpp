// "block/goal/block_goal_piece": the goal piece. No collider, so characters
// enter its cell; "getObject" is the piece the block bobs, with a spinning
// golden star ("model") and the stage-0 sign ("canvasPoint"), a glowing ring
// on the floor, and "effect_get", the sparkle burst shown once collected.
#include "puzzle/block_goal_piece.h"

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/anim/animatorController.h"
#include "engine/core/object.h"
#include "engine/render/meshBuilder.h"
#include "engine/render/meshRenderer.h"
#include "engine/render/particleSystem.h"
#include "engine/render/primitives.h"
#include "engine/resources/resources.h"
#include "goalLabel.h"

namespace {

using eng::Vec3;

constexpr float kPi = 3.14159265358979f;
const eng::Color kGold{1.0f, 0.78f, 0.22f}, kGoldLight{1.0f, 0.96f, 0.62f};

// A faceted five-point star facing +Z, pointed on both faces.
std::shared_ptr<eng::Mesh> StarMesh() {
  auto mesh = std::make_shared<eng::Mesh>();
  eng::MeshBuilder b(*mesh);
  constexpr float kOuter = 0.36f, kInner = 0.17f, kDepth = 0.15f;
  Vec3 rim[10];
  for (int i = 0; i < 10; ++i) {
    // Starts at 90 degrees, so the first tip points straight up, and goes on in steps of 36
    // degrees. Even steps are tips, odd ones the notches between them.
    const float a = kPi * 0.5f + kPi * static_cast<float>(i) / 5.0f;
    const float r = i % 2 == 0 ? kOuter : kInner;
    rim[i] = {std::cos(a) * r, std::sin(a) * r, 0};
  }
  // Both faces share the flat rim at z = 0 and rise to their own apex at z = 0.15 or -0.15, which
  // gives 20 triangles.
  for (float face : {1.0f, -1.0f}) {
    const Vec3 apex{0, 0, face * kDepth};
    for (int i = 0; i < 10; ++i) {
      const Vec3& p = rim[i];
      const Vec3& q = rim[(i + 1) % 10];
      const Vec3 n = glm::normalize(glm::cross(q - p, apex - p)) * (face > 0 ? -1.0f : 1.0f);
      // An even i runs from tip to notch and an odd one from notch to tip, so each arm gets one
      // dark and one light half and looks cut.
      b.SetColor(i % 2 == 0 ? kGold : kGoldLight);
      // The apex lies on the Z axis, so the sign of the dot product tells whether the normal
      // leaves through its own face; if not, it is turned round.
      b.Triangle(p, q, apex, glm::dot(n, apex) < 0 ? -n : n);
    }
  }
  b.Finish();
  mesh->RecalculateBounds();
  return mesh;
}

eng::Object* Draw(eng::Object* parent, const char* name, std::shared_ptr<eng::Mesh> mesh,
                  eng::Material material = {}) {
  eng::Object* o = eng::Object::Create(name, parent);
  o->AddComponent<eng::MeshFilter>(std::move(mesh));
  o->AddComponent<eng::MeshRenderer>(std::vector<eng::Material>{material});
  return o;
}

std::shared_ptr<const eng::AnimatorController> Spin() {
  static const auto c = [] {
    auto idle = std::make_shared<eng::AnimationClip>("idle", 4.0f, true);
    // 0 and 360 degrees are the same pose, so the loop wraps unseen after one turn in four
    // seconds.
    idle->Rotation("", {{0, Vec3(0, 0, 0)}, {4.0f, Vec3(0, 360, 0)}});
    auto a = std::make_shared<eng::AnimatorController>();
    a->AddState("idle", idle);
    return a;
  }();
  return c;
}

std::shared_ptr<const eng::AnimatorController> Pulse() {
  static const auto c = [] {
    auto idle = std::make_shared<eng::AnimationClip>("idle", 1.6f, true);
    // Scale and alpha share their key times, so the ring is faintest when it is widest. Equal
    // first and last keys keep the loop smooth.
    idle->Scale("", {{0, Vec3(0.85f)},
                     {0.8f, Vec3(1.05f), eng::Ease::smooth},
                     {1.6f, Vec3(0.85f), eng::Ease::smooth}});
    idle->Alpha("",
                {{0, 0.75f}, {0.8f, 0.35f, eng::Ease::smooth}, {1.6f, 0.75f, eng::Ease::smooth}});
    auto a = std::make_shared<eng::AnimatorController>();
    a->AddState("idle", idle);
    return a;
  }();
  return c;
}

eng::Object* Build(eng::Object* parent) {
  // The meshes and the sign texture are made on the first call and shared by every goal piece
  // built later.
  static const auto star = StarMesh();
  static const auto ring = eng::Primitives::Ring(0.2f, 0.42f, 40, {1, 1, 1});
  static const auto sign = goalLabel::Bake("GOAL", {0.96f, 0.42f, 0.32f, 0.95f}, {1, 1, 1});
  // The width follows the texture's proportions, so the letters aren't stretched: a texture 174 by
  // 58 pixels gives a quad 0.78 by 0.26. The float factor comes first, which keeps the division
  // from being done in integers.
  static const auto signQuad =
      eng::Primitives::Quad(0.26f * sign->width() / sign->height(), 0.26f, {1, 1, 1});

  eng::Object* o = eng::Object::Create("block_goal_piece", parent);
  o->AddComponent<block_goal_piece>();

  eng::Material light = eng::Material::Transparent({1.0f, 0.88f, 0.4f, 0.75f});
  light.shading = eng::Material::Shading::unlit;
  eng::Object* halo = Draw(o, "halo", ring, light);
  // Slightly above the floor of the cell at -0.5, so the ring doesn't flicker against the ground
  // it lies on.
  halo->SetLocalPosition({0, -0.47f, 0});
  halo->AddComponent<eng::Animator>(Pulse());

  eng::Object* piece = eng::Object::Create("getObject", o);
  // The spin sits on "model" and the bobbing on its parent, so the two motions add up without
  // overwriting each other. "canvasPoint" is a sibling of "model": it bobs along but doesn't spin.
  eng::Object* model = Draw(piece, "model", star);
  model->AddComponent<eng::Animator>(Spin());
  eng::Object* canvasPoint = eng::Object::Create("canvasPoint", piece);
  eng::Material signMaterial = eng::Material::Transparent({1, 1, 1, 1});
  signMaterial.shading = eng::Material::Shading::unlit;
  signMaterial.texture = sign;
  Draw(canvasPoint, "label", signQuad, signMaterial)->SetLocalPosition({0, 0.5f, 0});
  // Starts hidden; the sign appears only once something activates this object.
  canvasPoint->SetActive(false);

  eng::Object* effect = eng::Object::Create("effect_get", o);
  auto* sparkle = effect->AddComponent<eng::ParticleSystem>();
  sparkle->loop = false;
  sparkle->playOnAwake = true;
  sparkle->duration = 0.4f;
  // 90 per second over 0.4 s is about 36 particles, and the last of them fade about 1.3 s after
  // the start.
  sparkle->emissionRate = 90;
  sparkle->lifetime = 0.9f;
  sparkle->speed = 2.2f;
  sparkle->size = 0.16f;
  sparkle->shapeRadius = 0.2f;
  sparkle->gravity = {0, -2.5f, 0};
  sparkle->startColor = kGoldLight;
  // Alpha 0 lets the particles fade out instead of vanishing at the end of their life.
  sparkle->endColor = {1.0f, 0.6f, 0.3f, 0};
  // Kept inactive so that the burst waits for the pickup instead of going off when the piece is
  // created.
  effect->SetActive(false);
  return o;
}

// Runs during static initialisation and only registers Build; nothing is created until the
// template is asked for.
eng::TemplateRegistrar reg(block_goal_piece::kTemplatePath, Build);

}  // namespace
