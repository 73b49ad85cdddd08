/*
 * Draws sprites on demand and keeps them by name. Get looks in the cache first, then runs the
 * maker of that name from a fixed table and stores what it returns. Register writes to the same
 * cache, so a registered sprite wins over a built-in one of the same name. The icon functions give
 * shapes in picture pixels with y pointing up, and FromPath turns a shape into a texture and a
 * sprite.
 */
#include "engine/ui/sprites.h"

#include <cmath>
#include <functional>
#include <map>

#include "engine/core/log.h"
#include "engine/ui/vectorPath.h"

namespace eng {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr int kIcon = 96;  // icons are drawn at 96 x 96 pixels

// The path is not scaled to `size`, so its coordinates must already be meant for a picture of that
// many pixels.
std::shared_ptr<Sprite> FromPath(const VectorPath& path, int size, Vec4 border = Vec4(0)) {
  auto tex = std::make_shared<Texture>(path.Rasterize(size, size));
  return Sprite::FromTexture(std::move(tex), border);
}

VectorPath Arrow() {  // pointing right
  VectorPath p;
  p.Polygon({{14, 38}, {50, 38}, {50, 18}, {84, 48}, {50, 78}, {50, 58}, {14, 58}});
  return p;
}

VectorPath Star() {
  std::vector<Vec2> pts;
  for (int i = 0; i < 10; ++i) {
    // Starting at a quarter turn puts the first tip straight up, at (48, 88). Even points are tips
    // and odd ones the notches between them.
    const float a = kPi / 2 + kPi * i / 5;
    const float r = i % 2 == 0 ? 42.0f : 18.0f;
    pts.push_back(Vec2(48, 46) + Vec2(std::cos(a), std::sin(a)) * r);
  }
  VectorPath p;
  p.Polygon(pts);
  return p;
}

VectorPath Gear() {
  VectorPath p;
  const Vec2 c(48, 48);
  for (int i = 0; i < 8; ++i) {
    const float a = 2 * kPi * i / 8;
    // `n` is `d` turned a quarter left, so each tooth is 16 pixels wide at radius 26 and narrows
    // to 12 at radius 42.
    const Vec2 d(std::cos(a), std::sin(a)), n(-d.y, d.x);
    p.Polygon({c + d * 26.0f - n * 8.0f, c + d * 42.0f - n * 6.0f, c + d * 42.0f + n * 6.0f,
               c + d * 26.0f + n * 8.0f});
  }
  // The disc reaches past the inner ends of the teeth, whose corners lie about 27 pixels out, so
  // no gap shows. Overlaps stay filled under non-zero winding.
  p.Circle(c, 30);
  p.Circle(c, 12, true);
  return p;
}

VectorPath Check() {
  VectorPath p;
  p.Polygon({{12, 50}, {24, 62}, {40, 46}, {76, 82}, {88, 70}, {40, 22}});
  return p;
}

VectorPath Cross() {
  VectorPath p;
  // Both bars get the same winding, so the middle where they overlap counts 2 and is filled, not
  // cut out.
  p.Polygon({{20, 30}, {30, 20}, {76, 66}, {66, 76}});
  p.Polygon({{66, 20}, {76, 30}, {30, 76}, {20, 66}});
  return p;
}

VectorPath Play() {
  VectorPath p;
  p.Polygon({{28, 16}, {82, 48}, {28, 80}});
  return p;
}

VectorPath Pause() {
  VectorPath p;
  p.RoundRect({22, 16}, {40, 80}, 4);
  p.RoundRect({56, 16}, {74, 80}, 4);
  return p;
}

VectorPath Home() {
  VectorPath p;
  p.Polygon({{48, 84}, {88, 48}, {76, 48}, {76, 14}, {20, 14}, {20, 48}, {8, 48}});
  p.RoundRect({40, 14}, {56, 40}, 3, true);
  return p;
}

VectorPath Reset() {  // a circular arrow
  VectorPath p;
  std::vector<Vec2> ring;
  const Vec2 c(48, 46);
  // The outer arc runs forward from 63 to 351 degrees and the inner one back again, so one polygon
  // closes into a band with a gap of 72 degrees.
  for (int i = 0; i <= 24; ++i) {
    const float a = kPi * 0.35f + 1.6f * kPi * i / 24;
    ring.push_back(c + Vec2(std::cos(a), std::sin(a)) * 34.0f);
  }
  for (int i = 24; i >= 0; --i) {
    const float a = kPi * 0.35f + 1.6f * kPi * i / 24;
    ring.push_back(c + Vec2(std::cos(a), std::sin(a)) * 22.0f);
  }
  p.Polygon(ring);
  const float a = kPi * 0.35f;
  // Radius 28 is midway between the arcs at 22 and 34, which centres the arrowhead on the band's
  // starting end.
  const Vec2 tip = c + Vec2(std::cos(a), std::sin(a)) * 28.0f;
  p.Polygon({tip + Vec2(-18, 8), tip + Vec2(16, 14), tip + Vec2(6, -20)});
  return p;
}

using Maker = std::function<std::shared_ptr<Sprite>()>;

// The table holds functions rather than sprites, so no picture is rasterised until its name is
// asked for.
const std::map<std::string, Maker>& Makers() {
  static const std::map<std::string, Maker> makers = {
      {"ui/roundRect", [] { return Sprites::RoundedRect(64, 18); }},
      {"ui/roundRectSmall", [] { return Sprites::RoundedRect(32, 8); }},
      {"ui/circle",
       [] {
         VectorPath p;
         p.Circle({64, 64}, 63);
         return FromPath(p, 128);
       }},
      {"ui/ring",
       [] {
         VectorPath p;
         p.Circle({64, 64}, 63).Circle({64, 64}, 52, true);
         return FromPath(p, 128);
       }},
      {"ui/icon/arrow", [] { return FromPath(Arrow(), kIcon); }},
      {"ui/icon/star", [] { return FromPath(Star(), kIcon); }},
      {"ui/icon/gear", [] { return FromPath(Gear(), kIcon); }},
      {"ui/icon/check", [] { return FromPath(Check(), kIcon); }},
      {"ui/icon/cross", [] { return FromPath(Cross(), kIcon); }},
      {"ui/icon/play", [] { return FromPath(Play(), kIcon); }},
      {"ui/icon/pause", [] { return FromPath(Pause(), kIcon); }},
      {"ui/icon/home", [] { return FromPath(Home(), kIcon); }},
      {"ui/icon/reset", [] { return FromPath(Reset(), kIcon); }},
  };
  return makers;
}

std::map<std::string, std::shared_ptr<Sprite>>& Cache() {
  static std::map<std::string, std::shared_ptr<Sprite>> cache;
  return cache;
}

}  // namespace

std::shared_ptr<Sprite> Sprites::RoundedRect(int size, float radius) {
  VectorPath p;
  p.RoundRect({0, 0}, {static_cast<float>(size), static_cast<float>(size)}, radius);
  // One pixel more than the corner keeps the curve out of the stretched part: radius 18 gives a
  // border of 19, leaving 26 of 64 pixels to stretch.
  const float b = std::ceil(radius) + 1;
  return FromPath(p, size, Vec4(b, b, b, b));
}

std::shared_ptr<Sprite> Sprites::Get(const std::string& name) {
  auto& cache = Cache();
  // A stored null also counts as found, which is why an unknown name is logged once and not at
  // each call.
  if (auto it = cache.find(name); it != cache.end()) return it->second;
  auto m = Makers().find(name);
  if (m == Makers().end()) {
    Log::Warn("no sprite named \"" + name + "\"");
    cache[name] = nullptr;
    return nullptr;
  }
  return cache[name] = m->second();
}

void Sprites::Register(const std::string& name, std::shared_ptr<Sprite> sprite) {
  Cache()[name] = std::move(sprite);
}

std::vector<std::string> Sprites::Names() {
  std::vector<std::string> names;
  for (const auto& [k, v] : Makers()) names.push_back(k);
  for (const auto& [k, v] : Cache()) {
    // Skips the nulls kept for unknown names, and built-in names that the first loop has already
    // listed.
    if (v && !Makers().count(k)) names.push_back(k);
  }
  return names;
}

}  // namespace eng
