/*
 * Builds the table of terrain looks as constants and hands out entries by index. A local helper
 * turns one positional row of colours and decorations into a filled terrainPalette, spreading some
 * arguments over several fields so that a row stays short. Of is the way in: it limits the index
 * it gets and returns a reference into the table. Position alone ties a look to a terrain type, so
 * the rows must follow the order of the point_stage::type values.
 */
#include "content/templates/block/terrain/terrainPalette.h"

#include <algorithm>

#include "blocks/terrain/point_stage.h"

namespace {

using C = eng::Color;
using K = terrainPalette::kind;
using D = terrainPalette::deco;

// Arguments are matched by position, and long runs of them share one type, so two swapped colours
// still compile and merely paint the wrong part. The tint pairs (top and side) carry a fourth
// component, such as 0.7 in the first row; the other colours leave it to the default of
// eng::Color.
terrainPalette Theme(K kind, C top, C center, C bottom, C tintA, C tintB, C sideA, C sideB,
                     C shadowTop, C shadowSide, C earth, C earthDeep, D up, D side, D down, C decoA,
                     C decoB, bool glowing = false) {
  terrainPalette p;
  p.blockKind = kind;
  p.gradationTop = top;
  p.gradationCenter = center;
  p.gradationBottom = bottom;
  // Heights share the two tints; the lighter one reads as sun on high ground.
  p.randomTopA = p.randomCenterA = p.randomBottomA = tintA;
  p.randomTopB = p.randomCenterB = p.randomBottomB = tintB;
  p.randomSideA = sideA;
  p.randomSideB = sideB;
  p.shadowTop = shadowTop;
  p.shadowSide = shadowSide;
  // Grass has no argument of its own: octant tops take the middle colour of the height gradient,
  // for bronzeMine 0.90, 0.74, 0.46.
  p.grass = center;
  // The mesh code multiplies the earth colours by 0.93 + y * 0.14, so the value given here is
  // reached at y = 0.5 and drops to 0.86 of it at y = -0.5.
  p.earth = earth;
  p.earthDeep = earthDeep;
  p.up = up;
  p.side = side;
  p.down = down;
  p.decoA = decoA;
  p.decoB = decoB;
  p.glowingDeco = glowing;
  return p;
}

// Inserting or reordering rows changes the look of existing terrain types. kTypeCount fixes the
// size: one row too many fails to compile, while a missing row compiles and leaves the last entry
// with the default member values.
const terrainPalette kThemes[point_stage::kTypeCount] = {
    // purpleDream: lavender meadows on plum rock, pink crystals.
    Theme(K::mesh, {0.96f, 0.78f, 0.96f}, {0.80f, 0.64f, 0.94f}, {0.64f, 0.52f, 0.88f},
          {1.00f, 0.70f, 0.86f, 0.7f}, {0.66f, 0.70f, 1.00f, 0.7f}, {0.95f, 0.75f, 0.95f, 0.5f},
          {0.70f, 0.66f, 0.95f, 0.5f}, {0.46f, 0.32f, 0.66f}, {0.30f, 0.18f, 0.42f},
          {0.52f, 0.34f, 0.58f}, {0.38f, 0.24f, 0.48f}, D::crystals, D::crystals, D::stalactite,
          {1.00f, 0.56f, 0.84f}, {0.70f, 0.90f, 1.00f}),
    // greenForest: soft grass over brown earth, flowers and pebbles.
    Theme(K::mesh, {0.74f, 0.90f, 0.42f}, {0.52f, 0.80f, 0.34f}, {0.36f, 0.66f, 0.30f},
          {0.86f, 0.92f, 0.40f, 0.7f}, {0.30f, 0.62f, 0.36f, 0.7f}, {0.80f, 0.62f, 0.42f, 0.5f},
          {0.60f, 0.46f, 0.36f, 0.5f}, {0.22f, 0.46f, 0.26f}, {0.34f, 0.22f, 0.16f},
          {0.66f, 0.47f, 0.32f}, {0.50f, 0.36f, 0.26f}, D::flowers, D::pebbles, D::stalactite,
          {1.00f, 0.96f, 0.86f}, {1.00f, 0.82f, 0.26f}),
    // skyblueHighland: mint turf on pale stone, blue flowers.
    Theme(K::mesh, {0.82f, 0.96f, 0.88f}, {0.62f, 0.88f, 0.74f}, {0.46f, 0.78f, 0.72f},
          {0.72f, 0.90f, 1.00f, 0.6f}, {0.92f, 0.96f, 0.70f, 0.6f}, {0.86f, 0.90f, 0.98f, 0.5f},
          {0.70f, 0.76f, 0.86f, 0.5f}, {0.38f, 0.56f, 0.64f}, {0.36f, 0.42f, 0.56f},
          {0.78f, 0.82f, 0.88f}, {0.60f, 0.66f, 0.76f}, D::flowers, D::pebbles, D::stalactite,
          {0.56f, 0.72f, 1.00f}, {1.00f, 1.00f, 1.00f}),
    // orangePolie: autumn tops on terracotta, red mushrooms.
    Theme(K::mesh, {1.00f, 0.82f, 0.46f}, {0.98f, 0.68f, 0.34f}, {0.90f, 0.52f, 0.28f},
          {1.00f, 0.86f, 0.40f, 0.7f}, {0.92f, 0.42f, 0.26f, 0.7f}, {0.95f, 0.70f, 0.50f, 0.5f},
          {0.80f, 0.50f, 0.40f, 0.5f}, {0.64f, 0.34f, 0.22f}, {0.42f, 0.20f, 0.16f},
          {0.60f, 0.32f, 0.26f}, {0.44f, 0.24f, 0.22f}, D::mushrooms, D::pebbles, D::stalactite,
          {0.92f, 0.24f, 0.20f}, {1.00f, 0.96f, 0.88f}),
    // indigoJungle: deep green canopy on indigo rock, ferns.
    Theme(K::mesh, {0.44f, 0.78f, 0.52f}, {0.30f, 0.64f, 0.50f}, {0.20f, 0.52f, 0.48f},
          {0.36f, 0.84f, 0.50f, 0.7f}, {0.32f, 0.42f, 0.86f, 0.7f}, {0.52f, 0.50f, 0.90f, 0.5f},
          {0.36f, 0.60f, 0.70f, 0.5f}, {0.12f, 0.30f, 0.36f}, {0.14f, 0.12f, 0.30f},
          {0.36f, 0.34f, 0.62f}, {0.26f, 0.24f, 0.48f}, D::tufts, D::tufts, D::stalactite,
          {0.30f, 0.72f, 0.40f}, {0.96f, 0.36f, 0.70f}),
    // cobaltBeach: warm sand on cobalt cliffs, shells and starfish.
    Theme(K::mesh, {1.00f, 0.95f, 0.78f}, {0.97f, 0.89f, 0.68f}, {0.93f, 0.82f, 0.60f},
          {1.00f, 0.96f, 0.84f, 0.6f}, {0.90f, 0.80f, 0.64f, 0.6f}, {0.55f, 0.75f, 1.00f, 0.5f},
          {0.40f, 0.60f, 0.90f, 0.5f}, {0.74f, 0.62f, 0.50f}, {0.16f, 0.26f, 0.48f},
          {0.40f, 0.56f, 0.82f}, {0.28f, 0.42f, 0.70f}, D::shells, D::pebbles, D::stalactite,
          {1.00f, 0.52f, 0.40f}, {1.00f, 0.96f, 0.90f}),
    // bronzeMine: ochre rock faces on bronze strata, amber crystals.
    Theme(K::octant, {0.92f, 0.78f, 0.50f}, {0.90f, 0.74f, 0.46f}, {0.80f, 0.64f, 0.40f},
          {0.90f, 0.76f, 0.46f, 0.6f}, {0.70f, 0.50f, 0.32f, 0.6f}, {0.80f, 0.60f, 0.40f, 0.5f},
          {0.60f, 0.44f, 0.30f, 0.5f}, {0.46f, 0.32f, 0.22f}, {0.28f, 0.18f, 0.12f},
          {0.58f, 0.38f, 0.24f}, {0.40f, 0.26f, 0.18f}, D::crystals, D::crystals, D::stalactite,
          {1.00f, 0.70f, 0.24f}, {0.36f, 0.86f, 0.84f}),
    // blackGalaxy: dusky violet plates on night-black rock, glowing stars.
    Theme(K::octant, {0.36f, 0.30f, 0.56f}, {0.28f, 0.24f, 0.46f}, {0.22f, 0.20f, 0.40f},
          {0.46f, 0.36f, 0.70f, 0.6f}, {0.24f, 0.30f, 0.56f, 0.6f}, {0.30f, 0.26f, 0.50f, 0.5f},
          {0.20f, 0.20f, 0.36f, 0.5f}, {0.14f, 0.10f, 0.24f}, {0.06f, 0.05f, 0.12f},
          {0.17f, 0.15f, 0.28f}, {0.10f, 0.09f, 0.18f}, D::stars, D::crystals, D::crystals,
          {1.00f, 0.92f, 0.50f}, {0.46f, 0.92f, 1.00f}, true),
};

}  // namespace

// A number outside the table picks the nearest end instead of reading past it: -3 gives the first
// theme, a too large one gives the last. The entry has static storage, so the reference stays
// valid after the call.
const terrainPalette& terrainPalette::Of(int theme) {
  return kThemes[std::clamp(theme, 0, point_stage::kTypeCount - 1)];
}
