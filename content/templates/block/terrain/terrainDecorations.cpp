/*
 * Models the small decorations on terrain faces, such as flowers, stones, crystals and
 * stalactites, from cones, cylinders and spheres. Make picks an arrangement by kind, and the
 * helpers place each primitive through Add, which merges it into slot 0 of one mesh. A decoration
 * thus draws with a single material and gets its variety from vertex colours. Shapes are laid out
 * around the plane y = 0 with +Y pointing away from the face, so whoever places the mesh has to
 * turn it to fit.
 */
#include "content/templates/block/terrain/terrainDecorations.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/primitives.h"

namespace {

using eng::Color;
using eng::Mat4;
using eng::Mesh;
using eng::Vec3;
using D = terrainPalette::deco;

constexpr float kPi = 3.14159265358979f;

// Copies `part` into slot 0 of `out`, moved by `m`.
void Add(Mesh& out, const Mesh& part, const Mat4& m) {
  if (out.submeshes.empty()) out.submeshes.emplace_back();
  // The inverse transpose keeps normals perpendicular under uneven scaling. It needs a matrix that
  // can be inverted, so no scale may be zero.
  const Mat4 n = glm::transpose(glm::inverse(m));
  const auto base = static_cast<uint32_t>(out.positions.size());
  for (size_t i = 0; i < part.positions.size(); ++i) {
    out.positions.push_back(Vec3(m * eng::Vec4(part.positions[i], 1)));
    // A w of 0 keeps the translation out of the normal. Normals are read without a bounds check,
    // so a part needs one per vertex; colours and uvs have fallbacks.
    out.normals.push_back(glm::normalize(Vec3(n * eng::Vec4(part.normals[i], 0))));
    out.colors.push_back(i < part.colors.size() ? part.colors[i] : Color());
    out.uvs.push_back(i < part.uvs.size() ? part.uvs[i] : eng::Vec2(0));
  }
  for (const auto& sub : part.submeshes) {
    for (uint32_t index : sub) out.submeshes[0].push_back(base + index);
  }
}

Mat4 At(Vec3 position, Vec3 scale = Vec3(1), float tiltDeg = 0, float yawDeg = 0) {
  // Calls written later act on the vertex first: it is scaled, tilted about Z, yawed about Y and
  // then moved. A positive tilt leans +Y towards -X, and the yaw then turns that lean to any side.
  Mat4 m = glm::translate(Mat4(1), position);
  m = glm::rotate(m, glm::radians(yawDeg), Vec3(0, 1, 0));
  m = glm::rotate(m, glm::radians(tiltDeg), Vec3(0, 0, 1));
  return glm::scale(m, scale);
}

Color Mix(const Color& a, const Color& b, float f) {
  // f isn't clamped, and the result is opaque whatever the alpha of the inputs.
  return {a.r + (b.r - a.r) * f, a.g + (b.g - a.g) * f, a.b + (b.b - a.b) * f, 1};
}

// A pointed prism standing on its base: shaft and tip.
void Crystal(Mesh& out, Vec3 at, float height, float radius, float tilt, float yaw, Color c) {
  const auto shaft = eng::Primitives::Cylinder(radius, height * 0.7f, 6, c);
  const auto tip = eng::Primitives::Cone(radius, height * 0.3f, 6, Mix(c, Color(), 0.35f));
  const Mat4 base = At(at, Vec3(1), tilt, yaw);
  // The offset applies in the crystal's own frame before the tilt, so it leans about its foot. At
  // height 0.26 the shaft is 0.182 long and centred at 0.091, and the tip is 0.078 long and
  // centred at 0.221, so they meet at 0.182.
  Add(out, *shaft, base * At({0, height * 0.35f, 0}));
  Add(out, *tip, base * At({0, height * 0.85f, 0}));
}

void Blade(Mesh& out, Vec3 at, float height, float tilt, float yaw, Color c) {
  const auto blade = eng::Primitives::Cone(0.022f, height, 4, c);
  // Raised by half its height first, so the blade pivots at its root when tilted.
  Add(out, *blade, At(at, Vec3(1), tilt, yaw) * At({0, height * 0.5f, 0}));
}

void Tuft(Mesh& out, Vec3 at, Color c) {
  for (int i = 0; i < 5; ++i) {
    const float yaw = i * 72.0f;
    // Heights cycle through 0.12, 0.15 and 0.18 and tilts alternate between 18 and 24 degrees, so
    // the five blades look irregular without random numbers.
    Blade(out, at, 0.12f + 0.03f * (i % 3), 18.0f + 6.0f * (i % 2), yaw,
          Mix(c, Color(), 0.08f * i));
  }
}

void Pebble(Mesh& out, Vec3 at, float size, Color c) {
  const auto stone = eng::Primitives::Sphere(size, 6, c);
  // The yaw comes from the position, so stones lie differently yet the same on each run: x = 0.2
  // gives 80 degrees. The centre stays at the given point, which leaves the lower half below the
  // surface.
  Add(out, *stone, At(at, {1.2f, 0.55f, 1.0f}, 0, at.x * 400));
}

void Flower(Mesh& out, Vec3 at, float height, Color petal, Color heart, Color stem) {
  Add(out, *eng::Primitives::Cylinder(0.012f, height, 5, stem), At(at + Vec3(0, height * 0.5f, 0)));
  const Vec3 head = at + Vec3(0, height, 0);
  for (int i = 0; i < 5; ++i) {
    const float a = 2 * kPi * i / 5;
    Add(out, *eng::Primitives::Sphere(0.03f, 6, petal),
        At(head + Vec3(std::cos(a), 0, std::sin(a)) * 0.032f, {1.2f, 0.45f, 1.2f}));
  }
  // Raised a little so the heart shows above the ring of petals.
  Add(out, *eng::Primitives::Sphere(0.022f, 6, heart), At(head + Vec3(0, 0.008f, 0)));
}

void Mushroom(Mesh& out, Vec3 at, float size, Color cap, Color stem) {
  Add(out, *eng::Primitives::Cylinder(0.025f * size, 0.09f * size, 6, stem),
      At(at + Vec3(0, 0.045f * size, 0)));
  // Centred on the top end of the stem and flattened to 0.6 of its height.
  Add(out, *eng::Primitives::Sphere(0.07f * size, 8, cap),
      At(at + Vec3(0, 0.09f * size, 0), {1, 0.6f, 1}));
  for (int i = 0; i < 3; ++i) {
    const float a = 2 * kPi * i / 3 + 0.4f;
    Add(out, *eng::Primitives::Sphere(0.013f * size, 4, stem),
        At(at + Vec3(std::cos(a) * 0.04f * size, 0.125f * size, std::sin(a) * 0.04f * size),
           {1, 0.5f, 1}));
  }
}

void Starfish(Mesh& out, Vec3 at, Color c) {
  for (int i = 0; i < 5; ++i) {
    const float yaw = i * 72.0f;
    // The inner matrix lays the cone along +X and moves it by half its length of 0.1, so its base
    // sits at the centre of the star. The outer one narrows the arm and then yaws it into one of
    // five directions.
    Add(out, *eng::Primitives::Cone(0.03f, 0.1f, 4, c),
        At(at, {1, 1, 0.45f}, 0, yaw) * At({0.05f, 0.012f, 0}, Vec3(1), -90));
  }
}

void Shell(Mesh& out, Vec3 at, Color c) {
  // The scaled cone is 0.05 * 0.8 = 0.04 high, so a centre at 0.02 rests it on the surface.
  Add(out, *eng::Primitives::Cone(0.05f, 0.05f, 7, c), At(at + Vec3(0, 0.02f, 0), {1, 0.8f, 0.7f}));
}

void Sparkle(Mesh& out, Vec3 at, float size, Color c) {
  // The first pass adds the arms pointing up and down, the second those pointing left and right.
  // At size 1 each cone reaches from 0.04 behind the centre to 0.14 in front, so the arms overlap
  // in the middle.
  for (int i = 0; i < 2; ++i) {
    Add(out, *eng::Primitives::Cone(0.02f * size, 0.18f * size, 4, c),
        At(at, Vec3(1), i ? 90.0f : 0.0f) * At({0, 0.05f * size, 0}));
    Add(out, *eng::Primitives::Cone(0.02f * size, 0.18f * size, 4, c),
        At(at, Vec3(1), i ? -90.0f : 180.0f) * At({0, 0.05f * size, 0}));
  }
  Add(out, *eng::Primitives::Sphere(0.035f * size, 6, c), At(at));
}

}  // namespace

std::shared_ptr<Mesh> terrainDecorations::Make(D kind, const terrainPalette& p) {
  auto mesh = std::make_shared<Mesh>();
  const Color stone = Mix(p.earth, Color(0.85f, 0.85f, 0.85f), 0.5f);
  // There is no default case: a kind not listed here gives an empty mesh.
  switch (kind) {
    case D::flowers:
      Flower(*mesh, {0.2f, 0, 0.05f}, 0.12f, p.decoA, p.decoB, p.grass);
      Flower(*mesh, {0.26f, 0, -0.1f}, 0.09f, p.decoB, p.decoA, p.grass);
      Tuft(*mesh, {0.12f, 0, -0.04f}, Mix(p.grass, Color(0.1f, 0.3f, 0.1f), 0.3f));
      Pebble(*mesh, {-0.18f, 0, 0.16f}, 0.04f, stone);
      break;
    case D::tufts:
      Tuft(*mesh, {0.2f, 0, 0.04f}, p.decoA);
      Tuft(*mesh, {-0.12f, 0, 0.2f}, Mix(p.decoA, Color(0.9f, 1, 0.6f), 0.3f));
      Flower(*mesh, {0.24f, 0, -0.14f}, 0.1f, p.decoB, Color(1, 0.9f, 0.4f), p.decoA);
      break;
    case D::pebbles:
      Pebble(*mesh, {0.2f, 0, 0.02f}, 0.06f, stone);
      Pebble(*mesh, {0.27f, 0, -0.08f}, 0.035f, Mix(stone, Color(), 0.3f));
      Pebble(*mesh, {0.12f, 0, 0.12f}, 0.03f, Mix(stone, p.earthDeep, 0.4f));
      break;
    case D::crystals:
      Crystal(*mesh, {0.2f, 0, 0.02f}, 0.26f, 0.05f, 10, 0, p.decoA);
      Crystal(*mesh, {0.25f, 0, -0.07f}, 0.16f, 0.035f, -25, 30, Mix(p.decoA, p.decoB, 0.5f));
      Crystal(*mesh, {0.13f, 0, 0.08f}, 0.13f, 0.03f, 30, 70, p.decoB);
      Pebble(*mesh, {0.19f, 0, 0.0f}, 0.06f, stone);
      break;
    case D::mushrooms:
      Mushroom(*mesh, {0.2f, 0, 0.04f}, 1.3f, p.decoA, p.decoB);
      Mushroom(*mesh, {0.27f, 0, -0.1f}, 0.8f, p.decoA, p.decoB);
      Tuft(*mesh, {0.1f, 0, 0.14f}, Mix(p.gradationCenter, Color(0.2f, 0.4f, 0.1f), 0.4f));
      break;
    case D::shells:
      Starfish(*mesh, {0.2f, 0, 0.04f}, p.decoA);
      Shell(*mesh, {0.02f, 0, -0.22f}, p.decoB);
      Pebble(*mesh, {-0.2f, 0, 0.14f}, 0.035f, Color(0.96f, 0.96f, 1.0f));
      break;
    case D::stars:
      // Given a height above zero so that the sparkles float over the face.
      Sparkle(*mesh, {0.2f, 0.12f, 0.04f}, 1.0f, p.decoA);
      Sparkle(*mesh, {-0.15f, 0.2f, 0.18f}, 0.6f, p.decoB);
      Crystal(*mesh, {0.05f, 0, -0.22f}, 0.16f, 0.035f, 15, 0, p.decoB);
      break;
    case D::stalactite:
      // Half of the height 0.22 as the offset puts the base on the surface with the tip along +Y.
      // The cone hangs once the face it belongs to is turned upside down.
      Add(*mesh, *eng::Primitives::Cone(0.07f, 0.22f, 6, p.earthDeep), At({0.16f, 0.11f, 0.04f}));
      Add(*mesh, *eng::Primitives::Cone(0.045f, 0.14f, 6, Mix(p.earthDeep, Color(), 0.2f)),
          At({0.26f, 0.07f, -0.1f}));
      break;
  }
  // Built at a modest size; shown a little larger so they read from the camera.
  for (Vec3& v : mesh->positions) v *= 1.5f;
  mesh->RecalculateBounds();
  return mesh;
}
