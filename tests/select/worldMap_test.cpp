// The world map: planets shown by the announced worlds, the unlock
// animation, the dots and bridges, the camera's target and the preview
// diorama of the chosen stage.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/coreManager.h"
#include "core/saveData.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/text.h"
#include "selectScene.h"
#include "stage/demoPuzzleData.h"
#include "stage/demoStageManager.h"
#include "ui/select/stageSelectCamera.h"
#include "ui/select/stageSelectManager.h"
#include "ui/select/worldDotManager.h"
#include "ui/select/worldPlanet.h"

namespace {

using WorldMap = selectScene;

std::string Planet(int w) {
  return "worldMap/worldPlanet_" + std::to_string(w);
}

std::string Dot(int w) {
  return "worldDotManager/worldDot_" + std::to_string(w);
}

TEST_F(WorldMap, FreshInstallShowsWorldZeroOnly) {
  Open();
  for (int w = 1; w < 8; ++w) EXPECT_FALSE(Active(Planet(w) + "/object")) << w;
  EXPECT_TRUE(Active(Planet(0) + "/object"));
  EXPECT_TRUE(Active(Planet(0) + "/selectObject"));
  EXPECT_TRUE(Active(Dot(0)));
  EXPECT_FALSE(Active(Dot(0) + "/bridgeOrigin"));
  EXPECT_FALSE(Active(Dot(1)));
  // openWorldLength counts the unlocked worlds beyond world 0, which equals the number of bridges:
  // 0 here, 1 with two dots and 2 with three.
  EXPECT_EQ(manager()->worldDotManager->openWorldLength, 0);
  EXPECT_EQ(manager()->stageSelectCamera->targetObject,
            manager()->worldPlanet[0]->lookAtPointObject);
  // Worlds 6 and 7 count as cleared from the start, world 0 not yet.
  EXPECT_FALSE(Active(Planet(0) + "/object/clearObject"));
  // The planets of worlds 6 and 7 are still hidden, so Active would be false for anything below
  // them. activeSelf reads the mark's own flag.
  EXPECT_TRUE(Find(Planet(6) + "/object/clearObject")->activeSelf());
  EXPECT_TRUE(Find(Planet(7) + "/object/clearObject")->activeSelf());
}

TEST_F(WorldMap, NewWorldPlaysItsUnlockOnceAndGrowsTheDots) {
  // Covers stage 9, whose clear opens world 1. That world has not been announced yet, so the next
  // visit plays its unlock.
  for (int id = 0; id < 10; ++id) saveData::Save_StageClear(id, saveData::clear);
  Restart();
  Open();
  // This pointer belongs to the scene just opened. After the second Open below, the planet is
  // fetched again through manager().
  worldPlanet* planet = manager()->worldPlanet[1];
  EXPECT_TRUE(planet->isRunning_LockOpenAnimation);
  EXPECT_FALSE(Active(Planet(1) + "/object"));
  // A second start while it runs is ignored.
  planet->Play_LockOpenAnimation();
  // 125 frames: 120 for the animation and five to spare. The planet's object stays hidden until
  // the animation has run.
  Frames(60 * 2 + 5);
  EXPECT_FALSE(planet->isRunning_LockOpenAnimation);
  EXPECT_TRUE(Active(Planet(1) + "/object"));
  EXPECT_TRUE(Active(Planet(1) + "/openEffect"));
  EXPECT_TRUE(Active(Planet(0) + "/object/clearObject"));
  // The notice comes with the planet.
  EXPECT_NE(eng::Engine::scene().FindObject("infoPlate", true), nullptr);

  Open();  // announced once: no animation on the next visit
  EXPECT_FALSE(manager()->worldPlanet[1]->isRunning_LockOpenAnimation);
  EXPECT_TRUE(Active(Planet(1) + "/object"));
  EXPECT_FALSE(Active(Planet(1) + "/openEffect"));
  EXPECT_EQ(manager()->worldDotManager->openWorldLength, 1);
  EXPECT_TRUE(Active(Dot(0) + "/bridgeOrigin"));
  EXPECT_TRUE(Active(Dot(1)));
  // A bridge leads from a dot to the next one, so the last shown dot has none.
  EXPECT_FALSE(Active(Dot(1) + "/bridgeOrigin"));
  EXPECT_FALSE(Active(Dot(2)));
}

TEST_F(WorldMap, TwoAnnouncedWorldsGiveThreeDotsAndTwoBridges) {
  // Marking both worlds as announced beforehand skips their unlock animations, so planets and dots
  // stand in their final state right after Open. The clears of stages 9 and 19 are what open
  // worlds 1 and 2.
  saveData::Save_isOpenLockWorld(1, true);
  saveData::Save_isOpenLockWorld(2, true);
  saveData::Save_StageClear(9, saveData::clear);
  saveData::Save_StageClear(19, saveData::clear);
  Restart();
  // Has to come after Restart, which would reset the viewed world, and before Open, which takes
  // the camera target, planet name and lit dot from it.
  coreManager::ChangeViewWorldID_direct(2);
  Open();
  EXPECT_EQ(manager()->worldDotManager->openWorldLength, 2);
  EXPECT_TRUE(Active(Dot(0) + "/bridgeOrigin"));
  EXPECT_TRUE(Active(Dot(1) + "/bridgeOrigin"));
  EXPECT_FALSE(Active(Dot(2) + "/bridgeOrigin"));
  EXPECT_FALSE(Active(Dot(3)));
  EXPECT_TRUE(Active(Dot(2) + "/worldDotIsOn"));
  EXPECT_FALSE(Active(Dot(0) + "/worldDotIsOn"));
  EXPECT_EQ(manager()->stageSelectCamera->targetObject,
            manager()->worldPlanet[2]->lookAtPointObject);
  EXPECT_EQ(manager()->planetNameText->text, "湿地のプラネット");
  EXPECT_TRUE(Active("stageSelectPanel/worldSET/world_2/stageButton_0"));
}

// The dark sky depends on two flags: it shows once movie 4 has been seen and goes away again when
// movie 5 has been seen as well. Each change is checked after a new Open.
TEST_F(WorldMap, SkyTurnsOminousWhileTheCometNears) {
  Open();
  EXPECT_TRUE(Active("BG_default"));
  EXPECT_FALSE(Active("BG_pinch"));
  saveData::Save_isLookMovie(saveData::SAVE_DATA_CODE_isLookMovie4_goToComet, true);
  Open();
  EXPECT_FALSE(Active("BG_default"));
  EXPECT_TRUE(Active("BG_pinch"));
  saveData::Save_isLookMovie(saveData::SAVE_DATA_CODE_isLookMovie5_starGirlPiece, true);
  Open();
  EXPECT_TRUE(Active("BG_default"));
  EXPECT_FALSE(Active("BG_pinch"));
}

TEST_F(WorldMap, CameraGlidesToTheViewedPlanetAndFliesIn) {
  Open();
  stageSelectCamera* camera = manager()->stageSelectCamera;
  // The camera approaches its goal gradually, so it gets 600 frames to settle and is then accepted
  // within 0.2 units.
  Frames(600);
  // The camera rests at half the look-at point's position, lowered by 1.4. A point at (4, 2, 0)
  // would give (2, -0.4, 0).
  const eng::Vec3 goal =
      manager()->worldPlanet[0]->lookAtPointObject->position() * 0.5f + eng::Vec3(0, -1.4f, 0);
  EXPECT_LT(glm::length(camera->object()->position() - goal), 0.2f);
  const eng::Vec3 before = camera->mainCameraObject->position();
  camera->Play_CameraInToPlanet();
  Frames(10);
  EXPECT_TRUE(camera->isInToPlanet);
  // The fly-in detaches the main camera from its parent, so the gliding rig no longer carries it
  // along.
  EXPECT_EQ(camera->mainCameraObject->parent(), nullptr);
  // Compares distances to the planet instead of an exact position: after ten frames the camera
  // only has to be nearer than before.
  EXPECT_LT(glm::length(camera->mainCameraObject->position() -
                        manager()->worldPlanet[0]->lookAtPointObject->position()),
            glm::length(before - manager()->worldPlanet[0]->lookAtPointObject->position()));
}

TEST_F(WorldMap, DioramaShowsTheChosenStagesGround) {
  const demoPuzzleData::Map map = demoPuzzleData::GetDemoStageMapData(3);
  ASSERT_TRUE(demoPuzzleData::HasDemoStageMap(3));
  // Counts the map cells that hold 10000, the value this test takes as ground. Each should use one
  // piece of the diorama.
  const int grounds = static_cast<int>(std::count(map.begin(), map.end(), 10000));
  saveData::Save_StageClear(0, saveData::clear);
  saveData::Save_StageClear(1, saveData::clear);
  saveData::Save_StageClear(2, saveData::clear);
  Open();
  demoStageManager* diorama = manager()->demoStageManager;
  manager()->PushStageSelectButton(3);
  int shown = 0;
  for (eng::Object* piece : diorama->demoBlockAsset_stage) shown += piece->activeSelf();
  // The pieces come from a fixed pool, so the number shown stops at its size. With a pool of 5, 8
  // ground cells show 5 pieces and 3 cells show 3.
  EXPECT_EQ(shown, std::min<int>(grounds, diorama->demoBlockAsset_stage.size()));
  // The use count stops at the last index of the pool. With that pool of 5, 8 cells give 4, while
  // 3 cells give 3.
  EXPECT_EQ(diorama->demoBlockAssetUseCount_stage,
            std::min<int>(grounds, diorama->demoBlockAsset_stage.size() - 1));
}

}  // namespace
