/*
 * Reshapes and paints the mesh of the variant that the base class keeps. Start first lets the base
 * choose it, because MeshSetting needs useBlock and cubeType. For each vertex MeshSetting then
 * adds BevelOffset and multiplies VertexColor, which itself calls BakeShadowValue, with the
 * template's colour. Both rules read the same terrainAround and judge a vertex by its position
 * before the bevel.
 */
#include "blocks/terrain/block_stage_mesh.h"

#include <algorithm>

#include "blocks/terrain/terrainAround.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/platform/random.h"
#include "engine/render/mesh.h"
#include "stage/pointBase.h"

namespace {

// Clamping matters for the height gradient: a block at height 10 yields 1.5, which counts as 1.
eng::Color Blend(const eng::Color& a, const eng::Color& b, float f) {
  f = std::clamp(f, 0.0f, 1.0f);
  return {a.r + (b.r - a.r) * f, a.g + (b.g - a.g) * f, a.b + (b.b - a.b) * f,
          a.a + (b.a - a.a) * f};
}

// Alpha is scaled along with the colour.
eng::Color Scale(const eng::Color& c, float f) {
  return {c.r * f, c.g * f, c.b * f, c.a * f};
}

eng::Color Multiply(const eng::Color& a, const eng::Color& b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

glm::ivec3 Unit(int axis, int sign) {
  glm::ivec3 u(0);
  u[axis] = sign;
  return u;
}

}  // namespace

void block_stage_mesh::Start() {
  BaseStart();
  canPass = false;
  PartsSetActive();
  SubSetActive(object(), pointOwner);
  MeshSetting();
}

// Counts on how many axes the vertex lies beyond decisionRange: two make an edge, three a corner,
// and anything less stays where it is.
eng::Vec3 block_stage_mesh::BevelOffset(const eng::Vec3& v, const terrainAround& around) const {
  glm::ivec3 side(0);
  bool connect[3] = {};
  int n = 0;
  for (int i = 0; i < 3; ++i) {
    side[i] = v[i] < -decisionRange ? -1 : (v[i] > decisionRange ? 1 : 0);
    if (side[i] == 0) continue;
    ++n;
    connect[i] = around.Connect(terrainAround::Dir(i, side[i]));
  }
  const eng::Vec3 inward = -eng::Vec3(side);
  if (n == 2) {
    for (int i = 0; i < 3; ++i) {
      if (side[i] != 0 && connect[i]) return eng::Vec3(0);
    }
    // An open edge moves diagonally inwards by 0.1 in total, so (0.5, 0.5, 0) shifts by about
    // -0.071 on x and y.
    return glm::normalize(inward) * 0.1f;
  }
  if (n != 3) return eng::Vec3(0);
  const int m = connect[0] + connect[1] + connect[2];
  // A fully open corner is cut deeper: 0.22 in total, about 0.127 on each axis.
  if (m == 0) return glm::normalize(inward) * 0.22f;
  if (m >= 2) return eng::Vec3(0);
  // Exactly one side is connected at this point, and a is its axis.
  const int a = connect[0] ? 0 : (connect[1] ? 1 : 2);
  const glm::ivec3 neighbour = Unit(a, side[a]);
  for (int b = 0; b < 3; ++b) {
    // The same terrain beside that neighbour, on one of the corner's other sides, keeps the corner
    // in place.
    if (b != a && around.Same(neighbour + Unit(b, side[b]))) return eng::Vec3(0);
  }
  eng::Vec3 d = inward;
  // Dropping the connected axis gives the corner the same shift as the open edge running along it,
  // so the bevel continues straight into the neighbour.
  d[a] = 0;
  return glm::normalize(d) * 0.1f;
}

// Multiplies a factor in for every block edge near the vertex where the surrounding terrain forms
// a fold. The passes add up: with the default lists a vertex at 0.5 on both axes is caught by
// ranges 0.3 and 0.1, giving 0.3 * 0.7 = 0.21.
float block_stage_mesh::BakeShadowValue(const eng::Vec3& v, const terrainAround& around) const {
  // The twelve edges: axis P, axis Q, remaining axis R.
  static const int kEdgeAxes[3][3] = {{0, 1, 2}, {2, 1, 0}, {0, 2, 1}};
  float k = 1;
  // Surplus entries in the longer list are ignored.
  const size_t passes = std::min(decisionRangeValue.size(), shadowDarkValue.size());
  for (size_t pass = 0; pass < passes; ++pass) {
    const float r = decisionRangeValue[pass];
    const float factor = shadowDarkValue[pass];
    for (const auto& axes : kEdgeAxes) {
      const int P = axes[0], Q = axes[1], R = axes[2];
      for (int sp : {1, -1}) {
        for (int sq : {1, -1}) {
          const bool beyondP = sp > 0 ? v[P] > r : v[P] < -r;
          // Along upper edges the shade reaches further down: with r 0.3 it starts at y 0.06.
          const float rq = (Q == 1 && sq > 0) ? 0.2f * r : r;
          const bool beyondQ = sq > 0 ? v[Q] > rq : v[Q] < -rq;
          if (!beyondP || !beyondQ) continue;
          const glm::ivec3 p = Unit(P, sp), q = Unit(Q, sq);
          const bool nP = around.Same(p), nQ = around.Same(q);
          const bool diagonal = around.Same(p + q);
          const bool pq = nP && diagonal, qp = nQ && diagonal;
          // The neighbour along P matches and carries the same terrain on its Q side, while this
          // block's Q side is open. For P = +X and Q = +Y this darkens the top face next to a step
          // up on the right.
          if (nP && !nQ && pq) k *= factor;
          if (!nP && nQ && qp) k *= factor;
          // Both neighbours match but the diagonal cell does not, so the fold lies on this edge.
          if (nP && nQ && !pq && !qp) k *= factor;
          // With all three cells matching, only the end of the edge towards a matching cell
          // further along R is darkened.
          if (nP && nQ && qp && around.Same(p + q + Unit(R, 1)) && v[R] > r) k *= factor;
          if (nP && nQ && qp && around.Same(p + q + Unit(R, -1)) && v[R] < -r) k *= factor;
        }
      }
    }
  }
  return k;
}

// Layers the colour in a fixed order: gradient or side tint, side shading, baked shadow, then the
// cast shadow on tops. Later steps work on the earlier result, so changing the order changes the
// colours.
eng::Color block_stage_mesh::VertexColor(const eng::Vec3& v, float height, float r1, float r2,
                                         const terrainAround& around) const {
  const float s = r2 * 0.5f;
  // Height 4 is the centre colour. The blend reaches the bottom colour at 0 and the top colour at
  // 8; heights 2 and 6 both give 0.5.
  const float h = height < 4 ? 1 - height * 0.25f : height * 0.25f - 1;
  // r1 picks set A or B and r2 sets the strength, at most half before the tint's alpha. Both are
  // drawn once per block, so its vertices agree.
  const bool a = r1 <= 0.5f;
  const bool low = height < 4;
  // At the default range this takes in vertices above y 0.21.
  const bool topFace = cubeType == top && v.y > 0.7f * decisionRange;
  eng::Color c;
  if (topFace) {
    c = Blend(gradationColorCenter, low ? gradationColorBottom : gradationColorTop, h);
    const eng::Color& end = low ? (a ? randomColorBottomA : randomColorBottomB)
                                : (a ? randomColorTopA : randomColorTopB);
    const eng::Color t = Blend(a ? randomColorCenterA : randomColorCenterB, end, h);
    c = Blend(c, t, s * t.a);
  } else if (cubeType != top) {
    const eng::Color& side = a ? randomColorSideA : randomColorSideB;
    c = Blend(eng::Color(), side, s * side.a);
  }
  if (!around.Connect(terrainAround::right) && v.x > decisionRange) c = Scale(c, 0.8f);
  if (!around.Connect(terrainAround::left) && v.x < -decisionRange) c = Scale(c, 0.9f);
  // A factor of 1 keeps the colour; lower values move it towards the shadow colour.
  c = Blend(topFace ? bakeShadowColorTop : bakeShadowColorSide, c, BakeShadowValue(v, around));
  if (cubeType != top || v.y <= decisionRange) return c;
  if (around.shadowed) return Scale(c, 0.56f);
  // Indexed by the same d as shadowedNeighbour, so the order must follow terrainAround::dir.
  const bool onSide[terrainAround::kDirCount] = {
      v.x > decisionRange, v.x<-decisionRange, false, false, v.z> decisionRange,
      v.z < -decisionRange};
  for (int d = 0; d < terrainAround::kDirCount; ++d) {
    // A corner between two shadowed neighbours is darkened twice, to about 0.31.
    if (onSide[d] && around.shadowedNeighbour[d]) c = Scale(c, 0.56f);
  }
  return c;
}

void block_stage_mesh::MeshSetting() {
  eng::MeshFilter* filter = useBlock ? useBlock->GetComponent<eng::MeshFilter>() : nullptr;
  // Also covers a kept variant that was not found, where useBlock is null.
  if (!filter || !filter->sharedMesh()) return;
  if (!eng::Engine::drawn()) {
    // Nothing shows the painting; the shared random source moves on as if painted.
    eng::Random::value();
    eng::Random::value();
    return;
  }
  terrainAround around;
  if (pointOwner) {
    around = terrainAround::From(*pointOwner, isBlockBaseBakeShadowByStageBlock);
  } else {
    around.shadowed = isBlockBaseBakeShadowByStageBlock;
  }
  const float r1 = eng::Random::value();
  const float r2 = eng::Random::value();
  const float height = object()->position().y;
  eng::Mesh* mesh = filter->mesh();
  const size_t count = mesh->positions.size();
  meshPoint.resize(count);
  meshColor.resize(count);
  for (size_t i = 0; i < count; ++i) {
    const eng::Vec3& v = mesh->positions[i];
    // Vertices beyond the end of the template's colour list use the default colour.
    const eng::Color pattern = i < mesh->colors.size() ? mesh->colors[i] : eng::Color();
    meshPoint[i] = v + BevelOffset(v, around);
    meshColor[i] = Multiply(VertexColor(v, height, r1, r2, around), pattern);
  }
  mesh->positions = meshPoint;
  mesh->colors = meshColor;
  // Normals and bounds depend on the positions, so they are rebuilt after the moved ones are
  // stored.
  mesh->RecalculateNormals();
  mesh->RecalculateBounds();
}
