/*
 * Builds meshes by feeding corner points to a MeshBuilder. The round solids describe a profile of
 * radius and height that Lathe sweeps around Y, and Cylinder and Cone close theirs with Disc; the
 * box, quad and ring place flat faces directly. The colour is set before any vertex is added,
 * since Vertex stamps the current one, and Finish runs last. Winding is left to MeshBuilder, so
 * corner order is free as long as the normals passed along point outward.
 */
#include "engine/render/primitives.h"

#include <algorithm>
#include <cmath>

#include "engine/render/meshBuilder.h"

namespace eng {

namespace {

constexpr float kPi = 3.14159265358979f;

Vec3 Axis(int a, float v) {
  Vec3 r(0);
  r[a] = v;
  return r;
}

// Ring of `segments` points around Y at height y.
Vec3 Around(float angle, float radius, float y) {
  return {std::cos(angle) * radius, y, std::sin(angle) * radius};
}

// Smooth surface of revolution from a profile of (radius, y) points.
void Lathe(MeshBuilder& b, const std::vector<Vec2>& profile, const std::vector<Vec3>& normals,
           int segments) {
  std::vector<uint32_t> prev;
  for (size_t i = 0; i < profile.size(); ++i) {
    std::vector<uint32_t> row;
    // The extra column repeats the first position with u = 1, so a texture does not run backwards
    // across the last segment.
    for (int s = 0; s <= segments; ++s) {
      const float a = 2 * kPi * s / segments;
      const Vec3 p = Around(a, profile[i].x, profile[i].y);
      // `normals` pairs with `profile` by index and holds the radial part in x and the height part
      // in y; z is ignored.
      const Vec3 n = glm::normalize(
          Vec3(std::cos(a) * normals[i].x, normals[i].y, std::sin(a) * normals[i].x));
      row.push_back(b.Vertex(
          p, n, {static_cast<float>(s) / segments, static_cast<float>(i) / (profile.size() - 1)}));
    }
    if (!prev.empty()) {
      for (int s = 0; s < segments; ++s) {
        const float a = 2 * kPi * (s + 0.5f) / segments;
        const Vec3 out(std::cos(a), 0, std::sin(a));
        // This direction only decides the winding. Sides use the outward direction at the
        // segment's middle; a row at a pole has almost no radial part, so its vertical normal
        // decides instead.
        const Vec3 n = glm::length(out * normals[i].x) > 1e-4f ? out : Vec3(normals[i]);
        b.Indices(prev[s], row[s], row[s + 1], n);
        b.Indices(prev[s], row[s + 1], prev[s + 1], n);
      }
    }
    prev = std::move(row);
  }
}

void Disc(MeshBuilder& b, float radius, float y, const Vec3& normal, int segments) {
  const uint32_t c = b.Vertex({0, y, 0}, normal, {0.5f, 0.5f});
  std::vector<uint32_t> rim;
  for (int s = 0; s <= segments; ++s) {
    const float a = 2 * kPi * s / segments;
    rim.push_back(b.Vertex(Around(a, radius, y), normal,
                           {0.5f + std::cos(a) * 0.5f, 0.5f + std::sin(a) * 0.5f}));
  }
  for (int s = 0; s < segments; ++s) b.Indices(c, rim[s], rim[s + 1], normal);
}

}  // namespace

std::shared_ptr<Mesh> Primitives::BevelBox(const Vec3& size, float bevel, Color color) {
  auto mesh = std::make_shared<Mesh>();
  MeshBuilder b(*mesh);
  b.SetColor(color);
  const Vec3 h = size * 0.5f;
  // Stopping at 99% of the smallest half-size keeps `in` above zero for a box with positive sizes.
  // Size 2 on each axis with bevel 0.2 gives h = 1 and in = 0.8.
  const float bv = std::clamp(bevel, 0.0f, std::min({h.x, h.y, h.z}) * 0.99f);
  const Vec3 in = h - Vec3(bv);
  // Faces.
  for (int a = 0; a < 3; ++a) {
    const int u = (a + 1) % 3, v = (a + 2) % 3;
    for (float s : {-1.0f, 1.0f}) {
      const Vec3 c = Axis(a, s * h[a]);
      const Vec3 du = Axis(u, in[u]), dv = Axis(v, in[v]);
      b.Quad(c - du - dv, c + du - dv, c + du + dv, c - du + dv, Axis(a, s));
    }
  }
  if (bv <= 0) {
    b.Finish();
    return mesh;
  }
  // Edge chamfers, each between two faces and running along the third axis.
  for (int w = 0; w < 3; ++w) {
    const int a = (w + 1) % 3, c = (w + 2) % 3;
    for (float sa : {-1.0f, 1.0f}) {
      for (float sc : {-1.0f, 1.0f}) {
        // With h = 1 and in = 0.8, the positive chamfer runs from (1, 0.8) on one face to (0.8, 1)
        // on its neighbour, meeting the edges of both.
        const Vec3 p1 = Axis(a, sa * h[a]) + Axis(c, sc * in[c]);
        const Vec3 p2 = Axis(a, sa * in[a]) + Axis(c, sc * h[c]);
        const Vec3 dw = Axis(w, in[w]);
        b.Quad(p1 - dw, p1 + dw, p2 + dw, p2 - dw, Axis(a, sa) + Axis(c, sc));
      }
    }
  }
  // Corners.
  for (float sx : {-1.0f, 1.0f}) {
    for (float sy : {-1.0f, 1.0f}) {
      for (float sz : {-1.0f, 1.0f}) {
        const Vec3 s(sx, sy, sz);
        // Takes one point from each of the three faces that meet here. Negative signs can mirror
        // the triangle, and Indices then turns its winding back.
        b.Triangle(s * Vec3(h.x, in.y, in.z), s * Vec3(in.x, h.y, in.z), s * Vec3(in.x, in.y, h.z),
                   s);
      }
    }
  }
  b.Finish();
  return mesh;
}

std::shared_ptr<Mesh> Primitives::Cylinder(float radius, float height, int segments, Color color) {
  auto mesh = std::make_shared<Mesh>();
  MeshBuilder b(*mesh);
  b.SetColor(color);
  const float hy = height * 0.5f;
  // The sides and the discs have separate vertices along the rim, so the shading breaks sharply
  // there.
  Lathe(b, {{radius, -hy}, {radius, hy}}, {{1, 0, 0}, {1, 0, 0}}, segments);
  Disc(b, radius, hy, kUp, segments);
  Disc(b, radius, -hy, -kUp, segments);
  b.Finish();
  return mesh;
}

std::shared_ptr<Mesh> Primitives::Cone(float radius, float height, int segments, Color color) {
  auto mesh = std::make_shared<Mesh>();
  MeshBuilder b(*mesh);
  b.SetColor(color);
  const float hy = height * 0.5f;
  // At right angles to the side, which runs along (-radius, height): radius 3 and height 4 give
  // (0.8, 0.6).
  const Vec3 slant = glm::normalize(Vec3(height, radius, 0));
  // The tip is a ring of zero radius so each side keeps its own normal.
  Lathe(b, {{radius, -hy}, {0.0001f, hy}}, {slant, slant}, segments);
  Disc(b, radius, -hy, -kUp, segments);
  b.Finish();
  return mesh;
}

std::shared_ptr<Mesh> Primitives::Sphere(float radius, int segments, Color color) {
  auto mesh = std::make_shared<Mesh>();
  MeshBuilder b(*mesh);
  b.SetColor(color);
  const int rings = std::max(segments / 2, 3);
  std::vector<Vec2> profile;
  std::vector<Vec3> normals;
  for (int i = 0; i <= rings; ++i) {
    const float t = -kPi / 2 + kPi * i / rings;
    // Rounding can leave the cosine at a pole slightly below 0; the floor keeps the radius
    // positive.
    profile.push_back({std::max(std::cos(t) * radius, 0.0001f), std::sin(t) * radius});
    normals.push_back({std::cos(t), std::sin(t), 0});
  }
  Lathe(b, profile, normals, segments);
  b.Finish();
  return mesh;
}

std::shared_ptr<Mesh> Primitives::Capsule(float radius, float height, int segments, Color color) {
  auto mesh = std::make_shared<Mesh>();
  MeshBuilder b(*mesh);
  b.SetColor(color);
  // A height under twice the radius leaves no straight part, and the result is a sphere of that
  // radius.
  const float half = std::max(height * 0.5f - radius, 0.0f);
  const int cap = std::max(segments / 4, 2);
  std::vector<Vec2> profile;
  std::vector<Vec3> normals;
  for (int i = 0; i <= cap; ++i) {  // bottom cap, pole to equator
    const float t = -kPi / 2 + (kPi / 2) * i / cap;
    profile.push_back({std::max(std::cos(t) * radius, 0.0001f), -half + std::sin(t) * radius});
    normals.push_back({std::cos(t), std::sin(t), 0});
  }
  for (int i = 0; i <= cap; ++i) {  // top cap, equator to pole
    const float t = (kPi / 2) * i / cap;
    profile.push_back({std::max(std::cos(t) * radius, 0.0001f), half + std::sin(t) * radius});
    normals.push_back({std::cos(t), std::sin(t), 0});
  }
  // The straight side needs no rows of its own: it is the band between the two equator rows, at
  // -half and +half.
  Lathe(b, profile, normals, segments);
  b.Finish();
  return mesh;
}

std::shared_ptr<Mesh> Primitives::Quad(float width, float height, Color color) {
  auto mesh = std::make_shared<Mesh>();
  MeshBuilder b(*mesh);
  b.SetColor(color);
  const float x = width * 0.5f, y = height * 0.5f;
  b.Quad({-x, -y, 0}, {x, -y, 0}, {x, y, 0}, {-x, y, 0}, -kForward);
  b.Finish();
  return mesh;
}

std::shared_ptr<Mesh> Primitives::Ring(float innerRadius, float outerRadius, int segments,
                                       Color color) {
  auto mesh = std::make_shared<Mesh>();
  MeshBuilder b(*mesh);
  b.SetColor(color);
  for (int s = 0; s < segments; ++s) {
    const float a0 = 2 * kPi * s / segments, a1 = 2 * kPi * (s + 1) / segments;
    // Each segment has its own four corners, so the uvs run 0 to 1 in every segment and not once
    // around the ring.
    b.Quad(Around(a0, innerRadius, 0), Around(a0, outerRadius, 0), Around(a1, outerRadius, 0),
           Around(a1, innerRadius, 0), kUp);
  }
  b.Finish();
  return mesh;
}

}  // namespace eng
