// Global state and the shared helpers.
#include <gtest/gtest.h>

#include "core/coreManager.h"
#include "core/utility.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/platform/screen.h"
#include "engine/render/mesh.h"

namespace {

// coreManager keeps its state in statics that outlive a test, so it is reset both before and
// after. The screen size is put back too, because the aspect test changes it.
class CoreManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { coreManager::ResetForTests(); }
  void TearDown() override {
    coreManager::ResetForTests();
    eng::Screen::SetSize(540, 960);
    eng::Engine::Reset();
  }
};

// The world is the tens part of the stage number, as in 69 to 6 and 74 to 7. The pure query and
// the stored value must agree for valid stages but differ at 100: the query answers -1, while the
// stored world keeps its last value, 7.
TEST_F(CoreManagerTest, StageToWorld) {
  const std::pair<int, int> cases[] = {{0, 0}, {9, 0}, {10, 1}, {69, 6}, {74, 7}};
  for (auto [stage, world] : cases) {
    coreManager::ChangeStageID_direct(stage);
    EXPECT_EQ(coreManager::worldID(), world) << stage;
    EXPECT_EQ(coreManager::GetWorldID_FromStageID(stage), world);
  }
  EXPECT_EQ(coreManager::GetWorldID_FromStageID(100), -1);
  coreManager::ChangeStageID_direct(100);  // tenth outside 0..9: world stays
  EXPECT_EQ(coreManager::worldID(), 7);
  // Stepping from 8 by 2 crosses into the next ten, so the relative change must update the world
  // as well as the stage.
  coreManager::ChangeStageID_direct(8);
  coreManager::ChangeStageID_plus(2);
  EXPECT_EQ(coreManager::stageID(), 10);
  EXPECT_EQ(coreManager::worldID(), 1);
}

// Until the switch is on, additions are dropped and not kept for later: both counters still read
// 0.
TEST_F(CoreManagerTest, RecordCountsNeedTheSwitchAndCarry) {
  coreManager::PlusRecordCount(coreManager::puzzleCount_playTime_sec, 1);
  coreManager::PlusRecordCount(coreManager::moveCount_kolu, 1);
  EXPECT_EQ(coreManager::recordCounts[coreManager::puzzleCount_playTime_sec], 0);
  EXPECT_EQ(coreManager::recordCounts[coreManager::moveCount_kolu], 0);

  coreManager::SetIsRecordCount(true);
  // A reference to the live array, so values set through c are what PlusRecordCount works on, and
  // its results can be read back the same way.
  auto& c = coreManager::recordCounts;
  c[coreManager::puzzleCount_playTime_sec] = 59;
  c[coreManager::puzzleCount_playTime_min] = 59;
  // 59 min 59 s plus one second carries twice within a single call and leaves 1 h 0 min 0 s.
  coreManager::PlusRecordCount(coreManager::puzzleCount_playTime_sec, 1);
  EXPECT_EQ(c[coreManager::puzzleCount_playTime_sec], 0);
  EXPECT_EQ(c[coreManager::puzzleCount_playTime_min], 0);
  EXPECT_EQ(c[coreManager::puzzleCount_playTime_hour], 1);

  c[coreManager::puzzleCount_playTime_min] = 60;  // minutes carry even without a seconds carry
  coreManager::PlusRecordCount(coreManager::puzzleCount_playTime_sec, 1);
  EXPECT_EQ(c[coreManager::puzzleCount_playTime_sec], 1);
  EXPECT_EQ(c[coreManager::puzzleCount_playTime_min], 0);
  EXPECT_EQ(c[coreManager::puzzleCount_playTime_hour], 2);

  // Counters stop at 100000: 100002 + 1 is over the limit and is pulled back to it, so even a
  // value already too high gets corrected.
  c[coreManager::fallCount_sefi] = 100002;
  coreManager::PlusRecordCount(coreManager::fallCount_sefi, 1);
  EXPECT_EQ(c[coreManager::fallCount_sefi], 100000);
  coreManager::PlusRecordCount(coreManager::fallCount_kolu, 3);
  EXPECT_EQ(c[coreManager::fallCount_kolu], 3);
}

// The expected rates fit 1 - h / (1.5 * w). A 2:3 screen gives 0, a taller one is negative (1 -
// 1600 / 1350 = -0.185) and a wider one positive (1 - 1024 / 1152 = 0.111).
TEST_F(CoreManagerTest, AspectRateAndFrameRate) {
  const struct {
    int w, h;
    float rate;
  } cases[] = {{540, 810, 0.0f}, {900, 1600, -0.185185f}, {768, 1024, 0.111111f}};
  for (const auto& c : cases) {
    eng::Screen::SetSize(c.w, c.h);
    EXPECT_NEAR(coreManager::GetAspectRate(), c.rate, 1e-4) << c.w << "x" << c.h;
  }
  // Setting the frame rate must also turn vertical sync off and set the fixed frame time to match.
  coreManager::ChangeTargetFPS(30);
  EXPECT_EQ(eng::Time::targetFrameRate(), 30);
  EXPECT_EQ(eng::Time::vSyncCount(), 0);
  EXPECT_FLOAT_EQ(eng::Time::FixedFrameTime(), 1.0f / 30);
}

// The word list and the word count follow different rules. "mf,mr," splits into three entries, the
// last one empty, but counts as 2; an empty text gives one empty entry but counts as 0. Code that
// loops over the list can't take its length from the count.
TEST(UtilityTest, TextSplitting) {
  using V = std::vector<std::string>;
  EXPECT_EQ(utility::GetWord_FromText("mf,mr,", ","), (V{"mf", "mr", ""}));
  EXPECT_EQ(utility::GetWord_FromText("", ","), (V{""}));
  EXPECT_EQ(utility::GetWord_FromText("a,,b", ","), (V{"a", "", "b"}));
  EXPECT_EQ(utility::GetWord_FromText("a,,b", ",,"), (V{"a,,b"}));  // longer separators never match
  EXPECT_EQ(utility::GetWordCount_FromText("mf,mr,", ","), 2);
  EXPECT_EQ(utility::GetWordCount_FromText("", ","), 0);
  const auto f = utility::GetFloatValue_FromCutText("0.5,1,0.25,1", ",");
  EXPECT_EQ(f, (std::vector<float>{0.5f, 1.0f, 0.25f, 1.0f}));
}

// Digit places count from the right starting at 0, and a place beyond the number reads as 0.
TEST(UtilityTest, DigitsAnglesColours) {
  EXPECT_EQ(utility::GetOneValue_FromValue(37, 0), 7);
  EXPECT_EQ(utility::GetOneValue_FromValue(37, 1), 3);
  EXPECT_EQ(utility::GetOneValue_FromValue(37, 2), 0);
  EXPECT_EQ(utility::GetOneValue_FromValue(0, 0), 0);
  // Straight ahead along +Z is reported as 360, not 0, and the tolerance would not accept 0.
  // Callers comparing angles have to allow for that.
  EXPECT_NEAR(utility::GetAngleY_From2Point({0, 0, 0}, {0, 0, 1}), 360.0f, 1e-3);
  EXPECT_NEAR(utility::GetAngleY_From2Point({0, 0, 0}, {1, 0, 0}), 90.0f, 1e-3);
  EXPECT_NEAR(utility::GetAngleY_From2Point({0, 0, 0}, {0, 0, -1}), 180.0f, 1e-3);
  const eng::Color c = utility::GetColor_FromGradationColor({0, 0, 0, 0}, {1, 0.5f, 0, 1}, 2.0f);
  EXPECT_EQ(c, eng::Color(2, 1, 0, 2));  // the rate is not clamped
}

// Both filters start on one mesh, and painting through the first must give it a mesh of its own
// and leave the shared one without colours.
TEST(UtilityTest, PaintMeshColorPaintsOnlyTheOwnInstance) {
  eng::Engine::Reset();
  auto shared = std::make_shared<eng::Mesh>();
  shared->positions = {{0, 0, 0}, {1, 2, 3}};
  eng::Object* a = eng::Object::Create("a");
  eng::Object* b = eng::Object::Create("b");
  auto* fa = a->AddComponent<eng::MeshFilter>(shared);
  auto* fb = b->AddComponent<eng::MeshFilter>(shared);
  utility::PaintMeshColor(fa, {1, 0, 0, 0.5f});
  ASSERT_EQ(fa->mesh()->colors.size(), 2u);
  // The paint is mixed halfway with white: (c + 1) / 2 turns 0 into 0.5 and an alpha of 0.5 into
  // 0.75. There is one colour per vertex, so two here.
  EXPECT_EQ(fa->mesh()->colors[1], eng::Color(1, 0.5f, 0.5f, 0.75f));
  EXPECT_EQ(fa->mesh()->bounds.max, eng::Vec3(1, 2, 3));
  EXPECT_TRUE(fb->sharedMesh()->colors.empty());
  eng::Engine::Reset();
}

}  // namespace
