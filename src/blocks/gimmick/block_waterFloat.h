// Floating wooden plate on a water column (not a block): keeps its shadow on
// the ground below while it moves.
#pragma once

#include "engine/core/component.h"
#include "engine/physics/physics.h"
#include "stage/pointBase.h"

class shadowProjector;

class block_waterFloat : public eng::Component {
 public:
  static constexpr float kShadowRayLength = 9.0f;

  ::shadowProjector* shadowProjector = nullptr;
  pointBase::Ray ray;
  eng::RaycastHit hit;
  float range = 0;
  bool isShadowMove = false;

  void Start() override;
  void SetActiveIsShadowMove(bool is) { isShadowMove = is; }

  eng::Routine CT_Shadow();

 private:
  void ShadowUpdate();
};
