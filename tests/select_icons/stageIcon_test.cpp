// Stage icons are pictures of the stages themselves: the stage select builds
// the chosen stage out of sight, draws it once into a render texture and
// shows that in its preview window. Written to the build folder
// (select-icon-<id>.png) for looking at.
#include <gtest/gtest.h>

#include <set>

#include "core/coreManager.h"
#include "core/saveData.h"
#include "engine/core/scene.h"
#include "engine/platform/headless.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/sprites.h"
#include "glSession.h"
#include "stage/stageFile.h"
#include "ui/select/stageIconStudio.h"
#include "ui/select/stageSelectManager.h"

namespace {

class StageIcon : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    std::string why;
    if (!kolu_test::GlSession::Ensure(&why)) GTEST_SKIP() << "no GL: " << why;
    ASSERT_TRUE(eng::Headless::Begin({}));
    coreManager::ResetForTests();
    saveData::ResetForTests();
    stageFile::RegisterEmbeddedStages();
    saveData::Load();
  }
  void TearDown() override { eng::Engine::Reset(); }

  // Frames until the icon is drawn; software GL is slow, so only the frames
  // in which the icon camera is on are drawn.
  void RunUntilIcon(int stageID) {
    auto* studio = eng::Scene::FindComponentOn<stageIconStudio>("stageIconStudio");
    ASSERT_NE(studio, nullptr);
    for (int i = 0; i < 120 && !stageIconStudio::HasIcon(stageID); ++i) {
      eng::Engine::StepFixed();
      if (studio->iconCamera->enabled()) eng::Renderer::RenderFrame();
    }
    eng::Engine::StepFixed();  // the studio takes the stage down
    eng::Engine::StepFixed();
  }
};

TEST_P(StageIcon, IsDrawnFromTheStageAndShownInThePreview) {
  const int stageID = GetParam();
  coreManager::ChangeStageID_direct(stageID);
  ASSERT_TRUE(eng::Engine::LoadSceneNow("stageSelectScene"));
  RunUntilIcon(stageID);
  ASSERT_TRUE(stageIconStudio::HasIcon(stageID));
  auto sprite = eng::Sprites::Get(stageIconStudio::IconName(stageID));
  ASSERT_TRUE(sprite && sprite->texture && sprite->texture->isRenderTarget());
  auto* manager = eng::Scene::FindComponentOn<stageSelectManager>("stageSelectManager");
  ASSERT_FALSE(manager->demoImages.empty());
  EXPECT_EQ(manager->demoImages[0]->sprite, sprite);

  const eng::Bitmap image = eng::Renderer::ReadTexture(*sprite->texture);
  ASSERT_EQ(image.width(), stageIconStudio::kIconSize);
  std::string error;
  EXPECT_TRUE(image.WritePng(
      std::string(KOLU_BINARY_DIR) + "/select-icon-" + std::to_string(stageID) + ".png", &error))
      << error;
  // The stage fills the middle of the picture; the corners are sky.
  const uint8_t* corner = image.at(2, 2);
  int stagePixels = 0;
  std::set<uint32_t> colours;
  for (int y = 64; y < 192; y += 2) {
    for (int x = 64; x < 192; x += 2) {
      const uint8_t* p = image.at(x, y);
      colours.insert((p[0] >> 3) << 10 | (p[1] >> 3) << 5 | (p[2] >> 3));
      if (std::abs(p[0] - corner[0]) + std::abs(p[1] - corner[1]) + std::abs(p[2] - corner[2]) >
          40) {
        ++stagePixels;
      }
    }
  }
  EXPECT_GT(stagePixels, 64 * 64 / 5) << "the stage should fill much of the middle";
  EXPECT_GT(colours.size(), 30u) << "lit blocks, not a flat picture";

  // The built stage is taken down again after the picture.
  eng::Object* studio = eng::Scene::Find("stageIconStudio");
  ASSERT_NE(studio, nullptr);
  EXPECT_EQ(studio->FindChild("stage")->childCount(), 1);  // only "blockManager" is left
  EXPECT_EQ(studio->FindChild("stage/blockManager")->childCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(WorldZero, StageIcon, ::testing::Values(0, 9));

}  // namespace
