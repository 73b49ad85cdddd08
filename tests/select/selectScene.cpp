/*
 * Drives the stage select without a window: a per-test save file, a headless engine and the game's
 * static state are prepared first, then the scene is loaded and stepped by hand. Tests write
 * saves, may restart to drop what is held in memory and reload the file, and then open the scene
 * to see the result. Scene objects are reached by slash-separated paths, and clicks go straight to
 * the button's callbacks.
 */
#include "selectScene.h"

#include <filesystem>

#include "core/coreManager.h"
#include "core/saveData.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/platform/headless.h"
#include "engine/ui/button.h"
#include "stage/stageFile.h"
#include "ui/select/stageSelectManager.h"

void selectScene::SetUp() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::filesystem::path dir =
      std::filesystem::path(KOLU_BINARY_DIR) / "select-tests" / info->test_suite_name();
  std::filesystem::create_directories(dir);
  prefsFile = (dir / (std::string(info->name()) + ".sqlite")).string();
  std::filesystem::remove(prefsFile);
  // The menu type is static and outlives a scene, so a test that left another menu chosen would
  // otherwise change how the next one opens.
  stageSelectManager::Change_FisrtStageSelectMenuType(stageSelectManager::puzzle);
  Restart();
}

void selectScene::TearDown() {
  eng::Engine::Reset();
  std::filesystem::remove(prefsFile);
}

void selectScene::Restart() {
  eng::HeadlessOptions options;
  options.prefsFile = prefsFile;
  std::string error;
  ASSERT_TRUE(eng::Headless::Begin(options, &error)) << error;
  coreManager::ResetForTests();
  saveData::ResetForTests();
  stageFile::RegisterEmbeddedStages();
  // As the title does before the stage select opens.
  saveData::Load();
}

void selectScene::Open() {
  ASSERT_TRUE(eng::Engine::LoadSceneNow("stageSelectScene"));
  Frames(3);
}

void selectScene::Frames(int n) {
  for (int i = 0; i < n; ++i) eng::Engine::StepFixed();
}

stageSelectManager* selectScene::manager() const {
  return eng::Scene::FindComponentOn<stageSelectManager>("stageSelectManager");
}

eng::Object* selectScene::Find(const std::string& path) const {
  const size_t slash = path.find('/');
  // Without a slash, npos makes substr return the whole path, and the root object itself is the
  // result.
  eng::Object* root = eng::Engine::scene().FindObject(path.substr(0, slash), true);
  if (!root || slash == std::string::npos) return root;
  return root->FindChild(path.substr(slash + 1));
}

bool selectScene::Active(const std::string& path) const {
  eng::Object* o = Find(path);
  EXPECT_NE(o, nullptr) << path;
  return o && o->activeInHierarchy();
}

void selectScene::Click(const std::string& path) {
  eng::Object* o = Find(path);
  ASSERT_NE(o, nullptr) << path;
  auto* button = o->GetComponent<eng::Button>();
  ASSERT_NE(button, nullptr) << path;
  button->onClick.Invoke();
}

std::string selectScene::ButtonPath(int stageID) {
  const int world = stageID < 70 ? stageID / 10 : 7;
  // Stage 23 gives world 2, button 3. From 70 on the world stays 7, so stage 74 gives button 4.
  const int index = stageID - (world < 7 ? 10 * world : 70);
  return "stageSelectPanel/worldSET/world_" + std::to_string(world) + "/stageButton_" +
         std::to_string(index);
}
