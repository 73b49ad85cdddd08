#include "content/templates/block/terrain/terrainMeshes.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "blocks/terrain/block_stage_8parts.h"
#include "blocks/terrain/block_stage_mesh.h"
#include "blocks/terrain/terrainAround.h"

namespace {

using Pattern = std::function<eng::Color(const eng::Vec3& p)>;

eng::Color Shade(const eng::Color& c, float f) {
  return {c.r * f, c.g * f, c.b * f, c.a};
}

// Faces of the box spanned by the grid lines, each quad two triangles of
// their own vertices so every facet stays flat after the bevel. `faces[a][s]`
// picks the face on axis a, side s (0 negative, 1 positive).
std::shared_ptr<eng::Mesh> GridBox(const std::vector<float> (&lines)[3], const bool (&faces)[3][2],
                                   const Pattern& pattern) {
  auto mesh = std::make_shared<eng::Mesh>();
  mesh->submeshes.emplace_back();
  for (int a = 0; a < 3; ++a) {
    const int u = (a + 1) % 3, v = (a + 2) % 3;
    for (int s = 0; s < 2; ++s) {
      if (!faces[a][s]) continue;
      const float w = s ? lines[a].back() : lines[a].front();
      eng::Vec3 normal(0);
      normal[a] = s ? 1.0f : -1.0f;
      for (size_t i = 0; i + 1 < lines[u].size(); ++i) {
        for (size_t j = 0; j + 1 < lines[v].size(); ++j) {
          eng::Vec3 corner[4];
          const float cu[4] = {lines[u][i], lines[u][i + 1], lines[u][i + 1], lines[u][i]};
          const float cv[4] = {lines[v][j], lines[v][j], lines[v][j + 1], lines[v][j + 1]};
          for (int c = 0; c < 4; ++c) {
            corner[c][a] = w;
            corner[c][u] = cu[c];
            corner[c][v] = cv[c];
          }
          // u x v is +a, so this winding faces +a; flip it for the negative side.
          const int order[2][6] = {{0, 2, 1, 0, 3, 2}, {0, 1, 2, 0, 2, 3}};
          for (int k : order[s]) {
            mesh->positions.push_back(corner[k]);
            mesh->normals.push_back(normal);
            mesh->colors.push_back(pattern(corner[k]));
            mesh->uvs.emplace_back(0.5f + corner[k][u], 0.5f + corner[k][v]);
            mesh->submeshes[0].push_back(static_cast<uint32_t>(mesh->positions.size() - 1));
          }
        }
      }
    }
  }
  mesh->RecalculateBounds();
  return mesh;
}

// Earth darkens a little toward the bottom of a block, in layers.
eng::Color Earth(const eng::Color& earth, float y) {
  return Shade(earth, 0.93f + y * 0.14f);
}

}  // namespace

std::shared_ptr<eng::Mesh> terrainMeshes::Cell(block_stage_3cube::type variant,
                                               const terrainPalette& palette) {
  const std::vector<float> across{-0.5f, -0.28f, 0.28f, 0.5f};
  std::vector<float> lines[3] = {across, across, across};
  if (variant == block_stage_3cube::top) lines[1] = {-0.5f, -0.28f, 0.2f, 0.28f, 0.5f};
  const bool all[3][2] = {{true, true}, {true, true}, {true, true}};
  const Pattern pattern = [&](const eng::Vec3& p) {
    if (variant == block_stage_3cube::top && p.y > 0.25f) return eng::Color();
    if (variant == block_stage_3cube::bottom && p.y < 0) return Earth(palette.earthDeep, p.y);
    return Earth(palette.earth, p.y);
  };
  return GridBox(lines, all, pattern);
}

std::shared_ptr<eng::Mesh> terrainMeshes::Octant(int x, int y, int z, const char* piece,
                                                 const terrainPalette& palette) {
  const int side[3] = {x ? 1 : -1, y ? 1 : -1, z ? 1 : -1};
  std::vector<float> lines[3];
  bool faces[3][2] = {};
  for (int a = 0; a < 3; ++a) {
    const std::vector<float> half = (a == 1 && y) ? std::vector<float>{0.0f, 0.2f, 0.28f, 0.5f}
                                                  : std::vector<float>{0.0f, 0.28f, 0.5f};
    for (float f : half) lines[a].push_back(f * side[a]);
    std::sort(lines[a].begin(), lines[a].end());
    // Only the outer faces: the inner ones touch the other octants.
    faces[a][side[a] > 0 ? 1 : 0] = true;
  }
  const Pattern pattern = [&](const eng::Vec3& p) {
    if (p.y > 0.25f) return palette.grass;
    return Earth(y ? palette.earth : palette.earthDeep, p.y);
  };
  auto mesh = GridBox(lines, faces, pattern);
  // The piece's name says which of the octant's outer sides continue.
  terrainAround around;
  const std::string name = piece;
  const bool connected[3] = {name == block_stage_8parts::sideX || name == block_stage_8parts::body,
                             name == block_stage_8parts::sideY || name == block_stage_8parts::body,
                             name == block_stage_8parts::sideZ || name == block_stage_8parts::body};
  for (int a = 0; a < 3; ++a) {
    glm::ivec3 o(0);
    o[a] = side[a];
    around.SetSame(o, connected[a]);
  }
  const block_stage_mesh rules;
  for (eng::Vec3& p : mesh->positions) p += rules.BevelOffset(p, around);
  mesh->RecalculateNormals();
  mesh->RecalculateBounds();
  return mesh;
}
