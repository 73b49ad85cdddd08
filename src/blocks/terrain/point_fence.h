// Placement point of a fence panel; its end poles hide where the fence goes on.
#pragma once

#include <string>

#include "engine/core/math.h"
#include "stage/pointBase.h"

class point_fence : public pointBase {
 public:
  enum DesignType {
    rome = 0,
    w01_brownWood = 1,
    w01_miniBrownWood = 2,
    w02_skyBlueTsuta = 3,
    w03_miniSand = 4,
    w04_miniWood = 5,
    w05_cobaltMiniFence = 6,
    w06_bronzeWood = 7,
    nu = 8,
  };
  enum vectorType { right = 0, left = 1, forward = 2, back = 3 };
  DesignType designType = w01_brownWood;
  vectorType forwardType = right;

  void Start() override;
  void Fix() override;
  static std::string BlockPath(int designType);
  // The horizontal axis `f` points along most (x before z on ties); a
  // vertical `f` keeps `was`.
  static vectorType ForwardTypeOf(const eng::Vec3& f, vectorType was);
};
