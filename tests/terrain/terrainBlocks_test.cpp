// Terrain blocks built from a stage file: variants, bevels, octant pieces,
// free-face decorations, and the combined ground.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "blocks/terrain/block_stage_3cube.h"
#include "blocks/terrain/block_stage_8parts.h"
#include "blocks/terrain/block_stage_mesh.h"
#include "engine/core/object.h"
#include "engine/platform/random.h"
#include "engine/render/mesh.h"
#include "engine/render/meshRenderer.h"
#include "engine/render/primitives.h"
#include "stage/pointBase.h"
#include "stageTestScene.h"

namespace {

using eng::Object;

// Each test calls Build() first and then looks blocks up by cell through registryObject, so the
// assertions run against a stage that went through registration, creation and combining, not
// against blocks made by hand.
class TerrainBuild : public StageScene {
 protected:
  // Returns void because ASSERT_TRUE needs a void function; the built stage is left in the
  // fixture's registryObject.
  void Build() {
    // Seeded before the stage is created, so whatever the build draws from eng::Random is the same
    // in each run.
    eng::Random::InitState(7);
    std::vector<stageFile::Error> errors;
    std::string code;
    ASSERT_TRUE(stageFile::RegisterFile(
        std::string(KOLU_SOURCE_DIR) + "/tests/fixtures/ter_garden.stage", errors, &code))
        << (errors.empty() ? "" : errors[0].Text());
    // RegisterFile filled in `code`; it goes into layoutOverride before the start call, which is
    // how the fixture's stage gets picked.
    stageCreateManager::layoutOverride = code;
    creator->Start_FromPuzzleManager();
    eng::Engine::RunFrames(30);  // built, combined, points removed
  }
  // The first child within 0.01 of the cell decides: null means either that no child is there or
  // that this child has no T, and no second child at the same cell is tried.
  template <class T>
  T* BlockAt(const eng::Vec3& cell) {
    for (Object* o : registryObject->children()) {
      if (glm::length(o->position() - cell) < 0.01f) return o->GetComponent<T>();
    }
    return nullptr;
  }
};

TEST_F(TerrainBuild, LoneCellIsBevelledAllRoundAndFloorsStayFlat) {
  Build();
  block_stage_mesh* lone = BlockAt<block_stage_mesh>({5, 0, 1});
  ASSERT_NE(lone, nullptr);
  EXPECT_EQ(lone->cubeType, block_stage_3cube::top);
  // With an empty list the loop below would check nothing, so the vertices are required first.
  ASSERT_FALSE(lone->meshPoint.empty());
  // A free corner moves in by 0.22 along the cube's diagonal, 0.127 on each axis, so (0.5, 0.5,
  // 0.5) ends near (0.373, 0.373, 0.373). TerrainBevel in terrainRules_test.cpp checks the same
  // offset.
  const float corner = 0.5f - 0.22f / std::sqrt(3.0f);
  int corners = 0;
  for (const eng::Vec3& p : lone->meshPoint) {
    // Counts the axes on which the vertex still touches the cube's surface: 1 inside a face, 2 on
    // a sharp edge, 3 on a sharp corner. A bevelled edge vertex sits at about 0.429 on both axes
    // and counts 0.
    const int onFace =
        (std::abs(p.x) > 0.499f) + (std::abs(p.y) > 0.499f) + (std::abs(p.z) > 0.499f);
    EXPECT_LE(onFace, 1) << "an edge left sharp at " << p.x << "," << p.y << "," << p.z;
    // Absolute values let one test cover all eight corners.
    if (std::abs(std::abs(p.x) - corner) < 1e-4f && std::abs(std::abs(p.y) - corner) < 1e-4f &&
        std::abs(std::abs(p.z) - corner) < 1e-4f) {
      ++corners;
    }
  }
  EXPECT_GT(corners, 0);

  // The middle of the floor meets its neighbours with square top edges.
  block_stage_mesh* middle = BlockAt<block_stage_mesh>({1, 0, 2});
  ASSERT_NE(middle, nullptr);
  // A vertex at the limit in both x and y is one the bevel left alone, because the floor goes on
  // to the right.
  EXPECT_TRUE(std::any_of(middle->meshPoint.begin(), middle->meshPoint.end(),
                          [](const eng::Vec3& p) { return p.x > 0.499f && p.y > 0.499f; }));
  // Two stacked cells: the lower has terrain above and none below, which makes it bottom, and the
  // upper has none above, which makes it top.
  EXPECT_EQ(BlockAt<block_stage_mesh>({0, 0, 3})->cubeType, block_stage_3cube::bottom);
  EXPECT_EQ(BlockAt<block_stage_mesh>({0, 1, 3})->cubeType, block_stage_3cube::top);
}

// The block at (4, 0, 3) has its partner at x = 5. parts is indexed [x][y][z] with 1 for the
// positive half, so parts[1] faces the partner and parts[0] faces away.
TEST_F(TerrainBuild, OctantPiecesFollowTheNeighbours) {
  Build();
  block_stage_8parts* left = BlockAt<block_stage_8parts>({4, 0, 3});
  ASSERT_NE(left, nullptr);
  eng::Engine::StepFixed();
  // Toward its partner on the right an octant continues along x only.
  for (int y = 0; y < 2; ++y) {
    for (int z = 0; z < 2; ++z) {
      Object* inner = left->parts[1][y][z];
      Object* outer = left->parts[0][y][z];
      ASSERT_NE(inner, nullptr);
      ASSERT_NE(outer, nullptr);
      // One child means a single piece is left in the octant, so GetChild(0) is the piece that was
      // chosen.
      ASSERT_EQ(inner->childCount(), 1);
      ASSERT_EQ(outer->childCount(), 1);
      EXPECT_EQ(inner->GetChild(0)->name(), block_stage_8parts::sideX);
      EXPECT_EQ(outer->GetChild(0)->name(), block_stage_8parts::corner);
    }
  }
}

TEST_F(TerrainBuild, GroundIsOneMeshSlotPerMaterial) {
  Build();
  auto* own = registryObject->GetComponent<eng::MeshFilter>();
  auto* renderer = registryObject->GetComponent<eng::MeshRenderer>();
  ASSERT_NE(own, nullptr);
  ASSERT_NE(renderer, nullptr);
  const eng::Mesh& mesh = *own->sharedMesh();
  // Submesh i is drawn with material i, so the two lists must have equal length before they are
  // indexed together.
  ASSERT_EQ(mesh.submeshes.size(), renderer->materials.size());
  for (size_t i = 0; i < renderer->materials.size(); ++i) {
    // Compares every pair of slots: two that could share a batch would mean the combiner split one
    // material in two.
    for (size_t j = i + 1; j < renderer->materials.size(); ++j) {
      EXPECT_FALSE(renderer->materials[i].SameBatch(renderer->materials[j]));
    }
    EXPECT_FALSE(mesh.submeshes[i].empty());
  }
  // The registry's own filter holds the combined mesh and is exempt; objects without the
  // StageBlock tag may keep theirs.
  for (auto* f : registryObject->GetComponentsInChildren<eng::MeshFilter>()) {
    EXPECT_FALSE(f->object() != registryObject && f->object()->CompareTag("StageBlock"))
        << f->object()->name() << " still draws on its own";
  }
}

// The materials come in the order toon, glow, toon, so the third mesh has to join the first slot
// although another material lies between them.
TEST(MeshCombinerTest, SplitsByMaterialAndLeavesUntaggedMeshes) {
  eng::Engine::Reset();
  Object* root = Object::Create("blockManager");
  auto* combiner = root->AddComponent<MeshCombiner>();
  eng::Material toon, glow;
  glow.shading = eng::Material::Shading::unlit;
  const auto cube = eng::Primitives::BevelBox({1, 1, 1}, 0.1f);
  const size_t tris = cube->submeshes[0].size();
  // Puts the mesh object under a parent of its own below root, so the combiner has to search
  // deeper than root's direct children.
  auto add = [&](const char* name, const eng::Material& m, bool tagged, eng::Vec3 at) {
    Object* o = Object::Create(name, Object::Create(std::string(name) + "_block", root));
    if (tagged) o->SetTag("StageBlock");
    o->SetPosition(at);
    o->AddComponent<eng::MeshFilter>(cube);
    o->AddComponent<eng::MeshRenderer>(std::vector<eng::Material>{m});
    return o;
  };
  add("a", toon, true, {0, 0, 0});
  add("b", glow, true, {1, 0, 0});
  add("c", toon, true, {2, 0, 0});
  Object* moving = add("elevator", toon, false, {3, 0, 0});
  combiner->CombineMeshes();
  const eng::Mesh& mesh = *root->GetComponent<eng::MeshFilter>()->sharedMesh();
  const auto& materials = root->GetComponent<eng::MeshRenderer>()->materials;
  ASSERT_EQ(mesh.submeshes.size(), 2u);
  ASSERT_EQ(materials.size(), 2u);
  EXPECT_EQ(materials[0].shading, eng::Material::Shading::toon);
  EXPECT_EQ(materials[1].shading, eng::Material::Shading::unlit);
  EXPECT_EQ(mesh.submeshes[0].size(), 2 * tris);
  EXPECT_EQ(mesh.submeshes[1].size(), tris);
  // The cube at x = 2 reaches 2.5; had the elevator at x = 3 been merged, the bound would be 3.5.
  EXPECT_NEAR(mesh.bounds.max.x, 2.5f, 1e-4f);  // the untagged one is not in it
  EXPECT_TRUE(moving->activeInHierarchy());
  eng::Engine::Reset();
}

TEST(TerrainDecorations, OnlyFreeFacesShowAboutAThirdOfTheTime) {
  eng::Engine::Reset();
  eng::Random::InitState(3);
  Object* pointObject = Object::Create("point");
  auto* owner = pointObject->AddComponent<pointBase>();
  // SubSetActive gets a point whose up and right neighbours are set, here to the point itself, and
  // the other four faces are free.
  owner->pointBase_up = owner;  // something stands on top
  owner->pointBase_right = owner;
  const char* const free[] = {"sub_forward", "sub_back", "sub_left", "sub_down"};
  int shown = 0, turned = 0;
  const int blocks = 400;
  for (int i = 0; i < blocks; ++i) {
    Object* block = Object::Create("block");
    for (const char* name :
         {"sub_up", "sub_forward", "sub_right", "sub_back", "sub_left", "sub_down"}) {
      Object::Create("object", Object::Create(name, block));
    }
    block_stage_3cube::SubSetActive(block, owner);
    EXPECT_FALSE(block->FindChild("sub_up")->activeSelf());
    EXPECT_FALSE(block->FindChild("sub_right")->activeSelf());
    for (const char* name : free) {
      Object* sub = block->FindChild(name);
      if (!sub->activeSelf()) continue;
      ++shown;
      // For a rotation by angle t, |w| is cos(t / 2), and w and -w are the same rotation. Below
      // 0.99999 the object is turned by more than about half a degree.
      if (std::abs(sub->FindChild("object")->localRotation().w) < 0.99999f) ++turned;
    }
  }
  const double rate = static_cast<double>(shown) / (blocks * 4);
  // 400 blocks with 4 free faces give 1600 draws, so between 400 and 560 shown decorations pass.
  EXPECT_NEAR(rate, 0.3, 0.05);
  EXPECT_GT(turned, shown * 9 / 10);
  eng::Engine::Reset();
}

}  // namespace
