// Colours of the stage select, shared by its builders: each world's button,
// planet and sky colours come from the world's terrain palette.
#pragma once

#include "engine/core/math.h"

namespace selectLook {

inline const eng::Color kButtonShadow{0.12f, 0.1f, 0.22f, 0.35f};
inline const eng::Color kLockVeil{0.2f, 0.18f, 0.3f, 0.86f};
inline const eng::Color kSelectRing{1.0f, 0.93f, 0.6f, 1};
inline const eng::Color kClearMark{0.36f, 0.72f, 0.56f, 1};
inline const eng::Color kHintPaper{1.0f, 0.98f, 0.93f, 0.97f};
inline const eng::Color kWindowPaper{1.0f, 0.98f, 0.94f, 1};
inline const eng::Color kBarPaper{1.0f, 0.98f, 0.94f, 0.88f};

// A stage button's face in its world's colour, dark enough for white digits.
eng::Color WorldButton(int world);
// The lower and upper tone of a world's planet, and its glow.
eng::Color PlanetLow(int world);
eng::Color PlanetHigh(int world);
// The backdrop behind a stage icon.
eng::Color IconSky(int world);

}  // namespace selectLook
