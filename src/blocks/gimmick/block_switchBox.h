// Switch box: a box that is solid or gone depending on its colour and on
// which of the two it is while the colour is off.
#pragma once

#include <array>
#include <vector>

#include "blocks/gimmick/blockBase.h"
#include "blocks/gimmick/point_switchBox.h"

namespace eng {
class ParticleSystem;
}

class block_switchBox : public blockBase {
 public:
  puzzleManager::colorType gimmickColor = puzzleManager::green;
  point_switchBox::condition defaultCondition = point_switchBox::anActive;
  // Template: the "constObject" looks, indexed through ConstMaterialIndex.
  std::array<eng::Color, 7> switchObject_const_mat{};
  eng::Object* activeObject = nullptr;
  eng::Object* anActiveObject = nullptr;
  std::vector<eng::ParticleSystem*> openEffect;  // one per child of "isOnEffect"

  void Start() override;
  void Base_SwitchGimmick_Start() override;
  void Base_SwitchGimmick_End() override;
  // The reset itself does nothing: the colour check restores the off state.
  void BaseReset() override {}
  void TurnState(turnStateIo& io) override;

  // true: solid, with the particle effect; false: passable.
  void ActiveObject(bool _isActive);
  // green 1, red 5, blue 0, yellow 6, orange 2, pink 3, purple 4, others 0.
  static int ConstMaterialIndex(puzzleManager::colorType _color);

 private:
  void Show(bool solid);
};
