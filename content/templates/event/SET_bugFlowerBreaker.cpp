// "event/SET_bugFlowerBreaker": the world-4 event object with its six insects
// (hidden until a swarm), and the eating effect "event/mushiAttackEffect".
// An insect is a round violet beetle with yellow spots, big eyes, orange jaws
// and beating see-through wings, its head along +Z (its heading); the eating
// effect a ring of torn petals and leaves.
#include "content/templates/block/gimmick/gimmickShapes.h"
#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/render/primitives.h"
#include "engine/resources/resources.h"
#include "eventClips.h"
#include "eventShapes.h"
#include "events/puzzleEvent_bugFlowerBreaker.h"
#include "events/puzzleEvent_bugFlowerBreakerMushi.h"

namespace {

const eng::Color kShell{0.52f, 0.3f, 0.72f}, kBelly{0.32f, 0.2f, 0.42f};
const eng::Color kSpot{1.0f, 0.86f, 0.3f}, kHead{0.25f, 0.18f, 0.3f};
const eng::Color kEye{1, 1, 1}, kPupil{0.1f, 0.08f, 0.12f}, kJaw{1.0f, 0.58f, 0.25f};
const eng::Color kWing{0.9f, 0.97f, 1.0f, 0.7f};
const eng::Color kPetal{1.0f, 0.6f, 0.75f, 0.95f}, kLeaf{0.45f, 0.78f, 0.35f, 0.95f};

std::shared_ptr<eng::Mesh> BodyMesh() {
  auto mesh = std::make_shared<eng::Mesh>();
  // Adds a ball by its full size along each axis; small pieces pass fewer segments to save
  // triangles.
  const auto ball = [&](eng::Vec3 at, eng::Vec3 scale, eng::Color c, int segments = 12) {
    gimmickShapes::AddSolid(*mesh, 0, *eng::Primitives::Sphere(0.5f, segments), at, {}, scale, c);
  };
  ball({0, 0, -0.04f}, {0.5f, 0.42f, 0.58f}, kShell);
  // The belly's underside, -0.06 - 0.15 = -0.21, is level with the shell's, while its top ends at
  // 0.09, hidden inside. The darker colour therefore shows only underneath.
  ball({0, -0.06f, -0.02f}, {0.44f, 0.3f, 0.5f}, kBelly);
  for (const eng::Vec3 at : {eng::Vec3{0.12f, 0.17f, 0.02f}, eng::Vec3{-0.12f, 0.17f, 0.02f},
                             eng::Vec3{0.14f, 0.12f, -0.18f}, eng::Vec3{-0.14f, 0.12f, -0.18f},
                             eng::Vec3{0, 0.2f, -0.1f}}) {
    // The spots are flattened and half sunk in the shell, so their centres must follow its curve
    // if the shell is resized.
    ball(at, eng::Vec3(0.09f, 0.05f, 0.09f), kSpot, 8);
  }
  ball({0, 0.02f, 0.27f}, eng::Vec3(0.3f), kHead);
  for (float s : {-1.0f, 1.0f}) {
    ball({0.08f * s, 0.08f, 0.37f}, eng::Vec3(0.13f), kEye, 8);
    // The pupil reaches z = 0.46 and the eye only 0.435, so it stands out in front and does not
    // disappear inside the white.
    ball({0.09f * s, 0.08f, 0.43f}, eng::Vec3(0.06f), kPupil, 6);
    // Turning the cone 90 degrees about X points its tip forward along +Z.
    gimmickShapes::AddSolid(*mesh, 0, *eng::Primitives::Cone(0.03f, 0.12f, 6),
                            {0.05f * s, -0.06f, 0.44f}, {90, 0, 0}, eng::Vec3(1), kJaw);
    // Feelers.
    gimmickShapes::AddSolid(*mesh, 0, *eng::Primitives::Cylinder(0.012f, 0.22f, 4),
                            {0.06f * s, 0.2f, 0.36f}, {30, 0, -20 * s}, eng::Vec3(1), kHead);
    // A knob on the feeler's upper end: half of its 0.22 length, tilted 30 degrees forward and 20
    // outward, leads from (0.06, 0.2, 0.36) to about (0.1, 0.29, 0.41). Move both together.
    ball({0.1f * s, 0.3f, 0.42f}, eng::Vec3(0.05f), kSpot, 6);
  }
  return eventShapes::Finish(mesh);
}

// A wing hinged at its inner edge, so turning it about Z beats it.
std::shared_ptr<eng::Mesh> WingMesh(float side) {
  auto mesh = std::make_shared<eng::Mesh>();
  // The centre is 0.26 out and the half width 0.25, which brings the inner edge close to the
  // origin, the hinge. The turn about Y takes the sign of `side`, so both tips sweep backward.
  gimmickShapes::AddSolid(*mesh, 0, *eng::Primitives::Sphere(0.5f, 10), {0.26f * side, 0, -0.08f},
                          {0, 25 * side, 0}, {0.5f, 0.04f, 0.3f}, kWing);
  return eventShapes::Finish(mesh);
}

eng::Object* Build(eng::Object* parent) {
  // The meshes are built once and shared by all insects and by later copies of the event. The left
  // wing is the one on +X.
  static const auto body = BodyMesh(), left = WingMesh(1), right = WingMesh(-1);
  eng::Object* root = eng::Object::Create("SET_bugFlowerBreaker", parent);
  auto* script = root->AddComponent<puzzleEvent_bugFlowerBreaker>();
  // The script's own array sets the number of insects, and each slot is filled here with its
  // insect's component.
  for (size_t i = 0; i < script->mushi.size(); ++i) {
    eng::Object* insect = eng::Object::Create("mushi_" + std::to_string(i), root);
    insect->SetLocalScale({0, 0, 0});
    script->mushi[i] = insect->AddComponent<puzzleEvent_bugFlowerBreakerMushi>();
    eng::Object* model = eventShapes::Part(insect, "model", body);
    // The figure's size is held on the model, apart from the insect's own scale, which starts at
    // zero.
    model->SetLocalScale(eng::Vec3(1.5f));
    eventShapes::Part(model, "wingL", left)->SetLocalPosition({0.06f, 0.18f, 0});
    eventShapes::Part(model, "wingR", right)->SetLocalPosition({-0.06f, 0.18f, 0});
    // Each insect beats its wings a little out of step with the others.
    insect->AddComponent<eng::Animator>(eventClips::Insect())->speed =
        1 + 0.07f * static_cast<float>(i);
    // Switched off last, once its component, parts and animator are in place.
    insect->SetActive(false);
  }
  return root;
}

eng::Object* BuildAttackEffect(eng::Object* parent) {
  static const auto ring = [] {
    auto mesh = std::make_shared<eng::Mesh>();
    eventShapes::AddPuffRing(*mesh, 12, 0.5f, 0.13f, kPetal, kLeaf);
    return eventShapes::Finish(mesh);
  }();
  eventShapes::Puff bits;
  bits.start = kPetal;
  // The leaf colour with zero alpha: the bits start petal pink and turn green as they fade. Keep
  // it in step with kLeaf.
  bits.end = {0.45f, 0.78f, 0.35f, 0};
  bits.count = 16;
  bits.speed = 1.6f;
  bits.lifetime = 0.8f;
  eng::Object* effect = eventShapes::Effect(parent, "mushiAttackEffect", bits);
  // Only the ring's model is lifted by 0.6; the effect object itself stays where it was placed.
  eventShapes::Burst(effect, ring)->FindChild("model")->SetLocalPosition({0, 0.6f, 0});
  return effect;
}

const eng::TemplateRegistrar kEvent("event/SET_bugFlowerBreaker", Build);
const eng::TemplateRegistrar kEffect("event/mushiAttackEffect", BuildAttackEffect);

}  // namespace
