/*
 * Builds the keyframe clips for the puzzle controls and groups them into animator controllers.
 * Each public function builds its controller in a function-local static on the first call and then
 * hands out the same shared, const object, so an edit to a clip changes every control using it.
 * Clip paths are relative to the object holding the animator: "" is that object, and other paths
 * name a child that must exist in the template. The state added first is the one the header calls
 * the default.
 */
#include "puzzleControlAnimations.h"

#include "engine/anim/animationClip.h"
#include "engine/anim/animatorController.h"

namespace puzzleControlAnimations {

namespace {

using eng::AnimationClip;
using eng::AnimatorController;
using eng::Ease;
using eng::Vec3;
using Controller = std::shared_ptr<const AnimatorController>;

// A single key at scale 0 hides the object at once, with no visible shrinking.
std::shared_ptr<AnimationClip> Hidden() {
  auto c = std::make_shared<AnimationClip>("close", 0.01f);
  c->Scale("", {{0, Vec3(0)}});
  return c;
}

}  // namespace

Controller Counter() {
  static const Controller c = [] {
    auto open = std::make_shared<AnimationClip>("Open", 0.35f);
    // Grows past full size to 1.2 at 0.22 s, then settles at 1.
    open->Scale("",
                {{0, Vec3(0.3f)}, {0.22f, Vec3(1.2f), Ease::out}, {0.35f, Vec3(1), Ease::smooth}});
    auto a = std::make_shared<AnimatorController>();
    a->AddState("close", Hidden()).AddState("Open", open);
    return a;
  }();
  return c;
}

Controller Warning() {
  static const Controller c = [] {
    auto open = std::make_shared<AnimationClip>("Open", 1.2f);
    // Pops in by 0.3 s, holds until 1.0 s and shrinks to 0 at 1.2 s, so it ends invisible without
    // a return to "close". The shake runs from 0 to 0.65 s and is level again well before the
    // shrink.
    open->Scale("", {{0, Vec3(0.2f)},
                     {0.16f, Vec3(1.3f), Ease::out},
                     {0.3f, Vec3(1), Ease::smooth},
                     {1.0f, Vec3(1)},
                     {1.2f, Vec3(0), Ease::in}})
        .Rotation("", {{0, Vec3(0)},
                       {0.35f, Vec3(0, 0, 12)},
                       {0.45f, Vec3(0, 0, -12)},
                       {0.55f, Vec3(0, 0, 8)},
                       {0.65f, Vec3(0, 0, 0)}});
    auto a = std::make_shared<AnimatorController>();
    a->AddState("close", Hidden()).AddState("Open", open);
    return a;
  }();
  return c;
}

Controller Bob() {
  static const Controller c = [] {
    auto bob = std::make_shared<AnimationClip>("bob", 1.0f, true);
    // The first and last keys are equal, so the loop wraps without a jump.
    bob->Position("", {{0, Vec3(0, 46, 0)},
                       {0.5f, Vec3(0, 56, 0), Ease::smooth},
                       {1.0f, Vec3(0, 46, 0), Ease::smooth}});
    auto a = std::make_shared<AnimatorController>();
    a->AddState("bob", bob);
    return a;
  }();
  return c;
}

Controller ContextButton() {
  static const Controller c = [] {
    auto open = std::make_shared<AnimationClip>("open", 0.3f);
    // Alpha is full at 0.15 s, before the size peaks at 0.2 s. The alpha track goes with the
    // CanvasGroup that the button's root carries.
    open->Scale("",
                {{0, Vec3(0.2f)}, {0.2f, Vec3(1.12f), Ease::out}, {0.3f, Vec3(1), Ease::smooth}})
        .Alpha("", {{0, 0.0f}, {0.15f, 1.0f}});
    auto close = std::make_shared<AnimationClip>("close", 0.3f);
    // Already transparent at 0.25 s while still at scale 0.3; the last 0.05 s takes the size to 0.
    close->Scale("", {{0, Vec3(1)}, {0.25f, Vec3(0.3f), Ease::in}, {0.3f, Vec3(0)}})
        .Alpha("", {{0, 1.0f}, {0.25f, 0.0f}});
    auto a = std::make_shared<AnimatorController>();
    a->AddState("open", open).AddState("close", close);
    return a;
  }();
  return c;
}

Controller PadPress() {
  static const Controller c = [] {
    auto up = std::make_shared<AnimationClip>("pushUp", 0.15f);
    // Starts at 0.94, where "pushDown" ends, so a release continues from the pressed size.
    up->Scale("buttonSET", {{0, Vec3(0.94f)}, {0.15f, Vec3(1), Ease::outBack}});
    auto down = std::make_shared<AnimationClip>("pushDown", 0.06f);
    down->Scale("buttonSET", {{0, Vec3(1)}, {0.06f, Vec3(0.94f), Ease::out}});
    auto a = std::make_shared<AnimatorController>();
    a->AddState("pushUp", up).AddState("pushDown", down);
    return a;
  }();
  return c;
}

Controller Flourish() {
  static const Controller c = [] {
    auto play = std::make_shared<AnimationClip>("play", 0.6f);
    // The ring grows and fades for the whole 0.6 s, while "obj" has settled at scale 1 by 0.4 s.
    play->Scale("ring", {{0, Vec3(0.7f)}, {0.6f, Vec3(1.9f), Ease::out}})
        .Alpha("ring", {{0, 0.9f}, {0.6f, 0.0f, Ease::in}})
        .Scale("obj",
               {{0, Vec3(0.4f)}, {0.25f, Vec3(1.15f), Ease::out}, {0.4f, Vec3(1), Ease::smooth}});
    auto a = std::make_shared<AnimatorController>();
    a->AddState("play", play);
    return a;
  }();
  return c;
}

}  // namespace puzzleControlAnimations
