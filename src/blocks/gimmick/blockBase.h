// Base of every block of the field: kind name, passability, the link to its
// placement point, the three polled checks and the overridable hooks.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "puzzle/puzzleManager.h"

class puzzleCharaManager;
class pointBase;
class turnStateIo;

namespace eng {
class Object;
struct RaycastHit;
}  // namespace eng

class blockBase : public eng::Component {
 public:
  // What stands directly below `position` (a ray of 1 down): a block's kind name
  // and object, "chara" and the character, or "null" and none.
  static void ReadBlockBelow(const eng::Vec3& position, eng::RaycastHit& hit,
                             std::string& onBlockName, eng::Object*& onBlockObject);
  ::puzzleCharaManager* puzzleCharaManager = nullptr;
  ::puzzleManager* puzzleManager = nullptr;
  pointBase* pointOwner = nullptr;
  bool canPass = false;
  std::string blockName;
  bool isBlockBaseBakeShadowByStageBlock = false;
  bool isCheckTurnEnd = false;
  bool isCheckTurnStart = false;
  eng::Object* base_rideOnChara = nullptr;
  eng::Vec3 base_onCharaPosition{0, 1, 0};
  float checkRideOnCharaRadius = 0;
  bool isOnChara = false;
  bool isOnGimmick = false;
  eng::Object* base_nearChara = nullptr;
  bool isNearChara = false;
  std::string MEMO;

  // The hooks, in slot order; all do nothing here.
  virtual void BaseSaveTrace() {}
  virtual void BaseBack() {}
  virtual void BaseReset() {}
  virtual void Base_TurnEnd() {}
  virtual void Base_TurnStart() {}
  virtual void Base_OnChara_Start() {}
  virtual void Base_OnChara_Stay() {}
  virtual void Base_OnChara_End() {}
  virtual void Base_SwitchGimmick_Start() {}
  virtual void Base_SwitchGimmick_Stay() {}
  virtual void Base_SwitchGimmick_End() {}
  virtual void Base_SwitchGimmick_Change() {}
  virtual void Base_HandleGimmick_Rotate(bool _isPlus) {}
  virtual void Base_NearChara_Start() {}
  virtual void Base_NearChara_Stay() {}
  virtual void Base_NearChara_End() {}
  virtual void Base_EventTrigger_Play() {}

  // Writes or reads the block's state for a turn snapshot: the polled checks
  // here, each class its own after them. Reading puts the looks back at once.
  virtual void TurnState(turnStateIo& io);
  // The block acts on the facing of a character (a slide, a throw): only
  // then is a character's facing part of the rule state.
  virtual bool ReadsCharaFacing() const { return false; }

  // The common start sequence; each block class calls it from its Start.
  void BaseStart();
  void HandleGimmick_Rotate(bool _isPlus, puzzleManager::colorType _color);
  // One pass of the ride check.
  void Get_OnChara();
  // Starts every audio source on the direct children of SEset.
  void Base_PlayAllAudioSourceInChild(eng::Object* SEset);

  eng::Routine CT_Get_OnChara();
  eng::Routine CT_CheckSwitchGimmick();
  eng::Routine CT_CheckNearChara();

 private:
  // One pass of the colour check and of the near check.
  void CheckSwitchGimmick();
  void CheckNearChara(const eng::Vec3& origin, float distance);
};
