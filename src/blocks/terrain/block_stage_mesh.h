// Vertex-mesh terrain block: keeps its column variant, bevels the edges and
// corners that no same terrain touches, and colours its vertices with a height
// gradient, a random tint, side shading and baked shadow.
#pragma once

#include <vector>

#include "blocks/terrain/block_stage_3cube.h"
#include "engine/core/math.h"

class terrainAround;

class block_stage_mesh : public block_stage_3cube {
 public:
  eng::Color gradationColorTop, gradationColorCenter, gradationColorBottom;
  eng::Color randomColorTopA, randomColorTopB, randomColorCenterA, randomColorCenterB,
      randomColorBottomA, randomColorBottomB;
  eng::Color randomColorSideA, randomColorSideB;
  eng::Color bakeShadowColorTop, bakeShadowColorSide;
  float decisionRange = 0.3f;
  std::vector<eng::Vec3> meshPoint;
  std::vector<eng::Color> meshColor;
  std::vector<float> decisionRangeValue{0.3f, 0.1f};
  std::vector<float> shadowDarkValue{0.3f, 0.7f};

  void Start() override;
  // Moves and colours the kept variant's own mesh. The template's vertex
  // colours are the material's pattern: the computed colour multiplies them.
  void MeshSetting();

  // Offset of one vertex (block space, cube -0.5..0.5) by the bevel rules.
  eng::Vec3 BevelOffset(const eng::Vec3& v, const terrainAround& around) const;
  // Occlusion factor k of one vertex: 1 open, down toward 0 in inner corners.
  float BakeShadowValue(const eng::Vec3& v, const terrainAround& around) const;
  // Colour of one vertex of a block at world height `height` for the block's
  // two random draws r1 and r2, before the template's pattern.
  eng::Color VertexColor(const eng::Vec3& v, float height, float r1, float r2,
                         const terrainAround& around) const;
};
