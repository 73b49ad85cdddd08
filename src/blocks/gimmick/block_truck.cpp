/*
 * Lays a rail from a list of pieces, gathers their path points and runs a cart along them with a
 * rider. LayRail fills railPassingPoint once, in order from start to goal. Base_TurnEnd starts
 * CT_Ride, which takes over the rider, calls MoveTruck each frame until that clears
 * isTruckRunning, then lets the rider hop to the cell found by LandingCell. The path index and
 * isBack outlive a ride, so the next one runs the same points in reverse.
 */
#include "blocks/gimmick/block_truck.h"

#include <cmath>

#include "blocks/gimmick/gimmickEffect.h"
#include "blocks/gimmick/gimmickParts.h"
#include "core/coreManager.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "puzzle/puzzleCharaBase.h"
#include "puzzle/puzzleCharaManager.h"
#include "puzzle/turnSnapshot.h"

// Kept in the order of railType's values, so a piece can serve as the index.
const char* const block_truck::kRailTypeNames[5] = {"straight", "turnRight", "turnLeft", "turnUp",
                                                    "turnDown"};

namespace {

// Rounds half to even, as the landing search expects.
float RoundEven(float v) {
  // With the default rounding mode 0.5 gives 0, while 1.5 and 2.5 both give 2.
  return std::nearbyint(v);
}

}  // namespace

void block_truck::Start() {
  BaseStart();
  SE_truck = object()->FindChild("SE_truck");
  SE_brake = object()->FindChild("SE_brake");
  asset_rail_straight = object()->FindChild("rail_straight");
  asset_rail_turnRight = object()->FindChild("rail_turnRight");
  asset_rail_turnLeft = object()->FindChild("rail_turnLeft");
  asset_rail_turnUp = object()->FindChild("rail_turnUp");
  asset_rail_turnDown = object()->FindChild("rail_turnDown");
  LayRail();
  const std::pair<const char*, eng::Vec3> markers[] = {{"startPoint", moveToPosStart},
                                                       {"goalPoint", moveToPosGoal},
                                                       {"startStation", truckStationStart},
                                                       {"goalStation", truckStationGoal}};
  for (const auto& [name, at] : markers) {
    if (eng::Object* marker = object()->FindChild(name)) marker->SetPosition(at);
  }
  truck = object()->FindChild("truck");
  truckAnimation = gimmickParts::Animator(object(), "truck/collider/model_truck");
}

// Two straights and a right turn give 2 + 2 + 6 - 1 = 9. An empty list gives -1, which LayRail
// raises to 0 before using it as a size.
int block_truck::PassingPointRoom(const std::vector<railType>& rail) {
  int room = 0;
  for (railType piece : rail) {
    if (piece == straight) room += 2;
    if (piece == turnRight || piece == turnLeft) room += 6;
  }
  return room - 1;
}

eng::Vec3 block_truck::Turn(const eng::Vec3& d, bool toRight) {
  // Seen from above with +Z forward and +X right: right of +Z is +X.
  return toRight ? eng::Vec3{d.z, 0, -d.x} : eng::Vec3{-d.z, 0, d.x};
}

// Walks the pieces with a position p and a heading d, placing a copy of each piece's model and
// collecting its points. The order of the pieces is therefore the order of the path, which
// MoveTruck relies on.
void block_truck::LayRail() {
  const size_t room = static_cast<size_t>(std::max(0, PassingPointRoom(rail)));
  railPassingPoint.clear();
  eng::Vec3 p = object()->position();
  eng::Vec3 d = object()->forward();
  // Rounding strips the small errors a rotation leaves in the forward vector, so p keeps moving by
  // whole cells.
  d = {RoundEven(d.x), 0, RoundEven(d.z)};
  eng::Object* models[5] = {asset_rail_straight, asset_rail_turnRight, asset_rail_turnLeft,
                            asset_rail_turnUp, asset_rail_turnDown};
  for (size_t k = 0; k < rail.size(); ++k) {
    const railType piece = rail[k];
    if (eng::Object* model = models[piece]) {
      eng::Object* copy = eng::Instantiate(*model, nullptr);
      copy->SetPosition(p);
      copy->SetRotation(eng::LookRotation(d));
      copy->SetActive(true);
      if (eng::Object* points = copy->FindChild("passingPoint")) {
        for (eng::Object* point : points->children()) {
          // The copy is already placed and turned here, so these are the points' final positions;
          // points beyond the room are dropped.
          if (railPassingPoint.size() < room) railPassingPoint.push_back(point->position());
        }
      }
    }
    if (k == 0) {
      truckStationStart = p;
      moveToPosStart = p - d;
    }
    // Tested before p moves on, so the goal station is the cell where the last piece begins. With
    // a single piece both stations are the same cell.
    if (k + 1 == rail.size()) {
      truckStationGoal = p;
      moveToPosGoal = p + d;
    }
    if (piece == straight) {
      p += d;
    } else if (piece == turnRight || piece == turnLeft) {
      const eng::Vec3 t = Turn(d, piece == turnRight);
      // A right turn at (0,0,0) heading (0,0,1) gives t = (1,0,0), so the next piece starts at
      // (2,0,1) and heads along +X.
      p += d + 2.0f * t;
      d = t;
    }
  }
  if (railPassingPoint.size() < room) {
    eng::Log::Warn(object()->name() + ": the rail pieces give fewer path points than their room");
  }
}

void block_truck::Base_TurnEnd() {
  puzzleCharaBase* rider = puzzleCharaManager ? puzzleCharaManager->operatingChara : nullptr;
  if (!rider || !truck) return;
  // A rider in the cart stands one unit above its position; the 0.1 tolerance absorbs small
  // position errors.
  if (glm::distance(rider->object()->position(), truck->position() + eng::kUp) <= 0.1f) {
    if (!isRunning) ride_ = StartRoutine(CT_Ride(rider));
  }
}

eng::Routine block_truck::CT_Ride(puzzleCharaBase* rider) {
  // The path must have a point, because the index below is used without a further check.
  if (isRunning || railPassingPoint.empty()) co_return;
  coreManager::PlusRecordCount(coreManager::gimmickCount_truck, 1);
  if (puzzleManager) puzzleManager->SetCondition_WaitTime(1);
  isRunning = true;
  // The index is 0 before the first ride and stays at the last point after an outward one, so a
  // return ride starts from where the cart stands.
  truckMoveToPoint = railPassingPoint[truckMoveToPassingPointID];
  truck->LookAt(truckMoveToPoint);

  eng::Object* body = rider->object();
  rider->Action_TrimMoveToPos();
  rider->Action_ConstMove({0, -1, 0});  // the target becomes the cart
  rider->Action_Freese();
  body->SetParent(truck);
  body->SetPosition(truck->position());

  // Climb in.
  for (float f = 0; f < 1; f += 5 * eng::Time::deltaTime()) {
    const eng::Vec3 seat = truck->position() + eng::Vec3(0, 0.5f, 0);
    const float step = glm::distance(body->position(), seat) * 0.5f * eng::Time::deltaTime();
    body->SetPosition(gimmickParts::MoveTowards(body->position(), seat, step));
    co_await eng::NextFrame();
  }
  body->SetPosition(truck->position() + eng::Vec3(0, 0.65f, 0));
  co_await eng::Wait(0.1f);

  gimmickEffect::Restart(SE_truck);
  isTruckRunning = true;
  if (truckAnimation) truckAnimation->Play("model_truck_run", 0, 0);
  rider->PlayAnimation_Public("truckRun", false);
  while (isTruckRunning) {
    // Repeated on each frame of the run, whose length depends on the rail.
    if (puzzleManager) puzzleManager->SetCondition_WaitTime(0.7f);
    MoveTruck();
    rider->SetLookAt(truck->forward());
    co_await eng::NextFrame();
  }

  // MoveTruck stops within 0.1 of the last point; this closes the gap before the landing cell is
  // searched.
  truck->SetPosition(truckMoveToPoint);
  gimmickEffect::Restart(SE_brake);
  if (truckAnimation) truckAnimation->Play("model_truck_stop", 0, 0);
  rider->PlayAnimation_Public("truckEnd", false);
  const eng::Vec3 from = body->position();
  eng::Vec3 to;
  const bool hasGround = LandingCell(from, to);

  // A 0.5 s hop one unit high.
  for (float f = 0; f < 1; f += 2 * eng::Time::deltaTime()) {
    // A parabola that is 0 at both ends: f = 0.25 gives 0.75 and f = 0.5 gives 1.
    const float h = 1 - (2 * (f - 0.5f)) * (2 * (f - 0.5f));
    body->SetPosition(from + (to - from) * f + eng::Vec3(0, h, 0));
    co_await eng::NextFrame();
  }

  if (SE_truck) SE_truck->SetActive(false);
  body->SetPosition(to);
  // The rider's target was the station the cart left from.
  rider->Action_ConstMove(to - (isBack ? truckStationStart : truckStationGoal));
  rider->PlayAnimation_Public("step", false);
  rider->Action_FreeseClear();
  if (!hasGround) rider->ReloadCheckFall();
  body->SetParent(nullptr);
  // Cleared last, so TurnState reports the block as busy through the hop as well.
  isRunning = false;
}

bool block_truck::LandingCell(const eng::Vec3& from, eng::Vec3& to) const {
  eng::Vec3 ahead = truck->forward();
  ahead.y = 0;
  ahead = glm::length(ahead) > 1e-6f ? glm::normalize(ahead) : eng::kForward;
  eng::RaycastHit down;
  // The ray starts 29 above the rider, one cell ahead, and reaches 11 below, so it meets the top
  // of the column first.
  if (!eng::Physics::Raycast(from + ahead + eng::Vec3(0, 29, 0), {0, -1, 0}, 40, down)) {
    // Layouts always fill this column; without ground the rider drops from the cell ahead.
    eng::Log::Warn(object()->name() + ": nothing to land on beyond the rail");
    to = {RoundEven(from.x + ahead.x), std::floor(from.y), RoundEven(from.z + ahead.z)};
    return false;
  }
  // A hit at (2.1, 0.5, 3.9) gives the cell (2, 1, 4), directly above the block that was hit.
  to = {RoundEven(down.point.x), std::floor(down.point.y) + 1, RoundEven(down.point.z)};
  return true;
}

void block_truck::MoveTruck() {
  if (glm::distance(truck->position(), truckMoveToPoint) < 0.1f) {
    // With nine points an outward ride counts from 0 to 8; the step to 9 is put back to 8, ends
    // the run and flips isBack. The return counts down to 0 and ends the same way at -1.
    truckMoveToPassingPointID += isBack ? -1 : 1;
    const int last = static_cast<int>(railPassingPoint.size()) - 1;
    if (truckMoveToPassingPointID > last) {
      truckMoveToPassingPointID = last;
      isTruckRunning = false;
      isBack = true;
      return;
    }
    if (truckMoveToPassingPointID < 0) {
      truckMoveToPassingPointID = 0;
      isTruckRunning = false;
      isBack = false;
      return;
    }
    truckMoveToPoint = railPassingPoint[truckMoveToPassingPointID];
    truck->LookAt(truckMoveToPoint);
  }
  truck->SetPosition(gimmickParts::MoveTowards(truck->position(), truckMoveToPoint,
                                               moveSpeed * eng::Time::deltaTime()));
}

void block_truck::BaseReset() {
  if (truck) truck->SetPosition(truckStationStart);
  // Index and direction are reset together: index 0 with isBack true would end the next ride at
  // its first point.
  truckMoveToPassingPointID = 0;
  isTruckRunning = false;
  isBack = false;
}

void block_truck::TurnState(turnStateIo& io) {
  blockBase::TurnState(io);
  if (isRunning) io.Busy(object()->name() + " is running");
  io.RulePose(truck);
  io.Rule(truckMoveToPoint);
  io.Rule(truckMoveToPassingPointID);
  io.Rule(isTruckRunning);
  io.Rule(isBack);
  io.LookAnimator(truckAnimation);
  // A ride left running would go on moving cart and rider over the loaded state. The stopped
  // routine no longer reaches its own last line, so isRunning is cleared here; otherwise
  // Base_TurnEnd would refuse further rides.
  if (io.loading() && ride_) {
    StopRoutine(ride_);
    ride_ = {};
    isRunning = false;
  }
}
