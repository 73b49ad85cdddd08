// The collider grid answers every ray the game casts exactly as the test of
// every box does: each stage and fixture is played (its solution, or a walk in
// every direction when it has none) with the cross-check on, from the scene's
// start, so the building rays, moves, falls, shadows and gimmicks all count.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/resources/resources.h"
#include "puzzle/puzzleHeadlessPlayer.h"
#include "stage/puzzleData.h"
#include "stage/stageFile.h"
#include "stage/stageLayout.h"

namespace {

struct Subject {
  std::string name;
  int stageID = -1;
  std::string layoutFile;
};

void PrintTo(const Subject& s, std::ostream* out) {
  *out << s.name;
}

std::vector<Subject> Subjects() {
  std::vector<Subject> out;
  stageFile::RegisterEmbeddedStages();
  for (int id = 0; id < puzzleData::kStageCount; ++id) {
    const std::string code = puzzleData::GetPuzzleInfo(id, puzzleData::getPuzzleCode);
    if (eng::Resources::Exists(stageFile::TemplatePath(code))) out.push_back({code, id, ""});
  }
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(KOLU_FIXTURES_DIR)) {
    if (entry.path().extension() == ".stage") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  for (const auto& path : files) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    stageLayout layout;
    std::vector<stageFile::Error> errors;
    // The broken fixtures are for the parser's errors.
    if (!stageFile::Parse(path.string(), text.str(), layout, errors)) continue;
    out.push_back({path.stem().string(), -1, path.string()});
  }
  return out;
}

class RaycastIndex : public testing::TestWithParam<Subject> {
 protected:
  void TearDown() override { eng::Physics::SetCrossCheck(false); }
};

TEST_P(RaycastIndex, AnswersEveryGameRayAsTheTestOfEveryBox) {
  const Subject& s = GetParam();
  eng::Physics::SetCrossCheck(true);
  puzzleHeadlessPlayer player;
  puzzleHeadlessPlayer::Options options;
  options.stageID = s.stageID;
  options.layoutFile = s.layoutFile;
  std::string error;
  ASSERT_TRUE(player.Open(options, &error)) << error;
  ASSERT_TRUE(player.WaitForPlay());
  player.PlayAutoplay();
  if (player.result().actions == 0) {
    std::vector<std::string> walk;
    ASSERT_TRUE(puzzleHeadlessPlayer::ParseInput(
        "mf,mf,mr,mr,mb,mb,ml,ml,cc,mf,mr,mb,ml,mf,mf,ml,ml,cc,mb,mr,mr,mb,", walk, &error));
    player.PlayInput(walk);
  }
  const eng::Physics::CrossCheck& check = eng::Physics::crossCheck();
  EXPECT_GT(check.queries, 100u);
  EXPECT_EQ(check.mismatches, 0u) << "of " << check.queries << " rays";
}

INSTANTIATE_TEST_SUITE_P(StagesAndFixtures, RaycastIndex, testing::ValuesIn(Subjects()),
                         [](const testing::TestParamInfo<Subject>& info) {
                           return info.param.name;
                         });

}  // namespace
