// A UI image of a whole texture (render textures, previews).
#pragma once

#include <memory>

#include "engine/render/texture.h"
#include "engine/ui/graphic.h"

namespace eng {

class RawImage : public Graphic {
 public:
  std::shared_ptr<Texture> texture;
  Vec2 uvMin{0, 0}, uvMax{1, 1};

  void Build(UiDrawList& out, float alpha) override;
};

}  // namespace eng
