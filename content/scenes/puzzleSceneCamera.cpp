/*
 * Builds the puzzle camera as a chain of pivots with the lens at the end, then hangs a backdrop in
 * front of that lens and sets up a second camera far below the field. BuildCamera comes first:
 * BuildBackGroundCamera searches below the returned camera for the lens and gives it, the second
 * camera's object and the backdrop's renderer to the follower component. The animation clips and
 * that search share one path string, so the pivot names have to agree with it.
 */
#include "puzzleSceneCamera.h"

#include <cmath>
#include <cstdint>
#include <memory>

#include "engine/anim/animationClip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animatorController.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/meshRenderer.h"
#include "engine/render/primitives.h"
#include "sceneBuild.h"
#include "ui/puzzle/backGroundCamera.h"
#include "ui/puzzle/puzzleCamera.h"

namespace puzzleSceneCamera {

namespace {

using eng::AnimationClip;
using eng::Color;
using eng::Ease;
using eng::Object;
using eng::Vec3;
using sceneBuild::Child;

constexpr float kPi = 3.14159265358979f;
// Path from the root to the lens, used both by the clips and by FindChild. Renaming a pivot in
// BuildCamera without changing this leaves both without their target.
const char* const kLens = "axieY/axieX/puzzleCameraObject/puzzleCamera";
// Distance of the backdrop in front of the lens, inside the far clip.
constexpr float kBackdropDistance = 600;

// Sky colours of the eight worlds, from purpleDream to blackGalaxy.
const Color kWorldColors[] = {
    {0.80f, 0.74f, 0.96f, 1}, {0.76f, 0.91f, 0.78f, 1}, {0.70f, 0.87f, 0.99f, 1},
    {1.00f, 0.86f, 0.70f, 1}, {0.45f, 0.47f, 0.74f, 1}, {0.60f, 0.88f, 0.93f, 1},
    {0.66f, 0.55f, 0.46f, 1}, {0.12f, 0.11f, 0.24f, 1},
};

// The lens normally rests at its pivot; the rig's moments move it a little.
std::shared_ptr<const eng::AnimatorController> LensMoves() {
  // Built on the first call and shared afterwards, so the controller holds no state of a single
  // rig.
  static const auto controller = [] {
    auto rest = std::make_shared<AnimationClip>("idle", 0.1f);
    rest->Position(kLens, {{0, Vec3(0)}}).Rotation(kLens, {{0, Vec3(0)}});
    auto reset = std::make_shared<AnimationClip>("puzzleCameraManager_reset", 0.7f);
    // The lens looks along +z, so z = -5 backs it away from the field for a moment while it rolls
    // by 6 degrees.
    reset
        ->Position(kLens,
                   {{0, Vec3(0)}, {0.2f, Vec3(0, 0, -5), Ease::out}, {0.7f, Vec3(0), Ease::smooth}})
        .Rotation(kLens,
                  {{0, Vec3(0)}, {0.2f, Vec3(0, 0, -6), Ease::out}, {0.7f, Vec3(0), Ease::smooth}});
    auto miss = std::make_shared<AnimationClip>("puzzleCameraManager_miss", 2.0f);
    miss->Rotation(kLens, {{0, Vec3(0)},
                           {0.25f, Vec3(0, 0, 7), Ease::out},
                           {0.8f, Vec3(0, 0, 4), Ease::smooth},
                           {2.0f, Vec3(0), Ease::smooth}});
    auto clear = std::make_shared<AnimationClip>("puzzleCameraManager_clear", 2.4f);
    clear->Rotation(kLens, {{0, Vec3(0)},
                            {0.8f, Vec3(-3, 0, 4), Ease::smooth},
                            {1.6f, Vec3(-2, 0, -3), Ease::smooth},
                            {2.4f, Vec3(0), Ease::smooth}});
    // Ends away from the pivot, 18 back and 4 up, with the lens tipped 8 degrees further down.
    auto close = std::make_shared<AnimationClip>("puzzleCameraManager_close", 1.0f);
    close->Position(kLens, {{0, Vec3(0)}, {1.0f, Vec3(0, 4, -18), Ease::in}})
        .Rotation(kLens, {{0, Vec3(0)}, {1.0f, Vec3(8, 0, 0), Ease::in}});
    auto c = std::make_shared<eng::AnimatorController>();
    c->AddState("idle", rest)
        .AddState("puzzleCameraManager_reset", reset)
        .AddState("puzzleCameraManager_miss", miss)
        .AddState("puzzleCameraManager_clear", clear)
        .AddState("puzzleCameraManager_close", close);
    // These three clips end with the lens at zero, which is the pose "idle" holds, so the handover
    // shows no jump. "puzzleCameraManager_close" gets no such link, because its last pose is not
    // the resting one.
    c->AtEnd("puzzleCameraManager_reset", "idle")
        .AtEnd("puzzleCameraManager_miss", "idle")
        .AtEnd("puzzleCameraManager_clear", "idle");
    return c;
  }();
  return controller;
}

// Soft specks of light all around the background camera, at fixed places (no
// draw from the game's random source, so headless runs stay the same).
void AddSpecks(Object* centre) {
  Object* specks = Child(centre, "specks");
  uint32_t h = 2166136261u;
  auto next = [&h] {
    // Unsigned arithmetic wraps at 32 bits, which the sequence relies on. The upper 24 bits fit a
    // float exactly, so the result is at least 0 and stays below 1.
    h = h * 1664525u + 1013904223u;
    return static_cast<float>(h >> 8) / static_cast<float>(1u << 24);
  };
  const auto quad = eng::Primitives::Quad(1, 1);
  for (int i = 0; i < 90; ++i) {
    // Evenly spread heights give an even spread over the sphere. They start at -0.6, where r =
    // sqrt(1 - 0.36) = 0.8, so the cap straight below the camera stays empty.
    const float yaw = next() * 2 * kPi, y = next() * 1.6f - 0.6f;
    const float r = std::sqrt(1 - y * y);
    const Vec3 dir(std::sin(yaw) * r, y, std::cos(yaw) * r);
    Object* speck = Child(specks, "speck");
    speck->SetLocalPosition(dir * 90.0f);
    // The direction is a unit vector, so the target lies one unit further out and the speck's
    // forward axis points away from the centre.
    speck->LookAt(speck->position() + dir);
    // The product of two draws favours small values: sizes run from 1.2 to just under 6.2, with
    // few large specks. Another draw added in this loop would shift all the later places.
    const float size = 1.2f + next() * next() * 5;
    speck->SetLocalScale({size, size, 1});
    speck->AddComponent<eng::MeshFilter>(quad);
    eng::Material m;
    m.shading = eng::Material::Shading::softDisc;
    m.blend = eng::Material::Blend::alpha;
    m.color = Color(1, 1, 1, 0.18f + next() * 0.35f);
    speck->AddComponent<eng::MeshRenderer>(std::vector<eng::Material>{m});
  }
}

}  // namespace

puzzleCamera* BuildCamera() {
  Object* root = Object::Create("puzzleCameraManager");
  root->AddComponent<eng::Animator>(LensMoves());
  auto* camera = root->AddComponent<puzzleCamera>();
  camera->backGroundColor.assign(std::begin(kWorldColors), std::end(kWorldColors));
  Object* axieX = Child(Child(root, "axieY"), "axieX");
  // The rig looks down on the field; the mode sets the distance.
  axieX->SetLocalEulerAngles({35, 0, 0});
  // The clips move only this innermost object, so they do not overwrite the turn and tilt held by
  // the pivots above it.
  Object* lens = Child(Child(axieX, "puzzleCameraObject"), "puzzleCamera");
  lens->SetTag("MainCamera");
  lens->AddComponent<eng::Camera>();
  return camera;
}

void BuildBackGroundCamera(puzzleCamera* camera, Object* backGround) {
  Object* lens = camera->object()->FindChild(kLens);
  // The backdrop's picture is fitted to the screen by the background camera.
  Object* backdrop = Child(lens, "backGround");
  // Being a child of the lens, the backdrop follows each turn and each animated move of it.
  backdrop->SetLocalPosition({0, 0, kBackdropDistance});
  backdrop->AddComponent<eng::MeshFilter>();
  eng::Material m;
  m.shading = eng::Material::Shading::unlit;
  auto* renderer = backdrop->AddComponent<eng::MeshRenderer>(std::vector<eng::Material>{m});

  Object* centre = Object::Create("backGroundStage");
  centre->SetPosition(kBackGroundCentre);
  AddSpecks(centre);
  // The per-world sets are optional; with null only the specks surround the background camera.
  if (backGround) backGround->SetPosition(kBackGroundCentre);
  Object* eye = Child(centre, "backGroundCamera");
  auto* view = eye->AddComponent<eng::Camera>();
  view->depth = -1;
  // Far enough for the specks, which lie 90 units out.
  view->farClip = 300;
  auto* follow = eye->AddComponent<backGroundCamera>();
  follow->_puzzleCamera = lens;
  follow->_backGroundCamera = eye;
  follow->_backGroundRen = renderer;
}

}  // namespace puzzleSceneCamera
