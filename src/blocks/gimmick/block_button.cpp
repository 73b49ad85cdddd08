/*
 * Turns the start and end of a ride into pressing and releasing the circuit of the button's
 * colour, with sound and a moving cap. The state lives in isPush, which a snapshot carries.
 */
#include "blocks/gimmick/block_button.h"

#include "core/coreManager.h"
#include "core/utility.h"
#include "engine/core/object.h"
#include "engine/render/mesh.h"
#include "puzzle/turnSnapshot.h"

void block_button::Start() {
  BaseStart();
  // Needs BaseStart first, since that finds the manager holding the colours.
  if (paintGimmickColorMesh && puzzleManager) {
    utility::PaintMeshColor(paintGimmickColorMesh->GetComponent<eng::MeshFilter>(),
                            puzzleManager->Get_GimmickColor(color, puzzleManager::normal),
                            utility::plus);
  }
  canPass = false;
}

void block_button::Base_OnChara_Start() {
  coreManager::PlusRecordCount(coreManager::gimmickCount_button, 1);
  Base_PlayAllAudioSourceInChild(object()->FindChild("SE_pushDown"));
  isPush = true;
  if (buttonObject) buttonObject->SetLocalPosition({0, -0.14f, 0});
  if (puzzleManager) puzzleManager->SwitchGimmick_PushButton(color, true);
}

void block_button::Base_OnChara_End() {
  Base_PlayAllAudioSourceInChild(object()->FindChild("SE_pushUp"));
  // Cleared before the release is reported, so the registry no longer counts this button as held.
  isPush = false;
  if (buttonObject) buttonObject->SetLocalPosition({0, 0, 0});
  // Refused by the controller while another button of the colour is held.
  if (puzzleManager) puzzleManager->SwitchGimmick_PushButton(color, false);
}

void block_button::TurnState(turnStateIo& io) {
  blockBase::TurnState(io);
  io.Rule(isPush);
  // The cap's height follows from isPush, so it is not saved separately.
  if (io.loading() && buttonObject) buttonObject->SetLocalPosition({0, isPush ? -0.14f : 0.0f, 0});
}
