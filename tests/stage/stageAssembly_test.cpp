// Stage assembly: the layout tree a stage file builds, the build timeline and
// its waits, neighbours and shadow flags, invisible colliders, build-only mode.
#include <gtest/gtest.h>

#include <cmath>

#include "blocks/terrain/block_stage_3cube.h"
#include "blocks/terrain/point_stage.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh.h"
#include "engine/render/meshRenderer.h"
#include "engine/resources/resources.h"
#include "puzzle/puzzleCharaBase.h"
#include "puzzle/puzzleCharaManager.h"
#include "puzzle/puzzleManager.h"
#include "stage/pointBase.h"
#include "stage/pointManager.h"
#include "stage/puzzleData.h"
#include "stage/stageEventSetting.h"
#include "stageTestScene.h"

namespace {

using eng::Object;

// Builds small stages, steps the engine by hand and checks the objects that come out. Most tests
// choose a layout first, then call creator->Start_FromPuzzleManager, and from then on read the
// points through activePointManager and the finished blocks as children of registryObject. The
// build spreads over several frames, so how many frames a test runs decides which stage of it is
// seen. The other tests skip creator and work on a layout or a pointManager directly, or try one
// helper alone.
point_stage* PointAt(const std::vector<pointBase*>& points, const eng::Vec3& cell) {
  for (pointBase* p : points) {
    // Cells lie one unit apart, so a tolerance of 0.01 cannot match a neighbour. The search ends
    // at the first point in the cell: if that one is not a point_stage, the cast gives null, the
    // same answer as for an empty cell.
    if (glm::distance(p->object()->position(), cell) < 0.01f) return dynamic_cast<point_stage*>(p);
  }
  return nullptr;
}

// Counts the root itself as well as its whole subtree, so a root with the wanted name already
// gives 1.
int CountNamed(const Object* root, const std::string& name) {
  int n = root->name() == name ? 1 : 0;
  for (const Object* c : root->children()) n += CountNamed(c, name);
  return n;
}

// Adds nothing to StageScene; TEST_F takes the suite name from the class, so the tests here are
// listed as StageAssembly.
class StageAssembly : public StageScene {};

TEST_F(StageAssembly, FileBuildsTheLayoutTreeWithItsSettings) {
  UseFixture("stg_assembly.stage");
  // Both codes are read before the template is instantiated: choosing the fixture must be enough
  // to make them available.
  EXPECT_EQ(puzzleData::GetPuzzleCode("stg_assembly", puzzleData::answerCode), "mf,mf,");
  EXPECT_EQ(puzzleData::GetPuzzleCode("stg_assembly", puzzleData::stepCode), "4");

  Object* root = eng::Resources::Instantiate("stage/stage_stg_assembly");
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->name(), "stage_stg_assembly");
  ASSERT_NE(root->GetComponent<stageEventSetting>(), nullptr);
  EXPECT_EQ(root->GetComponent<stageEventSetting>()->Get("dangerObjectPos"), "0,1,4");
  EXPECT_EQ(root->GetComponent<stageEventSetting>()->Get("speed"), "null");

  Object* holder = root->FindChild("pointManager");
  ASSERT_NE(holder, nullptr);
  auto* manager = holder->GetComponent<pointManager>();
  ASSERT_NE(manager, nullptr);
  EXPECT_FALSE(manager->isCreateOnly);
  EXPECT_EQ(manager->cameraMode, puzzleCamera::origin_freeRotate);
  EXPECT_FLOAT_EQ(manager->defaultClockRotate, 90.0f);

  // Ten points directly below, then the group with two.
  ASSERT_EQ(holder->childCount(), 11);
  // Children 0 to 9 are the single points, so index 10 is the group. It is a plain parent object
  // without a pointBase of its own; the points sit on its children.
  Object* tower = holder->GetChild(10);
  EXPECT_EQ(tower->name(), "tower");
  EXPECT_EQ(tower->GetComponent<pointBase>(), nullptr);
  ASSERT_EQ(tower->childCount(), 2);
  auto* top = tower->GetChild(1)->GetComponent<point_stage>();
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->MEMO, "top of the tower");
  EXPECT_EQ(top->object()->position(), eng::Vec3(1, 3, 1));

  // The bound of 10 leaves the group out, since it has no point_stage and would fail the first
  // assertion.
  for (int i = 0; i < 10; ++i) {
    Object* o = holder->GetChild(i);
    auto* p = o->GetComponent<point_stage>();
    ASSERT_NE(p, nullptr) << i;
    auto* box = o->GetComponent<eng::BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->size(), eng::Vec3(1, 1, 1));
    EXPECT_EQ(box->center(), eng::Vec3(0, 0, 0));
    const eng::Vec3 pos = o->position();
    // Rounding must change nothing, which shows that the point stands exactly on a whole-number
    // cell.
    EXPECT_EQ(pos, glm::round(pos));
    // Only the centre cell differs from the rest: it has the other theme and is the one with an
    // editOnly child, so both checks below hang on this flag.
    const bool centre = pos == eng::Vec3(0, 0, 0);
    EXPECT_EQ(p->stageType, centre ? point_stage::orangePolie : point_stage::greenForest);
    EXPECT_EQ(o->FindChild("editOnly") != nullptr, centre);
  }
  // The first row of layer 0 is the far one (z = 1), read left to right.
  EXPECT_EQ(holder->GetChild(0)->position(), eng::Vec3(-1, 0, 1));
  EXPECT_EQ(holder->GetChild(2)->position(), eng::Vec3(1, 0, 1));
  // The floor is three rows of three. Index 8 is the third cell of the third row: x = -1 + 2 = 1
  // and z = 1 - 2 = -1. Index 9 then starts the next height.
  EXPECT_EQ(holder->GetChild(8)->position(), eng::Vec3(1, 0, -1));
  EXPECT_EQ(holder->GetChild(9)->position(), eng::Vec3(1, 1, 1));
}

TEST_F(StageAssembly, FacingTurnsThePoint) {
  struct Case {
    stageLayout::Facing facing;
    eng::Vec3 forward;
  };
  const Case cases[] = {
      {stageLayout::Facing::forward, {0, 0, 1}}, {stageLayout::Facing::back, {0, 0, -1}},
      {stageLayout::Facing::right, {1, 0, 0}},   {stageLayout::Facing::left, {-1, 0, 0}},
      {stageLayout::Facing::up, {0, 1, 0}},      {stageLayout::Facing::down, {0, -1, 0}}};
  for (const Case& c : cases) {
    // The rotation is applied to the forward axis, +Z. For right, (0, 0, 1) has to become (1, 0,
    // 0); the distance check allows for rounding in the rotation.
    const eng::Vec3 f = stageLayout::FacingRotation(c.facing) * eng::kForward;
    EXPECT_LT(glm::distance(f, c.forward), 1e-5f) << static_cast<int>(c.facing);
  }
}

// Runs the build from the controller's call and records the frame of each step.
TEST_F(StageAssembly, TimelineOrderAndWaits) {
  UseFixture("stg_assembly.stage");
  creator->Start_FromPuzzleManager();
  pointManager* manager = creator->activePointManager;
  ASSERT_NE(manager, nullptr);
  ASSERT_EQ(manager->point.size(), 12u);  // found at once, in layout order
  EXPECT_EQ(manager->point[11]->object()->position(), eng::Vec3(1, 3, 1));

  // Frames count from 1, so -1 means not seen yet. Each check in the loop asks for a value below 0
  // first and so keeps the first frame on which its step shows.
  int fixFrame = -1, reloadFrame = -1, combineFrame = -1, removeFrame = -1, colliderFrame = -1;
  Object* firstTerrainMesh = nullptr;
  size_t terrainVertices = 0;  // of the terrain meshes drawn just before combining
  // Forty frames are enough for the whole build: the upper limits checked below add up to 4 + 4 +
  // 1 + 8 = 17 frames.
  for (int frame = 1; frame <= 40; ++frame) {
    eng::Engine::StepFixed();
    if (frame == 1) {
      // The points' own start handlers ran: names and checks are set.
      EXPECT_EQ(manager->point[0]->pointName, "stage_greenForest");
      EXPECT_TRUE(manager->point[0]->isActive_CheckConnection);
      EXPECT_EQ(registryObject->childCount(), 0);
    }
    if (fixFrame < 0 && manager->isFix) {
      fixFrame = frame;
      EXPECT_EQ(registryObject->childCount(), 12);
      // The blocks exist by now, but the registry's list of them is filled only by the later
      // reload step.
      EXPECT_TRUE(registry->stageBlockBase.empty());
      // The first block stands in a column one cell high, so top is the variant it keeps. The
      // pointer is held to notice later when combining switches this mesh off.
      firstTerrainMesh = registryObject->GetChild(0)->FindChild("top");
    }
    if (colliderFrame < 0 && eng::Scene::Find("invisibleColliderArea")) colliderFrame = frame;
    if (reloadFrame < 0 && !registry->stageBlockBase.empty()) {
      reloadFrame = frame;
      // The vertices have to be counted on this very frame: one frame later the separate meshes
      // are switched off in favour of the combined one. The tag keeps meshes that are not terrain
      // out of the sum.
      for (auto* f : registryObject->GetComponentsInChildren<eng::MeshFilter>()) {
        if (f->object()->CompareTag("StageBlock"))
          terrainVertices += f->sharedMesh()->positions.size();
      }
    }
    if (combineFrame < 0 && firstTerrainMesh && !firstTerrainMesh->activeSelf())
      combineFrame = frame;
    // Removed means here that Scene::Find no longer returns the holder. The point objects still
    // exist, and the checks after the loop reach them through pointOwner.
    if (removeFrame < 0 && fixFrame > 0 && !eng::Scene::Find("pointManager")) removeFrame = frame;
  }
  // At 60 frames a second, 0.05 s is 3 frames and 0.1 s is 6. Rounding can put 3 * dt a hair below
  // 0.05, hence the 1e-4, and the upper limits leave a frame or two to spare.
  const float dt = 1.0f / 60.0f;
  // Each wait ends on the first frame after its time has elapsed.
  EXPECT_GE(fixFrame * dt, 0.05f - 1e-4f);
  EXPECT_LE(fixFrame, 4);
  EXPECT_LE(colliderFrame - fixFrame, 1);
  EXPECT_GE((reloadFrame - fixFrame) * dt, 0.05f - 1e-4f);
  EXPECT_LE(reloadFrame - fixFrame, 4);
  // Combining follows the reload by exactly one frame, with no timed wait between them.
  EXPECT_EQ(combineFrame, reloadFrame + 1);
  EXPECT_GE((removeFrame - combineFrame) * dt, 0.1f - 1e-4f);
  EXPECT_LE(removeFrame - combineFrame, 8);

  // Blocks still read their removed points' settings.
  ASSERT_EQ(registry->stageBlockBase.size(), 12u);
  for (blockBase* b : registry->stageBlockBase) {
    ASSERT_NE(b->pointOwner, nullptr);
    EXPECT_FALSE(b->pointOwner->object()->activeInHierarchy());
    EXPECT_EQ(b->blockName, b->pointOwner->pointName);
  }
  // Blocks keep the layout order, so index 4 is the middle of the three by three floor: second
  // row, second cell, the orange one at (0, 0, 0).
  EXPECT_EQ(dynamic_cast<point_stage*>(registry->stageBlockBase[4]->pointOwner)->stageType,
            point_stage::orangePolie);

  // The registry's own mesh holds every terrain mesh that was drawn.
  auto* combined = registryObject->GetComponent<eng::MeshFilter>();
  ASSERT_NE(combined, nullptr);
  // Without this, the comparison below would also hold as 0 == 0 when no terrain mesh had been
  // counted.
  EXPECT_GT(terrainVertices, 0u);
  EXPECT_EQ(combined->sharedMesh()->positions.size(), terrainVertices);
  // The stage mixes two themes, yet all its terrain ends up in one submesh with one material.
  EXPECT_EQ(combined->sharedMesh()->submeshes.size(), 1u);
  ASSERT_NE(registryObject->GetComponent<eng::MeshRenderer>(), nullptr);
  EXPECT_EQ(registryObject->GetComponent<eng::MeshRenderer>()->materials.size(), 1u);
}

TEST_F(StageAssembly, NeighboursShadowFlagsAndVariants) {
  UseFixture("stg_assembly.stage");
  creator->Start_FromPuzzleManager();
  // A copy of the list, so the lookups below do not depend on what the manager does with its own.
  const std::vector<pointBase*> points = creator->activePointManager->point;
  // Five frames fall between two steps: the blocks are fixed by frame 4 at the latest, and the
  // reload comes at least 3 frames after the fix, so not before frame 6.
  eng::Engine::RunFrames(5);
  ASSERT_TRUE(creator->activePointManager->isFix);

  point_stage* centre = PointAt(points, {0, 0, 0});
  ASSERT_NE(centre, nullptr);
  EXPECT_EQ(centre->pointName, "stage_orangePolie");
  EXPECT_EQ(centre->pointName_right, "stage_greenForest");
  // The neighbour is recorded although the two are not connected: name and pointer tell what
  // stands there, isConnect tells whether the terrain runs on without an edge.
  EXPECT_EQ(centre->pointBase_right, PointAt(points, {1, 0, 0}));
  EXPECT_FALSE(centre->isConnect_right);  // another theme shows its edge
  // An empty side gives the text "null" for the name but a real null pointer for the point, so the
  // two need different tests.
  EXPECT_EQ(centre->pointName_up, "null");
  EXPECT_EQ(centre->pointBase_up, nullptr);

  // This corner has green terrain above at (1, 1, 1), to the left at (0, 0, 1) and behind at (1,
  // 0, 0). To the right, in front and below there is nothing, so those three flags stay false.
  point_stage* corner = PointAt(points, {1, 0, 1});
  EXPECT_TRUE(corner->isConnect_up);
  EXPECT_TRUE(corner->isConnect_left);
  EXPECT_TRUE(corner->isConnect_back);
  EXPECT_FALSE(corner->isConnect_right);
  EXPECT_FALSE(corner->isConnect_forward);
  EXPECT_FALSE(corner->isConnect_down);

  // Terrain stands above the tower's lower cells only.
  EXPECT_TRUE(corner->isBlockBaseBakeShadowByStageBlock);
  EXPECT_TRUE(PointAt(points, {1, 2, 1})->isBlockBaseBakeShadowByStageBlock);
  EXPECT_FALSE(PointAt(points, {1, 3, 1})->isBlockBaseBakeShadowByStageBlock);
  EXPECT_FALSE(PointAt(points, {0, 0, 1})->isBlockBaseBakeShadowByStageBlock);
  // The block carries the same flag as its point.
  EXPECT_TRUE(corner->blockBase->isBlockBaseBakeShadowByStageBlock);

  // Works only for cells that hold a point_stage whose block is already built, because neither
  // cast is checked for null.
  const auto variant = [&](const eng::Vec3& cell) {
    return dynamic_cast<block_stage_3cube*>(PointAt(points, cell)->blockBase)->cubeType;
  };
  // Terrain above and none below gives bottom, terrain on both sides gives middle, and nothing
  // above gives top. The last rule also covers a cell standing alone, such as (0, 0, 0), which has
  // nothing below it either.
  EXPECT_EQ(variant({1, 0, 1}), block_stage_3cube::bottom);
  EXPECT_EQ(variant({1, 1, 1}), block_stage_3cube::middle);
  EXPECT_EQ(variant({1, 3, 1}), block_stage_3cube::top);
  EXPECT_EQ(variant({0, 0, 0}), block_stage_3cube::top);
  eng::Engine::StepFixed();  // the unused variants are gone at the end of the frame
  EXPECT_EQ(CountNamed(corner->block, "middle"), 0);
  EXPECT_EQ(CountNamed(corner->block, "bottom"), 1);

  // Editor-only parts are switched off, point colliders disabled, blocks solid.
  EXPECT_FALSE(centre->object()->FindChild("editOnly")->activeSelf());
  EXPECT_FALSE(centre->GetComponent<eng::BoxCollider>()->enabled());
  EXPECT_FALSE(centre->blockBase->canPass);
}

TEST_F(StageAssembly, InvisibleCollidersFillEmptyColumns) {
  struct Case {
    int stageID;
    int columns;
  };
  // The first case has a field of 12 by 12 columns, stage 39 one of 12 by 44. Less the nine floor
  // columns, that makes 135 and 519 colliders.
  for (const Case c : {Case{-1, 12 * 12}, Case{39, 12 * 44}}) {
    // Called again for each case, because Scene::Find looks up the area by name and must meet the
    // one built in this round.
    SetUp();
    UseFixture("stg_assembly.stage");
    // The -1 is only a mark in the table; the build itself runs with ID 5.
    creator->debugStageID = c.stageID == -1 ? 5 : c.stageID;
    creator->Start_FromPuzzleManager();
    // The colliders appear no later than one frame after the fix, so by frame 5.
    eng::Engine::RunFrames(6);
    Object* area = eng::Scene::Find("invisibleColliderArea");
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->position(), eng::Vec3(0, 0, 0));
    // The nine floor columns hold terrain; every other column gets one collider at y = -1.
    EXPECT_EQ(area->childCount(), c.columns - 9) << c.stageID;
    for (Object* col : area->children()) {
      EXPECT_EQ(col->position().y, -1.0f);
      EXPECT_FALSE(std::abs(col->position().x) <= 1 && std::abs(col->position().z) <= 1);
    }
    const float maxZ = c.stageID == 39 ? 21 : 5;
    // The last collider stands at the far corner. Twelve columns ending at x = 5 begin at -6, and
    // 44 rows ending at z = 21 begin at -22.
    EXPECT_EQ(area->GetChild(area->childCount() - 1)->position(), eng::Vec3(5, -1, maxZ));
  }
}

TEST_F(StageAssembly, StartTurnsTheCameraYaw) {
  // Both camera objects have to exist before the build starts, since the start turns the axis on
  // its first frame.
  Object* rig = Object::Create("puzzleCameraManager");
  Object* axieY = Object::Create("axieY", rig);
  UseFixture("stg_assembly.stage");
  creator->Start_FromPuzzleManager();
  eng::Engine::StepFixed();
  // The fixture's defaultClockRotate of 90 arrives as a yaw of -90: the sign is turned round,
  // which takes forward from +Z to -X.
  const eng::Vec3 f = axieY->forward();
  EXPECT_LT(glm::distance(f, eng::Vec3(-1, 0, 0)), 1e-4f);  // -90 degrees about +Y
}

TEST_F(StageAssembly, GroupsReachOneLevelOnly) {
  Object* holder = Object::Create("pointManager");
  auto* manager = holder->AddComponent<pointManager>();
  holder->AddComponent<pointBase>();  // the manager's own object is not a point
  Object* direct = Object::Create("p0", holder);
  direct->AddComponent<pointBase>();
  Object* group = Object::Create("group", holder);
  Object* inGroup = Object::Create("p1", group);
  inGroup->AddComponent<pointBase>();
  Object* sub = Object::Create("sub", group);
  Object::Create("p2", sub)->AddComponent<pointBase>();
  // Called by hand, so no engine step is needed. The list takes p0 as a direct child and p1 from
  // inside the group; p2 lies one level deeper and is left out, as is the pointBase on the holder
  // itself.
  manager->FindPoint();
  ASSERT_EQ(manager->point.size(), 2u);
  EXPECT_EQ(manager->point[0]->object(), direct);
  EXPECT_EQ(manager->point[1]->object(), inGroup);
}

TEST_F(StageAssembly, BuildOnlyModeBuildsAtStartAndKeepsThePoints) {
  stageLayout layout;
  std::vector<stageFile::Error> errors;
  ASSERT_TRUE(stageFile::Parse("only.stage",
                               "code stg_only\ntarget 1\nisCreateOnly true\n"
                               "point point_stage 0 0 0 stageType=bronzeMine\n"
                               "point point_stage 0 1 0 stageType=bronzeMine\n",
                               layout, errors));
  // Built straight from the local layout, without a registered template and without creator.
  Object* root = layout.Build(nullptr);
  auto* manager = root->FindChild("pointManager")->GetComponent<pointManager>();
  manager->StartBlockCreate();  // ignored: the start handler builds
  eng::Engine::StepFixed();     // points start, then the manager: same frame, in creation order
  // This mode has no waits: the blocks are fixed on the first frame, where a build started by
  // creator needs at least three. The count of 2 below also shows that the ignored call did not
  // build them twice.
  EXPECT_TRUE(manager->isFix);
  ASSERT_EQ(manager->point.size(), 2u);
  EXPECT_EQ(registryObject->childCount(), 2);
  // The lower cell has terrain of the same theme right above it, so it is both connected upwards
  // and shadowed.
  EXPECT_TRUE(manager->point[0]->isConnect_up);
  EXPECT_TRUE(manager->point[0]->isBlockBaseBakeShadowByStageBlock);
  // Thirty frames are longer than a normal build takes to remove its points, so a holder that is
  // still there and an empty registry list show that reload and removal do not happen in this
  // mode.
  eng::Engine::RunFrames(30);
  EXPECT_NE(eng::Scene::Find("pointManager"), nullptr);
  EXPECT_TRUE(registry->stageBlockBase.empty());
  EXPECT_EQ(registryObject->childCount(), 2);
}

}  // namespace

namespace {

// Bare characters: the character manager only needs the component.
const eng::TemplateRegistrar regChara("test/stageChara", [](Object* parent) {
  Object* o = Object::Create("chara", parent);
  o->AddComponent<puzzleCharaBase>()->SetEnabled(false);
  return o;
});
// An empty object will do, as the test asks nothing of the effect.
const eng::TemplateRegistrar regEffect("test/stageCharaEffect",
                                       [](Object* parent) { return Object::Create("fx", parent); });

TEST_F(StageAssembly, CharactersComeBeforeBlocksAndTheEventOpens) {
  auto* controller = Object::Create("puzzleManager")->AddComponent<puzzleManager>();
  controller->SetEnabled(false);  // only its event slot is watched
  auto* charas = Object::Create("puzzleCharaManager")->AddComponent<puzzleCharaManager>();
  charas->SetEnabled(false);
  charas->charaTemplate = {"test/stageChara", "test/stageChara"};
  charas->charaEffect = "test/stageCharaEffect";
  UseFixture("stg_charas.stage");
  creator->Start_FromPuzzleManager();
  eng::Engine::StepFixed();
  // The event is set on the first frame, while the loop below still waits for the blocks.
  EXPECT_EQ(controller->puzzleEvent, puzzleManager::EventType::w05_autoOcean);
  while (!creator->activePointManager->isFix) eng::Engine::StepFixed();
  // One character per start mark, in layout order; all made before any block.
  ASSERT_EQ(charas->useChara.size(), 2u);
  ASSERT_EQ(registryObject->childCount(), 4);
  for (puzzleCharaBase* c : charas->useChara) {
    for (Object* block : registryObject->children()) {
      // A lower sequence number means made earlier. Each of the two characters is compared with
      // each of the four blocks, so one block made too soon is enough to fail.
      EXPECT_LT(c->object()->sequence(), block->sequence());
    }
  }
}

TEST_F(StageAssembly, NoEventLeavesTheSlotEmpty) {
  auto* controller = Object::Create("puzzleManager")->AddComponent<puzzleManager>();
  controller->SetEnabled(false);
  controller->puzzleEvent = puzzleManager::EventType::w01_rollingBall;  // would be overwritten
  auto layout = std::make_shared<stageLayout>();
  std::vector<stageFile::Error> errors;
  ASSERT_TRUE(stageFile::Parse("calm.stage",
                               "code stg_calm\ntarget 1\neventType none\npoint point_stage 0 0 0\n",
                               *layout, errors));
  stageFile::Register(layout);
  // A static that selects the layout to build, so it has to be set before the start call.
  stageCreateManager::layoutOverride = "stg_calm";
  creator->Start_FromPuzzleManager();
  // An event would be set on the first frame, as the test above shows, so three frames are enough
  // to catch one.
  eng::Engine::RunFrames(3);
  // The value put in beforehand is still there, so a stage without an event does not write to the
  // slot at all. A slot that began empty could not show this.
  EXPECT_EQ(controller->puzzleEvent, puzzleManager::EventType::w01_rollingBall);
}

}  // namespace
