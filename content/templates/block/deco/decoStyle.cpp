/*
 * Supplies the shared look of the block decorations: a palette per world, mesh building, small
 * object makers and animator set-ups. Add is the core of the mesh work: it appends a moved and
 * coloured copy of a solid to the caller's mesh, and Tuft and Blossom are built from calls to it.
 * Lump and Tuft draw their unevenness from Hash, so a seed gives the same shape on every run.
 * Cache keeps meshes by key, and the animator makers keep their controllers in function statics,
 * so copies of a decoration can share both.
 */
#include "decoStyle.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <map>

#include "engine/anim/animator.h"
#include "engine/anim/animatorController.h"
#include "engine/core/object.h"
#include "engine/render/meshRenderer.h"
#include "engine/render/primitives.h"

namespace {

using eng::Color;

// The row index is the world number, so rows must keep their order. The colours in a row are
// positional and follow the field order of Palette.
const decoStyle::Palette kPalettes[8] = {
    // purpleDream: lilac leaves, plum wood, starry yellow
    {{0.62f, 0.42f, 0.86f},
     {0.86f, 0.70f, 1.00f},
     {0.42f, 0.28f, 0.66f},
     {0.48f, 0.32f, 0.55f},
     {0.34f, 0.22f, 0.42f},
     {0.60f, 0.52f, 0.76f},
     {0.80f, 0.74f, 0.92f},
     {1.00f, 0.86f, 0.42f},
     {0.98f, 0.56f, 0.86f},
     {1.00f, 0.95f, 0.70f}},
    // greenForest: fresh greens, warm brown, red and yellow flowers
    {{0.36f, 0.68f, 0.30f},
     {0.64f, 0.86f, 0.40f},
     {0.22f, 0.50f, 0.24f},
     {0.58f, 0.40f, 0.24f},
     {0.42f, 0.28f, 0.17f},
     {0.62f, 0.64f, 0.58f},
     {0.80f, 0.82f, 0.74f},
     {1.00f, 0.42f, 0.44f},
     {1.00f, 0.88f, 0.36f},
     {1.00f, 0.96f, 0.70f}},
    // skyblueHighland: pale mint, white stone, sky blue
    {{0.48f, 0.78f, 0.64f},
     {0.80f, 0.95f, 0.88f},
     {0.30f, 0.60f, 0.52f},
     {0.56f, 0.60f, 0.70f},
     {0.40f, 0.44f, 0.54f},
     {0.86f, 0.90f, 0.93f},
     {0.98f, 0.99f, 1.00f},
     {0.52f, 0.80f, 1.00f},
     {0.96f, 0.96f, 1.00f},
     {0.80f, 0.94f, 1.00f}},
    // orangePolie: amber grass, terracotta rock, bone fossils
    {{0.95f, 0.62f, 0.26f},
     {1.00f, 0.84f, 0.46f},
     {0.78f, 0.44f, 0.18f},
     {0.62f, 0.38f, 0.22f},
     {0.46f, 0.26f, 0.15f},
     {0.88f, 0.56f, 0.34f},
     {0.98f, 0.76f, 0.54f},
     {1.00f, 0.94f, 0.76f},
     {1.00f, 0.80f, 0.24f},
     {1.00f, 0.90f, 0.60f}},
    // indigoJungle: deep teal leaves, indigo stone, rafflesia red
    {{0.20f, 0.52f, 0.50f},
     {0.42f, 0.78f, 0.62f},
     {0.14f, 0.34f, 0.42f},
     {0.34f, 0.27f, 0.44f},
     {0.22f, 0.18f, 0.32f},
     {0.32f, 0.34f, 0.60f},
     {0.50f, 0.52f, 0.80f},
     {0.92f, 0.30f, 0.36f},
     {0.76f, 0.48f, 0.94f},
     {0.98f, 0.84f, 0.52f}},
    // cobaltBeach: palm green, driftwood, sand, coral and cobalt
    {{0.30f, 0.72f, 0.54f},
     {0.58f, 0.92f, 0.70f},
     {0.18f, 0.52f, 0.44f},
     {0.76f, 0.58f, 0.38f},
     {0.58f, 0.42f, 0.26f},
     {0.96f, 0.88f, 0.70f},
     {1.00f, 0.96f, 0.86f},
     {1.00f, 0.44f, 0.50f},
     {0.24f, 0.46f, 0.88f},
     {1.00f, 0.90f, 0.40f}},
    // bronzeMine: olive moss, old timber, bronze, lamp light, crystals
    {{0.55f, 0.60f, 0.30f},
     {0.76f, 0.76f, 0.46f},
     {0.38f, 0.42f, 0.20f},
     {0.52f, 0.35f, 0.20f},
     {0.36f, 0.24f, 0.14f},
     {0.55f, 0.42f, 0.30f},
     {0.72f, 0.58f, 0.42f},
     {0.86f, 0.60f, 0.30f},
     {0.46f, 0.90f, 0.86f},
     {1.00f, 0.84f, 0.48f}},
    // blackGalaxy: violet space plants, dark stone, star yellow, cyan dust
    {{0.36f, 0.30f, 0.62f},
     {0.62f, 0.56f, 0.96f},
     {0.22f, 0.18f, 0.42f},
     {0.22f, 0.22f, 0.32f},
     {0.14f, 0.14f, 0.22f},
     {0.26f, 0.25f, 0.36f},
     {0.44f, 0.42f, 0.58f},
     {1.00f, 0.95f, 0.60f},
     {0.40f, 0.90f, 1.00f},
     {0.70f, 0.96f, 1.00f}},
};

// Fixed pseudo-random pattern for shapes (not the game's random source, which
// must only move with play).
float Hash(int a, int b) {
  // The arithmetic is unsigned, so overflow simply wraps. The low 16 bits divided by 65535 give a
  // value from 0 to 1, both ends included. Changing a constant here reshapes the lumps and tufts.
  uint32_t h = static_cast<uint32_t>(a) * 374761393u + static_cast<uint32_t>(b) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<float>((h ^ (h >> 16)) & 0xffffu) / 65535.0f;
}

std::shared_ptr<eng::AnimationClip> Clip(const std::string& name, float length, bool loop) {
  return std::make_shared<eng::AnimationClip>(name, length, loop);
}

// A decoration's motion is only ever drawn: tools that draw nothing skip its poses.
eng::Animator* Decoration(eng::Object* o, std::shared_ptr<eng::AnimatorController> controller) {
  auto* animator = o->AddComponent<eng::Animator>(std::move(controller));
  animator->SetLooksOnly();
  return animator;
}

}  // namespace

const decoStyle::Palette& decoStyle::Of(int world) {
  // A world outside 0 to 7 gets the palette of world 1, so the index stays inside the table.
  return kPalettes[world < 0 || world > 7 ? 1 : world];
}

void decoStyle::Add(eng::Mesh& mesh, const eng::Mesh& solid, const Piece& at, eng::Color color) {
  Add(mesh, solid, at, color, color);
}

// Each point is scaled, then turned, then moved. The blend from color to top follows the height in
// the solid's own space, before the turn, so solid.bounds must be up to date. The solid must not
// be the target mesh itself, because the loop reads one while it grows the other.
void decoStyle::Add(eng::Mesh& mesh, const eng::Mesh& solid, const Piece& at, eng::Color color,
                    eng::Color top) {
  const eng::Quat q = eng::EulerToQuat(at.euler);
  // Taken before any vertex is added: with 24 vertices already in the mesh, the solid's index 0
  // becomes 24.
  const auto base = static_cast<uint32_t>(mesh.positions.size());
  // The lower limit on span avoids a division by zero for a flat solid.
  const float low = solid.bounds.min.y, span = std::max(solid.bounds.size().y, 1e-4f);
  for (size_t i = 0; i < solid.positions.size(); ++i) {
    const eng::Vec3& p = solid.positions[i];
    mesh.positions.push_back(at.position + q * (p * at.scale));
    const eng::Vec3 n = i < solid.normals.size() ? solid.normals[i] : eng::Vec3(0, 1, 0);
    // Normals are divided by the scale, not multiplied, so they stay at right angles to a squashed
    // surface. No axis of the scale may be zero.
    mesh.normals.push_back(glm::normalize(q * (n / at.scale)));
    mesh.colors.push_back(Mix(color, top, (p.y - low) / span));
    // A missing normal or uv gets a default, which keeps the vertex arrays the same length.
    mesh.uvs.push_back(i < solid.uvs.size() ? solid.uvs[i] : eng::Vec2(0));
  }
  if (mesh.submeshes.empty()) mesh.submeshes.emplace_back();
  for (const auto& tris : solid.submeshes) {
    // The solid's submeshes all go into submesh 0, so the combined mesh is drawn as one part.
    for (uint32_t index : tris) mesh.submeshes[0].push_back(base + index);
  }
  mesh.MarkChanged();
}

std::shared_ptr<eng::Mesh> decoStyle::Lump(float radius, int segments, int seed, float roughness) {
  auto mesh = eng::Primitives::Sphere(radius, segments);
  // Corners that share a position move together, so the lump stays closed.
  std::map<std::tuple<int, int, int>, float> push;
  for (eng::Vec3& p : mesh->positions) {
    // Rounding to thousandths gives corners that differ by rounding error alone the same key. The
    // key is made before the corner is moved.
    const auto key = std::make_tuple(static_cast<int>(std::lround(p.x * 1000)),
                                     static_cast<int>(std::lround(p.y * 1000)),
                                     static_cast<int>(std::lround(p.z * 1000)));
    auto it = push.find(key);
    if (it == push.end()) {
      // The factor lies between 1 - roughness and 1 + roughness: 0.8 to 1.2 for a roughness of
      // 0.2. The count of corners met so far feeds the hash, so the shape also depends on the
      // sphere's vertex order.
      const float k = 1 + (Hash(seed, static_cast<int>(push.size())) - 0.5f) * 2 * roughness;
      it = push.emplace(key, k).first;
    }
    p *= it->second;
  }
  // Faceted: one normal per triangle corner would need split vertices; the
  // recalculated smooth normals over the pushed corners read as chiselled.
  mesh->RecalculateNormals();
  // Add reads these bounds for its colour blend, so they must match the pushed corners.
  mesh->RecalculateBounds();
  return mesh;
}

void decoStyle::Tuft(eng::Mesh& mesh, eng::Vec3 at, int blades, float height, eng::Color base,
                     eng::Color tip, int seed, float lean) {
  // A blade of height 1, made once and stretched to the wanted height by the scale.
  static const auto blade = eng::Primitives::Cone(0.05f, 1, 3);
  for (int i = 0; i < blades; ++i) {
    // Each blade has its own slice of the circle and a hashed place in it: with 5 blades, blade 2
    // falls between 144 and 216 degrees. With no blades the loop does not run, so nothing is
    // divided by zero.
    const float yaw = 360.0f * (static_cast<float>(i) + Hash(seed, i)) / static_cast<float>(blades);
    // Heights vary from 0.7 to 1.2 times the given one, and the tilt below from 0.6 to 1.4 times
    // lean. The seed offsets keep the two from varying together.
    const float h = height * (0.7f + 0.5f * Hash(seed + 7, i));
    const float tilt = lean * (0.6f + 0.8f * Hash(seed + 13, i));
    const eng::Quat q = eng::EulerToQuat({tilt, yaw, 0});
    // Moved half its height along its own axis, so the blade's foot stays at the given point
    // whatever its tilt.
    Add(mesh, *blade, {at + q * eng::Vec3(0, h * 0.5f, 0), {tilt, yaw, 0}, {1, h, 0.45f}}, base,
        tip);
  }
}

void decoStyle::Blossom(eng::Mesh& mesh, eng::Vec3 at, float radius, eng::Color petal,
                        eng::Color center, float cup) {
  static const auto petalShape = eng::Primitives::Sphere(0.5f, 8);
  for (int i = 0; i < 5; ++i) {
    const float yaw = 72.0f * static_cast<float>(i);
    const eng::Quat q = eng::EulerToQuat({-cup, yaw, 0});
    // The sphere has a diameter of 1, so the scale is the petal's full size: for radius 0.2 it is
    // 0.2 long, 0.15 wide and 0.032 thick. Centred at 0.55 of the radius, it starts just off the
    // middle and ends a little past the radius. A positive cup lifts the outer ends.
    Add(mesh, *petalShape,
        {at + q * eng::Vec3(0, 0, radius * 0.55f),
         {-cup, yaw, 0},
         {radius * 0.75f, radius * 0.16f, radius}},
        Shade(petal, 0.85f), petal);
  }
  // The heart sits slightly higher than the petals and covers their inner ends.
  Add(mesh, *petalShape, {at + eng::Vec3(0, radius * 0.08f, 0), {}, eng::Vec3(radius * 0.45f)},
      center);
}

eng::Color decoStyle::Mix(eng::Color a, eng::Color b, float t) {
  // A t outside 0 to 1 gives one of the two end colours instead of running past it.
  t = std::clamp(t, 0.0f, 1.0f);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

eng::Color decoStyle::Shade(eng::Color c, float k) {
  // Brightening stops at 1 per channel: 0.86 times 1.1 gives 0.946, while 1.0 stays 1. Alpha is
  // left alone.
  return {std::min(c.r * k, 1.0f), std::min(c.g * k, 1.0f), std::min(c.b * k, 1.0f), c.a};
}

eng::Object* decoStyle::Part(eng::Object* parent, const std::string& name,
                             std::shared_ptr<eng::Mesh> mesh) {
  eng::Object* o = eng::Object::Create(name, parent);
  o->AddComponent<eng::MeshFilter>(std::move(mesh));
  o->AddComponent<eng::MeshRenderer>();
  return o;
}

eng::Object* decoStyle::Glow(eng::Object* parent, const std::string& name,
                             std::shared_ptr<eng::Mesh> mesh) {
  eng::Object* o = Part(parent, name, std::move(mesh));
  // Unlit shading keeps the part's colours the same whatever the light. This counts on a new
  // MeshRenderer already having its first material.
  o->GetComponent<eng::MeshRenderer>()->materials[0].shading = eng::Material::Shading::unlit;
  return o;
}

eng::Object* decoStyle::Node(eng::Object* parent, const std::string& name,
                             eng::Vec3 localPosition) {
  eng::Object* o = eng::Object::Create(name, parent);
  o->SetLocalPosition(localPosition);
  return o;
}

eng::Animator* decoStyle::PlantAnimator(eng::Object* o, float swayDegrees, float period,
                                        const std::string& pressState) {
  // One controller per (sway, period, state) shape, shared by every copy.
  static std::map<std::tuple<int, int, std::string>, std::shared_ptr<eng::AnimatorController>>
      controllers;
  // The values are cut to hundredths, so sways of 2.503 and 2.507 both give 250 and share the
  // controller made for whichever came first.
  const auto key = std::make_tuple(static_cast<int>(swayDegrees * 100),
                                   static_cast<int>(period * 100), pressState);
  // A new key yields an empty pointer here; as this is a reference into the map, the assignment
  // below stores the controller for later calls.
  auto& controller = controllers[key];
  if (!controller) {
    const float s = swayDegrees;
    auto idle = Clip("idle", period, true);
    // The first and last keys are equal, so the loop repeats without a jump. The clips move a
    // child called "sway", which the decoration has to provide.
    idle->Rotation("sway", {{0, eng::Vec3(-s * 0.5f, 0, -s)},
                            {period * 0.5f, eng::Vec3(s * 0.5f, 0, s), eng::Ease::smooth},
                            {period, eng::Vec3(-s * 0.5f, 0, -s), eng::Ease::smooth}});
    auto press = Clip(pressState, 0.3f, false);
    press->Rotation("sway", {{0, eng::Vec3(0)}, {0.3f, eng::Vec3(22, 0, 8), eng::Ease::outBack}});
    press->Scale("sway",
                 {{0, eng::Vec3(1)}, {0.3f, eng::Vec3(1.12f, 0.72f, 1.12f), eng::Ease::out}});
    auto release = Clip("onCharaEnd", 0.45f, false);
    // Release starts from the pose where press ends and finishes on idle's first key, so the clips
    // join smoothly. It also brings the scale back to 1, which idle does not animate.
    release->Rotation("sway", {{0, eng::Vec3(22, 0, 8)},
                               {0.45f, eng::Vec3(-s * 0.5f, 0, -s), eng::Ease::outBack}});
    release->Scale(
        "sway", {{0, eng::Vec3(1.12f, 0.72f, 1.12f)}, {0.45f, eng::Vec3(1), eng::Ease::outBack}});
    controller = std::make_shared<eng::AnimatorController>();
    controller->AddState("idle", idle).AddState(pressState, press).AddState("onCharaEnd", release);
    controller->AtEnd("onCharaEnd", "idle");
    // With "onCharaStart" the plant stays pressed until "onCharaEnd" is played. With another press
    // state the release follows by itself, and idle after it.
    if (pressState != "onCharaStart") controller->AtEnd(pressState, "onCharaEnd");
  }
  return Decoration(o, controller);
}

eng::Animator* decoStyle::LampAnimator(eng::Object* o, const std::string& glowPath) {
  static std::map<std::string, std::shared_ptr<eng::AnimatorController>> controllers;
  // Keyed by the glow's path, as that is the one thing that differs between lamps.
  auto& controller = controllers[glowPath];
  if (!controller) {
    auto idle = Clip("idle", 3, true);
    idle->Rotation("", {{0, eng::Vec3(0, 0, -3)},
                        {1.5f, eng::Vec3(0, 0, 3), eng::Ease::smooth},
                        {3, eng::Vec3(0, 0, -3), eng::Ease::smooth}});
    // Same length as the swing, so the glow is largest, 1.18, at 1.5 seconds, when the lamp leans
    // furthest to one side.
    idle->Scale(glowPath, {{0, eng::Vec3(1)},
                           {1.5f, eng::Vec3(1.18f), eng::Ease::smooth},
                           {3, eng::Vec3(1), eng::Ease::smooth}});
    controller = std::make_shared<eng::AnimatorController>();
    controller->AddState("idle", idle);
  }
  return Decoration(o, controller);
}

eng::Animator* decoStyle::BudAnimator(eng::Object* o) {
  static const auto controller = [] {
    auto idle = Clip("idle", 2.4f, true);
    idle->Scale("puff", {{0, eng::Vec3(0.55f)},
                         {1.2f, eng::Vec3(0.62f), eng::Ease::smooth},
                         {2.4f, eng::Vec3(0.55f), eng::Ease::smooth}});
    auto open = Clip("open", 0.5f, false);
    // Starts from idle's smallest size and overshoots before settling at 1.15. No follow-up state
    // is set, so opening does not lead back to idle by itself.
    open->Scale("puff", {{0, eng::Vec3(0.55f)}, {0.5f, eng::Vec3(1.15f), eng::Ease::outBack}});
    auto c = std::make_shared<eng::AnimatorController>();
    c->AddState("idle", idle).AddState("open", open);
    return c;
  }();
  return Decoration(o, controller);
}

// Returns the slot itself, empty for a new key, so the caller can fill it in place. References
// into a std::map stay valid when other keys are added. All decorations use this one map, so keys
// must be unique among them, and the meshes are held until the program ends.
std::shared_ptr<eng::Mesh>& decoStyle::Cache(const std::string& key) {
  static std::map<std::string, std::shared_ptr<eng::Mesh>> meshes;
  return meshes[key];
}
