/*
 * Builds the keyframed clips that gimmick blocks play and groups them into one controller per
 * gimmick. Each public method builds its controller on the first call, inside a function-local
 * static, and hands out that same shared const pointer from then on, so blocks of one kind share
 * one read-only set of clips. Clip makes an empty named clip, the method adds tracks addressed by
 * child path, and Make turns the finished clips into states.
 */
#include "gimmickClips.h"

namespace {

using eng::Ease;
using eng::Vec3;

std::shared_ptr<eng::AnimationClip> Clip(const char* name, float length, bool loop = false) {
  return std::make_shared<eng::AnimationClip>(name, length, loop);
}

// A played state stays current until the block plays another (the tests and
// the blocks read it); the one-shots end in their rest pose.
std::shared_ptr<eng::AnimatorController> Make(
    std::initializer_list<std::shared_ptr<eng::AnimationClip>> clips) {
  auto a = std::make_shared<eng::AnimatorController>();
  // The state takes the clip's own name, so the string given to Clip is the one a block must use
  // to play it.
  for (const auto& c : clips) a->AddState(c->name(), c);
  return a;
}

// Fold angle in degrees about Z. "close" ends on it and "open" starts from it, so playing one
// after the other shows no jump.
constexpr float kFolded = 84;

}  // namespace

std::shared_ptr<const eng::AnimatorController> gimmickClips::Bridge() {
  static const auto c = [] {
    auto close = Clip("close", 0.4f);
    close->Rotation("", {{0, Vec3(0)}, {0.4f, Vec3(0, 0, kFolded), Ease::out}});
    auto open = Clip("open", 0.45f);
    // outBack runs a little past the flat pose and comes back, so the deck seems to bounce as it
    // lands.
    open->Rotation("", {{0, Vec3(0, 0, kFolded)}, {0.45f, Vec3(0), Ease::outBack}});
    return Make({close, open});
  }();
  return c;
}

std::shared_ptr<const eng::AnimatorController> gimmickClips::Fence() {
  static const auto c = [] {
    auto close = Clip("close", 0.4f);
    // Zero is the raised pose and -0.82 the sunk one. "open" runs between the same two values the
    // other way round, so they must be changed together.
    close->Position("move", {{0, Vec3(0, -0.82f, 0)}, {0.4f, Vec3(0), Ease::outBack}});
    auto open = Clip("open", 0.35f);
    open->Position("move", {{0, Vec3(0)}, {0.35f, Vec3(0, -0.82f, 0), Ease::in}});
    return Make({close, open});
  }();
  return c;
}

std::shared_ptr<const eng::AnimatorController> gimmickClips::KeyHole() {
  static const auto c = [] {
    auto stay = Clip("stay", 2.0f, true);
    // "open" leaves the model turned and sunk. These single keys hold position and rotation at
    // rest while "stay" plays.
    stay->Position("", {{0, Vec3(0)}});
    stay->Rotation("", {{0, Vec3(0)}});
    // The first and last keys are equal, so the loop wraps without a jump.
    stay->Scale("", {{0, Vec3(1)},
                     {1.0f, Vec3(1.02f, 1.0f, 1.02f), Ease::smooth},
                     {2.0f, Vec3(1), Ease::smooth}});
    auto open = Clip("open", 0.9f);
    // The quarter turn is done at 0.3 s and is then held, while the scale and position tracks
    // flatten the model to a tenth of its height and sink it by 0.45 until 0.9 s.
    open->Rotation("",
                   {{0, Vec3(0)}, {0.3f, Vec3(0, 90, 0), Ease::outBack}, {0.9f, Vec3(0, 90, 0)}});
    open->Scale(
        "",
        {{0, Vec3(1)}, {0.3f, Vec3(1.1f), Ease::out}, {0.9f, Vec3(0.9f, 0.1f, 0.9f), Ease::in}});
    open->Position("", {{0, Vec3(0)}, {0.3f, Vec3(0)}, {0.9f, Vec3(0, -0.45f, 0), Ease::in}});
    return Make({stay, open});
  }();
  return c;
}

std::shared_ptr<const eng::AnimatorController> gimmickClips::Cannon() {
  static const auto c = [] {
    auto stay = Clip("stay", 1.6f, true);
    stay->Position("", {{0, Vec3(0)}});
    stay->Scale("", {{0, Vec3(1)},
                     {0.8f, Vec3(1.0f, 1.02f, 1.0f), Ease::smooth},
                     {1.6f, Vec3(1), Ease::smooth}});
    auto shot = Clip("shot", 0.5f);
    // The kick back along -Z takes 0.06 s and the return 0.44 s. The scale track has its keys at
    // the same times, so the squash peaks with the recoil.
    shot->Position(
        "", {{0, Vec3(0)}, {0.06f, Vec3(0, 0, -0.14f), Ease::out}, {0.5f, Vec3(0), Ease::outBack}});
    shot->Scale("", {{0, Vec3(1)},
                     {0.06f, Vec3(1.12f, 1.12f, 0.86f), Ease::out},
                     {0.5f, Vec3(1), Ease::outBack}});
    return Make({stay, shot});
  }();
  return c;
}

std::shared_ptr<const eng::AnimatorController> gimmickClips::Belt() {
  static const auto c = [] {
    auto stay = Clip("stay", 1);
    stay->Position("arrows", {{0, Vec3(0)}});
    auto rotate = Clip("rotate", 0.5f, true);
    // Each wrap jumps back by 0.4 units, so the glide looks endless only if the arrows repeat at
    // that spacing.
    rotate->Position("arrows", {{0, Vec3(0, 0, -0.2f)}, {0.5f, Vec3(0, 0, 0.2f)}});
    auto slow = Clip("speedDown", 0.6f);
    slow->Position("arrows", {{0, Vec3(0, 0, -0.2f)}, {0.6f, Vec3(0), Ease::out}});
    return Make({stay, rotate, slow});
  }();
  return c;
}

std::shared_ptr<const eng::AnimatorController> gimmickClips::Truck() {
  static const auto c = [] {
    auto stop = Clip("model_truck_stop", 0.4f);
    stop->Rotation("", {{0, Vec3(6, 0, 0)}, {0.4f, Vec3(0), Ease::outBack}});
    stop->Position("", {{0, Vec3(0)}});
    auto run = Clip("model_truck_run", 0.16f, true);
    run->Rotation("",
                  {{0, Vec3(0, 0, -1.5f)}, {0.08f, Vec3(0, 0, 1.5f)}, {0.16f, Vec3(0, 0, -1.5f)}});
    // Two hops fit into one side-to-side rock: the peaks at 0.04 s and 0.12 s fall midway between
    // the tilt extremes.
    run->Position("", {{0, Vec3(0)},
                       {0.04f, Vec3(0, 0.015f, 0)},
                       {0.08f, Vec3(0)},
                       {0.12f, Vec3(0, 0.015f, 0)},
                       {0.16f, Vec3(0)}});
    return Make({stop, run});
  }();
  return c;
}

std::shared_ptr<const eng::AnimatorController> gimmickClips::Splash() {
  static const auto c = [] {
    auto stay = Clip("stay", 1);
    stay->Scale("model", {{0, Vec3(1)}});
    auto splash = Clip("splash", 0.6f);
    splash->Scale("model", {{0, Vec3(1)},
                            {0.08f, Vec3(1.08f, 0.8f, 1.08f), Ease::out},
                            {0.6f, Vec3(1), Ease::outBack}});
    return Make({stay, splash});
  }();
  return c;
}
