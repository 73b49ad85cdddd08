/*
 * Appends coloured solids to a mesh and turns finished meshes into scene objects. The Add methods
 * put vertices at the end of the mesh's arrays and triangle indices into one submesh, which serves
 * as the material slot. Shapes built by hand here leave zero normals, while AddSolid writes real
 * ones; Finish tells the two apart by length, so it must run after the last shape. Part then wraps
 * the mesh in an object, and SeeThrough works on such an object because it needs both the filter
 * and the renderer.
 */
#include "gimmickShapes.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/object.h"
#include "engine/render/meshRenderer.h"
#include "engine/render/primitives.h"

namespace {

constexpr float kPi = 3.14159265358979f;

// Vertices added without a normal get a zero one, filled in by Finish.
uint32_t AddVertex(eng::Mesh& mesh, eng::Vec3 p, eng::Color c) {
  // Positions may have been added earlier without normals. Padding first makes the new normal land
  // at the same index as its position.
  mesh.normals.resize(mesh.positions.size(), eng::Vec3(0));
  mesh.normals.push_back(eng::Vec3(0));
  mesh.positions.push_back(p);
  mesh.colors.push_back(c);
  mesh.uvs.push_back({0, 0});
  return static_cast<uint32_t>(mesh.positions.size() - 1);
}

std::vector<uint32_t>& Slot(eng::Mesh& mesh, int slot) {
  // Slots below the wanted one are created empty: asking for slot 2 of a new mesh makes 0, 1 and
  // 2. Growing can move the submeshes, so don't keep a returned reference across a call for
  // another slot.
  if (static_cast<int>(mesh.submeshes.size()) <= slot) mesh.submeshes.resize(slot + 1);
  return mesh.submeshes[slot];
}

}  // namespace

void gimmickShapes::AddBox(eng::Mesh& mesh, int slot, eng::Vec3 center, eng::Vec3 size,
                           eng::Color color) {
  auto& tris = Slot(mesh, slot);
  const eng::Vec3 normals[6] = {{1, 0, 0},  {-1, 0, 0}, {0, 1, 0},
                                {0, -1, 0}, {0, 0, 1},  {0, 0, -1}};
  for (const eng::Vec3& n : normals) {
    // u only has to be perpendicular to n, so X serves the top and bottom and Y the four sides.
    // With v = n x u, u x v gives n again, which makes the corners run counter-clockwise seen from
    // outside.
    const eng::Vec3 u = std::abs(n.y) > 0.5f ? eng::Vec3{1, 0, 0} : eng::Vec3{0, 1, 0};
    const eng::Vec3 v = glm::cross(n, u);
    uint32_t corner[4];
    const float s[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (int i = 0; i < 4; ++i) {
      // The sum is a corner of a cube from -1 to 1, and half the size scales it per axis. With
      // size (2, 1, 1) the +X face lies 1 from the centre and the +Y face 0.5.
      corner[i] = AddVertex(mesh, center + (n + u * s[i][0] + v * s[i][1]) * size * 0.5f, color);
    }
    tris.insert(tris.end(), {corner[0], corner[1], corner[2], corner[0], corner[2], corner[3]});
  }
}

void gimmickShapes::AddCylinder(eng::Mesh& mesh, int slot, eng::Vec3 center, float radius,
                                float height, eng::Color color, int sides) {
  auto& tris = Slot(mesh, slot);
  const float h = height * 0.5f;
  const uint32_t bottom = AddVertex(mesh, center + eng::Vec3(0, -h, 0), color);
  const uint32_t top = AddVertex(mesh, center + eng::Vec3(0, h, 0), color);
  for (int i = 0; i < sides; ++i) {
    const float a0 = 2 * kPi * static_cast<float>(i) / static_cast<float>(sides);
    const float a1 = 2 * kPi * static_cast<float>(i + 1) / static_cast<float>(sides);
    const eng::Vec3 d0{std::sin(a0) * radius, 0, std::cos(a0) * radius};
    const eng::Vec3 d1{std::sin(a1) * radius, 0, std::cos(a1) * radius};
    // Each side has four vertices of its own, and its cap triangles reuse them; only the two cap
    // centres are shared by all sides. The default 12 sides give 2 + 12 * 4 = 50 vertices.
    const uint32_t b0 = AddVertex(mesh, center + d0 - eng::Vec3(0, h, 0), color);
    const uint32_t b1 = AddVertex(mesh, center + d1 - eng::Vec3(0, h, 0), color);
    const uint32_t t0 = AddVertex(mesh, center + d0 + eng::Vec3(0, h, 0), color);
    const uint32_t t1 = AddVertex(mesh, center + d1 + eng::Vec3(0, h, 0), color);
    tris.insert(tris.end(), {b0, t1, t0, b0, b1, t1, t0, t1, top, b1, b0, bottom});
  }
}

void gimmickShapes::AddSphere(eng::Mesh& mesh, int slot, eng::Vec3 center, float radius,
                              eng::Color color, int rings, int segments) {
  auto& tris = Slot(mesh, slot);
  const auto first = static_cast<uint32_t>(mesh.positions.size());
  for (int r = 0; r <= rings; ++r) {
    const float polar = kPi * static_cast<float>(r) / static_cast<float>(rings);
    // Both loops include their end value, so the last column repeats the first at 360 degrees and
    // a + 1 below needs no wrap-around. The defaults give 7 rows of 11, which is 77 vertices.
    for (int s = 0; s <= segments; ++s) {
      const float azimuth = 2 * kPi * static_cast<float>(s) / static_cast<float>(segments);
      const eng::Vec3 d{std::sin(polar) * std::sin(azimuth), std::cos(polar),
                        std::sin(polar) * std::cos(azimuth)};
      AddVertex(mesh, center + d * radius, color);
    }
  }
  const auto row = static_cast<uint32_t>(segments + 1);
  for (uint32_t r = 0; r < static_cast<uint32_t>(rings); ++r) {
    for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
      // b is the vertex one ring below a. With 10 segments, r = 1 and s = 2 give a = first + 13
      // and b = first + 24. At each pole a whole row falls on one point, so one triangle of each
      // pair there has no area.
      const uint32_t a = first + r * row + s, b = a + row;
      tris.insert(tris.end(), {a, b, a + 1, a + 1, b, b + 1});
    }
  }
}

void gimmickShapes::AddSolid(eng::Mesh& mesh, int slot, const eng::Mesh& solid, eng::Vec3 position,
                             eng::Vec3 euler, eng::Vec3 scale, eng::Color color) {
  auto& tris = Slot(mesh, slot);
  const eng::Quat q = eng::EulerToQuat(euler);
  // Earlier vertices may lack normals; without this padding the ones pushed below would sit at the
  // wrong indices.
  mesh.normals.resize(mesh.positions.size(), eng::Vec3(0));
  const auto base = static_cast<uint32_t>(mesh.positions.size());
  for (size_t i = 0; i < solid.positions.size(); ++i) {
    mesh.positions.push_back(position + q * (solid.positions[i] * scale));
    const eng::Vec3 n = i < solid.normals.size() ? solid.normals[i] : eng::Vec3(0, 1, 0);
    // Dividing by the scale keeps a normal perpendicular when the axes are scaled unevenly, where
    // multiplying would tilt it the wrong way. No axis of the scale may therefore be zero.
    mesh.normals.push_back(glm::normalize(q * (n / scale)));
    mesh.colors.push_back(color);
    mesh.uvs.push_back(i < solid.uvs.size() ? solid.uvs[i] : eng::Vec2(0));
  }
  for (const auto& sub : solid.submeshes) {
    // All submeshes of the solid end up in the one slot, with indices moved past the vertices that
    // were there before.
    for (uint32_t index : sub) tris.push_back(base + index);
  }
}

void gimmickShapes::AddBevelBox(eng::Mesh& mesh, int slot, eng::Vec3 center, eng::Vec3 size,
                                float bevel, eng::Color color) {
  // The box is built at its final size and added at scale 1, so the bevel keeps the same width on
  // every axis.
  AddSolid(mesh, slot, *eng::Primitives::BevelBox(size, bevel), center, {}, eng::Vec3(1), color);
}

std::shared_ptr<eng::Mesh> gimmickShapes::Finish(std::shared_ptr<eng::Mesh> mesh) {
  // Shapes with normals of their own keep them; the others get face normals.
  std::vector<eng::Vec3> own = mesh->normals;
  // The copy has to be taken before RecalculateNormals, which overwrites the mesh's normals.
  own.resize(mesh->positions.size(), eng::Vec3(0));
  mesh->RecalculateNormals();
  for (size_t i = 0; i < own.size(); ++i) {
    // A kept normal has length 1 and a placeholder 0, so any limit between them would do.
    if (glm::length(own[i]) > 0.5f) mesh->normals[i] = own[i];
  }
  mesh->RecalculateBounds();
  return mesh;
}

eng::Object* gimmickShapes::SeeThrough(eng::Object* part, int slot) {
  auto* renderer = part->GetComponent<eng::MeshRenderer>();
  const auto& submeshes = part->GetComponent<eng::MeshFilter>()->sharedMesh()->submeshes;
  // The list grows to one material per submesh but never shrinks, so materials set before are
  // kept.
  renderer->materials.resize(std::max(submeshes.size(), renderer->materials.size()));
  for (size_t i = 0; i < renderer->materials.size(); ++i) {
    // A negative slot matches every material; one past the end of the list matches none.
    if (slot < 0 || static_cast<int>(i) == slot) {
      renderer->materials[i].blend = eng::Material::Blend::alpha;
    }
  }
  return part;
}

eng::Object* gimmickShapes::Part(eng::Object* parent, const std::string& name,
                                 std::shared_ptr<eng::Mesh> mesh) {
  eng::Object* o = eng::Object::Create(name, parent);
  o->AddComponent<eng::MeshFilter>(std::move(mesh));
  o->AddComponent<eng::MeshRenderer>();
  return o;
}
