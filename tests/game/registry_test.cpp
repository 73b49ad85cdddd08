// Every program links the whole content: each template and scene that a
// content source registers under a literal name is registered in this program
// too, as are the scenes the game jumps to. A registrar lost by the way the
// programs are linked (a dropped object file) shows here.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "core/sceneManager.h"
#include "engine/core/scene.h"
#include "engine/resources/resources.h"

namespace {

struct Registration {
  std::string file;
  bool scene;
  std::string name;
};

std::vector<Registration> LiteralRegistrations() {
  const std::regex call(
      R"re((TemplateRegistrar\s+\w+\(|Resources::Register\(|RegisterScene\()\s*"([^"]+)")re");
  std::vector<Registration> found;
  const std::filesystem::path root = std::filesystem::path(KOLU_SOURCE_DIR) / "content";
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (entry.path().extension() != ".cpp") continue;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    const std::string source = text.str();
    for (std::sregex_iterator m(source.begin(), source.end(), call), end; m != end; ++m) {
      const bool scene = (*m)[1].str().rfind("RegisterScene", 0) == 0;
      found.push_back({entry.path().lexically_relative(root).string(), scene, (*m)[2].str()});
    }
  }
  return found;
}

TEST(Registry, EveryLiteralRegistrarOfTheContentIsLinkedIn) {
  const std::vector<Registration> all = LiteralRegistrations();
  // Enough files name their templates and scenes literally for a lost one to show.
  ASSERT_GE(all.size(), 20u);
  for (const Registration& r : all) {
    if (r.scene) {
      EXPECT_TRUE(eng::Engine::HasScene(r.name)) << r.file << ": scene " << r.name;
    } else {
      EXPECT_TRUE(eng::Resources::Exists(r.name)) << r.file << ": template " << r.name;
    }
  }
}

TEST(Registry, TheScenesTheGameJumpsToAreRegistered) {
  std::vector<std::string> names = {
      sceneManager::SCENE_NAME_CODE_titleScene, sceneManager::SCENE_NAME_CODE_stageSelectScene,
      sceneManager::SCENE_NAME_CODE_puzzleScene, "storyScene", "rootScene"};
  for (const std::string* movie : sceneManager::MOVIE_SCENE_NAMES) names.push_back(*movie);
  for (const std::string& name : names) EXPECT_TRUE(eng::Engine::HasScene(name)) << name;
}

}  // namespace
