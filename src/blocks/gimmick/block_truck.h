// Truck: a cart on a rail it lays itself from its list of pieces. When the
// operated character ends a turn in the cart, the cart runs to the other end
// and the character hops out onto the cell ahead; the next ride goes back.
#pragma once

#include <vector>

#include "blocks/gimmick/blockBase.h"

namespace eng {
class Animator;
class AudioSource;
}  // namespace eng
class puzzleCharaBase;

class block_truck : public blockBase {
 public:
  enum railType { straight = 0, turnRight = 1, turnLeft = 2, turnUp = 3, turnDown = 4 };
  static const char* const kRailTypeNames[5];

  std::vector<railType> rail;
  eng::Object* SE_truck = nullptr;
  eng::Object* SE_brake = nullptr;
  eng::Object* asset_rail_straight = nullptr;
  eng::Object* asset_rail_turnRight = nullptr;
  eng::Object* asset_rail_turnLeft = nullptr;
  eng::Object* asset_rail_turnUp = nullptr;
  eng::Object* asset_rail_turnDown = nullptr;
  std::vector<eng::Vec3> railPassingPoint;
  eng::Vec3 truckStationStart{0, 0, 0}, truckStationGoal{0, 0, 0};
  eng::Vec3 moveToPosStart{0, 0, 0}, moveToPosGoal{0, 0, 0};  // markers only
  float moveSpeed = 10;
  eng::Object* truck = nullptr;
  eng::Animator* truckAnimation = nullptr;  // of "truck/collider/model_truck"
  eng::Vec3 truckMoveToPoint{0, 0, 0};
  int truckMoveToPassingPointID = 0;
  bool isRunning = false;
  bool isTruckRunning = true;
  bool isBack = false;

  void Start() override;
  void BaseReset() override;
  void Base_TurnEnd() override;
  void TurnState(turnStateIo& io) override;

  // Path points the pieces have room for: 2 per straight, 6 per side turn, less one.
  static int PassingPointRoom(const std::vector<railType>& rail);
  // `d` turned a quarter turn to the right (or left) seen from above.
  static eng::Vec3 Turn(const eng::Vec3& d, bool toRight);

 private:
  eng::RoutineHandle ride_;
  void LayRail();
  void MoveTruck();
  // The top of the column one cell ahead of the cart; false when it is empty.
  bool LandingCell(const eng::Vec3& from, eng::Vec3& to) const;
  eng::Routine CT_Ride(puzzleCharaBase* rider);
};
