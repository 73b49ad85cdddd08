/*
 * Moves a character along queued waypoints and turns it in two endless routines that BaseStart
 * launches. Set_Move fills the first free slot, and CT_Walk consumes slot 0 and shifts the rest
 * forward. Both set the heading through Set_LookAt, which only stores targetAngle; CT_Turn brings
 * angleY toward it over the following frames.
 */
#include "story/storyCastBase.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/core/time.h"

storyCastBase::storyCastBase() {
  Clear();
}

void storyCastBase::Clear() {
  moveToPos.fill(moveToPos_null);
  moveSpeed.fill(moveSpeed_null);
}

// Waypoints queued before this call are lost, because the queue is cleared first.
void storyCastBase::BaseStart() {
  Clear();
  StartRoutine(CT_Walk());
  StartRoutine(CT_Turn());
}

// With all five slots taken the new waypoint is dropped. The heading goes to slot 0, the waypoint
// being walked to, not to the one just added.
void storyCastBase::Set_Move(const eng::Vec3& _moveToPos, float _moveSpeed) {
  auto free = std::find(moveToPos.begin(), moveToPos.end(), moveToPos_null);
  if (free != moveToPos.end()) *free = _moveToPos;
  Set_LookAt(moveToPos[0] - object()->position());
  if (free != moveToPos.end())
    moveSpeed[static_cast<size_t>(free - moveToPos.begin())] = _moveSpeed;
}

void storyCastBase::Set_LookAt(const eng::Vec3& _lookAtVec) {
  lookAtVec = _lookAtVec;
  const eng::Vec3 p = object()->position();
  targetAngle = GetAim(p, p + _lookAtVec);
}

// The reversed difference plus 180 moves atan2's range to 0 to 360: from the origin to (1, 0, 0)
// it gives -90 + 180 = 90.
float storyCastBase::GetAim(const eng::Vec3& from, const eng::Vec3& to) {
  return std::atan2(from.x - to.x, from.z - to.z) * 57.29578f + 180;
}

eng::Routine storyCastBase::CT_Walk() {
  while (true) {
    eng::Object* o = object();
    if (moveToPos[0] != moveToPos_null && glm::distance(o->position(), moveToPos[0]) <= kArrive) {
      moveToPos[0] = moveToPos_null;
      moveSpeed[0] = moveSpeed_null;
      // If nothing follows, the queue is now empty and the character keeps its last heading.
      if (moveToPos[1] != moveToPos_null) {
        for (int i = 0; i + 1 < kQueueLength; ++i) {
          moveToPos[i] = moveToPos[i + 1];
          moveSpeed[i] = moveSpeed[i + 1];
        }
        moveToPos[kQueueLength - 1] = moveToPos_null;
        moveSpeed[kQueueLength - 1] = moveSpeed_null;
        Set_LookAt(moveToPos[0] - o->position());
      }
    }
    if (moveToPos[0] != moveToPos_null && moveSpeed[0] != 0) {
      const eng::Vec3 to = moveToPos[0] - o->position();
      const float step = moveSpeed[0] * eng::Time::deltaTime();
      const float left = glm::length(to);
      // A step that would reach or pass the waypoint lands exactly on it, which also avoids
      // dividing by a length of 0.
      o->SetPosition(left <= step ? moveToPos[0] : o->position() + to / left * step);
    }
    co_await eng::NextFrame();
  }
}

eng::Routine storyCastBase::CT_Turn() {
  while (true) {
    // The shorter way round, at most kTurnSpeed degrees a second.
    float delta = std::fmod(targetAngle - angleY + 540.0f, 360.0f) - 180.0f;
    const float most = kTurnSpeed * eng::Time::deltaTime();
    // From 350 to 10 delta is 20, not -340; a frame of 0.05 seconds allows 10 of it.
    angleY += std::clamp(delta, -most, most);
    // Adding 360 first keeps a small negative angle in range: -5 becomes 355.
    angleY = std::fmod(angleY + 360.0f, 360.0f);
    object()->SetEulerAngles({0, angleY, 0});
    co_await eng::NextFrame();
  }
}
