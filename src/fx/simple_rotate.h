// Spins its object at `rotateSpeed` degrees per second, about the world axes
// when `global`, else its own; optionally turned once by a random amount first.
#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/core/math.h"

class simple_rotate : public eng::Component {
 public:
  bool global = false;
  eng::Vec3 rotateSpeed{0, 0, 0};
  bool isFirstRandomRotate = false;
  std::array<eng::Vec3, 2> firstRandomRotate{};

  void Start() override;
  void Update() override;

 private:
  void Turn(const eng::Vec3& degrees);
};
