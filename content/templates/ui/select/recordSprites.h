// The twenty record medals, drawn from vector shapes at first use.
#pragma once

#include <memory>
#include <vector>

namespace eng {
struct Sprite;
}

std::vector<std::shared_ptr<eng::Sprite>> RecordMedalSprites();
// A white crescent (the perfect mark).
std::shared_ptr<eng::Sprite> MoonIconSprite();
