// A picture for images: a texture region, its size in pixels and the borders
// that stay unstretched when the image is nine-sliced.
#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace eng {

struct Sprite {
  std::shared_ptr<Texture> texture;
  Vec2 uvMin{0, 0}, uvMax{1, 1};
  Vec2 size{0, 0};
  Vec4 border{0, 0, 0, 0};  // left, bottom, right, top in pixels

  static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture> t, Vec4 border = Vec4(0)) {
    auto s = std::make_shared<Sprite>();
    s->size = {t->width(), t->height()};
    s->texture = std::move(t);
    s->border = border;
    return s;
  }
};

}  // namespace eng
