/*
 * Switches a collider and an animation between open and closed. The collider doubles as the record
 * of the state: Change sets it, and TurnState reads it back to choose the animation. Start
 * compares neighbouring point names once to decide which poles stay visible.
 */
#include "blocks/gimmick/block_switchFence.h"

#include "blocks/gimmick/gimmickParts.h"
#include "blocks/gimmick/point_switchFence.h"
#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/physics/physics.h"
#include "puzzle/turnSnapshot.h"

void block_switchFence::Start() {
  BaseStart();
  SetEndPoles();
  col = GetComponent<eng::BoxCollider>();
  aniCon = gimmickParts::Animator(object(), "moveObject");
  if (puzzleManager) {
    const eng::Color c = puzzleManager->Get_GimmickColor(color, puzzleManager::normal);
    gimmickParts::PaintAll(object()->FindChild("moveObject/move/gimmickColor"), c);
    gimmickParts::PaintAll(object()->FindChild("const/gimmickColor"), c);
  }
  // The colour-off look without its animation: the state's end at once.
  if (col) col->SetEnabled(!defaultIsOpen);
  if (aniCon) aniCon->Play(defaultIsOpen ? "open" : "close", 0, 1);
}

// Finds the neighbour at each hand from the facing. With forwardType right, the right hand points
// to the back neighbour; if pointName_back equals this point's own name, the row goes on there and
// pole_R is hidden. Without a point_switchFence as owner both poles stay as they are.
void block_switchFence::SetEndPoles() {
  auto* point = dynamic_cast<point_switchFence*>(pointOwner);
  if (!point) return;
  const std::string* rightHand = &point->pointName_forward;
  const std::string* leftHand = &point->pointName_back;
  switch (point->forwardType) {
    case point_switchFence::right:
      rightHand = &point->pointName_back;
      leftHand = &point->pointName_forward;
      break;
    case point_switchFence::left:
      rightHand = &point->pointName_forward;
      leftHand = &point->pointName_back;
      break;
    case point_switchFence::forward:
      rightHand = &point->pointName_right;
      leftHand = &point->pointName_left;
      break;
    case point_switchFence::back:
      rightHand = &point->pointName_left;
      leftHand = &point->pointName_right;
      break;
  }
  if (eng::Object* pole = object()->FindChild("moveObject/move/pole_R")) {
    pole->SetActive(*rightHand != point->pointName);
  }
  if (eng::Object* pole = object()->FindChild("moveObject/move/pole_L")) {
    pole->SetActive(*leftHand != point->pointName);
  }
}

void block_switchFence::Change(bool isOn) {
  const bool open = isOn != defaultIsOpen;
  // The collider switches at once while the animation still has to run: with defaultIsOpen false,
  // isOn true frees the way immediately.
  if (col) col->SetEnabled(!open);
  if (aniCon) aniCon->Play(open ? "open" : "close", 0, 0);
}

void block_switchFence::TurnState(turnStateIo& io) {
  blockBase::TurnState(io);
  io.RuleEnabled(col);
  if (io.loading() && aniCon) aniCon->Play(col && !col->enabled() ? "open" : "close", 0, 1);
}
