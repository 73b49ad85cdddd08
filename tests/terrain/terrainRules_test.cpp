// The shaping rules of terrain blocks, as tables of neighbour patterns.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>

#include "blocks/terrain/block_stage_3cube.h"
#include "blocks/terrain/block_stage_8parts.h"
#include "blocks/terrain/block_stage_mesh.h"
#include "blocks/terrain/terrainAround.h"

namespace {

using glm::ivec3;

// Makes a neighbourhood in which the listed cells hold the same terrain and the rest keep their
// default. Cells are offsets from the block, so With({R, R + U}) is a neighbour on the right with
// another on top of it, at (1, 1, 0).
terrainAround With(std::initializer_list<ivec3> cells) {
  terrainAround a;
  for (const ivec3& c : cells) a.SetSame(c, true);
  return a;
}

// Unit steps along the axes: x is right, y is up and z is forward. Sums of them name the diagonal
// cells.
constexpr ivec3 R{1, 0, 0}, L{-1, 0, 0}, U{0, 1, 0}, Dn{0, -1, 0}, F{0, 0, 1}, B{0, 0, -1};

// Nothing above makes a top block whatever lies below; with something above, the cell below
// decides between middle and bottom.
TEST(TerrainVariant, ColumnPositionPicksTopMiddleBottom) {
  struct Case {
    bool up, down;
    block_stage_3cube::type expected;
  } cases[] = {{false, false, block_stage_3cube::top},
               {false, true, block_stage_3cube::top},
               {true, false, block_stage_3cube::bottom},
               {true, true, block_stage_3cube::middle}};
  for (const Case& c : cases) {
    EXPECT_EQ(block_stage_3cube::Variant(c.up, c.down), c.expected)
        << "up " << c.up << " down " << c.down;
  }
}

TEST(TerrainBevel, OffsetsFollowTheExposedEdgesAndCorners) {
  // Per-axis parts of the two bevels: an edge vertex moves 0.1 along the diagonal of its two
  // faces, about 0.071 per axis, and a corner vertex 0.22 along the cube's diagonal, about 0.127
  // per axis.
  const float e = 0.1f / std::sqrt(2.0f), k = 0.22f / std::sqrt(3.0f);
  // An edge vertex moves when both faces meeting there are free. A corner with one neighbour is
  // treated as part of the edge running into that neighbour, so With({R}) leaves x alone. It stays
  // put if the neighbour has terrain on one of the corner's other two sides, as with R + U or R +
  // B at z = -0.5, while R + F lies on the far side and changes nothing.
  struct Case {
    const char* what;
    eng::Vec3 vertex;
    terrainAround around;
    eng::Vec3 expected;
  } cases[] = {
      {"face vertex", {0.5f, 0.28f, 0.0f}, With({}), {0, 0, 0}},
      {"centre-near vertex", {0.2f, 0.1f, 0.3f}, With({}), {0, 0, 0}},
      {"free edge", {0.5f, 0.5f, 0.0f}, With({}), {-e, -e, 0}},
      {"free edge low left", {-0.5f, -0.5f, 0.28f}, With({}), {e, e, 0}},
      {"edge with one side continued", {0.5f, 0.5f, 0.0f}, With({R}), {0, 0, 0}},
      {"edge with the other side continued", {0.5f, 0.5f, 0.0f}, With({U}), {0, 0, 0}},
      {"edge continued on the far side only", {0.5f, 0.5f, 0.0f}, With({L, Dn}), {-e, -e, 0}},
      {"free corner", {0.5f, 0.5f, -0.5f}, With({}), {-k, -k, k}},
      {"corner ending an edge along x", {0.5f, 0.5f, -0.5f}, With({R}), {0, -e, e}},
      {"corner whose x neighbour rises", {0.5f, 0.5f, -0.5f}, With({R, R + U}), {0, 0, 0}},
      {"corner whose x neighbour turns back", {0.5f, 0.5f, -0.5f}, With({R, R + B}), {0, 0, 0}},
      {"x neighbour turns the other way", {0.5f, 0.5f, -0.5f}, With({R, R + F}), {0, -e, e}},
      {"corner of a column", {0.5f, 0.5f, 0.5f}, With({U}), {-e, 0, -e}},
      {"corner with two neighbours", {0.5f, 0.5f, 0.5f}, With({R, F}), {0, 0, 0}},
  };
  const block_stage_mesh rules;
  for (const Case& c : cases) {
    const eng::Vec3 got = rules.BevelOffset(c.vertex, c.around);
    for (int i = 0; i < 3; ++i)
      EXPECT_NEAR(got[i], c.expected[i], 1e-5f) << c.what << " axis " << i;
  }
}

// x, y and z pick the octant, 1 being the positive half, and an octant looks at the neighbours on
// its own three sides. None gives a corner, one a side piece along that axis, two the body, and
// three no piece, as it is buried. A wall above a horizontal neighbour turns the upper octant back
// into a corner; the lower one, which faces down, keeps its side piece.
TEST(TerrainOctant, PieceForEachNeighbourPattern) {
  struct Case {
    const char* what;
    int x, y, z;
    terrainAround around;
    const char* expected;  // nullptr: the octant goes
  } cases[] = {
      {"alone", 1, 1, 1, With({}), block_stage_8parts::corner},
      {"lower octant alone", 0, 0, 0, With({}), block_stage_8parts::corner},
      {"x only", 1, 1, 1, With({R}), block_stage_8parts::sideX},
      {"x only, other side", 0, 1, 1, With({R}), block_stage_8parts::corner},
      {"y only", 1, 1, 1, With({U}), block_stage_8parts::sideY},
      {"z only", 1, 0, 1, With({F}), block_stage_8parts::sideZ},
      {"x and z", 1, 1, 1, With({R, F}), block_stage_8parts::body},
      {"x and y", 1, 0, 0, With({R, Dn}), block_stage_8parts::body},
      {"all three", 1, 1, 1, With({R, U, F}), nullptr},
      {"all three, lower back left", 0, 0, 0, With({L, Dn, B}), nullptr},
      {"z with a wall above it, upper", 1, 1, 1, With({F, F + U}), block_stage_8parts::corner},
      {"z with a wall above it, lower", 1, 0, 1, With({F, F + U}), block_stage_8parts::sideZ},
      {"x with a wall above it, upper", 0, 1, 0, With({L, L + U}), block_stage_8parts::corner},
      {"x with a wall above it, lower", 0, 0, 0, With({L, L + U}), block_stage_8parts::sideX},
  };
  for (const Case& c : cases) {
    const char* got = block_stage_8parts::PieceFor(c.x, c.y, c.z, c.around);
    // Comparing char pointers would compare addresses, so both become strings, with "none" for
    // null because a std::string cannot be made from a null pointer.
    EXPECT_EQ(got ? std::string(got) : "none", c.expected ? std::string(c.expected) : "none")
        << c.what;
  }
}

// The value is a factor in which 1 means no darkening. At an edge vertex three outer cells meet,
// here R, U and R + U. With one or none of them filled the rim stays at 1; with any two it drops
// to 0.3 * 0.7 = 0.21.
TEST(TerrainShadow, OcclusionDarkensInnerCornersOnly) {
  struct Case {
    const char* what;
    eng::Vec3 vertex;
    terrainAround around;
    float expected;
  } cases[] = {
      {"lone block, top corner", {0.5f, 0.5f, 0.5f}, With({}), 1.0f},
      {"flat floor", {0.5f, 0.5f, 0.0f}, With({R, L, F, B}), 1.0f},
      // A wall rises on the right: both passes catch the rim, the inner row only the fine one.
      {"wall beside, rim", {0.5f, 0.5f, 0.0f}, With({R, R + U}), 0.3f * 0.7f},
      {"wall beside, inner row", {0.28f, 0.5f, 0.0f}, With({R, R + U}), 0.7f},
      {"wall beside, far side", {-0.5f, 0.5f, 0.0f}, With({R, R + U}), 1.0f},
      {"overhang above", {0.5f, 0.5f, 0.0f}, With({U, U + R}), 0.3f * 0.7f},
      {"column and floor without the cell between", {0.5f, 0.5f, 0.0f}, With({R, U}), 0.3f * 0.7f},
  };
  const block_stage_mesh rules;
  for (const Case& c : cases) {
    EXPECT_NEAR(rules.BakeShadowValue(c.vertex, c.around), c.expected, 1e-5f) << c.what;
  }
}

// The colours are chosen so that a result shows where it came from: blue, green and red for the
// gradient's top, centre and bottom, black and yellow for the two tints. The shadow colours are
// black, so shading shows as a plain loss of brightness.
class TerrainColour : public ::testing::Test {
 protected:
  void SetUp() override {
    block.cubeType = block_stage_3cube::top;
    block.gradationColorTop = {0, 0, 1};
    block.gradationColorCenter = {0, 1, 0};
    block.gradationColorBottom = {1, 0, 0};
    block.randomColorSideA = {0, 0, 0, 1};
    block.randomColorSideB = {1, 1, 0, 1};
    block.bakeShadowColorTop = block.bakeShadowColorSide = {0, 0, 0};
  }
  // Compares red, green and blue; alpha is not checked.
  static void ExpectColor(const eng::Color& got, const eng::Color& want, const std::string& what) {
    EXPECT_NEAR(got.r, want.r, 1e-4f) << what;
    EXPECT_NEAR(got.g, want.g, 1e-4f) << what;
    EXPECT_NEAR(got.b, want.b, 1e-4f) << what;
  }
  block_stage_mesh block;
  // A top-face vertex in the middle of a floor, away from every edge rule.
  const eng::Vec3 topVertex{0.0f, 0.5f, 0.0f};
  const terrainAround floor = With({R, L, F, B});
};

// The gradient runs from bottom at height 0 through centre at 4 to top at 8, linearly between
// them: height 2 is half red and half green. Above 8 it stays at the top colour, as height 12
// shows.
TEST_F(TerrainColour, TopFaceGradientFollowsHeight) {
  struct Case {
    float height;
    eng::Color expected;
  } cases[] = {{4, {0, 1, 0}},  {0, {1, 0, 0}},       {8, {0, 0, 1}},
               {12, {0, 0, 1}}, {2, {0.5f, 0.5f, 0}}, {6, {0, 0.5f, 0.5f}}};
  for (const Case& c : cases) {
    // r2 = 0: no random tint.
    ExpectColor(block.VertexColor(topVertex, c.height, 0.2f, 0.0f, floor), c.expected,
                "height " + std::to_string(c.height));
  }
}

// Height 4 gives pure green on the top face and r2 = 0 removes the tint, so any other change comes
// from the side or shadow rules.
TEST_F(TerrainColour, SidesShadeAndOverhangsDarken) {
  ExpectColor(block.VertexColor({0.0f, -0.5f, 0.0f}, 4, 0.2f, 0.0f, floor), {1, 1, 1},
              "side of a top block is white");
  // A right side with no same terrain beside it, the left side likewise.
  ExpectColor(block.VertexColor({0.5f, 0.0f, 0.0f}, 4, 0.2f, 0.0f, With({L, F, B})),
              {0.8f, 0.8f, 0.8f}, "open right side");
  // The left side is shaded less than the right, 0.9 against 0.8, so the two cannot be swapped
  // unnoticed.
  ExpectColor(block.VertexColor({-0.5f, 0.0f, 0.0f}, 4, 0.2f, 0.0f, With({R, F, B})),
              {0.9f, 0.9f, 0.9f}, "open left side");
  terrainAround under = floor;
  // The whole top face is shaded here: green falls from 1 to 0.56 even at the centre of the face.
  under.shadowed = true;
  ExpectColor(block.VertexColor(topVertex, 4, 0.2f, 0.0f, under), {0, 0.56f, 0},
              "top under an overhang");
  terrainAround beside = floor;
  // The block itself is not shadowed, so the shade reaches the rim at z = 0.5, which touches the
  // forward neighbour, and not the opposite rim.
  beside.shadowedNeighbour[terrainAround::forward] = true;
  ExpectColor(block.VertexColor({0.0f, 0.5f, 0.5f}, 4, 0.2f, 0.0f, beside), {0, 0.56f, 0},
              "rim next to a shaded neighbour");
  ExpectColor(block.VertexColor({0.0f, 0.5f, -0.5f}, 4, 0.2f, 0.0f, beside), {0, 1, 0},
              "far rim stays lit");
}

TEST_F(TerrainColour, MiddleBlocksTakeTheSideTintOfTheirDraw) {
  // Replaces the top type from SetUp. The same vertex would be gradient green on a top block, but
  // a middle block starts from white and takes a tint.
  block.cubeType = block_stage_3cube::middle;
  const eng::Vec3 v{0.0f, 0.5f, 0.0f};
  // s = r2 / 2 = 0.5: halfway from white toward tint A (r1 <= 0.5) or B.
  ExpectColor(block.VertexColor(v, 4, 0.5f, 1.0f, floor), {0.5f, 0.5f, 0.5f}, "tint A");
  // Just past 0.5 the draw switches to tint B, and halfway from white to yellow (1, 1, 0) is (1,
  // 1, 0.5).
  ExpectColor(block.VertexColor(v, 4, 0.51f, 1.0f, floor), {1, 1, 0.5f}, "tint B");
}

}  // namespace
