// The picture of each tutorial page: a tiny diorama of the rule, drawn from
// vector shapes when first shown and kept for the rest of the run.
#pragma once

#include <memory>

#include "engine/render/bitmap.h"
#include "engine/ui/sprite.h"

class tutorialPicture {
 public:
  static constexpr int kWidth = 480, kHeight = 300;

  // The picture of a tutorial id; an empty bitmap for an id without a page.
  static eng::Bitmap Draw(int tutorialID);
  // The same as a sprite, drawn once per id; none for an unknown id.
  static std::shared_ptr<eng::Sprite> Sprite(int tutorialID);
};
