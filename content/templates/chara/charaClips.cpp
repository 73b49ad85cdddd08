/*
 * Builds the character's animation clips in code, key by key, and wires them into one animator
 * controller. Small functions each return a finished clip, some with parameters so that several
 * states can share a motion. Build registers the clips as states, with whole-body actions on the
 * base layer, idle gestures on layer 1 and breathing on layer 2, then adds the transitions driven
 * by isRun, stay, freedom and freedomID. Controller runs Build on the first call and shares the
 * result. Turns are in degrees from the rest pose, so a zero turn and a size of one mean the joint
 * at rest.
 */
#include "charaClips.h"

#include "charaModel.h"
#include "charaRig.h"

namespace {

using eng::Ease;
using eng::Vec3;
using Clip = charaRig::Clip;
using M = charaModel;

constexpr Ease kS = Ease::smooth;

// Arms raised high, both sides (offsets from the resting arm).
Clip& ArmsUp(Clip& c, float t0, float t1, float deg) {
  // The arms mirror each other about Z: a negative angle lifts the left one, a positive angle the
  // right one. The clips below keep the same signs, so copying a left-arm line to the right arm
  // means negating Z.
  c.Turn(M::kArmL, {{t0, Vec3(0)}, {t1, Vec3(0, 0, -deg), Ease::outBack}});
  return c.Turn(M::kArmR, {{t0, Vec3(0)}, {t1, Vec3(0, 0, deg), Ease::outBack}});
}

// Standing: the rest pose (the breath layer keeps it alive).
std::shared_ptr<const eng::AnimationClip> Stay() {
  // No keys at all: with nothing offset, the joints stay where the rig puts them.
  return Clip("stay", 1, true).Make();
}

// Breathing, on its own layer over the joints no state moves: the body
// swells a little and the head bobs, in every state.
std::shared_ptr<const eng::AnimationClip> Breath() {
  Clip c("breath", 2.4f, true, true);
  // Breathing scales the body and moves the head, two channels that no other clip here keys; the
  // others turn those joints or scale the head. Keying either channel in a state would make it
  // compete with the breath.
  c.Size(M::kBody, {{0, Vec3(1)}, {1.2f, Vec3(1.02f, 1.04f, 1.02f), kS}, {2.4f, Vec3(1), kS}});
  c.Move(M::kHead, {{0, Vec3(0)}, {1.2f, Vec3(0, 0.012f, 0), kS}, {2.4f, Vec3(0), kS}});
  return c.Make();
}

std::shared_ptr<const eng::AnimationClip> Run() {
  // One cycle holds two steps: T = 0.32 gives a half of 0.16 and a quarter of 0.08 seconds. The
  // keys below are placed by these fractions, so changing T alters the pace without breaking the
  // rhythm.
  const float T = 0.32f, h = T * 0.5f, q = T * 0.25f;
  Clip c("run", T, true);
  // Each limb ends the cycle on its starting angle, so the loop has no jump. The legs swing
  // against each other, and each arm swings against the leg on its own side: at time 0 the left
  // leg is at -38 and the left arm at 45.
  c.Turn(M::kLegL, {{0, Vec3(-38, 0, 0)}, {h, Vec3(38, 0, 0), kS}, {T, Vec3(-38, 0, 0), kS}});
  c.Turn(M::kLegR, {{0, Vec3(38, 0, 0)}, {h, Vec3(-38, 0, 0), kS}, {T, Vec3(38, 0, 0), kS}});
  c.Turn(M::kArmL, {{0, Vec3(45, 0, 0)}, {h, Vec3(-45, 0, 0), kS}, {T, Vec3(45, 0, 0), kS}});
  c.Turn(M::kArmR, {{0, Vec3(-45, 0, 0)}, {h, Vec3(45, 0, 0), kS}, {T, Vec3(-45, 0, 0), kS}});
  // The body rises once per step, peaking at 0.08 and 0.24 seconds, and is down at 0, 0.16 and
  // 0.32, when the legs are spread widest. Easing out on the way up and in on the way down makes
  // it hang at the top like a real hop.
  c.Move(M::kModel, {{0, Vec3(0)},
                     {q, Vec3(0, 0.05f, 0), Ease::out},
                     {h, Vec3(0), Ease::in},
                     {h + q, Vec3(0, 0.05f, 0), Ease::out},
                     {T, Vec3(0), Ease::in}});
  c.Turn(M::kBody, {{0, Vec3(10, 6, 0)}, {h, Vec3(10, -6, 0), kS}, {T, Vec3(10, 6, 0), kS}});
  return c.Make();
}

// Landing: a squash that springs back.
std::shared_ptr<const eng::AnimationClip> Squash(const char* name, float amount) {
  // The first key is already squashed, so the impact shows on the first frame. Height loses 1.6
  // times what the width gains: an amount of 0.14 gives 1.14 wide and 0.776 high, an amount of
  // 0.08 gives 1.08 and 0.872.
  Clip c(name, 0.32f, false);
  c.Size(M::kModel,
         {{0, Vec3(1 + amount, 1 - amount * 1.6f, 1 + amount)}, {0.32f, Vec3(1), Ease::outBack}});
  ArmsUp(c, 0, 0.12f, 40).Turn(M::kArmL, {{0, Vec3(0, 0, -40)}, {0.32f, Vec3(0), kS}});
  c.Turn(M::kArmR, {{0, Vec3(0, 0, 40)}, {0.32f, Vec3(0), kS}});
  return c.Make();
}

// Falling loops for as long as the state lasts, so the pose never reaches rest: the arms flap
// between 105 and 140 degrees while the legs kick in opposite phase.
std::shared_ptr<const eng::AnimationClip> Fall() {
  Clip c("fall", 0.4f, true);
  c.Turn(M::kArmL,
         {{0, Vec3(-15, 0, -105)}, {0.2f, Vec3(-15, 0, -140), kS}, {0.4f, Vec3(-15, 0, -105), kS}});
  c.Turn(M::kArmR,
         {{0, Vec3(-15, 0, 105)}, {0.2f, Vec3(-15, 0, 140), kS}, {0.4f, Vec3(-15, 0, 105), kS}});
  c.Turn(M::kLegL, {{0, Vec3(-20, 0, 0)}, {0.2f, Vec3(10, 0, 0), kS}, {0.4f, Vec3(-20, 0, 0), kS}});
  c.Turn(M::kLegR, {{0, Vec3(10, 0, 0)}, {0.2f, Vec3(-20, 0, 0), kS}, {0.4f, Vec3(10, 0, 0), kS}});
  // A single key holds its value for the whole clip, here a slight stretch along the fall. Other
  // clips use the same form for joints that stay still.
  c.Size(M::kModel, {{0, Vec3(0.94f, 1.08f, 0.94f)}});
  return c.Make();
}

// Holding the character standing on the head: arms up and braced.
std::shared_ptr<const eng::AnimationClip> Catch() {
  Clip c("catch", 0.8f, true);
  c.Turn(M::kArmL, {{0, Vec3(0, 0, -125)}});
  c.Turn(M::kArmR, {{0, Vec3(0, 0, 125)}});
  // The weight shows as a slow give in the body, between 0.92 and 0.96 of its height, while the
  // arms stay locked. The width shrinks as the height grows.
  c.Size(M::kModel, {{0, Vec3(1.06f, 0.92f, 1.06f)},
                     {0.4f, Vec3(1.03f, 0.96f, 1.03f), kS},
                     {0.8f, Vec3(1.06f, 0.92f, 1.06f), kS}});
  return c.Make();
}

std::shared_ptr<const eng::AnimationClip> Press() {
  Clip c("press", 0.5f, false);
  c.Turn(M::kBody, {{0, Vec3(0)}, {0.15f, Vec3(18, 0, 0), Ease::out}, {0.5f, Vec3(0), kS}});
  c.Turn(M::kArmL, {{0, Vec3(0)}, {0.15f, Vec3(-85, 0, 18), Ease::out}, {0.5f, Vec3(0), kS}});
  c.Turn(M::kArmR, {{0, Vec3(0)}, {0.15f, Vec3(-85, 0, -18), Ease::out}, {0.5f, Vec3(0), kS}});
  c.Move(M::kModel, {{0, Vec3(0)}, {0.15f, Vec3(0, 0, 0.06f), Ease::out}, {0.5f, Vec3(0), kS}});
  return c.Make();
}

// Pulling a lever down with one hand.
std::shared_ptr<const eng::AnimationClip> Lever() {
  Clip c("gimmickOperation_switch", 0.6f, false);
  // The hand first reaches up to -150, then pulls through 110 degrees to -40 between 0.15 and 0.35
  // seconds. The body leans back by 6 and then forward by 14 at the same times, so the weight
  // seems to go into the pull.
  c.Turn(M::kArmR, {{0, Vec3(0)},
                    {0.15f, Vec3(-150, 0, -10), Ease::out},
                    {0.35f, Vec3(-40, 0, -10), Ease::in},
                    {0.6f, Vec3(0), kS}});
  c.Turn(M::kBody, {{0, Vec3(0)},
                    {0.15f, Vec3(-6, 0, 0)},
                    {0.35f, Vec3(14, 0, 0), Ease::in},
                    {0.6f, Vec3(0), kS}});
  return c.Make();
}

// Turning a handle: both hands forward, the body twists toward the turn.
std::shared_ptr<const eng::AnimationClip> Handle(const char* name, float side) {
  Clip c(name, 0.7f, false);
  // Two equal keys at 0.12 and 0.55 keep the hands on the handle while the body turns underneath.
  c.Turn(M::kArmL, {{0, Vec3(0)},
                    {0.12f, Vec3(-80, 0, 15), Ease::out},
                    {0.55f, Vec3(-80, 0, 15)},
                    {0.7f, Vec3(0), kS}});
  c.Turn(M::kArmR, {{0, Vec3(0)},
                    {0.12f, Vec3(-80, 0, -15), Ease::out},
                    {0.55f, Vec3(-80, 0, -15)},
                    {0.7f, Vec3(0), kS}});
  // The side is -1 or 1 and flips the twist. With 1 the body winds up to -15 and then turns to 25,
  // a sweep of 40 degrees; with -1 the same sweep runs the other way.
  c.Turn(M::kBody, {{0, Vec3(0)},
                    {0.12f, Vec3(8, side * -15, 0)},
                    {0.55f, Vec3(8, side * 25, 0), kS},
                    {0.7f, Vec3(0), kS}});
  return c.Make();
}

// A jump in four phases: crouch, rise, fall and settle. Length scales the timing and height sets
// the peak, so the short splash jump and the longer puzzle start share the code.
std::shared_ptr<const eng::AnimationClip> Hop(const char* name, float length, float height,
                                              bool spin) {
  Clip c(name, length, false);
  // The phase marks are fractions of the length. For 0.8 seconds the crouch ends at 0.16, the peak
  // comes at 0.44 and the landing at 0.68, which leaves 0.12 to settle.
  const float a = length * 0.2f, top = length * 0.55f, land = length * 0.85f;
  c.Move(M::kModel, {{0, Vec3(0)},
                     {a, Vec3(0)},
                     {top, Vec3(0, height, 0), Ease::out},
                     {land, Vec3(0), Ease::in},
                     {length, Vec3(0)}});
  c.Size(M::kModel, {{0, Vec3(1)},
                     {a, Vec3(1.15f, 0.8f, 1.15f), kS},
                     {top, Vec3(0.92f, 1.1f, 0.92f), Ease::out},
                     {land, Vec3(1.12f, 0.85f, 1.12f)},
                     {length, Vec3(1), Ease::outBack}});
  // The turn starts at take-off and completes at landing, so the feet do not twist on the ground.
  // Ending on 360 rather than another angle leaves the character facing the way it started.
  if (spin) c.Turn(M::kModel, {{0, Vec3(0)}, {a, Vec3(0)}, {land, Vec3(0, 360, 0), kS}});
  ArmsUp(c, a, top, 150);
  c.Turn(M::kArmL, {{0, Vec3(0)},
                    {a, Vec3(0, 0, 20)},
                    {top, Vec3(-15, 0, -120), Ease::outBack},
                    {land, Vec3(0, 0, -120)},
                    {length, Vec3(0), kS}});
  c.Turn(M::kArmR, {{0, Vec3(0)},
                    {a, Vec3(0, 0, -20)},
                    {top, Vec3(-15, 0, 120), Ease::outBack},
                    {land, Vec3(0, 0, 120)},
                    {length, Vec3(0), kS}});
  // The legs part in the air and are straight again by the landing key, ready to take the squash.
  c.Turn(M::kLegL, {{0, Vec3(0)}, {top, Vec3(-30, 0, 0)}, {land, Vec3(0)}});
  c.Turn(M::kLegR, {{0, Vec3(0)}, {top, Vec3(20, 0, 0)}, {land, Vec3(0)}});
  return c.Make();
}

// Climbing one cell: crouch, reach up, pull the legs after.
std::shared_ptr<const eng::AnimationClip> Climb() {
  // The clip carries the same name as the state Build registers for it, so keep the two spellings
  // together if one is renamed.
  Clip c("crime", 0.4f, false);
  c.Turn(M::kArmL, {{0, Vec3(0)}, {0.12f, Vec3(-160, 0, 0), Ease::out}, {0.4f, Vec3(0), kS}});
  c.Turn(M::kArmR, {{0, Vec3(0)}, {0.12f, Vec3(-160, 0, 0), Ease::out}, {0.4f, Vec3(0), kS}});
  // The left leg peaks at 0.2 seconds and the right at 0.26, after the arms at 0.12. This stagger
  // makes the climb look like a pull instead of a jump.
  c.Turn(M::kLegL, {{0, Vec3(0)}, {0.2f, Vec3(-60, 0, 0)}, {0.4f, Vec3(0), kS}});
  c.Turn(M::kLegR, {{0, Vec3(0)}, {0.26f, Vec3(-50, 0, 0)}, {0.4f, Vec3(0), kS}});
  c.Size(M::kModel, {{0, Vec3(1.1f, 0.85f, 1.1f)},
                     {0.15f, Vec3(0.92f, 1.12f, 0.92f), Ease::out},
                     {0.4f, Vec3(1), Ease::outBack}});
  return c.Make();
}

// Losing balance without falling: the body is thrown back to -22 within 0.12 seconds, hangs near
// there until 0.5, then recovers to rest.
std::shared_ptr<const eng::AnimationClip> Slip() {
  Clip c("slip", 0.7f, false);
  c.Turn(M::kBody, {{0, Vec3(0)},
                    {0.12f, Vec3(-22, 0, 0), Ease::out},
                    {0.5f, Vec3(-16, 0, 0)},
                    {0.7f, Vec3(0), kS}});
  // The arms paddle in opposite directions, one at -30 about X while the other is at 30, and swap
  // twice before coming down.
  c.Turn(M::kArmL, {{0, Vec3(0)},
                    {0.1f, Vec3(-30, 0, -80)},
                    {0.25f, Vec3(30, 0, -110), kS},
                    {0.4f, Vec3(-30, 0, -80), kS},
                    {0.7f, Vec3(0), kS}});
  c.Turn(M::kArmR, {{0, Vec3(0)},
                    {0.1f, Vec3(30, 0, 80)},
                    {0.25f, Vec3(-30, 0, 110), kS},
                    {0.4f, Vec3(30, 0, 80), kS},
                    {0.7f, Vec3(0), kS}});
  c.Turn(M::kLegL, {{0, Vec3(0)}, {0.12f, Vec3(-25, 0, 0)}, {0.7f, Vec3(0), kS}});
  c.Turn(M::kLegR, {{0, Vec3(0)}, {0.12f, Vec3(15, 0, 0)}, {0.7f, Vec3(0), kS}});
  return c.Make();
}

// Riding the truck: crouched, hands on the rim, rattling.
std::shared_ptr<const eng::AnimationClip> TruckRun() {
  Clip c("truckRun", 0.2f, true);
  // The keys are only 0.1 seconds apart, so the loop shakes five times a second. The first and
  // last keys match in every channel; a difference would show as a jerk on each round.
  c.Size(M::kModel, {{0, Vec3(1.04f, 0.9f, 1.04f)},
                     {0.1f, Vec3(1.02f, 0.94f, 1.02f)},
                     {0.2f, Vec3(1.04f, 0.9f, 1.04f)}});
  // The arms shift by 5 degrees in opposite senses, -75 against -65, so the rattle rocks from side
  // to side with the body's roll of 3 degrees.
  c.Turn(M::kArmL, {{0, Vec3(-70, 0, 10)}, {0.1f, Vec3(-75, 0, 10)}, {0.2f, Vec3(-70, 0, 10)}});
  c.Turn(M::kArmR, {{0, Vec3(-70, 0, -10)}, {0.1f, Vec3(-65, 0, -10)}, {0.2f, Vec3(-70, 0, -10)}});
  c.Turn(M::kBody, {{0, Vec3(12, 0, -3)}, {0.1f, Vec3(12, 0, 3)}, {0.2f, Vec3(12, 0, -3)}});
  return c.Make();
}

// Straightening up after a ride or after the wind. The clip opens leaning forward by 14 degrees at
// 0.9 height, close to the truck pose of 12 degrees and 0.9, so the change from that loop is
// small.
std::shared_ptr<const eng::AnimationClip> Settle(const char* name) {
  Clip c(name, 0.45f, false);
  c.Turn(M::kBody, {{0, Vec3(14, 0, 0)}, {0.45f, Vec3(0), Ease::outBack}});
  c.Size(M::kModel, {{0, Vec3(1.05f, 0.9f, 1.05f)}, {0.45f, Vec3(1), Ease::outBack}});
  return c.Make();
}

// Braced against the wind.
std::shared_ptr<const eng::AnimationClip> WindKeep() {
  Clip c("overWindKeep", 0.24f, true);
  // The lean wavers between 24 and 26 degrees with a small roll, while the head and the legs hold
  // one pose. The trembling therefore stays in the upper body and the stance looks planted.
  c.Turn(M::kBody, {{0, Vec3(24, 0, -3)}, {0.12f, Vec3(26, 0, 3)}, {0.24f, Vec3(24, 0, -3)}});
  c.Turn(M::kHead, {{0, Vec3(15, 0, 0)}});
  c.Turn(M::kArmL,
         {{0, Vec3(-120, 0, 20)}, {0.12f, Vec3(-115, 0, 20)}, {0.24f, Vec3(-120, 0, 20)}});
  c.Turn(M::kArmR,
         {{0, Vec3(-120, 0, -20)}, {0.12f, Vec3(-125, 0, -20)}, {0.24f, Vec3(-120, 0, -20)}});
  c.Turn(M::kLegL, {{0, Vec3(-20, 0, 0)}});
  c.Turn(M::kLegR, {{0, Vec3(25, 0, 0)}});
  return c.Make();
}

// Blown along: flailing and tumbling on the spot.
std::shared_ptr<const eng::AnimationClip> WindMove() {
  Clip c("overWindMove", 0.5f, true);
  // The whole model rocks from -15 to 15 about Z and stays tipped back by 10 to 20 degrees. The
  // limbs use different angles on each side, which keeps the flailing from looking symmetrical.
  c.Turn(M::kModel,
         {{0, Vec3(-20, 0, -15)}, {0.25f, Vec3(-10, 0, 15), kS}, {0.5f, Vec3(-20, 0, -15), kS}});
  c.Turn(M::kArmL,
         {{0, Vec3(0, 0, -120)}, {0.25f, Vec3(40, 0, -160), kS}, {0.5f, Vec3(0, 0, -120), kS}});
  c.Turn(M::kArmR,
         {{0, Vec3(-15, 0, 120)}, {0.25f, Vec3(-40, 0, 120), kS}, {0.5f, Vec3(-15, 0, 120), kS}});
  c.Turn(M::kLegL,
         {{0, Vec3(30, 0, -20)}, {0.25f, Vec3(-30, 0, -10), kS}, {0.5f, Vec3(30, 0, -20), kS}});
  c.Turn(M::kLegR,
         {{0, Vec3(-30, 0, 20)}, {0.25f, Vec3(30, 0, 10), kS}, {0.5f, Vec3(-30, 0, 20), kS}});
  return c.Make();
}

// Knocked out: spread like a star (the character itself spins and flies).
std::shared_ptr<const eng::AnimationClip> DeadAway() {
  Clip c("deadAway", 0.3f, true);
  // Arms and legs are spread sideways about Z, and the arms alone flap, by 20 degrees. The
  // character's own spin and flight come on top, so this clip leaves the model joint alone.
  c.Turn(M::kArmL, {{0, Vec3(0, 0, -100)}, {0.15f, Vec3(0, 0, -120)}, {0.3f, Vec3(0, 0, -100)}});
  c.Turn(M::kArmR, {{0, Vec3(0, 0, 100)}, {0.15f, Vec3(0, 0, 120)}, {0.3f, Vec3(0, 0, 100)}});
  c.Turn(M::kLegL, {{0, Vec3(0, 0, -35)}});
  c.Turn(M::kLegR, {{0, Vec3(0, 0, 35)}});
  c.Size(M::kHead, {{0, Vec3(1.08f, 0.92f, 1.08f)}});
  return c.Make();
}

// Curled into a ball and spinning through the air.
std::shared_ptr<const eng::AnimationClip> CannonFly() {
  Clip c("cannonFly", 0.35f, true);
  // A full turn every 0.35 seconds. 360 looks the same as 0, so the loop restarts unseen, and no
  // easing is set because a change of speed would show as a hitch on each round.
  c.Turn(M::kModel, {{0, Vec3(0)}, {0.35f, Vec3(360, 0, 0)}});
  c.Move(M::kModel, {{0, Vec3(0, 0.3f, 0)}});
  c.Size(M::kModel, {{0, Vec3(0.85f)}});
  // The curl is made of single keys, so the ball keeps its shape while the model joint does the
  // spinning.
  c.Turn(M::kArmL, {{0, Vec3(-120, 0, 40)}});
  c.Turn(M::kArmR, {{0, Vec3(-120, 0, -40)}});
  c.Turn(M::kLegL, {{0, Vec3(-80, 0, 0)}});
  c.Turn(M::kLegR, {{0, Vec3(-80, 0, 0)}});
  c.Turn(M::kHead, {{0, Vec3(30, 0, 0)}});
  return c.Make();
}

// Hopping into the barrel and ducking down.
std::shared_ptr<const eng::AnimationClip> CannonIn() {
  Clip c("cannonInTo", 0.5f, false);
  // Unlike most one-shots here, this one does not return to rest: it ends 0.1 below the start at
  // 0.8 size. Build gives it no transition into running.
  c.Move(
      M::kModel,
      {{0, Vec3(0)}, {0.25f, Vec3(0, 0.35f, 0), Ease::out}, {0.5f, Vec3(0, -0.1f, 0), Ease::in}});
  c.Size(M::kModel, {{0, Vec3(1)}, {0.25f, Vec3(0.9f, 1.1f, 0.9f)}, {0.5f, Vec3(0.8f), kS}});
  ArmsUp(c, 0, 0.25f, 160);
  return c.Make();
}

// Teetering at a high edge.
std::shared_ptr<const eng::AnimationClip> Pinch() {
  Clip c("highFallPinch", 0.5f, true);
  c.Turn(M::kBody, {{0, Vec3(14, 0, 0)}, {0.25f, Vec3(-6, 0, 0), kS}, {0.5f, Vec3(14, 0, 0), kS}});
  // The arms windmill in opposite directions. The left goes from -90 to 270, a full 360 degrees,
  // so the last key looks the same as the first and the circle carries on across the loop.
  c.Turn(M::kArmL, {{0, Vec3(-90, 0, -60)}, {0.25f, Vec3(90, 0, -60)}, {0.5f, Vec3(270, 0, -60)}});
  c.Turn(M::kArmR, {{0, Vec3(90, 0, 60)}, {0.25f, Vec3(-90, 0, 60)}, {0.5f, Vec3(-270, 0, 60)}});
  c.Turn(M::kHead, {{0, Vec3(20, 0, 0)}});
  return c.Make();
}

// Reached the goal piece: a cheering hop again and again.
std::shared_ptr<const eng::AnimationClip> Goal() {
  Clip c("getGoalPiece", 0.7f, true);
  // The jump lands at 0.55 seconds and the model stays down until 0.7. In that pause the size goes
  // from 1 to a crouch of 0.88 height, which is also the first key, so each round springs from the
  // last.
  c.Move(M::kModel, {{0, Vec3(0)},
                     {0.3f, Vec3(0, 0.18f, 0), Ease::out},
                     {0.55f, Vec3(0), Ease::in},
                     {0.7f, Vec3(0)}});
  c.Size(M::kModel, {{0, Vec3(1.1f, 0.88f, 1.1f)},
                     {0.3f, Vec3(0.95f, 1.08f, 0.95f), Ease::out},
                     {0.55f, Vec3(1)},
                     {0.7f, Vec3(1.1f, 0.88f, 1.1f)}});
  c.Turn(M::kArmL, {{0, Vec3(-15, 0, -95)},
                    {0.3f, Vec3(-15, 0, -120), Ease::out},
                    {0.7f, Vec3(-15, 0, -95), kS}});
  c.Turn(
      M::kArmR,
      {{0, Vec3(-15, 0, 95)}, {0.3f, Vec3(-15, 0, 120), Ease::out}, {0.7f, Vec3(-15, 0, 95), kS}});
  c.Turn(M::kHead, {{0, Vec3(-10, 0, 0)}});
  return c.Make();
}

// Idle gestures: a wave, a look around, a stretch.
std::shared_ptr<const eng::AnimationClip> Wave() {
  Clip c("freedom0", 1.6f, false, true);
  // The raised arm swings between 120 and 90 degrees, reaching the top at 0.25, 0.75 and 1.25
  // seconds. The head stays tilted from 0.3 to 1.3, and both are at rest at the end, so the
  // gesture can hand over without a jump.
  c.Turn(M::kArmR, {{0, Vec3(0)},
                    {0.25f, Vec3(-15, 0, 120), Ease::out},
                    {0.5f, Vec3(-15, 0, 90), kS},
                    {0.75f, Vec3(-15, 0, 120), kS},
                    {1.0f, Vec3(-15, 0, 90), kS},
                    {1.25f, Vec3(-15, 0, 120), kS},
                    {1.6f, Vec3(0), kS}});
  c.Turn(M::kHead,
         {{0, Vec3(0)}, {0.3f, Vec3(0, 0, 8), kS}, {1.3f, Vec3(0, 0, 8)}, {1.6f, Vec3(0), kS}});
  return c.Make();
}

// The gaze goes to one side, waits, crosses 80 degrees to the other side in 0.4 seconds and waits
// again. The pairs of equal keys make the pauses; without them the head would drift the whole
// time.
std::shared_ptr<const eng::AnimationClip> LookAround() {
  Clip c("freedom1", 2.0f, false, true);
  c.Turn(M::kHead, {{0, Vec3(0)},
                    {0.4f, Vec3(0, 40, 0), kS},
                    {0.9f, Vec3(0, 40, 0)},
                    {1.3f, Vec3(0, -40, 0), kS},
                    {1.7f, Vec3(0, -40, 0)},
                    {2.0f, Vec3(0), kS}});
  // The body follows at the same times with 12 degrees instead of 40, so the head leads the look.
  c.Turn(M::kBody, {{0, Vec3(0)},
                    {0.4f, Vec3(0, 12, 0), kS},
                    {0.9f, Vec3(0, 12, 0)},
                    {1.3f, Vec3(0, -12, 0), kS},
                    {1.7f, Vec3(0, -12, 0)},
                    {2.0f, Vec3(0), kS}});
  return c.Make();
}

std::shared_ptr<const eng::AnimationClip> Stretch() {
  Clip c("freedom2", 1.5f, false, true);
  c.Turn(M::kArmL, {{0, Vec3(0)},
                    {0.5f, Vec3(-15, 0, -120), kS},
                    {1.0f, Vec3(-15, 0, -120)},
                    {1.5f, Vec3(0), kS}});
  c.Turn(M::kArmR, {{0, Vec3(0)},
                    {0.5f, Vec3(-15, 0, 120), kS},
                    {1.0f, Vec3(-15, 0, 120)},
                    {1.5f, Vec3(0), kS}});
  c.Size(M::kModel, {{0, Vec3(1)},
                     {0.5f, Vec3(0.95f, 1.1f, 0.95f), kS},
                     {1.0f, Vec3(0.95f, 1.1f, 0.95f)},
                     {1.5f, Vec3(1), Ease::outBack}});
  c.Turn(M::kHead,
         {{0, Vec3(0)}, {0.5f, Vec3(-18, 0, 0), kS}, {1.0f, Vec3(-18, 0, 0)}, {1.5f, Vec3(0), kS}});
  return c.Make();
}

// State names are the contract with the game code and with the transitions below, which refer to
// states by string; a misspelt name is not caught by the compiler.
std::shared_ptr<eng::AnimatorController> Build() {
  auto a = std::make_shared<eng::AnimatorController>();
  a->AddState("stay", Stay());
  a->AddState("run", Run());
  a->AddState("step", Squash("step", 0.14f));
  a->AddState("onChara", Squash("onChara", 0.08f));
  a->AddState("fall", Fall());
  a->AddState("catch", Catch());
  a->AddState("press", Press());
  a->AddState("gimmickOperation_switch", Lever());
  a->AddState("gimmickOperation_handleLeft", Handle("gimmickOperation_handleLeft", -1));
  a->AddState("gimmickOperation_handleRight", Handle("gimmickOperation_handleRight", 1));
  a->AddState("jumpSplash", Hop("jumpSplash", 0.8f, 0.25f, false));
  a->AddState("startPuzzle", Hop("startPuzzle", 1.1f, 0.3f, true));
  a->AddState("crime", Climb());
  a->AddState("slip", Slip());
  a->AddState("truckRun", TruckRun());
  a->AddState("truckEnd", Settle("truckEnd"));
  a->AddState("overWindKeep", WindKeep());
  a->AddState("overWindMove", WindMove());
  a->AddState("overWindStop", Settle("overWindStop"));
  a->AddState("deadAway", DeadAway());
  a->AddState("cannonInTo", CannonIn());
  a->AddState("cannonFly", CannonFly());
  a->AddState("highFallPinch", Pinch());
  a->AddState("getGoalPiece", Goal());
  a->SetDefault("stay");
  // Idle gestures on their own layer, over the joints they move; running
  // cuts them short.
  a->AddState("noGesture", nullptr, 1);
  // The number at the end of these names is the freedomID that selects the gesture. A new one
  // needs a state here and a larger bound in the loop below.
  a->AddState("freedom0", Wave(), 1);
  a->AddState("freedom1", LookAround(), 1);
  a->AddState("freedom2", Stretch(), 1);

  // A landing gives way to running as soon as isRun is true, which is why step is wired here and
  // not with the one-shots further down that must finish first.
  a->OnBool("stay", "run", "isRun", true);
  a->OnBool("step", "run", "isRun", true);
  a->OnBool("run", "stay", "isRun", false);
  // Catch loops and so has no end to wait for; the stay trigger is its way out here.
  a->OnTrigger("catch", "stay", "stay");
  for (int id = 0; id < 3; ++id) {
    using Mode = eng::AnimatorController::Condition::Mode;
    const std::string gesture = "freedom" + std::to_string(id);
    // All three conditions must hold, so a single freedom trigger starts the one gesture whose
    // number matches: freedomID 1 plays freedom1. An ID other than 0, 1 or 2 matches none, and no
    // gesture starts during a run.
    a->AddTransition({"noGesture",
                      gesture,
                      {{Mode::trigger, "freedom", 0},
                       {Mode::equals, "freedomID", static_cast<float>(id)},
                       {Mode::isFalse, "isRun", 0}},
                      -1});
    a->AtEnd(gesture, "noGesture");
    a->OnBool(gesture, "noGesture", "isRun", true);
  }
  // A played state stays the current one until the game plays another (the
  // one-shots end in the rest pose); once one has ended, running starts the
  // run loop again.
  for (const char* s : {"onChara", "press", "gimmickOperation_switch",
                        "gimmickOperation_handleLeft", "gimmickOperation_handleRight", "jumpSplash",
                        "startPuzzle", "crime", "slip", "truckEnd", "overWindStop"}) {
    // The final 1 makes the transition wait for the end of the clip, so running cannot cut the
    // action short. Loops such as fall, truckRun and cannonFly are left out of the list and need
    // the game to play another state.
    a->AddTransition(
        {s, "run", {{eng::AnimatorController::Condition::Mode::isTrue, "isRun", 0}}, 1});
  }
  // Breath is the sole state on its layer and has no transitions, so changes on the other layers
  // do not interrupt it.
  a->AddState("breath", Breath(), 2);
  return a;
}

}  // namespace

// The static local is built once, on first use, and C++ guards that step against simultaneous
// first calls. Every caller gets the same controller through a pointer to const, so the shared
// graph is not meant to be changed for one character.
std::shared_ptr<const eng::AnimatorController> charaClips::Controller() {
  static const std::shared_ptr<const eng::AnimatorController> controller = Build();
  return controller;
}
