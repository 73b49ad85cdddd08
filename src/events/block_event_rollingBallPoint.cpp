#include "events/block_event_rollingBallPoint.h"

#include "engine/core/object.h"
#include "engine/platform/random.h"
#include "engine/resources/resources.h"
#include "events/puzzleEvent_rollingBall_object.h"
#include "puzzle/turnSnapshot.h"

void block_event_rollingBallPoint::Start() {
  BaseStart();
  // The ball starts behind the launcher and rolls through its cell.
  canPass = true;
  rollingBall = eng::Resources::Instantiate(rollingBallAsset);
  if (rollingBall) {
    rollingBall->SetPosition(parkPos);
    rollingBallScript = rollingBall->GetComponent<puzzleEvent_rollingBall_object>();
  }
  if (eng::Object* model = object()->FindChild("model")) {
    model->Rotate({0, 0, eng::Random::Range(0.0f, 360.0f)});
  }
}

void block_event_rollingBallPoint::Base_EventTrigger_Play() {
  if (!rollingBallScript) return;
  // A unit world axis: the rotation's rounding must not drift the ball off the grid.
  const eng::Vec3 forward = glm::round(object()->forward());
  rollingBallScript->RollingStart(object()->position() - forward, forward);
  rollingBall->SetRotation(object()->rotation());
}

void block_event_rollingBallPoint::TurnState(turnStateIo& io) {
  blockBase::TurnState(io);
  if (rollingBallScript) rollingBallScript->TurnState(io);
}
