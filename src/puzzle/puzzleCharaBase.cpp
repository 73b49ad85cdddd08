/*
 * Runs one puzzle character, from its steps and falls to its states and animation. Requests such
 * as Action_Move change moveToPos and lookAtVec, and the routines started by BaseStart carry them
 * out frame by frame. Move travels to the target, then MoveEnd snaps to the grid and tells
 * puzzleCharaManager, which is how a step ends a turn. checkFallCount opens a span of frames in
 * which CheckFall may start a fall along the same path. TurnState saves all this or puts it back.
 */
#include "puzzle/puzzleCharaBase.h"

#include <cmath>

#include "blocks/gimmick/blockBase.h"
#include "blocks/gimmick/block_ball.h"
#include "core/coreManager.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/platform/random.h"
#include "puzzle/puzzleCharaManager.h"
#include "puzzle/puzzleManager.h"
#include "puzzle/turnSnapshot.h"

using eng::Vec3;

namespace {

constexpr Vec3 kDown{0, -1, 0};
constexpr float kTurnSpeed = 1300.0f;  // degrees per second

// Heading in degrees of a direction: 0 along +Z, 90 along +X.
float HeadingOf(const Vec3& v) {
  // Negating both parts and adding 180 keeps the result from 0 to 360. For -X, atan2 gives 90 and
  // the heading is 270.
  return std::atan2(-v.x, -v.z) * 180.0f / static_cast<float>(M_PI) + 180.0f;
}

float DeltaAngle(float current, float target) {
  float d = eng::Repeat(target - current, 360.0f);
  // Picks the shorter way round: from 10 to 350 the difference is 340, which becomes -20.
  if (d > 180.0f) d -= 360.0f;
  return d;
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
  const float d = DeltaAngle(current, target);
  // Landing on the target when it is less than a step away prevents swinging past it and back.
  if (-maxDelta < d && d < maxDelta) return target;
  return current + (d > 0 ? maxDelta : -maxDelta);
}

// How far a character falls off the field before it is out of sight.
constexpr float kFallOffCells = 12;

bool IsAutoPlay(const puzzleCharaManager* m) {
  return m && m->isAutoPlay;
}

}  // namespace

void puzzleCharaBase::BaseStart() {
  // Target and heading start from the present pose, so the routines below have nothing to correct
  // in their first frame.
  moveToPos = object()->position();
  lookAtVec = object()->forward();
  angleY = HeadingOf(lookAtVec);
  targetAngle = angleY;
  puzzleCharaPoint = object()->FindChild("chara");
  if (!aniCon) aniCon = object()->GetComponentInChildren<eng::Animator>(true);
  StartRoutine(CT_Move());
  StartRoutine(CT_LookAt());
  StartRoutine(CT_Fall());
  StartRoutine(CT_AniCon());
  StartRoutine(CT_CheckHighFall());
  StartRoutine(CT_MoveShadowPosition());
  // Counts frames: CT_Fall calls CheckFall once in each until it reaches 0.
  checkFallCount = 10;
}

// ---- Movement requests ------------------------------------------------------

void puzzleCharaBase::Action_Move(Vec3 direction, const std::string& _moveName, float _moveSpeed) {
  // A request made during a step, a freeze or a fall is dropped, not queued.
  if (isMoveToing || isFreeze || isFall) return;
  moveToPos_was = moveToPos;
  const Vec3 position = object()->position();
  // This test can push a ball that stands in the way, so calling it again for the same step is not
  // harmless.
  const bool a = CanPass(position, direction, true);
  if (!a && isBubble) {
    // A bump pops the bubble: recorded and a turn starts, but no step and no travel.
    Bubble_End();
    if (puzzleCharaManager) puzzleCharaManager->CharaMoveComplete(direction, false);
    return;
  }
  // Tells whether the cell above the obstacle is open, for climbing onto it.
  const bool b = CanPass(position + eng::kUp, direction, false);
  moveSpeed = _moveSpeed;
  moveName = _moveName;
  const bool isRun = moveName == "run";
  if (isRun) lookAtVec = direction;
  if (a) {
    moveToPos += direction;
    // The first step towards a drop of two or more cells is refused with a warning animation. A
    // repeat while isFallPinch lasts goes through, and auto play and bubbles skip the test.
    if (!IsAutoPlay(puzzleCharaManager) && !isBubble && !isFallPinch && CheckHighFall(moveToPos)) {
      isFallPinch = true;
      fallPinchTime = fallPinchTimeMax;
      moveToPos = moveToPos_was;
      PlayAnimation("highFallPinch", false);
      PlayEffect(puzzleCharaEffect::highFallPinch);
      return;
    }
    if (isRun) {
      PlayAnimation("const_run", true);
      // Must come after PlayAnimation, which sets this timer to 0 for names other than "run". The
      // 0.6 seconds keep the run going between one step and the next.
      aniConFloat_runTime = 0.6f;
      if (puzzleCharaManager) puzzleCharaManager->CharaMoveComplete(direction, true);
      PlayEffect(puzzleCharaEffect::run);
    }
  } else if (b && isRun) {
    PlayAnimation("crime", false);
    PlayEffect(puzzleCharaEffect::crime);
    // Climbs by aiming one cell ahead and one up.
    moveToPos += direction + eng::kUp;
    if (puzzleCharaManager) puzzleCharaManager->CharaMoveComplete(direction, true);
    if (!isRunning_CrimeAnimation) crime_ = StartRoutine(CT_CrimeAnimation());
  }
  if (moveName == "slip") PlayAnimation("slip", false);
  if (isRun) SlipBrake_End();
  if (moveName == "manualElevator") eng::Log::Info("エレベーターによって動いた");
}

void puzzleCharaBase::Action_ConstMove(Vec3 _plusMoveToPos) {
  // MoveEnd ends the turn for "run" alone, so a move under this name costs no turn.
  moveName = "const";
  moveToPos += _plusMoveToPos;
}

// Finishes a move at once and skips MoveEnd, so there is no rounding, no turn end and no new fall
// check.
void puzzleCharaBase::Action_TrimMoveToPos() {
  object()->SetPosition(moveToPos);
  isMoveToing = false;
  GetOnBlockName();
}

void puzzleCharaBase::SetLookAt(Vec3 _lookAtVec) {
  lookAtVec = _lookAtVec;
  targetAngle = HeadingOf(lookAtVec);
  // Setting the current angle as well makes the turn immediate; otherwise LookAt would rotate
  // towards it over several frames.
  angleY = targetAngle;
  object()->SetEulerAngles({0, angleY, 0});
}

bool puzzleCharaBase::CanPass(Vec3 origin, Vec3 direction, bool isCheck) {
  if (!eng::Physics::Raycast(origin, direction, 1.0f, hit)) {
    isCanPass = true;
    return true;
  }
  if (isCheck) {
    eng::Log::Info("<color=blue>" + object()->name() + "</color>の移動先に <color=red>" +
                   hit.object->name() + "</color> があった！");
  }
  if (auto* block = hit.object->GetComponent<blockBase>()) {
    isCanPass = block->canPass;
    // Comes after the block's own canPass is read, because for a ball this call may replace the
    // answer.
    CanPassHit(block, direction);
  } else if (hit.object->name() == "collider") {
    isCanPass = false;
  }
  // Another character blocks the way whatever isCanPass says.
  if (hit.object->GetComponent<puzzleCharaBase>()) return false;
  return isCanPass;
}

void puzzleCharaBase::CanPassHit(blockBase* hitScript, Vec3 direction) {
  if (hitScript->blockName != "ball") return;
  if (direction.y != 0) return;  // a vertical test keeps the ball's own canPass
  auto* ball = dynamic_cast<block_ball*>(hitScript);
  const Vec3 ballPosition = hitScript->object()->position();
  // A ball gives way when its own next cell is free, and it is pushed right here. A character in a
  // bubble cannot push it.
  if (!isBubble && ball && ball->CanPass(ballPosition, direction, false)) {
    isCanPass = true;
    ball->Action_Move(direction, "null");
  } else {
    isCanPass = false;
  }
}

bool puzzleCharaBase::CheckHighFall(Vec3 fallPosition) {
  if (!eng::Physics::Raycast(fallPosition, kDown, 15.0f, hit_getFallLength)) return false;
  // A distance of 1.5 rounds down to 1 and is no high fall; 2.5 gives 2 and is one. With no ground
  // within 15 units the answer is false.
  return static_cast<int>(std::floor(hit_getFallLength.distance)) > 1;
}

void puzzleCharaBase::GetOnBlockName() {
  blockBase::ReadBlockBelow(object()->position(), hit, onBlockName, onBlockObject);
}

// ---- Travel, falling, turning -----------------------------------------------

void puzzleCharaBase::Move() {
  if (isFreeze) return;
  const Vec3 position = object()->position();
  const Vec3 toTarget = moveToPos - position;
  const float distance = glm::length(toTarget);
  if (distance > 0.005f) {
    if (!isMoveToing) MoveStart();
    const float step = moveSpeed * moveSpeedRate * eng::Time::deltaTime();
    // The last step lands exactly on the target, so a long frame cannot overshoot it.
    object()->SetPosition(distance <= step ? moveToPos : position + toTarget / distance * step);
    // Speeds up a fall: from 4 units a second it reaches about 14 after a tenth of a second.
    if (isFall) moveSpeed += 100.0f * eng::Time::deltaTime();
    isMoveToing = true;
    return;
  }
  // Runs before isFall is cleared, since MoveEnd reads it to choose the landing animation.
  if (isMoveToing) MoveEnd();
  isFall = false;
  isMoveToing = false;
  // Holds an idle character on its target each frame, so code that moves the object must set
  // moveToPos as well, unless the character is frozen.
  object()->SetPosition(moveToPos);
}

void puzzleCharaBase::MoveStart() {
  // Stepping off another character lets that one return from its carrying pose.
  if (onBlockName != "chara" || !onBlockObject) return;
  if (auto* below = onBlockObject->GetComponent<puzzleCharaBase>()) {
    below->PlayAnimation("stay", false);
  }
}

void puzzleCharaBase::MoveEnd() {
  // Halves go to the even integer (the default rounding mode).
  moveToPos = {std::nearbyint(moveToPos.x), std::nearbyint(moveToPos.y),
               std::nearbyint(moveToPos.z)};
  object()->SetPosition(moveToPos);
  // Reads the block below the object's position, so it has to follow the snap to the grid.
  GetOnBlockName();
  const bool onChara = onBlockName == "chara";
  if (isFall && !onChara) PlayAnimation("step", false);
  if (onChara) {
    PlayAnimation("onChara", false);
    PlayAnimation("onChara", false);
    if (auto* below = onBlockObject->GetComponent<puzzleCharaBase>()) {
      below->PlayAnimation("catchChara", false);
    }
  }
  if (onBlockName == "jumpSplash") eng::Log::Info("JUMP!!!!!");
  if (!puzzleCharaManager) return;
  // Falls and carried moves have other names and do not end the turn, but they still lead to the
  // new fall check below.
  if (moveName == "run") puzzleCharaManager->TurnEnd();
  puzzleCharaManager->ReloadCheckFall();
}

void puzzleCharaBase::CheckFall() {
  // A bubble holds the character up, so no fall starts until it has burst.
  if (isMoveToing || isFreeze || isBubble) return;
  const Vec3 position = object()->position();
  if (!CanPass(position, kDown, false)) return;
  int depth = 0;
  // Looks for the lowest free cell. From height 4 with ground at 0, the tests from 3 and 2 pass
  // and the one from 1 is blocked, so depth is 3 and the landing height 1.
  for (int k = 1; k <= 9; ++k) {
    if (!CanPass(position - Vec3(0, static_cast<float>(k), 0), kDown, false)) {
      depth = k;
      break;
    }
  }
  const ::puzzleManager* pm = puzzleCharaManager ? puzzleCharaManager->puzzleManager : nullptr;
  if (depth == 0 && pm && pm->HasAttemptBegun()) {
    FallOffTheField();
    return;
  }
  // Before the first action the field may still be growing around the
  // characters: deeper than nine cells the depth stays 0 and they stay put.
  moveSpeed = 4;
  moveToPos.y -= static_cast<float>(depth);
  moveName = "fall";
  // Falls during auto play are left out of the player's records.
  if (!IsAutoPlay(puzzleCharaManager)) {
    coreManager::PlusRecordCount(
        charaType == chara_kolu ? coreManager::fallCount_kolu : coreManager::fallCount_sefi, depth);
  }
  isFall = true;
  PlayAnimation("fall", false);
}

void puzzleCharaBase::FallOffTheField() {
  // Nothing within nine cells during play: past the invisible floor nothing ever
  // catches the fall, so rather than stand on air the character drops out of
  // sight and the attempt is missed (once; the reset brings it back).
  if (isDead) return;
  isDead = true;
  moveSpeed = 4;
  moveToPos.y -= kFallOffCells;
  moveName = "fall";
  isFall = true;
  PlayAnimation("fall", false);
  if (puzzleCharaManager && puzzleCharaManager->puzzleManager) {
    puzzleCharaManager->puzzleManager->Miss();
  }
}

void puzzleCharaBase::LookAt() {
  // Worked out anew each frame, so changing lookAtVec is enough to start a turn. A half turn takes
  // about 0.14 seconds.
  targetAngle = HeadingOf(lookAtVec);
  angleY = MoveTowardsAngle(angleY, targetAngle, kTurnSpeed * eng::Time::deltaTime());
  object()->SetEulerAngles({0, angleY, 0});
}

eng::Routine puzzleCharaBase::CT_Move() {
  for (;;) {
    Move();
    co_await eng::NextFrame();
  }
}

eng::Routine puzzleCharaBase::CT_LookAt() {
  for (;;) {
    if (!isFreeze) LookAt();
    co_await eng::NextFrame();
  }
}

eng::Routine puzzleCharaBase::CT_Fall() {
  for (;;) {
    if (checkFallCount > 0) {
      CheckFall();
      checkFallCount -= 1;
    }
    co_await eng::NextFrame();
  }
}

eng::Routine puzzleCharaBase::CT_CheckHighFall() {
  for (;;) {
    if (isFallPinch) {
      fallPinchTime -= eng::Time::deltaTime();
      // Once the time is up, the next step towards the edge is refused again.
      if (fallPinchTime <= 0) isFallPinch = false;
    }
    co_await eng::NextFrame();
  }
}

eng::Routine puzzleCharaBase::CT_MoveShadowPosition() {
  shadowPoint = object()->FindChild("shadowPoint");
  for (;;) {
    // With no ground within 8 units the shadow stays where it was last put.
    if (shadowPoint && IsRunningAction() &&
        eng::Physics::Raycast(object()->position(), kDown, 8.0f, raycastHit_shadowCheck)) {
      shadowPoint->SetPosition(raycastHit_shadowCheck.point + Vec3(0, 0.5f, 0));
    }
    co_await eng::NextFrame();
  }
}

eng::Routine puzzleCharaBase::CT_CrimeAnimation() {
  isRunning_CrimeAnimation = true;
  for (float f = 0; f < 1;) {
    const float dt = eng::Time::deltaTime();
    // Adds about 2 units of lift over 0.2 seconds, strongest at the start, while Move pulls
    // towards the target; together they make the climb an arc.
    object()->Translate(eng::kUp * (20.0f * (1 - f) * dt));
    f += 5.0f * dt;
    co_await eng::NextFrame();
  }
  isRunning_CrimeAnimation = false;
}

// ---- States -----------------------------------------------------------------

void puzzleCharaBase::AddState(stateType _addState, bool _isOn) {
  switch (_addState) {
    case water:
      if (_isOn) {
        Water_Start();
      } else {
        Water_End();
      }
      break;
    case getItem_key:
      Key_IsHave(_isOn);
      break;
    case bubble:
      if (_isOn) {
        Bubble_Start();
      } else {
        Bubble_End();
      }
      break;
    case none:
      break;
  }
}

void puzzleCharaBase::Bubble_Start() {
  PlayEffect(puzzleCharaEffect::bubble, "Play");
  isBubble = true;
  bubbleCount = 0;
  Bubble_TurnCount();  // the forming counts as the first turn
}

void puzzleCharaBase::Bubble_TurnCount() {
  if (!isBubble) return;
  bubbleCount += 1;
  eng::Log::Info("bubbleCount");
  // With bubbleMaxCount at 3, forming shows 3, the next turns show 2 and 1, and the one after that
  // reaches 0 and bursts the bubble.
  PlayEffect(puzzleCharaEffect::bubble_count, std::to_string(bubbleMaxCount + 1 - bubbleCount));
  if (bubbleCount >= bubbleMaxCount + 1) Bubble_End();
}

void puzzleCharaBase::Bubble_End() {
  bubbleCount = 0;
  isBubble = false;
  PlayEffect(puzzleCharaEffect::bubble, "Stop");
  PlayEffect(puzzleCharaEffect::bubble_break);
  PlayEffect(puzzleCharaEffect::bubble_count, "Stop");
  // Nothing holds the character up now, so the fall checks start again.
  checkFallCount = 10;
}

void puzzleCharaBase::Key_IsHave(bool _have) {
  haveItem_key = _have;
  PlayEffect(_have ? puzzleCharaEffect::haveKey_start : puzzleCharaEffect::haveKey_end);
}

void puzzleCharaBase::Water_Start() {
  isWater = true;
  waterCount = 0;
}

void puzzleCharaBase::Water_End() {
  isWater = false;
}

void puzzleCharaBase::Water_TurnCount() {
  if (isWater) waterCount += 1;
}

void puzzleCharaBase::Action_Active(bool _isOperating) {
  isOperating = _isOperating;
  PlayEffect(puzzleCharaEffect::turn, _isOperating ? "Open" : "Close");
}

void puzzleCharaBase::Action_DeadAway(Vec3 deadAwayVec) {
  // Set before the routine starts, because CT_DeadAway gives up once it finds isFreeze false. It
  // also keeps Move and LookAt from fighting over the pose.
  isFreeze = true;
  if (!isRunning_DeadAway) deadAway_ = StartRoutine(CT_DeadAway(deadAwayVec));
}

void puzzleCharaBase::TurnEnd() {
  Bubble_TurnCount();
  Water_TurnCount();
  checkFallCount = 10;
}

void puzzleCharaBase::Reset() {
  // Also renews the fall checks, so a character put back on its start cell is tested for ground.
  Bubble_End();
  Key_IsHave(false);
  isWater = false;
  PlayAnimation("step", false);
  // Lets Move and LookAt work again and makes a knock-away still in progress stop.
  isFreeze = false;
  isSlipBrake = true;
  isDead = false;
  Key_IsHave(false);
}

void puzzleCharaBase::PlayEffect(::puzzleCharaEffect::effectType type,
                                 const std::string& plusCode) {
  if (puzzleCharaEffect) puzzleCharaEffect->PlayEffect(type, plusCode);
}

// ---- Animation --------------------------------------------------------------

namespace {

// States played by name; a request for the playing state does not restart it.
bool IsPlainState(const std::string& name) {
  static const char* const kNames[] = {
      "press",        "jumpSplash",    "truckRun",     "truckEnd",     "gimmickOperation_switch",
      "startPuzzle",  "deadAway",      "slip",         "overWindKeep", "overWindMove",
      "overWindStop", "onChara",       "getGoalPiece", "crime",        "cannonFly",
      "cannonInTo",   "highFallPinch", "fall"};
  for (const char* n : kNames) {
    if (name == n) return true;
  }
  return false;
}

}  // namespace

void puzzleCharaBase::PlayAnimation(const std::string& _playName, bool _bool) {
  const bool restarted =
      _playName == "gimmickOperation_handleLeft" || _playName == "gimmickOperation_handleRight";
  const bool known = _playName == "run" || _playName == "const_run" || _playName == "freedom" ||
                     _playName == "catchChara" || _playName == "stay" || _playName == "step" ||
                     restarted || IsPlainState(_playName);
  // Unknown names are ignored without a message, so a new state has to be added to these lists
  // before it can play.
  if (!known) return;
  // Any other animation cuts the run short: CT_AniCon finds the timer at 0 and switches isRun off.
  if (_playName != "run") aniConFloat_runTime = 0;
  if (_playName == "freedom") {
    // Drawn even without an animator, so the random sequence does not depend on content.
    const int freedomID = eng::Random::Range(0, 3);
    if (aniCon) {
      aniCon->SetInteger("freedomID", freedomID);
      aniCon->SetTrigger("freedom");
    }
    return;
  }
  // Placed before the animator test, so the landing effect plays without an animator too.
  if (_playName == "step") PlayEffect(puzzleCharaEffect::fallStep);
  if (!aniCon) return;
  if (_playName == "run") {
    aniCon->SetBool("isRun", _bool);
  } else if (_playName == "const_run") {
    aniCon->SetBool("isRun", _bool);
    aniCon->Play("run");
  } else if (_playName == "catchChara") {
    aniCon->Play("catch");
  } else if (_playName == "stay") {
    aniCon->SetTrigger("stay");
  } else if (restarted) {
    // The three-argument form starts the state over, so turning a handle twice shows the movement
    // twice.
    aniCon->Play(_playName, 0, 0.0f);
  } else {
    aniCon->Play(_playName);
  }
}

eng::Routine puzzleCharaBase::CT_AniCon() {
  for (;;) {
    const float dt = eng::Time::deltaTime();
    if (aniConFloat_runTime > 0) {
      aniConFloat_runTime -= dt;
      aniConBool_isRun = true;
      // Drawn again each frame of a run, so the idle gesture waits at least 5 seconds after the
      // run stops.
      aniConFloat_freedomTime = eng::Random::Range(5.0f, 10.0f);
    } else {
      PlayAnimation("run", false);
      aniConBool_isRun = false;
      if (aniConFloat_freedomTime > 0) {
        aniConFloat_freedomTime -= dt;
      } else {
        aniConFloat_freedomTime = eng::Random::Range(5.0f, 15.0f);
        PlayAnimation("freedom", false);
      }
    }
    co_await eng::NextFrame();
  }
}

eng::Routine puzzleCharaBase::CT_DeadAway(Vec3 deadAwayVec) {
  isRunning_DeadAway = true;
  // Without a direction the character flies away from the world's origin; standing exactly there,
  // it goes straight up.
  if (deadAwayVec == Vec3(0)) deadAwayVec = object()->position();
  const float len = glm::length(deadAwayVec);
  Vec3 d = (len > 0 ? deadAwayVec / len : Vec3(0)) + eng::kUp;
  const Vec3 p0 = object()->position();
  for (float f = 0; f < 1; f += 10.0f * eng::Time::deltaTime()) {
    if (!isFreeze) break;
    const float r1 = eng::Random::value(), r2 = eng::Random::value(), r3 = eng::Random::value();
    // Shakes around the fixed point p0 for a tenth of a second, so the offsets do not add up.
    object()->SetPosition(p0 + Vec3(r1 - 0.5f, r2 - 0.5f, r3 - 0.5f) * 0.1f);
    co_await eng::NextFrame();
  }
  for (float t = 0; t < 1 && isFreeze; t += eng::Time::deltaTime()) {
    const float dt = eng::Time::deltaTime();
    object()->Translate(d * (15.0f * dt));
    object()->Rotate({-120.0f * dt, 0, 0});
    // Acts as gravity: with a level direction the upward part starts at 1 and turns downward after
    // about an eighth of a second.
    d += Vec3(0, -8.0f, 0) * dt;
    co_await eng::NextFrame();
  }
  isRunning_DeadAway = false;
}

void puzzleCharaBase::TurnState(turnStateIo& io) {
  if (isRunning_CrimeAnimation) io.Busy(object()->name() + " is climbing");
  if (isRunning_DeadAway) io.Busy(object()->name() + " is knocked away");
  // Position and scale pass through local copies, which are applied to the object at the end of a
  // load.
  Vec3 position = object()->position();
  Vec3 scale = object()->localScale();
  io.Rule(position);
  io.Rule(moveToPos);
  io.Rule(isMoveToing);
  io.Rule(isFall);
  io.Rule(isFreeze);
  io.Rule(onBlockName);
  io.RuleRef(onBlockObject);
  if (io.facingIsRule()) {
    io.Rule(lookAtVec);
  } else {
    io.Look(lookAtVec);
  }
  io.Rule(isBubble);
  io.Rule(bubbleCount);
  io.Rule(isSlipBrake);
  io.Rule(haveItem_key);
  io.Rule(isWater);
  io.Rule(isDead);
  io.Look(waterCount);  // counted, never read
  io.Look(moveToPos_was);
  io.Look(moveSpeed);
  io.Look(moveName);
  io.Look(checkFallCount);
  io.Look(isFallPinch);
  io.Look(fallPinchTime);
  io.Look(targetAngle);
  io.Look(angleY);
  io.Look(scale);
  io.Look(isOperating);
  io.Look(aniConFloat_runTime);
  io.Look(aniConBool_isRun);
  io.Look(aniConFloat_freedomTime);
  io.LookPose(shadowPoint);
  // Saving ends here, and so does a failed load, before the object's pose or its routines are
  // touched.
  if (!io.loading() || io.failed()) return;
  for (eng::RoutineHandle* h : {&crime_, &deadAway_}) {
    if (*h) StopRoutine(*h);
    *h = {};
  }
  // A stopped routine does not reach its own last line, so its flag is cleared here. Left true, it
  // would block the next climb or knock-away from starting.
  isRunning_CrimeAnimation = isRunning_DeadAway = false;
  // A cart or a tornado carries the character as its child meanwhile.
  if (object()->parent()) object()->SetParent(nullptr);
  object()->SetPosition(position);
  object()->SetLocalScale(scale);
  object()->SetEulerAngles({0, angleY, 0});
  if (aniCon) {
    aniCon->SetBool("isRun", aniConBool_isRun);
    // Time 1 enters "stay" at its end, replacing whatever animation was playing before the load.
    aniCon->Play("stay", 0, 1);
  }
  if (puzzleCharaEffect)
    puzzleCharaEffect->ShowStatus(isBubble, bubbleMaxCount + 1 - bubbleCount, haveItem_key,
                                  isOperating);
}
