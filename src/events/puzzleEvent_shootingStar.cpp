/*
 * A routine walks the star list once: each star gets an aim point, a ray straight down that column
 * finds what it lands on, and a struck character is flagged dead. The miss is reported after the
 * last star, then the death effects play and the animators go to "null". The routine's handle is
 * kept so that TurnState can report a fall in progress and stop it on load.
 */
#include "events/puzzleEvent_shootingStar.h"

#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/platform/random.h"
#include "events/puzzleEventUtil.h"
#include "puzzle/puzzleCharaBase.h"
#include "puzzle/puzzleCharaManager.h"
#include "puzzle/turnSnapshot.h"

void puzzleEvent_shootingStar::PlayPuzzleEventAction() {
  fall_ = StartRoutine(CT_ShootingStarAnimation());
}

void puzzleEvent_shootingStar::SetStarCount(int count) {
  // New stars are copied from the first, so an empty list has no template, and a count below 1
  // would remove it.
  if (shootingStar.empty() || count < 1) return;
  while (static_cast<int>(shootingStar.size()) < count) {
    eng::Object* copy = eng::Instantiate(*shootingStar.front(), shootingStar.front()->parent());
    copy->SetName(shootingStar.front()->name() + "_" + std::to_string(shootingStar.size()));
    shootingStar.push_back(copy);
  }
  while (static_cast<int>(shootingStar.size()) > count) {
    eng::Destroy(shootingStar.back());
    shootingStar.pop_back();
  }
}

eng::Vec3 puzzleEvent_shootingStar::AimOf(size_t index) {
  // The first two stars take the characters' columns; a missing character
  // (a one-character stage) is treated like any further star.
  if (index < 2 && puzzleCharaManager && index < puzzleCharaManager->useChara.size() &&
      puzzleCharaManager->useChara[index]) {
    return puzzleCharaManager->useChara[index]->object()->position();
  }
  // The y of 0 is a filler: the caller reads only x and z.
  const int x = random.Range(-3, 3);
  const int z = random.Range(-3, 3);
  return {static_cast<float>(x), 0, static_cast<float>(z)};
}

eng::Routine puzzleEvent_shootingStar::CT_ShootingStarAnimation() {
  bool miss = false;
  co_await eng::Wait(1);
  for (size_t i = 0; i < shootingStar.size(); ++i) {
    eng::Object* star = shootingStar[i];
    const eng::Vec3 aim = AimOf(i);
    // Whatever is first under the column takes the star: cover keeps a character safe.
    if (eng::Physics::Raycast({aim.x, rayHeight, aim.z}, {0, -1, 0}, rayLength, hit)) {
      if (auto* animator = star->GetComponent<eng::Animator>()) {
        animator->Play("open", 0, 0);
      }
      star->SetPosition(hit.point);
      // Multiplying on the left turns the star about the world's vertical, whatever tilt it has.
      const float angle = eng::Random::Range(0.0f, 360.0f);
      star->SetRotation(glm::angleAxis(glm::radians(angle), eng::kUp) * star->rotation());
      if (auto* chara = hit.object->GetComponent<puzzleCharaBase>()) {
        chara->isDead = true;
        // Only noted here, so two struck characters still give one miss.
        miss = true;
      }
    } else {
      star->SetPosition(parkPos);
    }
    co_await eng::Wait(0.05f);
  }
  if (miss) {
    co_await eng::Wait(0.1f);
    PuzzleEventBase_Miss();
  }
  co_await eng::Wait(1);
  for (eng::Object* star : shootingStar) {
    puzzleEventUtil::PlayEffect(star->FindChild("effect_dead"));
    if (auto* animator = star->GetComponent<eng::Animator>()) {
      animator->Play("null", 0, 0);
    }
  }
  co_await eng::NextFrame();
}

void puzzleEvent_shootingStar::TurnState(turnStateIo& io) {
  if (fall_ && IsRoutineRunning(fall_)) io.Busy("stars are falling");
  puzzleEventSetBase::TurnState(io);
  int count = static_cast<int>(shootingStar.size());
  io.Look(count);
  // Returning before LookPose keeps a snapshot's poses from being matched to the wrong stars.
  if (io.loading() && count != static_cast<int>(shootingStar.size())) {
    io.Fail("the snapshot has another number of stars");
    return;
  }
  for (eng::Object* star : shootingStar) io.LookPose(star);
  // Left running, the old fall would go on moving the stars just restored.
  if (io.loading() && fall_) {
    StopRoutine(fall_);
    fall_ = {};
  }
}
