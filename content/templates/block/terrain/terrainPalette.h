// Looks of the eight terrain themes: which terrain class the template uses,
// the colours the vertex-mesh block reads, the pattern colours of the meshes
// and the decorations shown on free faces.
#pragma once

#include "engine/core/math.h"

struct terrainPalette {
  enum class kind { mesh, octant };
  enum class deco { flowers, tufts, pebbles, crystals, mushrooms, shells, stars, stalactite };

  kind blockKind = kind::mesh;
  // Top-face height gradient and tints (block_stage_mesh fields).
  eng::Color gradationTop, gradationCenter, gradationBottom;
  eng::Color randomTopA, randomTopB, randomCenterA, randomCenterB, randomBottomA, randomBottomB;
  eng::Color randomSideA, randomSideB;
  eng::Color shadowTop, shadowSide;
  // Pattern colours: the grass of octant tops, the earth of sides, the rock
  // of the lowest blocks.
  eng::Color grass, earth, earthDeep;
  // Free-face decorations on top, on the sides and under overhangs, with the
  // two colours they are painted in.
  deco up = deco::tufts, side = deco::pebbles, down = deco::stalactite;
  eng::Color decoA, decoB;
  // Decorations that glow (drawn unlit).
  bool glowingDeco = false;

  // Theme by point_stage::type value (0..7).
  static const terrainPalette& Of(int theme);
};
