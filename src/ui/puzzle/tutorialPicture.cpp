/*
 * Paints small isometric dioramas, one function per scene, and hands them out by tutorial id as a
 * bitmap or a sprite. Draw looks the id up in the table of Scenes, puts Backdrop on a fresh
 * painter and then runs the scene over it. A scene first aims the view with LookAt, then places
 * ground and props by grid cell and queues flat marks such as ticks and counters as lambdas.
 * Sprite wraps Draw in a callback of the texture and keeps the result per id, so later calls share
 * one sprite.
 */
#include "ui/puzzle/tutorialPicture.h"

#include <cmath>
#include <functional>
#include <map>

#include "ui/puzzle/picturePainter.h"
#include "ui/puzzle/pictureParts.h"

using eng::Color;
using eng::Vec2;
using eng::Vec3;
using namespace pictureParts;

namespace {

// The scale most scenes pass to LookAt; MoveTornado and FireFloor pass 54 and 56 instead.
constexpr float kCell = 62;
const Color kSky{0.93f, 0.95f, 1.0f, 1};
const Color kWind{0.45f, 0.62f, 0.92f, 0.9f};

// Both ends are inclusive: x 0 to 3 and z 0 to 1 lay eight cells, and a range that runs backwards
// lays none. Blocks start at y 0, so with the default height of 1 whatever stands on them is
// placed at y 1.
void Floor(picturePainter& p, int x0, int x1, int z0, int z1, int height = 1) {
  for (int z = z0; z <= z1; ++z) {
    for (int x = x0; x <= x1; ++x) Ground(p, x, 0, z, height);
  }
}

// Soft hills behind every diorama.
void Backdrop(picturePainter& p) {
  p.Ellipse({90, 40}, {170, 90}, Color(0.86f, 0.9f, 0.99f));
  p.Ellipse({400, 30}, {190, 100}, Color(0.88f, 0.86f, 0.99f));
  p.Circle({420, 250}, 26, Color(1, 1, 1, 0.7f));
  p.Circle({445, 245}, 20, Color(1, 1, 1, 0.7f));
  p.Circle({60, 262}, 18, Color(1, 1, 1, 0.6f));
}

void CharaChange(picturePainter& p) {
  p.LookAt({2, 1, 1}, kCell);
  Floor(p, 0, 3, 0, 1);
  Character(p, {0, 1, 1}, Chara::kolu, true);
  Character(p, {3, 1, 0}, Chara::sefi);
  // The point {9, 9, 9} lies outside the diorama and is not where anything appears: the lambda
  // works out its own places with Iso.
  p.Queue({9, 9, 9}, [](picturePainter& q) {
    const Vec2 a = q.Iso({0.5f, 2.3f, 1.5f}), b = q.Iso({3.5f, 2.3f, 0.5f});
    // Control point of a quadratic curve. The curve reaches only half of its lift, so 50 raises
    // the middle of the arc by 25 pixels.
    const Vec2 mid = (a + b) * 0.5f + Vec2(0, 50);
    std::vector<Vec2> arc;
    for (int i = 0; i <= 12; ++i) {
      const float t = i / 12.0f;
      arc.push_back(a * (1 - t) * (1 - t) + mid * 2.0f * t * (1 - t) + b * t * t);
    }
    // Of the points 0 to 12 the lines cover 0 to 11 and the arrow runs from 10 to 12, so the two
    // overlap and leave no gap before the head. Adding 2 to i, rather than subtracting from the
    // unsigned size, keeps a short list from wrapping round.
    for (size_t i = 0; i + 2 < arc.size(); ++i) q.Line(arc[i], arc[i + 1], 12, kHint);
    q.Arrow(arc[arc.size() - 3], arc.back(), 12, 26, kHint);
    // The change button itself.
    const Vec2 c(420, 240);
    q.Circle(c, 34, Color(1, 1, 1));
    q.Circle(c, 29, Color(0.98f, 0.62f, 0.42f));
    q.Circle(c + Vec2(-10, 0), 10, kKolu);
    q.Circle(c + Vec2(10, 0), 10, kSefi);
  });
}

void ButtonAndBox(picturePainter& p) {
  p.LookAt({2.5f, 1, 0.5f}, kCell);
  Floor(p, 0, 4, 0, 0);
  Floor(p, 0, 1, 1, 1);
  FloorButton(p, {0, 1, 1}, kRed, true);
  Character(p, {0, 1, 1}, Chara::kolu);
  Character(p, {1, 1, 0}, Chara::sefi, true);
  // Both boxes take the colour of the button under kolu, which is what ties them together in the
  // picture. The arrow below passes through the cell of the first box towards the goal.
  SwitchBox(p, {3, 1, 0}, kRed, false);
  SwitchBox(p, {1, 1, 1}, kRed, false);
  GoalPiece(p, {4, 1, 0});
  GridArrow(p, {1.9f, 1.4f, 0.5f}, {3.7f, 1.4f, 0.5f});
}

void Climb(picturePainter& p) {
  p.LookAt({1.5f, 1.5f, 1}, kCell);
  // The back row is three blocks high, so its top is y 3, while the front row ends at y 1. Kolu on
  // sefi's head stands at y 2, one step below the top.
  for (int x = 0; x <= 3; ++x) Ground(p, x, 0, 0, 3);
  Floor(p, 0, 3, 1, 1);
  Character(p, {2, 1, 1}, Chara::sefi);
  Character(p, {2, 2, 1}, Chara::kolu, true);
  GridArrow(p, {2.5f, 3.5f, 1.5f}, {2.5f, 3.7f, 0.4f});
  GoalPiece(p, {0, 3, 0});
  p.Queue({9, 9, 9}, [](picturePainter& q) {
    // One character alone cannot climb two steps.
    Character(q, {0, 1, 1}, Chara::kolu);
  });
  // The cross belongs to the lone kolu in column 0 and has a farther queue point than the one he
  // is queued with.
  p.Queue({99, 99, 99}, [](picturePainter& q) { Cross(q, q.Iso({0.3f, 2.3f, 1.9f}), 15); });
}

void LeverBridge(picturePainter& p) {
  p.LookAt({2, 1, 0.5f}, kCell);
  // Column 2 is left without ground between the two floors; the bridge fills it, in the same blue
  // as the lever.
  Floor(p, 0, 1, 0, 1);
  Floor(p, 3, 4, 0, 0);
  Lever(p, {1, 1, 1}, kBlue, true);
  Character(p, {0, 1, 1}, Chara::kolu);
  Bridge(p, {2, 1, 0}, kBlue);
  Character(p, {1, 1, 0}, Chara::sefi, true);
  GridArrow(p, {1.9f, 1.4f, 0.5f}, {3.9f, 1.4f, 0.5f});
}

void KeyFence(picturePainter& p) {
  p.LookAt({2, 1, 0.5f}, kCell);
  Floor(p, 0, 4, 0, 0);
  Floor(p, 0, 2, 1, 1);
  Key(p, {0, 1, 1});
  Character(p, {1, 1, 1}, Chara::kolu, true);
  KeyHole(p, {2, 1, 1}, kBlue);
  // The first fence shares the blue of the key hole; the second differs from it in both colour and
  // flag.
  Fence(p, {3, 1, 0}, kBlue, true);
  Fence(p, {4, 1, 0}, kGreen, false);
  Character(p, {2, 1, 0}, Chara::sefi);
  GridArrow(p, {0.4f, 1.6f, 1.5f}, {1.1f, 2.2f, 1.5f});
}

void PushRock(picturePainter& p) {
  p.LookAt({2.5f, 1.5f, 0.5f}, kCell);
  // The ledge ends at column 2 with its top at y 2 and the floor beyond lies at y 1, so the arrow
  // drops over the edge into column 3.
  for (int x = 0; x <= 2; ++x) Ground(p, x, 0, 0, 2);
  Floor(p, 3, 4, 0, 0);
  Character(p, {1, 2, 0}, Chara::kolu, true);
  Rock(p, {2, 2, 0});
  GridArrow(p, {2.8f, 2.6f, 0.5f}, {3.5f, 1.7f, 0.5f});
}

void WaterButton(picturePainter& p) {
  p.LookAt({2.5f, 1.2f, 0.5f}, kCell);
  // Banks of height 2 on both sides leave a basin over columns 2 to 4 whose bed is at y 1. The
  // water level of 1.9 stays just below the banks, and both plates are given the same number, so
  // change the three together.
  for (int x = 0; x <= 1; ++x) Ground(p, x, 0, 0, 2);
  Floor(p, 2, 4, 0, 0);
  Ground(p, 5, 0, 0, 2);
  FloorButton(p, {1, 2, 0}, Color(0.3f, 0.75f, 0.95f), true);
  Character(p, {1, 2, 0}, Chara::kolu, true);
  // The plates come up level with the button kolu stands on; sefi wades below.
  Water(p, 2, 4, 0, 1, 1.9f);
  FloatPlate(p, {3, 0, 0}, 1.9f);
  FloatPlate(p, {4, 0, 0}, 1.9f);
  Character(p, {2, 1, 0}, Chara::sefi);
  GridArrow(p, {4.5f, 1.4f, 1.0f}, {4.5f, 2.4f, 1.0f});
}

void Float(picturePainter& p) {
  p.LookAt({2.5f, 1.5f, 0.5f}, kCell);
  Ground(p, 0, 0, 0, 2);
  Floor(p, 1, 3, 0, 0);
  Ground(p, 4, 0, 0, 3);
  Water(p, 1, 3, 0, 1, 2.0f);
  FloatPlate(p, {2, 0, 0}, 2.0f);
  // The character stands 0.1 above the level shared by water and plate, 2.1 over 2.0; Tide does
  // the same with 2.3 over 2.2.
  Character(p, {2, 2.1f, 0}, Chara::sefi, true);
  GridArrow(p, {3.3f, 2.2f, 1.0f}, {3.3f, 3.2f, 1.0f});
}

// An arc of arrow from `a` up over to `b`, in picture pixels.
void ArcArrow(picturePainter& q, Vec2 a, Vec2 b, float rise) {
  // The curve passes at half the height of this control point: a rise of 60 lifts its middle by 30
  // pixels.
  const Vec2 top = (a + b) * 0.5f + Vec2(0, rise);
  Vec2 last = a;
  for (int i = 1; i <= 10; ++i) {
    const float t = i / 10.0f;
    const Vec2 pt = a * (1 - t) * (1 - t) + top * 2.0f * t * (1 - t) + b * t * t;
    // The last stretch is left to the arrow, whose shaft and head cover it.
    if (i < 10) q.Line(last, pt, 10, kHint);
    last = pt;
  }
  // A quadratic curve ends in the direction from its control point to its end, so the arrow's tail
  // is set 28 pixels back along that line and the head continues the bend. The end must differ
  // from the control point, or the length divided by is zero.
  const Vec2 d = b - top;
  q.Arrow(b - d * (28 / std::sqrt(d.x * d.x + d.y * d.y)), b, 10, 24, kHint);
}

void SplashCrumble(picturePainter& p) {
  p.LookAt({2.8f, 1.5f, 0.5f}, kCell);
  // The splash throws kolu one cell on, up onto the column; past it a cracked
  // floor, then the hole a broken one leaves.
  Floor(p, 0, 1, 0, 0);
  Ground(p, 2, 0, 0, 2);
  JumpSplash(p, {1, 1, 0});
  Character(p, {0, 1, 0}, Chara::kolu, true);
  Ground(p, 3, 0, 0);
  CrackedFloor(p, 3, 1, 0);
  // Column 4 gets no ground: that gap is the hole, and the chips below are scattered around its
  // centre at x 4.5.
  Ground(p, 5, 0, 0, 2);
  p.Queue({99, 99, 99}, [](picturePainter& q) {
    ArcArrow(q, q.Iso({1.5f, 1.4f, 0.5f}), q.Iso({2.5f, 2.3f, 0.5f}), 60);
    // Chips falling through the hole.
    const Vec2 c = q.Iso({4.5f, 1.0f, 0.5f});
    // The four chips sit at x offsets -20, -7, 6 and 19, and the odd ones hang 14 pixels lower, so
    // they don't form a straight row.
    for (int i = 0; i < 4; ++i) {
      const Vec2 d = c + Vec2(-20.0f + 13 * i, -12.0f - 14 * (i % 2));
      q.Polygon({d, d + Vec2(10, 3), d + Vec2(4, -9)}, Color(0.62f, 0.55f, 0.48f));
    }
  });
}

void BubbleFloat(picturePainter& p) {
  p.LookAt({2.5f, 1, 0.5f}, kCell);
  Floor(p, 0, 1, 0, 0);
  Floor(p, 4, 5, 0, 0);
  FloorButton(p, {1, 1, 0}, Color(0.55f, 0.85f, 1.0f), false);
  Character(p, {2, 1.2f, 0}, Chara::kolu, true);
  // The bubble takes exactly kolu's position, 0.2 above floor level over the gap of columns 2 and
  // 3; move both together.
  Bubble(p, {2, 1.2f, 0});
  GridArrow(p, {2.8f, 1.8f, 0.5f}, {4.4f, 1.8f, 0.5f});
  p.Queue({9, 9, 9}, [](picturePainter& q) { Counter(q, {410, 240}, 5, 5); });
}

void AcornPot(picturePainter& p) {
  p.LookAt({2.5f, 1.5f, 0.5f}, kCell);
  for (int x = 0; x <= 2; ++x) Ground(p, x, 0, 0, 2);
  Ground(p, 3, 0, 0);
  Floor(p, 3, 4, 1, 1);
  Character(p, {1, 2, 0}, Chara::kolu, true);
  Acorn(p, {2, 2, 0});
  FlowerPot(p, {3, 1, 0}, false);
  GridArrow(p, {2.7f, 2.6f, 0.5f}, {3.5f, 2.0f, 0.5f});
  FlowerPot(p, {4, 1, 1}, true);
  // A character on a pot opened with true stands 1.55 above the pot's own y; FlowerBugs uses the
  // same offset.
  Character(p, {4, 2.55f, 1}, Chara::sefi);
}

void Belt(picturePainter& p) {
  p.LookAt({2.5f, 1, 0.5f}, kCell);
  Ground(p, 0, 0, 0);
  // The belt cells replace ground in columns 1 to 3. The arrow ends in column 4, in front of the
  // block of height 2.
  for (int x = 1; x <= 3; ++x) Conveyor(p, x, 0, 0);
  Ground(p, 4, 0, 0);
  Ground(p, 5, 0, 0, 2);
  Character(p, {1, 1, 0}, Chara::kolu, true);
  GridArrow(p, {1.9f, 1.35f, 0.5f}, {4.5f, 1.35f, 0.5f});
}

// Kolu slides until the next thing in his way: here sefi, standing on the ice.
void IceSlide(picturePainter& p) {
  p.LookAt({2.5f, 1, 0.5f}, kCell);
  Ground(p, 0, 0, 0);
  for (int x = 1; x <= 4; ++x) Ice(p, x, 0, 0);
  Ground(p, 5, 0, 0, 2);
  Character(p, {1, 1, 0}, Chara::kolu, true);
  Character(p, {4, 1, 0}, Chara::sefi);
  // The arrow stops in column 3, the last free cell before sefi.
  GridArrow(p, {1.9f, 1.35f, 0.5f}, {3.5f, 1.35f, 0.5f});
  p.Queue({9, 9, 9}, [](picturePainter& q) {
    // Three speed streaks start at kolu's left side at y 1.3, 1.48 and 1.66 and trail away from
    // the slide.
    for (int i = 0; i < 3; ++i) {
      const Vec2 a = q.Iso({0.9f, 1.3f + 0.18f * i, 0.5f});
      q.Line(a, a + Vec2(-30, 15), 5, Color(1, 1, 1, 0.9f));
    }
  });
}

void CannonShot(picturePainter& p) {
  p.LookAt({2.5f, 1, 0.5f}, kCell);
  Ground(p, 0, 0, 0, 3);
  Floor(p, 1, 5, 0, 0);
  Character(p, {1, 1, 0}, Chara::kolu, true);
  p.Queue({9, 9, 9}, [](picturePainter& q) {
    // The dashes start at x 4.6, 4.05 and so on down to 2.4. Each is 0.25 long in steps of 0.55,
    // which leaves gaps of 0.3; the arrow below carries the line on to kolu.
    for (int i = 0; i < 5; ++i) {
      const float x = 4.6f - i * 0.55f;
      q.Line(q.Iso({x, 1.5f, 0.5f}), q.Iso({x - 0.25f, 1.5f, 0.5f}), 9, kHint);
    }
  });
  Cannon(p, {5, 1, 0});
  GridArrow(p, {2.3f, 1.5f, 0.5f}, {1.8f, 1.5f, 0.5f});
}

void MineCart(picturePainter& p) {
  p.LookAt({2.5f, 1, 0.5f}, kCell);
  Floor(p, 0, 5, 0, 0);
  // The rail ends at column 4 while the floor goes on to column 5, where the second arrow leads
  // down out of the cart.
  Rail(p, 0, 4, 1, 0);
  Cart(p, {0, 1, 0});
  Character(p, {0, 1.35f, 0}, Chara::kolu, true);
  GridArrow(p, {1.1f, 1.5f, 0.5f}, {4.4f, 1.5f, 0.5f});
  GridArrow(p, {4.6f, 1.9f, 0.5f}, {5.5f, 1.3f, 0.5f});
}

void ElevatorHandle(picturePainter& p) {
  p.LookAt({2, 1.5f, 0.5f}, kCell);
  Floor(p, 0, 2, 0, 1);
  Ground(p, 3, 0, 0, 3);
  Ground(p, 3, 0, 1, 3);
  Elevator(p, {2, 1, 0}, 1.6f, kGreen);
  // Kolu's height is the lift's base plus its raise, 1 + 1.6; change the raise and this must
  // follow.
  Character(p, {2, 2.6f, 0}, Chara::kolu, true);
  Handle(p, {1, 1, 1}, kGreen);
  Character(p, {0, 1, 1}, Chara::sefi);
  p.Queue({9, 9, 9}, [](picturePainter& q) {
    const Vec2 a = q.Iso({2.1f, 1.2f, 0.2f}) + Vec2(-40, 0);
    // One arrow goes up and the other down over the same 70 pixels, set 20 pixels apart so that
    // both stay readable.
    q.Arrow(a, a + Vec2(0, 70), 9, 20, kHint);
    q.Arrow(a + Vec2(-20, 70), a + Vec2(-20, 0), 9, 20, Color(0.45f, 0.45f, 0.6f));
  });
}

void ShootingStar(picturePainter& p) {
  p.LookAt({2.5f, 1.2f, 0.5f}, kCell);
  Floor(p, 0, 4, 0, 0);
  Roof(p, {3, 1, 0});
  Character(p, {3, 1, 0}, Chara::sefi);
  Character(p, {1, 1, 0}, Chara::kolu, true);
  FallingStar(p, {1, 1, 0}, 1.6f);
  FallingStar(p, {3, 1, 0}, 2.8f);
  p.Queue({9, 9, 9}, [](picturePainter& q) {
    // The cross marks kolu in the open, the tick sefi under the roof; both are shifted sideways in
    // pixels to stay clear of the figures.
    Cross(q, q.Iso({1.0f, 1.4f, 0.5f}) + Vec2(-34, 0), 16);
    Tick(q, q.Iso({3.9f, 1.4f, 0.5f}) + Vec2(30, 0), 16);
    Counter(q, {60, 240}, 15, 15);
  });
}

void RollingBall(picturePainter& p) {
  p.LookAt({2.5f, 1, 0.5f}, kCell);
  Floor(p, 0, 5, 0, 0);
  Floor(p, 3, 5, 1, 1);
  Launcher(p, {0, 1, 0});
  Ball(p, {2, 1, 0});
  Character(p, {4, 1, 0}, Chara::kolu, true);
  // Sefi stands in row 1, beside the ball's lane in row 0 where kolu is. This difference is what
  // the cross and the tick below point out.
  Character(p, {4, 1, 1}, Chara::sefi);
  GridArrow(p, {2.9f, 1.4f, 0.5f}, {3.8f, 1.4f, 0.5f});
  p.Queue({9, 9, 9}, [](picturePainter& q) {
    Cross(q, q.Iso({4.5f, 2.3f, 0.5f}) + Vec2(20, 10), 15);
    Tick(q, q.Iso({5.5f, 1.6f, 1.5f}), 15);
  });
}

void OverWind(picturePainter& p) {
  p.LookAt({2.5f, 1, 1}, kCell);
  Floor(p, 0, 3, 0, 0);
  // A second block on column 3 gives kolu something to stop against. Row 1 has no ground at column
  // 2, so the arrow from sefi dips into that gap.
  Ground(p, 3, 1, 0);
  Floor(p, 0, 1, 1, 1);
  Floor(p, 3, 4, 1, 1);
  Character(p, {2, 1, 0}, Chara::kolu, true);
  Character(p, {1, 1, 1}, Chara::sefi);
  p.Queue({9, 9, 9}, [](picturePainter& q) {
    for (int i = 0; i < 3; ++i) {
      // Each wave starts 40 pixels further right and 26 lower than the one before: offsets (-10,
      // 40), (30, 14) and (70, -12). Adding i to the sine also shifts the phase, so the three
      // don't run in step.
      const Vec2 a = q.Iso({-0.4f, 2.4f, 0.5f}) + Vec2(-10.0f + 40 * i, 40.0f - 26 * i);
      std::vector<Vec2> wave;
      for (int k = 0; k <= 9; ++k) {
        wave.push_back(a + Vec2(k * 16.0f, -k * 8.0f + std::sin(k * 0.9f + i) * 6));
      }
      for (size_t k = 0; k + 2 < wave.size(); ++k) q.Line(wave[k], wave[k + 1], 6, kWind);
      q.Arrow(wave[wave.size() - 3], wave.back() + Vec2(12, -6), 6, 18, kWind);
    }
    Tick(q, q.Iso({2.5f, 2.4f, 0.5f}) + Vec2(0, 8), 15);
    Cross(q, q.Iso({2.5f, 1.2f, 1.5f}) + Vec2(0, -10), 15);
  });
  GridArrow(p, {1.8f, 1.4f, 1.5f}, {2.6f, 0.9f, 1.5f});
}

void MoveTornado(picturePainter& p) {
  p.LookAt({2, 1, 1.5f}, 54);
  Floor(p, 0, 3, 0, 3);
  GoalPiece(p, {3, 1, 0});
  Character(p, {1, 1, 0}, Chara::kolu, true);
  // Where the line stops after its next advance, two cells on.
  for (int x = 0; x <= 3; ++x) {
    const float fx = static_cast<float>(x);
    // These tiles are queued at their own centres, not at the far point used for marks, since they
    // lie among the figures. Capturing fx by value gives each lambda its own column, however late
    // it runs.
    p.Queue({fx + 0.5f, 1.01f, 1.5f}, [fx](picturePainter& q) {
      // The tile is inset by 0.04 on each side, so neighbours stay apart, and lies 0.01 above the
      // ground's top at y 1 to keep off its surface. Its row 1 is two cells on from the tornadoes
      // in row 3.
      q.TopQuad(fx + 0.04f, 1.04f, fx + 0.96f, 1.96f, 1.01f, Color(1.0f, 0.35f, 0.3f, 0.35f));
    });
  }
  Tornado(p, {0, 1, 3});
  Tornado(p, {2, 1, 3});
  GridArrow(p, {3.6f, 1.4f, 3.5f}, {3.6f, 1.4f, 1.9f});
}

void FlowerBugs(picturePainter& p) {
  p.LookAt({2, 1.6f, 0.5f}, kCell);
  Floor(p, 0, 4, 0, 0);
  FlowerPot(p, {2, 1, 0}, true);
  Character(p, {2, 2.55f, 0}, Chara::sefi, true);
  FlowerPot(p, {4, 1, 0}, false);
  p.Queue({9, 9, 9}, [](picturePainter& q) {
    const Vec2 f = q.Iso({2.5f, 2.2f, 0.5f});
    Bug(q, f + Vec2(-70, 80), 30);
    Bug(q, f + Vec2(60, 95), 26);
    Bug(q, f + Vec2(-10, 120), 22);
    // Both arrows run from the bugs in towards the flower, whose place f is shared by everything
    // in this lambda.
    q.Arrow(f + Vec2(-50, 55), f + Vec2(-15, 20), 7, 18, kHint);
    q.Arrow(f + Vec2(50, 70), f + Vec2(18, 25), 7, 18, kHint);
    Counter(q, {60, 240}, 20, 20);
  });
}

void Tide(picturePainter& p) {
  p.LookAt({2.5f, 1.5f, 0.5f}, kCell);
  Ground(p, 0, 0, 0, 2);
  Floor(p, 1, 4, 0, 0);
  Ground(p, 5, 0, 0, 3);
  Water(p, 1, 4, 0, 1, 2.2f);
  FloatPlate(p, {3, 0, 0}, 2.2f);
  Character(p, {3, 2.3f, 0}, Chara::kolu, true);
  p.Queue({9, 9, 9}, [](picturePainter& q) {
    const Vec2 a = q.Iso({1.6f, 2.3f, 0.6f});
    // The water rises and falls: one arrow up, one down, over the same 65 pixels.
    q.Arrow(a + Vec2(-10, -5), a + Vec2(-10, 60), 9, 20, kHint);
    q.Arrow(a + Vec2(14, 60), a + Vec2(14, -5), 9, 20, Color(0.3f, 0.5f, 0.9f));
    Counter(q, {60, 240}, 5, 5);
  });
}

void FireFloor(picturePainter& p) {
  p.LookAt({2.5f, 2, 0.5f}, 56);
  // A staircase: column x is x + 1 blocks high, so kolu in column 3 stands at y 4.
  for (int x = 0; x <= 4; ++x) Ground(p, x, 0, 0, x + 1);
  Fire(p, 0, 4, 0, 1.35f);
  Character(p, {3, 4, 0}, Chara::kolu, true);
  GridArrow(p, {3.6f, 4.9f, 0.5f}, {4.5f, 5.6f, 0.5f});
  p.Queue({9, 9, 9}, [](picturePainter& q) {
    const Vec2 a = q.Iso({-0.2f, 2.35f, 0.5f}), b = q.Iso({5.2f, 2.35f, 0.5f});
    for (int i = 0; i < 10; ++i) {
      // Each dash covers 6% of the way and the next starts at 10%, leaving gaps of 4%; the last
      // ends at 96%.
      const float t0 = i / 10.0f, t1 = t0 + 0.06f;
      q.Line(a * (1 - t0) + b * t0, a * (1 - t1) + b * t1, 5, Color(1.0f, 0.4f, 0.2f, 0.9f));
    }
    Counter(q, {60, 240}, 15, 15);
  });
}

// The keys are the same ids as in tutorialText::AllIDs, so a new tutorial needs an entry in both.
// The table is built on the first call and then shared by Draw and Sprite.
const std::map<int, std::function<void(picturePainter&)>>& Scenes() {
  static const std::map<int, std::function<void(picturePainter&)>> scenes = {
      {0, CharaChange},    {1, ButtonAndBox},  {2, Climb},       {3, LeverBridge},
      {4, KeyFence},       {5, PushRock},      {6, WaterButton}, {7, Float},
      {8, SplashCrumble},  {9, BubbleFloat},   {10, AcornPot},   {11, Belt},
      {12, IceSlide},      {13, CannonShot},   {14, MineCart},   {15, ElevatorHandle},
      {100, ShootingStar}, {101, RollingBall}, {102, OverWind},  {103, MoveTornado},
      {104, FlowerBugs},   {105, Tide},        {106, FireFloor}};
  return scenes;
}

}  // namespace

eng::Bitmap tutorialPicture::Draw(int tutorialID) {
  const auto it = Scenes().find(tutorialID);
  if (it == Scenes().end()) return {};
  picturePainter painter(kWidth, kHeight, kSky);
  // The hills must come before the scene, or they would be painted over it.
  Backdrop(painter);
  it->second(painter);
  return painter.Take();
}

std::shared_ptr<eng::Sprite> tutorialPicture::Sprite(int tutorialID) {
  static std::map<int, std::shared_ptr<eng::Sprite>> cache;
  if (auto it = cache.find(tutorialID); it != cache.end()) return it->second;
  // An unknown id leaves before anything is stored, so the cache holds only ids that have a scene.
  if (!Scenes().count(tutorialID)) return nullptr;
  // Painted when first drawn on screen: a headless run never pays for it.
  auto sprite = eng::Sprite::FromTexture(
      std::make_shared<eng::Texture>(kWidth, kHeight, [tutorialID] { return Draw(tutorialID); }));
  cache[tutorialID] = sprite;
  return sprite;
}
