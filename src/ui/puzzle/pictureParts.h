// The pieces of the tutorial dioramas, drawn into a picturePainter's iso view
// at grid cells: ground, the two characters, every gimmick and event sign.
// Each call queues its drawing at the cell's depth.
#pragma once

#include "engine/core/math.h"

class picturePainter;

namespace pictureParts {

// Colours shared by the pictures.
inline const eng::Color kGround{0.80f, 0.75f, 0.93f, 1};
inline const eng::Color kGroundDark{0.62f, 0.56f, 0.80f, 1};
inline const eng::Color kKolu{0.96f, 0.62f, 0.25f, 1};
inline const eng::Color kSefi{0.35f, 0.62f, 0.95f, 1};
inline const eng::Color kRed{0.92f, 0.32f, 0.32f, 1};
inline const eng::Color kBlue{0.30f, 0.52f, 0.95f, 1};
inline const eng::Color kGreen{0.35f, 0.78f, 0.38f, 1};
inline const eng::Color kYellow{0.98f, 0.84f, 0.26f, 1};
inline const eng::Color kWater{0.35f, 0.65f, 0.95f, 0.55f};
inline const eng::Color kWood{0.78f, 0.55f, 0.32f, 1};
inline const eng::Color kInk{0.22f, 0.20f, 0.28f, 1};
inline const eng::Color kHint{1.0f, 0.45f, 0.35f, 1};  // arrows and marks

enum class Chara { kolu, sefi };

// A ground block at cell (x, y, z); `height` cells tall.
void Ground(picturePainter& p, int x, int y, int z, int height = 1,
            const eng::Color& color = kGround);
// A row of ground blocks from x0 to x1 at (y, z).
void GroundRow(picturePainter& p, int x0, int x1, int y, int z);
// A character standing in cell (x, y, z) (on the block below it).
void Character(picturePainter& p, eng::Vec3 cell, Chara who, bool operated = false);
void GoalPiece(picturePainter& p, eng::Vec3 cell);
void FloorButton(picturePainter& p, eng::Vec3 cell, const eng::Color& color, bool pressed);
// A solid box, or its faint outline when switched away.
void SwitchBox(picturePainter& p, eng::Vec3 cell, const eng::Color& color, bool solid);
void Lever(picturePainter& p, eng::Vec3 cell, const eng::Color& color, bool thrown);
// A plank over cell (x, y, z) spanning the cell along X.
void Bridge(picturePainter& p, eng::Vec3 cell, const eng::Color& color);
void Key(picturePainter& p, eng::Vec3 cell);
void KeyHole(picturePainter& p, eng::Vec3 cell, const eng::Color& color);
void Fence(picturePainter& p, eng::Vec3 cell, const eng::Color& color, bool open);
void Rock(picturePainter& p, eng::Vec3 cell);
void Acorn(picturePainter& p, eng::Vec3 cell);
void FlowerPot(picturePainter& p, eng::Vec3 cell, bool bloomed);
// Water filling cells x0..x1 at z from the floor height y0 up to `level`.
void Water(picturePainter& p, int x0, int x1, int z, float y0, float level);
void FloatPlate(picturePainter& p, eng::Vec3 cell, float level);
void JumpSplash(picturePainter& p, eng::Vec3 cell);
void CrackedFloor(picturePainter& p, int x, int y, int z);
void Bubble(picturePainter& p, eng::Vec3 cell);
// A belt tile at cell (x, y, z) moving towards +X.
void Conveyor(picturePainter& p, int x, int y, int z);
void Ice(picturePainter& p, int x, int y, int z);
// A cannon in a cell, pointing towards -X.
void Cannon(picturePainter& p, eng::Vec3 cell);
void Rail(picturePainter& p, int x0, int x1, int y, int z);
void Cart(picturePainter& p, eng::Vec3 cell);
void Elevator(picturePainter& p, eng::Vec3 cell, float lift, const eng::Color& color);
void Handle(picturePainter& p, eng::Vec3 cell, const eng::Color& color);
void Roof(picturePainter& p, eng::Vec3 cell);
void FallingStar(picturePainter& p, eng::Vec3 cell, float height);
void Launcher(picturePainter& p, eng::Vec3 cell);
void Ball(picturePainter& p, eng::Vec3 cell);
void Tornado(picturePainter& p, eng::Vec3 cell);
void Bug(picturePainter& p, eng::Vec2 at, float size);
void Fire(picturePainter& p, int x0, int x1, int z, float level);
// A flat mark drawn over everything (tick or cross) at a picture point.
void Tick(picturePainter& p, eng::Vec2 at, float size);
void Cross(picturePainter& p, eng::Vec2 at, float size);
// An arrow between two grid points, drawn over everything.
void GridArrow(picturePainter& p, eng::Vec3 from, eng::Vec3 to, const eng::Color& color = kHint);
// A round counter badge showing a small number.
void Counter(picturePainter& p, eng::Vec2 at, int dots, int lit);

}  // namespace pictureParts
