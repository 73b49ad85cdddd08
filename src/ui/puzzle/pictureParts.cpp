/*
 * Builds each diorama piece from a few painter shapes. Most functions only queue a lambda with a
 * depth, and picturePainter::Take runs it later, so the lambdas capture by value and must not rely
 * on the caller's locals. Within one column the y part of the depth decides what covers what, so
 * the offsets passed to Queue are chosen against each other; inside a lambda, plain call order
 * decides. Solid parts use grid coordinates through Box and TopQuad, while rounded ones are laid
 * out in picture pixels as fractions of the cell width. Bug, Tick, Cross and Counter take picture
 * points and paint at once.
 */
#include "ui/puzzle/pictureParts.h"

#include <cmath>

#include "ui/puzzle/picturePainter.h"

using eng::Color;
using eng::Vec2;
using eng::Vec3;

namespace pictureParts {

namespace {

constexpr float kPi = 3.14159265358979f;
// Translucent, so the ground shows through; the pieces paint it first, beneath their own shapes.
const Color kShadow{0.1f, 0.05f, 0.2f, 0.22f};
const Color kWhite{1, 1, 1, 1};

// A cell is named by its low corner. This gives its middle in x and z, raised by dy: 0 is the
// floor the piece stands on, 0.5 the middle and the usual sorting depth.
Vec3 Centre(Vec3 cell, float dy = 0.5f) {
  return {cell.x + 0.5f, cell.y + dy, cell.z + 0.5f};
}

Color WithAlpha(Color c, float a) {
  c.a = a;
  return c;
}

// Moves each channel the fraction t of the way to white and keeps alpha: 0.2 at t = 0.5 becomes
// 0.6.
Color Lighten(const Color& c, float t) {
  return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t, c.a};
}

}  // namespace

void Ground(picturePainter& p, int x, int y, int z, int height, const Color& color) {
  const Vec3 lo(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
  // Sorts by the middle of the topmost cell, not of the whole block. A block of height 3 at y = 0
  // has depth 2.5, so a character standing on it in cell y = 3, at depth 3.5, is drawn afterwards.
  p.Queue(lo + Vec3(0.5f, height - 0.5f, 0.5f), [=](picturePainter& q) {
    q.Box(lo, lo + Vec3(1, static_cast<float>(height), 1), color);
    // A soft rim of light along the top's front edges.
    q.Polygon({q.Iso(lo + Vec3(0, height, 1)), q.Iso(lo + Vec3(1, height, 1)),
               q.Iso(lo + Vec3(1, height, 0)), q.Iso(lo + Vec3(0.94f, height, 0.06f)),
               q.Iso(lo + Vec3(0.94f, height, 0.94f)), q.Iso(lo + Vec3(0.06f, height, 0.94f))},
              WithAlpha(kWhite, 0.35f));
  });
}

// Both ends are included, and x0 greater than x1 queues nothing.
void GroundRow(picturePainter& p, int x0, int x1, int y, int z) {
  for (int x = x0; x <= x1; ++x) Ground(p, x, y, z);
}

void Character(picturePainter& p, Vec3 cell, Chara who, bool operated) {
  const Color body = who == Chara::kolu ? kKolu : kSefi;
  const Color cap = who == Chara::kolu ? Color(0.99f, 0.91f, 0.76f) : Color(0.86f, 0.93f, 1.0f);
  p.Queue(Centre(cell), [=](picturePainter& q) {
    // From here on sizes are fractions of the cell width in pixels, measured from b, the floor
    // point under the figure, so it scales with the view but always faces the viewer.
    const float c = q.cell();
    const Vec2 b = q.Iso(Centre(cell, 0));
    q.Ellipse(b, Vec2(0.3f, 0.15f) * c, kShadow);
    q.RoundRect(b + Vec2(-0.23f, 0.0f) * c, b + Vec2(0.23f, 0.66f) * c, 0.22f * c,
                picturePainter::Shade(body, 0.85f));
    // The lighter body sits inside the darker one and a little to the left, leaving a shaded rim
    // of 0.03 on the left and 0.06 on the right.
    q.RoundRect(b + Vec2(-0.2f, 0.03f) * c, b + Vec2(0.17f, 0.64f) * c, 0.19f * c, body);
    q.Ellipse(b + Vec2(0, 0.6f) * c, Vec2(0.25f, 0.13f) * c, cap);
    q.Ellipse(b + Vec2(-0.06f, 0.64f) * c, Vec2(0.1f, 0.04f) * c, WithAlpha(kWhite, 0.7f));
    for (float sx : {-0.09f, 0.09f}) {
      q.Ellipse(b + Vec2(sx, 0.36f) * c, Vec2(0.035f, 0.05f) * c, kInk);
      q.Circle(b + Vec2(sx + 0.01f, 0.375f) * c, 0.012f * c, kWhite);
    }
    q.Ellipse(b + Vec2(-0.15f, 0.27f) * c, Vec2(0.045f, 0.025f) * c, Color(1, 0.5f, 0.55f, 0.6f));
    q.Ellipse(b + Vec2(0.15f, 0.27f) * c, Vec2(0.045f, 0.025f) * c, Color(1, 0.5f, 0.55f, 0.6f));
    if (operated) {
      // The marker's point is at 0.95, clear of the cap's top at 0.73, and its flat edge lies
      // above, so it points down at the head.
      const Vec2 t = b + Vec2(0, 0.95f) * c;
      q.Polygon({t, t + Vec2(0.12f, 0.16f) * c, t + Vec2(-0.12f, 0.16f) * c}, kYellow);
    }
  });
}

void GoalPiece(picturePainter& p, Vec3 cell) {
  p.Queue(Centre(cell), [=](picturePainter& q) {
    const float c = q.cell();
    const Vec2 b = q.Iso(Centre(cell, 0));
    q.Ellipse(b, Vec2(0.2f, 0.1f) * c, kShadow);
    const Vec2 m = b + Vec2(0, 0.5f) * c;
    q.Polygon({m + Vec2(0, 0.26f) * c, m + Vec2(0.2f, 0) * c, m + Vec2(0, -0.26f) * c,
               m + Vec2(-0.2f, 0) * c},
              Color(1.0f, 0.78f, 0.2f));
    // Repaints the upper right quarter of the diamond in a paler gold, as a lit facet.
    q.Polygon({m + Vec2(0, 0.26f) * c, m + Vec2(0.2f, 0) * c, m}, Color(1.0f, 0.92f, 0.55f));
    q.Star(m + Vec2(0.22f, 0.22f) * c, 0.07f * c, kWhite);
  });
}

void FloorButton(picturePainter& p, Vec3 cell, const Color& color, bool pressed) {
  // The low depth of 0.05 puts the button under a character in the same cell, who sorts at 0.5,
  // whichever was queued first.
  p.Queue(Centre(cell, 0.05f), [=](picturePainter& q) {
    const float h = pressed ? 0.02f : 0.1f;
    q.TopDisc(Centre(cell, 0), 0.36f, picturePainter::Shade(color, 0.6f));
    const Vec2 lo = q.Iso(Centre(cell, 0)), hi = q.Iso(Centre(cell, h));
    // Half the cap's width in pixels, matching what TopDisc computes for radius 0.3 (0.5 * 1.414 =
    // 0.707), so the side wall meets the disc's edges. Change both radii together.
    const float r = 0.3f * q.cell() * 0.707f;
    q.Polygon({lo + Vec2(-r, 0), hi + Vec2(-r, 0), hi + Vec2(r, 0), lo + Vec2(r, 0)},
              picturePainter::Shade(color, 0.8f));
    q.TopDisc(Centre(cell, h), 0.3f, color);
    // Moving equally towards -X and -Z shifts the highlight straight up on the picture.
    q.TopDisc(Centre(cell, h) + Vec3(-0.06f, 0, -0.06f), 0.12f, Lighten(color, 0.5f));
  });
}

void SwitchBox(picturePainter& p, Vec3 cell, const Color& color, bool solid) {
  p.Queue(Centre(cell), [=](picturePainter& q) {
    if (solid) {
      q.Box(cell, cell + Vec3(1), color);
      // A lighter panel on the +X side, one of the two sides that Box shows.
      q.Polygon({q.Iso(cell + Vec3(1, 0.25f, 0.3f)), q.Iso(cell + Vec3(1, 0.25f, 0.7f)),
                 q.Iso(cell + Vec3(1, 0.75f, 0.7f)), q.Iso(cell + Vec3(1, 0.75f, 0.3f))},
                Lighten(color, 0.45f));
    } else {
      // Switched away: a faint dashed outline of where the box stands.
      q.TopQuad(cell.x + 0.05f, cell.z + 0.05f, cell.x + 0.95f, cell.z + 0.95f, cell.y + 0.01f,
                WithAlpha(color, 0.35f));
      // The top corners in order around the square, so that (i + 1) % 4 closes the loop on the
      // last edge.
      const Vec3 corners[4] = {cell + Vec3(0, 1, 0), cell + Vec3(1, 1, 0), cell + Vec3(1, 1, 1),
                               cell + Vec3(0, 1, 1)};
      for (int i = 0; i < 4; ++i) {
        const Vec3 a = corners[i], b = corners[(i + 1) % 4];
        // Four dashes per top edge start every 0.25 and run for 0.14, so the last ends at 0.89.
        // Their width is 3 pixels whatever the cell size.
        for (int k = 0; k < 4; ++k) {
          q.Line(q.Iso(a + (b - a) * (k / 4.0f)), q.Iso(a + (b - a) * (k / 4.0f + 0.14f)), 3,
                 WithAlpha(color, 0.8f));
        }
        // The bottom corner under this top corner; three dashes climb from it, the last ending at
        // about 0.84.
        const Vec3 up = corners[i] - Vec3(0, 1, 0);
        for (int k = 0; k < 3; ++k) {
          q.Line(q.Iso(up + Vec3(0, k / 3.0f, 0)), q.Iso(up + Vec3(0, k / 3.0f + 0.17f, 0)), 3,
                 WithAlpha(color, 0.8f));
        }
      }
    }
  });
}

void Lever(picturePainter& p, Vec3 cell, const Color& color, bool thrown) {
  p.Queue(Centre(cell), [=](picturePainter& q) {
    const float c = q.cell();
    const Vec2 b = q.Iso(Centre(cell, 0));
    q.Ellipse(b, Vec2(0.28f, 0.14f) * c, picturePainter::Shade(color, 0.55f));
    q.RoundRect(b + Vec2(-0.22f, -0.02f) * c, b + Vec2(0.22f, 0.14f) * c, 0.06f * c,
                picturePainter::Shade(color, 0.75f));
    // The rod leans right on the picture when thrown and left otherwise. The knob is painted after
    // the rod and hides its end.
    const Vec2 tip = b + (thrown ? Vec2(0.3f, 0.55f) : Vec2(-0.3f, 0.55f)) * c;
    q.Line(b + Vec2(0, 0.1f) * c, tip, 0.07f * c, Color(0.5f, 0.5f, 0.55f));
    q.Circle(tip, 0.11f * c, color);
    q.Circle(tip + Vec2(-0.03f, 0.03f) * c, 0.04f * c, Lighten(color, 0.6f));
  });
}

void Bridge(picturePainter& p, Vec3 cell, const Color& color) {
  // The plank lies just below the cell's floor, with its top flush with it. For cell y = 1 its
  // depth is 0.55: after a ground block in the cell below (0.5) and before a character in the cell
  // (1.5).
  p.Queue(Centre(cell, -0.45f), [=](picturePainter& q) {
    q.Box(cell + Vec3(0, -0.18f, 0.08f), cell + Vec3(1, 0, 0.92f), color);
    for (float x : {0.25f, 0.5f, 0.75f}) {
      q.Polygon({q.Iso(cell + Vec3(x - 0.01f, 0, 0.08f)), q.Iso(cell + Vec3(x + 0.01f, 0, 0.08f)),
                 q.Iso(cell + Vec3(x + 0.01f, 0, 0.92f)), q.Iso(cell + Vec3(x - 0.01f, 0, 0.92f))},
                picturePainter::Shade(color, 0.7f));
    }
  });
}

void Key(picturePainter& p, Vec3 cell) {
  p.Queue(Centre(cell), [=](picturePainter& q) {
    const float c = q.cell();
    const Vec2 b = q.Iso(Centre(cell, 0));
    q.Ellipse(b, Vec2(0.2f, 0.1f) * c, kShadow);
    const Vec2 m = b + Vec2(0, 0.42f) * c;
    const Color gold(1.0f, 0.8f, 0.22f);
    q.Circle(m + Vec2(-0.12f, 0) * c, 0.12f * c, gold);
    // The ring's opening is a pale disc painted on the gold one, so the background does not show
    // through it.
    q.Circle(m + Vec2(-0.12f, 0) * c, 0.05f * c, Lighten(gold, 0.8f));
    q.RoundRect(m + Vec2(-0.02f, -0.035f) * c, m + Vec2(0.26f, 0.035f) * c, 0.02f * c, gold);
    // Two teeth of different length hang from the shaft's far end.
    q.RoundRect(m + Vec2(0.14f, -0.12f) * c, m + Vec2(0.19f, 0) * c, 0.01f * c, gold);
    q.RoundRect(m + Vec2(0.21f, -0.1f) * c, m + Vec2(0.26f, 0) * c, 0.01f * c, gold);
  });
}

void KeyHole(picturePainter& p, Vec3 cell, const Color& color) {
  p.Queue(Centre(cell), [=](picturePainter& q) {
    q.Box(cell, cell + Vec3(1, 0.9f, 1), color);
    // A point on the +X side, halfway along z. The hole is painted around it in picture pixels and
    // so is not skewed with the face.
    const Vec2 f = q.Iso(cell + Vec3(1, 0.55f, 0.5f));
    const float c = q.cell();
    q.Circle(f, 0.1f * c, kInk);
    q.Polygon({f + Vec2(-0.04f, 0), f + Vec2(0.04f, 0), f + Vec2(0.07f, -0.22f) * c * 1.0f,
               f + Vec2(-0.07f, -0.22f) * c},
              kInk);
  });
}

void Fence(picturePainter& p, Vec3 cell, const Color& color, bool open) {
  p.Queue(Centre(cell), [=](picturePainter& q) {
    // An open fence keeps its posts as stubs 0.12 high and loses the rail.
    const float top = open ? 0.12f : 0.85f;
    // The posts go from far to near, since a later Box simply paints over an earlier one.
    for (float z : {0.15f, 0.5f, 0.85f}) {
      q.Box(cell + Vec3(0.42f, 0, z - 0.07f), cell + Vec3(0.58f, top, z + 0.07f), color);
    }
    if (!open) q.Box(cell + Vec3(0.45f, 0.55f, 0.05f), cell + Vec3(0.55f, 0.68f, 0.95f), color);
  });
}

void Rock(picturePainter& p, Vec3 cell) {
  p.Queue(Centre(cell), [=](picturePainter& q) {
    const float c = q.cell();
    const Vec2 b = q.Iso(Centre(cell, 0));
    q.Ellipse(b, Vec2(0.36f, 0.17f) * c, kShadow);
    const Color rock(0.86f, 0.55f, 0.33f);
    q.Circle(b + Vec2(0, 0.34f) * c, 0.36f * c, picturePainter::Shade(rock, 0.8f));
    // The lit disc is smaller and shifted up and left, which leaves a dark crescent at the lower
    // right.
    q.Circle(b + Vec2(-0.04f, 0.38f) * c, 0.31f * c, rock);
    q.Circle(b + Vec2(-0.12f, 0.5f) * c, 0.09f * c, Lighten(rock, 0.45f));
    q.Circle(b + Vec2(0.12f, 0.25f) * c, 0.05f * c, picturePainter::Shade(rock, 0.7f));
  });
}

void Acorn(picturePainter& p, Vec3 cell) {
  p.Queue(Centre(cell), [=](picturePainter& q) {
    const float c = q.cell();
    const Vec2 b = q.Iso(Centre(cell, 0));
    q.Ellipse(b, Vec2(0.26f, 0.13f) * c, kShadow);
    const Color nut(0.72f, 0.45f, 0.22f), cap(0.48f, 0.32f, 0.18f);
    q.Ellipse(b + Vec2(0, 0.3f) * c, Vec2(0.24f, 0.3f) * c, nut);
    q.Ellipse(b + Vec2(-0.08f, 0.32f) * c, Vec2(0.06f, 0.14f) * c, Lighten(nut, 0.4f));
    // The cap covers the nut's upper end: the nut reaches 0.6, and the cap spans 0.41 to 0.67. The
    // stalk comes last, rising out of the cap.
    q.Ellipse(b + Vec2(0, 0.54f) * c, Vec2(0.27f, 0.13f) * c, cap);
    q.Line(b + Vec2(0, 0.6f) * c, b + Vec2(0.05f, 0.72f) * c, 0.05f * c, cap);
  });
}

void FlowerPot(picturePainter& p, Vec3 cell, bool bloomed) {
  p.Queue(Centre(cell), [=](picturePainter& q) {
    const float c = q.cell();
    const Vec2 b = q.Iso(Centre(cell, 0));
    const Color pot(0.85f, 0.45f, 0.32f);
    q.Polygon({b + Vec2(-0.24f, 0) * c, b + Vec2(0.24f, 0) * c, b + Vec2(0.32f, 0.4f) * c,
               b + Vec2(-0.32f, 0.4f) * c},
              pot);
    q.Ellipse(b + Vec2(0, 0.4f) * c, Vec2(0.34f, 0.12f) * c, picturePainter::Shade(pot, 0.8f));
    q.Ellipse(b + Vec2(0, 0.41f) * c, Vec2(0.27f, 0.08f) * c, Color(0.35f, 0.22f, 0.15f));
    // This leaves only the drawing lambda; without a bloom the pot and its soil are already
    // complete.
    if (!bloomed) return;
    // A wide flower head, big enough to stand on.
    const Vec2 f = b + Vec2(0, 0.95f) * c;
    q.Line(b + Vec2(0, 0.4f) * c, f, 0.07f * c, kGreen);
    // Six petals sit 60 degrees apart on a flattened ring, so the head looks as if it lies level.
    // The yellow centre follows and covers their inner ends.
    for (int i = 0; i < 6; ++i) {
      const float a = 2 * kPi * i / 6;
      q.Ellipse(f + Vec2(std::cos(a) * 0.3f, std::sin(a) * 0.14f) * c, Vec2(0.2f, 0.1f) * c,
                Color(1.0f, 0.55f, 0.72f));
    }
    q.Ellipse(f, Vec2(0.14f, 0.07f) * c, kYellow);
  });
}

void Water(picturePainter& p, int x0, int x1, int z, float y0, float level) {
  for (int x = x0; x <= x1; ++x) {
    const Vec3 lo(static_cast<float>(x), y0, static_cast<float>(z));
    // Each cell is queued separately so that neighbouring pieces can sort between them. At y0 +
    // 0.6 the water follows a piece centred at y0 + 0.5 in its cell, which then shows through the
    // translucent colour.
    p.Queue(lo + Vec3(0.5f, 0.6f, 0.5f), [=](picturePainter& q) {
      // `level` is an absolute grid height, not a depth above y0.
      q.Box(lo, Vec3(lo.x + 1, level, lo.z + 1), kWater);
      q.TopQuad(lo.x + 0.15f, lo.z + 0.6f, lo.x + 0.55f, lo.z + 0.7f, level,
                WithAlpha(kWhite, 0.45f));
    });
  }
}

void FloatPlate(picturePainter& p, Vec3 cell, float level) {
  // The height comes from `level` alone; cell.y is not used. With a water floor at 0 and a level
  // of 0.8, the plate sorts at 0.9 against the water's 0.6 and is drawn over it.
  p.Queue(Vec3(cell.x + 0.5f, level + 0.1f, cell.z + 0.5f), [=](picturePainter& q) {
    q.Box(Vec3(cell.x + 0.08f, level - 0.05f, cell.z + 0.08f),
          Vec3(cell.x + 0.92f, level + 0.1f, cell.z + 0.92f), kWood);
    q.TopQuad(cell.x + 0.08f, cell.z + 0.45f, cell.x + 0.92f, cell.z + 0.5f, level + 0.1f,
              picturePainter::Shade(kWood, 0.75f));
  });
}

void JumpSplash(picturePainter& p, Vec3 cell) {
  p.Queue(Centre(cell, 0.05f), [=](picturePainter& q) {
    const float c = q.cell();
    q.TopDisc(Centre(cell, 0), 0.36f, Color(0.25f, 0.5f, 0.85f));
    q.TopDisc(Centre(cell, 0.02f), 0.26f, Color(0.55f, 0.85f, 1.0f));
    const Vec2 b = q.Iso(Centre(cell, 0));
    // Five jets fan out from the middle: the centre one rises 0.45, its neighbours 0.35 and the
    // outer two 0.25, each leaning away by 0.05 per step.
    for (int i = -2; i <= 2; ++i) {
      const Vec2 base = b + Vec2(i * 0.09f, 0.02f) * c;
      q.Line(base, base + Vec2(i * 0.05f, 0.45f - std::abs(i) * 0.1f) * c, 0.05f * c,
             Color(0.7f, 0.92f, 1.0f, 0.9f));
    }
  });
}

void CrackedFloor(picturePainter& p, int x, int y, int z) {
  const Vec3 lo(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
  p.Queue(lo + Vec3(0.5f), [=](picturePainter& q) {
    const Color stone(0.78f, 0.7f, 0.6f);
    q.Box(lo, lo + Vec3(1), stone);
    const Color crack = picturePainter::Shade(stone, 0.45f);
    const float w = q.cell() * 0.035f;
    // Three cracks on the top share the point (0.45, 0.45) and so read as one fracture; the fourth
    // runs down the +X side.
    q.Line(q.Iso(lo + Vec3(0.1f, 1, 0.5f)), q.Iso(lo + Vec3(0.45f, 1, 0.45f)), w, crack);
    q.Line(q.Iso(lo + Vec3(0.45f, 1, 0.45f)), q.Iso(lo + Vec3(0.6f, 1, 0.9f)), w, crack);
    q.Line(q.Iso(lo + Vec3(0.45f, 1, 0.45f)), q.Iso(lo + Vec3(0.85f, 1, 0.2f)), w, crack);
    q.Line(q.Iso(lo + Vec3(1, 0.95f, 0.4f)), q.Iso(lo + Vec3(1, 0.5f, 0.55f)), w, crack);
  });
}

// Two entries at depths 0.4 and 0.6 bracket the 0.5 that Character uses, so the order of the calls
// does not matter. Both compute the same middle m, and a change to one has to be made in the
// other.
void Bubble(picturePainter& p, Vec3 cell) {
  // The film behind the character, the shine in front of it.
  p.Queue(Centre(cell, 0.4f), [=](picturePainter& q) {
    const float c = q.cell();
    const Vec2 m = q.Iso(Centre(cell, 0)) + Vec2(0, 0.36f) * c;
    q.Circle(m, 0.52f * c, Color(0.55f, 0.82f, 1.0f, 0.45f));
    // The smaller, paler disc leaves a bluer rim 0.06 wide around the bubble.
    q.Circle(m, 0.46f * c, Color(0.92f, 0.97f, 1.0f, 0.5f));
  });
  p.Queue(Centre(cell, 0.6f), [=](picturePainter& q) {
    const float c = q.cell();
    const Vec2 m = q.Iso(Centre(cell, 0)) + Vec2(0, 0.36f) * c;
    q.Ellipse(m + Vec2(-0.24f, 0.24f) * c, Vec2(0.11f, 0.06f) * c, WithAlpha(kWhite, 0.9f));
    q.Circle(m + Vec2(0.3f, -0.22f) * c, 0.04f * c, WithAlpha(kWhite, 0.8f));
  });
}

void Conveyor(picturePainter& p, int x, int y, int z) {
  const Vec3 lo(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
  p.Queue(lo + Vec3(0.5f), [=](picturePainter& q) {
    q.Box(lo, lo + Vec3(1), Color(0.45f, 0.47f, 0.55f));
    q.TopQuad(lo.x, lo.z + 0.1f, lo.x + 1, lo.z + 0.9f, 1.001f + lo.y, Color(0.3f, 0.31f, 0.38f));
    for (float s : {0.15f, 0.55f}) {
      const float x0 = lo.x + s;
      // An arrowhead with its tip 0.3 further along +X and a notch at 0.12. It shows over the belt
      // because it is painted later; the heights are not compared.
      q.Polygon({q.Iso({x0, lo.y + 1, lo.z + 0.2f}), q.Iso({x0 + 0.3f, lo.y + 1, lo.z + 0.5f}),
                 q.Iso({x0, lo.y + 1, lo.z + 0.8f}), q.Iso({x0 + 0.12f, lo.y + 1, lo.z + 0.5f})},
                kYellow);
    }
  });
}

void Ice(picturePainter& p, int x, int y, int z) {
  const Vec3 lo(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
  p.Queue(lo + Vec3(0.5f), [=](picturePainter& q) {
    q.Box(lo, lo + Vec3(1), Color(0.72f, 0.9f, 0.98f));
    // A slanted streak across the top serves as a reflection.
    q.Polygon({q.Iso(lo + Vec3(0.2f, 1, 0.7f)), q.Iso(lo + Vec3(0.35f, 1, 0.75f)),
               q.Iso(lo + Vec3(0.75f, 1, 0.3f)), q.Iso(lo + Vec3(0.6f, 1, 0.25f))},
              WithAlpha(kWhite, 0.8f));
  });
}

void Cannon(picturePainter& p, Vec3 cell) {
  p.Queue(Centre(cell), [=](picturePainter& q) {
    const Color iron(0.3f, 0.3f, 0.36f);
    q.Box(cell + Vec3(0.15f, 0, 0.15f), cell + Vec3(0.85f, 0.25f, 0.85f), kWood);
    // The muzzle is on the -X end, which faces away from the viewer. It is painted before the
    // barrel so that the barrel hides all but a thin rim of it.
    const Vec2 mouth = q.Iso(cell + Vec3(-0.05f, 0.45f, 0.5f));
    q.Ellipse(mouth, Vec2(0.13f, 0.15f) * q.cell(), picturePainter::Shade(iron, 0.8f));
    q.Box(cell + Vec3(-0.05f, 0.25f, 0.3f), cell + Vec3(0.8f, 0.65f, 0.7f), iron);
    q.Circle(q.Iso(cell + Vec3(0.4f, 0.3f, 0.75f)), 0.14f * q.cell(), kWood);
  });
}

void Rail(picturePainter& p, int x0, int x1, int y, int z) {
  for (int x = x0; x <= x1; ++x) {
    const Vec3 lo(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
    // Depth 0.02 keeps the track over the ground block beneath it (-0.5) and under a Cart in the
    // same cell (0.45).
    p.Queue(lo + Vec3(0.5f, 0.02f, 0.5f), [=](picturePainter& q) {
      // Sleepers at 0.2 and 0.7 keep an even spacing of 0.5 across cell borders. The rails are
      // painted after them, slightly higher.
      for (float s : {0.2f, 0.7f}) {
        q.TopQuad(lo.x + s, lo.z + 0.12f, lo.x + s + 0.12f, lo.z + 0.88f, lo.y,
                  picturePainter::Shade(kWood, 0.8f));
      }
      for (float s : {0.25f, 0.75f}) {
        q.TopQuad(lo.x, lo.z + s - 0.04f, lo.x + 1, lo.z + s + 0.04f, lo.y + 0.03f,
                  Color(0.55f, 0.55f, 0.6f));
      }
    });
  }
}

void Cart(picturePainter& p, Vec3 cell) {
  // At 0.45 the cart follows the rails and comes before a character in the same cell, who is
  // therefore drawn over it.
  p.Queue(Centre(cell, 0.45f), [=](picturePainter& q) {
    const Color body(0.55f, 0.42f, 0.35f);
    q.Box(cell + Vec3(0.12f, 0.1f, 0.15f), cell + Vec3(0.88f, 0.5f, 0.85f), body);
    // A dark quad at the height of the box's top makes the cart look hollow.
    q.TopQuad(cell.x + 0.2f, cell.z + 0.22f, cell.x + 0.8f, cell.z + 0.78f, cell.y + 0.5f,
              picturePainter::Shade(body, 0.5f));
    for (float x : {0.3f, 0.7f}) {
      q.Circle(q.Iso(cell + Vec3(x, 0.1f, 0.86f)), 0.09f * q.cell(), kInk);
    }
  });
}

void Elevator(picturePainter& p, Vec3 cell, float lift, const Color& color) {
  // `lift` is the height of the platform's top above the cell's floor. Even at 0 the depth of -0.4
  // comes after the ground block below, at -0.5.
  p.Queue(Centre(cell, lift - 0.4f), [=](picturePainter& q) {
    // The column is left out when the platform is practically down, and is painted first so that
    // the platform covers its upper end.
    if (lift > 0.05f) {
      q.Box(cell + Vec3(0.42f, 0, 0.42f), cell + Vec3(0.58f, lift, 0.58f),
            Color(0.6f, 0.6f, 0.66f));
    }
    q.Box(cell + Vec3(0.05f, lift - 0.15f, 0.05f), cell + Vec3(0.95f, lift, 0.95f), color);
    q.TopQuad(cell.x + 0.3f, cell.z + 0.3f, cell.x + 0.7f, cell.z + 0.7f, cell.y + lift,
              Lighten(color, 0.4f));
  });
}

void Handle(picturePainter& p, Vec3 cell, const Color& color) {
  p.Queue(Centre(cell), [=](picturePainter& q) {
    const float c = q.cell();
    const Vec2 b = q.Iso(Centre(cell, 0));
    q.RoundRect(b + Vec2(-0.05f, 0) * c, b + Vec2(0.05f, 0.4f) * c, 0.03f * c,
                Color(0.55f, 0.55f, 0.6f));
    const Vec2 m = b + Vec2(0, 0.48f) * c;
    q.Ellipse(m, Vec2(0.3f, 0.3f) * c, color);
    q.Ellipse(m, Vec2(0.2f, 0.2f) * c, Lighten(color, 0.75f));
    // Three full diameters 60 degrees apart make six spokes. They reach 0.24, past the pale disc's
    // 0.2, so their ends merge with the coloured ring.
    for (int i = 0; i < 3; ++i) {
      const float a = kPi * i / 3;
      q.Line(m - Vec2(std::cos(a), std::sin(a)) * 0.24f * c,
             m + Vec2(std::cos(a), std::sin(a)) * 0.24f * c, 0.05f * c, color);
    }
    q.Circle(m, 0.07f * c, picturePainter::Shade(color, 0.7f));
  });
}

void Roof(picturePainter& p, Vec3 cell) {
  // Depth 1.2 draws the roof over a character standing in the same cell.
  p.Queue(Centre(cell, 1.2f), [=](picturePainter& q) {
    // Two posts stand along the front edge; the slab overhangs the cell by 0.1 all round.
    for (float x : {0.08f, 0.8f}) {
      q.Box(cell + Vec3(x, 0, 0.8f), cell + Vec3(x + 0.12f, 1.2f, 0.92f), kWood);
    }
    q.Box(cell + Vec3(-0.1f, 1.2f, -0.1f), cell + Vec3(1.1f, 1.38f, 1.1f),
          Color(0.85f, 0.4f, 0.45f));
  });
}

void FallingStar(picturePainter& p, Vec3 cell, float height) {
  // The added 3 lifts the star over taller pieces in its column, but x + z is compared first, so
  // pieces nearer the viewer still cover it.
  p.Queue(Centre(cell, height + 3), [=](picturePainter& q) {
    const float c = q.cell();
    const Vec2 m = q.Iso(Centre(cell, height));
    // Each further streak starts higher and is thinner and fainter: widths go from 0.14 to 0.05
    // and alpha from 0.35 to 0.14. The star is painted over their lower ends.
    for (int i = 0; i < 4; ++i) {
      q.Line(m + Vec2(0.05f * i, 0.2f + 0.25f * i) * c, m + Vec2(0.12f + 0.05f * i, 1.2f) * c,
             (0.14f - 0.03f * i) * c, Color(1.0f, 0.85f, 0.45f, 0.35f - 0.07f * i));
    }
    q.Star(m, 0.28f * c, Color(1.0f, 0.82f, 0.25f));
    q.Star(m, 0.14f * c, Color(1.0f, 0.97f, 0.8f));
  });
}

// The rolling-ball launcher as the game builds it: a blue barrel with cream bands
// on a wooden cradle, its dark mouth facing +X.
void Launcher(picturePainter& p, Vec3 cell) {
  p.Queue(Centre(cell), [=](picturePainter& q) {
    const Color wood(0.72f, 0.5f, 0.32f), barrel(0.36f, 0.58f, 0.86f), band(0.98f, 0.92f, 0.78f);
    q.Box(cell + Vec3(0.15f, 0, 0.2f), cell + Vec3(0.85f, 0.2f, 0.8f), wood);
    q.Box(cell + Vec3(0.05f, 0.2f, 0.18f), cell + Vec3(0.95f, 0.84f, 0.82f), barrel);
    // The bands are boxes slightly larger than the barrel in y and z, painted after it, so they
    // appear to wrap around it.
    for (float x : {0.2f, 0.7f}) {
      q.Box(cell + Vec3(x, 0.19f, 0.16f), cell + Vec3(x + 0.1f, 0.86f, 0.84f), band);
    }
    // Unlike Cannon's, this mouth is on a visible side, so it goes last. The dark ellipse is 0.05
    // smaller than the orange one and leaves it as a ring.
    const Vec2 mouth = q.Iso(cell + Vec3(0.95f, 0.52f, 0.5f));
    q.Ellipse(mouth, Vec2(0.2f, 0.25f) * q.cell(), Color(1.0f, 0.78f, 0.3f));
    q.Ellipse(mouth, Vec2(0.15f, 0.2f) * q.cell(), Color(0.16f, 0.14f, 0.22f));
  });
}

// The rolling ball: red with a cream stripe, as in the game.
void Ball(picturePainter& p, Vec3 cell) {
  p.Queue(Centre(cell), [=](picturePainter& q) {
    const float c = q.cell();
    const Vec2 b = q.Iso(Centre(cell, 0));
    q.Ellipse(b, Vec2(0.3f, 0.15f) * c, kShadow);
    const Color ball(0.93f, 0.36f, 0.32f);
    // Centre height and radius are equal, so the ball touches the floor point b.
    q.Circle(b + Vec2(0, 0.32f) * c, 0.32f * c, ball);
    q.Ellipse(b + Vec2(0, 0.32f) * c, Vec2(0.32f, 0.08f) * c, Color(1.0f, 0.95f, 0.84f));
    q.Circle(b + Vec2(-0.1f, 0.44f) * c, 0.08f * c, Lighten(ball, 0.5f));
  });
}

void Tornado(picturePainter& p, Vec3 cell) {
  p.Queue(Centre(cell, 1.0f), [=](picturePainter& q) {
    const float c = q.cell();
    const Vec2 b = q.Iso(Centre(cell, 0));
    q.Ellipse(b, Vec2(0.3f, 0.15f) * c, kShadow);
    // Seven ellipses stack from the ground up, with t going from 0 to 1: the half-width grows from
    // 0.1 to 0.46 and the centre climbs from 0.1 to 1.5, while the sine makes the column sway.
    for (int i = 0; i < 7; ++i) {
      const float t = i / 6.0f;
      const Vec2 m = b + Vec2(std::sin(t * 5) * 0.08f, 0.1f + t * 1.4f) * c;
      q.Ellipse(m, Vec2(0.1f + t * 0.36f, 0.05f + t * 0.1f) * c,
                Color(0.55f - 0.1f * t, 0.55f - 0.08f * t, 0.66f, 0.92f));
      q.Ellipse(m + Vec2(-0.05f, 0.02f) * c, Vec2(0.05f + t * 0.2f, 0.015f + t * 0.02f) * c,
                WithAlpha(kWhite, 0.55f));
    }
  });
}

// `at` is the body's middle in picture pixels and `size` scales every part. The wings are painted
// first so that the body overlaps them.
void Bug(picturePainter& p, Vec2 at, float size) {
  p.Ellipse(at + Vec2(-0.35f, 0.35f) * size, Vec2(0.35f, 0.22f) * size, Color(1, 1, 1, 0.8f));
  p.Ellipse(at + Vec2(0.35f, 0.35f) * size, Vec2(0.35f, 0.22f) * size, Color(1, 1, 1, 0.8f));
  p.Ellipse(at, Vec2(0.3f, 0.42f) * size, Color(0.3f, 0.55f, 0.25f));
  p.Circle(at + Vec2(0, 0.45f) * size, 0.2f * size, Color(0.2f, 0.3f, 0.18f));
  p.Line(at + Vec2(-0.08f, 0.6f) * size, at + Vec2(-0.2f, 0.85f) * size, 0.05f * size, kInk);
  p.Line(at + Vec2(0.08f, 0.6f) * size, at + Vec2(0.2f, 0.85f) * size, 0.05f * size, kInk);
}

void Fire(picturePainter& p, int x0, int x1, int z, float level) {
  for (int x = x0; x <= x1; ++x) {
    // The y here only feeds the sorting depth, which comes to level + 0.7; the shapes use `level`
    // itself.
    const Vec3 lo(static_cast<float>(x), level - 0.2f, static_cast<float>(z));
    p.Queue(lo + Vec3(0.5f, 0.9f, 0.5f), [=](picturePainter& q) {
      const float c = q.cell();
      q.TopQuad(lo.x, lo.z, lo.x + 1, lo.z + 1, level, Color(0.95f, 0.35f, 0.15f, 0.9f));
      for (float s : {0.25f, 0.7f}) {
        const Vec2 b = q.Iso(Vec3(lo.x + s, level, lo.z + 0.5f));
        // Two tongues, 0.5 and 0.42 high, with a dip to 0.25 between them; a pale core is painted
        // over the base.
        q.Polygon({b + Vec2(-0.16f, 0) * c, b + Vec2(-0.05f, 0.5f) * c, b + Vec2(0.02f, 0.25f) * c,
                   b + Vec2(0.1f, 0.42f) * c, b + Vec2(0.16f, 0) * c},
                  Color(1.0f, 0.55f, 0.15f, 0.95f));
        q.Polygon({b + Vec2(-0.08f, 0) * c, b + Vec2(0, 0.26f) * c, b + Vec2(0.08f, 0) * c},
                  Color(1.0f, 0.9f, 0.4f));
      }
    });
  }
}

void Tick(picturePainter& p, Vec2 at, float size) {
  p.Circle(at, size, kWhite);
  // The smaller disc leaves a white border 0.14 of the size wide; Cross does the same.
  p.Circle(at, size * 0.86f, kGreen);
  // Both strokes share the point (-0.1, -0.35), where the round ends of Line form a smooth corner.
  p.Line(at + Vec2(-0.45f, 0) * size, at + Vec2(-0.1f, -0.35f) * size, 0.2f * size, kWhite);
  p.Line(at + Vec2(-0.1f, -0.35f) * size, at + Vec2(0.45f, 0.35f) * size, 0.2f * size, kWhite);
}

void Cross(picturePainter& p, Vec2 at, float size) {
  p.Circle(at, size, kWhite);
  p.Circle(at, size * 0.86f, kRed);
  p.Line(at + Vec2(-0.35f, -0.35f) * size, at + Vec2(0.35f, 0.35f) * size, 0.2f * size, kWhite);
  p.Line(at + Vec2(-0.35f, 0.35f) * size, at + Vec2(0.35f, -0.35f) * size, 0.2f * size, kWhite);
}

void GridArrow(picturePainter& p, Vec3 from, Vec3 to, const Color& color) {
  p.Queue(Vec3(99), [=](picturePainter& q) {  // over everything
    const float c = q.cell();
    // A white arrow 4 pixels wider goes underneath and leaves a 2 pixel outline along the shaft.
    // Arrow draws nothing when the points are no further apart than its head is long.
    q.Arrow(q.Iso(from), q.Iso(to), 0.16f * c + 4, 0.36f * c + 6, kWhite);
    q.Arrow(q.Iso(from), q.Iso(to), 0.16f * c, 0.36f * c, color);
  });
}

void Counter(picturePainter& p, Vec2 at, int dots, int lit) {
  const float r = 26;
  p.Circle(at, r + 6, kWhite);
  p.Circle(at, r, Color(0.3f, 0.26f, 0.42f));
  for (int i = 0; i < dots; ++i) {
    // Dots run clockwise from the top: four of them stand at 90, 0, -90 and -180 degrees. With
    // `dots` at 0 the loop never runs, so nothing is divided by zero, and a `lit` above `dots`
    // lights them all.
    const float a = kPi / 2 - 2 * kPi * i / dots;
    p.Circle(at + Vec2(std::cos(a), std::sin(a)) * (r * 0.65f), 4.5f,
             i < lit ? kYellow : Color(0.55f, 0.5f, 0.65f));
  }
  p.Star(at, r * 0.38f, kYellow);
}

}  // namespace pictureParts
