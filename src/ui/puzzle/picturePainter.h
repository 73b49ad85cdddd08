// Paints small pictures from vector shapes, layer over layer: flat shapes in
// picture pixels (origin bottom-left) and an isometric view of grid cells for
// tiny dioramas of the field (blocks, characters, gimmicks). Iso items are
// queued and drawn back to front when the picture is taken.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/bitmap.h"

class picturePainter {
 public:
  picturePainter(int width, int height, eng::Color background);

  // Flat shapes, drawn at once over what is there.
  void Polygon(const std::vector<eng::Vec2>& points, const eng::Color& color);
  void Circle(eng::Vec2 centre, float radius, const eng::Color& color);
  void Ellipse(eng::Vec2 centre, eng::Vec2 radii, const eng::Color& color);
  void RoundRect(eng::Vec2 min, eng::Vec2 max, float radius, const eng::Color& color);
  // A thick segment with round ends.
  void Line(eng::Vec2 a, eng::Vec2 b, float width, const eng::Color& color);
  // An arrow from `a` to `b` with a head of `head` pixels.
  void Arrow(eng::Vec2 a, eng::Vec2 b, float width, float head, const eng::Color& color);
  // A five-pointed star.
  void Star(eng::Vec2 centre, float radius, const eng::Color& color);

  // Iso view: grid point (x, y, z) to picture pixels; one cell is `cell` pixels wide.
  void SetView(eng::Vec2 origin, float cell);
  // The view that puts grid point `centre` at the middle of the picture.
  void LookAt(eng::Vec3 centre, float cell);
  eng::Vec2 Iso(eng::Vec3 p) const;
  float cell() const { return cell_; }
  // Queues a drawing at a grid depth; nearer items (greater x + z, then y) draw later.
  void Queue(eng::Vec3 depth, std::function<void(picturePainter&)> draw);
  // A box from `min` to `max` in grid units: lit top, two shaded sides.
  void Box(eng::Vec3 min, eng::Vec3 max, const eng::Color& color);
  // A flat quad lying at height y over [x0, x1] x [z0, z1].
  void TopQuad(float x0, float z0, float x1, float z1, float y, const eng::Color& color);
  // A disc lying flat at height y.
  void TopDisc(eng::Vec3 centre, float radius, const eng::Color& color);

  // Draws the queued iso items and hands the picture over.
  eng::Bitmap Take();

  static eng::Color Shade(const eng::Color& c, float factor);

 private:
  void Blend(const eng::Bitmap& layer, int x0, int y0);
  eng::Bitmap bitmap_;
  eng::Vec2 origin_{0, 0};
  float cell_ = 40;
  struct Item {
    eng::Vec3 depth;
    int order;
    std::function<void(picturePainter&)> draw;
  };
  std::vector<Item> queue_;
};
