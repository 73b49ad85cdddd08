/*
 * Shows one of two child objects, one solid and one passable, and keeps canPass in step with the
 * choice. The colour's start and end calls go through ActiveObject, which swaps the objects and
 * plays the particles when solid. Start and loading use Show alone, so the box appears there
 * without particles.
 */
#include "blocks/gimmick/block_switchBox.h"

#include "blocks/gimmick/gimmickParts.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/render/particleSystem.h"
#include "puzzle/turnSnapshot.h"

void block_switchBox::Start() {
  activeObject = object()->FindChild("activeObject");
  anActiveObject = object()->FindChild("anActiveObject");
  openEffect.clear();
  if (eng::Object* effects = object()->FindChild("isOnEffect")) {
    for (eng::Object* child : effects->children()) {
      if (auto* e = child->GetComponent<eng::ParticleSystem>()) openEffect.push_back(e);
    }
  }
  canPass = false;
  BaseStart();
  if (activeObject && puzzleManager) {
    const eng::Color c = puzzleManager->Get_GimmickColor(gimmickColor, puzzleManager::normal);
    for (eng::Object* child : activeObject->children()) gimmickParts::PaintAll(child, c);
  }
  if (eng::Object* constObject = object()->FindChild("constObject")) {
    // The fixed parts take their colour from this block's own table, not from the puzzle manager:
    // orange, for example, reads entry 2.
    const eng::Color c = switchObject_const_mat[ConstMaterialIndex(gimmickColor)];
    for (eng::Object* child : constObject->children()) gimmickParts::PaintAll(child, c);
  }
  Show(defaultCondition == point_switchBox::Active);
}

void block_switchBox::Show(bool solid) {
  if (activeObject) activeObject->SetActive(solid);
  if (anActiveObject) anActiveObject->SetActive(!solid);
  canPass = !solid;
}

void block_switchBox::ActiveObject(bool _isActive) {
  Show(_isActive);
  if (_isActive) {
    for (eng::ParticleSystem* e : openEffect) e->Play();
  }
}

void block_switchBox::Base_SwitchGimmick_Start() {
  eng::Log::Info("Start");
  // With anActive as the default, the colour's start passes true and its end false; with Active
  // the two are swapped.
  ActiveObject(defaultCondition == point_switchBox::anActive);
}

void block_switchBox::Base_SwitchGimmick_End() {
  eng::Log::Info("End");
  ActiveObject(defaultCondition == point_switchBox::Active);
}

int block_switchBox::ConstMaterialIndex(puzzleManager::colorType _color) {
  switch (_color) {
    case puzzleManager::green:
      return 1;
    case puzzleManager::red:
      return 5;
    case puzzleManager::blue:
      return 0;
    case puzzleManager::yellow:
      return 6;
    case puzzleManager::orange:
      return 2;
    case puzzleManager::pink:
      return 3;
    case puzzleManager::purple:
      return 4;
    case puzzleManager::none:
      break;
  }
  // none shares entry 0 with blue, so every result is a valid index into the seven entries.
  return 0;
}

void block_switchBox::TurnState(turnStateIo& io) {
  blockBase::TurnState(io);  // canPass says which of the two it shows
  if (io.loading()) Show(!canPass);
}
