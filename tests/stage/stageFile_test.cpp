// Stage file reading: the faults a broken file reports, and what a good one holds.
#include "stage/stageFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/resources/embedded.h"
#include "engine/resources/resources.h"
#include "stage/pointManager.h"
#include "stage/puzzleData.h"

namespace {

// Hands stage texts to stageFile::Parse from memory and checks what comes back: the list of errors
// and the filled stageLayout. Faults that give a single error with a line number mostly sit in one
// parameter table, where a short valid head is followed by the bad lines. Separate tests cover a
// fault without a line, several faults at once, a complete good file and the rules for targets and
// start points. The last test works on the embedded stages instead, and resets the engine before
// and after because it registers templates and creates objects.
struct BrokenCase {
  // Serves as the label in failure output and, with other characters replaced, as the test's name,
  // so it must be different for each case.
  const char* what;
  std::string text;
  // Counted from 1 over the whole text, head included.
  int line;
  const char* fault;  // part of the message
  // GoogleTest finds this by argument lookup and prints the short label; without it a failing case
  // would be shown as raw bytes.
  friend void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.what; }
};

const std::string kHead = "code stg_case\ntarget 3\n";

class StageFileBroken : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(StageFileBroken, NamesFileLineAndFault) {
  const BrokenCase& c = GetParam();
  stageLayout layout;
  std::vector<stageFile::Error> errors;
  EXPECT_FALSE(stageFile::Parse("case.stage", c.text, layout, errors));
  // Exactly one error is allowed, so a fault must not set off follow-up messages. The condition in
  // the message avoids reading errors[0] when the list is empty.
  ASSERT_EQ(errors.size(), 1u) << (errors.empty() ? "" : errors[0].Text());
  EXPECT_EQ(errors[0].file, "case.stage");
  EXPECT_EQ(errors[0].line, c.line);
  EXPECT_NE(errors[0].fault.find(c.fault), std::string::npos) << errors[0].Text();
  // Searching backwards from position 0 can match only at the very start, so this tests that the
  // text begins with file and line.
  EXPECT_EQ(errors[0].Text().rfind("case.stage:" + std::to_string(c.line) + ": ", 0), 0u)
      << errors[0].Text();
}

// Some positions need working out. In the row |#.X the columns count from 1 after the bar, so X is
// column 3. A layer at x = 1000 with the row |.# puts its # at 1001, one past the limit. An
// unclosed group is reported on the line that opens it, and a repeated line on the second one,
// naming the first. An event setting may stand before its eventType line, yet the fault is still
// given for the setting's own line.
INSTANTIATE_TEST_SUITE_P(
    Table, StageFileBroken,
    ::testing::Values(
        BrokenCase{"unknown class", kHead + "point point_x 0 0 0\n", 3,
                   "unknown point class 'point_x'"},
        BrokenCase{"unknown class in legend", kHead + "legend a point_nope\n", 3,
                   "unknown point class 'point_nope'"},
        BrokenCase{"unknown setting", kHead + "point point_stage 0 0 0 colour=red\n", 3,
                   "point_stage has no setting 'colour'"},
        BrokenCase{"bad enum value", kHead + "point point_stage 0 0 0 stageType=pinkSwamp\n", 3,
                   "setting 'stageType' of point_stage: expected one of purpleDream"},
        BrokenCase{"enum number out of range", kHead + "point point_stage 0 0 0 stageType=8\n", 3,
                   "stageType"},
        BrokenCase{"bad cell", kHead + "point point_stage 0 x 0\n", 3, "three whole numbers"},
        BrokenCase{"missing cell", kHead + "point point_stage 0 0\n", 3,
                   "expected 'point CLASS X Y Z"},
        BrokenCase{"setting without '='", kHead + "point point_stage 0 0 0 stageType\n", 3,
                   "expected a setting 'name=value'"},
        BrokenCase{"bad facing", kHead + "point point_stage 0 0 0 facing=north\n", 3,
                   "facing must be one of forward"},
        BrokenCase{"bad editOnly", kHead + "point point_stage 0 0 0 editOnly=yes\n", 3,
                   "editOnly must be true or false"},
        BrokenCase{"row before layer", kHead + "legend # point_stage\n|#\n", 4,
                   "needs a 'layer' line"},
        BrokenCase{"cell not in legend", kHead + "legend # point_stage\nlayer 0 0 0\n|#.X\n", 5,
                   "cell 'X' at column 3 is not in the legend"},
        BrokenCase{"legend twice", kHead + "legend # point_stage\nlegend # point_stage\n", 4,
                   "legend '#' given twice (first on line 3)"},
        BrokenCase{"legend key too long", kHead + "legend ## point_stage\n", 3, "one character"},
        BrokenCase{"bad layer", kHead + "layer 0 0\n", 3, "expected 'layer Y X Z'"},
        BrokenCase{"layer far away", kHead + "layer 0 2147483647 0\n", 3,
                   "outside the range -1000..1000"},
        BrokenCase{"point far away", kHead + "point point_stage 0 -2147483648 0\n", 3,
                   "cell (0, -2147483648, 0) lies outside the range -1000..1000"},
        BrokenCase{"row runs out of range", kHead + "legend # point_stage\nlayer 0 1000 0\n|.#\n",
                   5, "cell (1001, 0, 0) lies outside"},
        BrokenCase{"same class twice in a cell",
                   kHead + "point point_stage 1 0 2\npoint point_stage 1 0 2\n", 4,
                   "two point_stage points at cell (1, 0, 2) (first on line 3)"},
        BrokenCase{"nested group", kHead + "group a\ngroup b\nend\n", 4,
                   "groups nest one level only"},
        BrokenCase{"end without group", kHead + "end\n", 3, "'end' without an open group"},
        BrokenCase{"unclosed group", kHead + "group a\npoint point_stage 0 0 0\n", 3,
                   "group 'a' is not closed"},
        BrokenCase{"unknown keyword", kHead + "floor 3\n", 3, "unknown keyword 'floor'"},
        BrokenCase{"header twice", kHead + "target 4\n", 3,
                   "'target' given twice (first on line 2)"},
        BrokenCase{"bad target", "code stg_case\ntarget -1\n", 2, "target must be a whole number"},
        BrokenCase{"bad event type", kHead + "eventType w09_meteor\n", 3,
                   "unknown eventType 'w09_meteor'"},
        BrokenCase{"bad camera mode", kHead + "cameraMode spin\n", 3, "unknown cameraMode 'spin'"},
        BrokenCase{"bad clock rotate", kHead + "defaultClockRotate left\n", 3,
                   "defaultClockRotate must be a number"},
        BrokenCase{"bad create-only", kHead + "isCreateOnly 1\n", 3,
                   "isCreateOnly must be true or false"},
        BrokenCase{"bad code", "code a/b\ntarget 1\n", 1, "may hold only letters"},
        BrokenCase{"no target outside the catalogue", "code stg_case\n", 1,
                   "needs a 'target' line"},
        BrokenCase{"target against the catalogue", "code a0\ntarget 999\n", 2,
                   "differs from the catalogue's"},
        BrokenCase{"event setting the event lacks",
                   kHead + "event starCount 3\neventType w05_autoOcean\n", 3,
                   "has no setting 'starCount'"},
        BrokenCase{"event setting without an event", kHead + "event arrowPos 0,1,2\n", 3,
                   "has no setting 'arrowPos'"},
        BrokenCase{"bad event value",
                   kHead + "eventType w03_moveTornado\nevent dangerObjectPos 1,2\n", 4,
                   "dangerObjectPos must be three numbers"},
        BrokenCase{"event without value", kHead + "event speed\n", 3, "expected 'event KEY VALUE'"},
        BrokenCase{"unclosed quote", kHead + "point point_stage 0 0 0 MEMO=\"open\n", 3,
                   "unclosed '\"'"},
        BrokenCase{"blank in solution", kHead + "solution f, b,\n", 3, "must not contain blanks"},
        BrokenCase{"bad solution", kHead + "solution mf,mx,\n", 3,
                   "solution: action 1 \"mx\" is not a play-code action"}),
    [](const ::testing::TestParamInfo<BrokenCase>& info) {
      // GoogleTest accepts only letters, digits and underscores in these names and refuses
      // duplicates. For example, "setting without '='" becomes setting_without____, so two labels
      // must not differ in punctuation alone.
      std::string name;
      for (const char* p = info.param.what; *p; ++p) name += std::isalnum(*p) ? *p : '_';
      return name;
    });

TEST(StageFile, MissingCodeIsAWholeFileFault) {
  stageLayout layout;
  std::vector<stageFile::Error> errors;
  EXPECT_FALSE(stageFile::Parse("x.stage", "target 3\n", layout, errors));
  ASSERT_EQ(errors.size(), 1u);
  // A missing line has no place in the file, so the text goes from the file name straight to the
  // fault, without a number.
  EXPECT_EQ(errors[0].Text(), "x.stage: no 'code' line (the stage's puzzle code)");
}

TEST(StageFile, ReportsEveryFaultOfAFile) {
  stageLayout layout;
  std::vector<stageFile::Error> errors;
  stageFile::Parse("x.stage", kHead + "point point_x 0 0 0\nfloor\npoint point_stage 0 0 z\n",
                   layout, errors);
  ASSERT_EQ(errors.size(), 3u);
  EXPECT_EQ(errors[0].line, 3);
  EXPECT_EQ(errors[1].line, 4);
  EXPECT_EQ(errors[2].line, 5);
}

TEST(StageFile, ReadsHeaderLayersPointsGroupsAndEvent) {
  const std::string text =
      "# comment line\n"
      "code stg_read\n"
      "target 12\n"
      "solution mf,mr,cc,\n"
      "demoMap 0-1-2\n"
      "eventType w05_autoOcean\n"
      "cameraMode 5\n"
      "defaultClockRotate -45.5\n"
      "isCreateOnly true\n"
      "legend # point_stage stageType=cobaltBeach\n"
      "layer 2 -1 4\n"
      "|#.#\n"
      "| #\n"
      "point point_stage 7 0 -3 facing=left\n"
      "group walls\n"
      "point point_stage 5 5 5\n"
      "end\n"
      "point point_stage 6 0 0\n"
      "event oceanCycle 4:up,2:down\n"
      "event arrowPos 0,1,2\n";
  stageLayout layout;
  std::vector<stageFile::Error> errors;
  ASSERT_TRUE(stageFile::Parse("read.stage", text, layout, errors))
      << (errors.empty() ? "" : errors[0].Text());
  EXPECT_EQ(layout.puzzleCode, "stg_read");
  EXPECT_EQ(layout.targetStep, 12);
  EXPECT_EQ(layout.answerCode, "mf,mr,cc,");
  EXPECT_EQ(layout.demoMapCode, "0-1-2");
  // The event type is kept as a number, and w05_autoOcean is 6, not the 5 in its name.
  EXPECT_EQ(layout.eventType, 6);
  EXPECT_EQ(layout.cameraMode, 5);
  EXPECT_FLOAT_EQ(layout.defaultClockRotate, -45.5f);
  EXPECT_TRUE(layout.isCreateOnly);

  // Top-level points before the group, the group, then top-level points again.
  ASSERT_EQ(layout.items.size(), 3u);
  EXPECT_EQ(layout.items[0].name, "");
  EXPECT_EQ(layout.items[1].name, "walls");
  EXPECT_EQ(layout.items[2].name, "");
  const auto& top = layout.items[0].points;
  ASSERT_EQ(top.size(), 4u);
  // First row is z = 4, the next z = 3; columns count x from -1.
  EXPECT_EQ(top[0].cell, glm::ivec3(-1, 2, 4));
  // The third column gives x = -1 + 2 = 1. The dot before it uses up a column but makes no point.
  EXPECT_EQ(top[1].cell, glm::ivec3(1, 2, 4));
  // Second row, second column: z = 4 - 1 = 3 and x = -1 + 1 = 0.
  EXPECT_EQ(top[2].cell, glm::ivec3(0, 2, 3));
  // Each point remembers the line it came from; for one drawn in a layer that is its row, not the
  // layer line.
  EXPECT_EQ(top[2].line, 13);
  EXPECT_EQ(top[3].cell, glm::ivec3(7, 0, -3));
  EXPECT_EQ(top[3].facing, stageLayout::Facing::left);
  EXPECT_EQ(layout.items[1].points.at(0).cell, glm::ivec3(5, 5, 5));
  // Four points before the group, one inside it and one after it.
  EXPECT_EQ(layout.PointCount(), 6u);

  // Settings stay in file order as pairs of key and text; the value is not split, even where it
  // holds commas and colons.
  ASSERT_EQ(layout.eventSettings.size(), 2u);
  EXPECT_EQ(layout.eventSettings[0].first, "oceanCycle");
  EXPECT_EQ(layout.eventSettings[0].second, "4:up,2:down");
  EXPECT_EQ(layout.eventSettings[1].second, "0,1,2");
}

TEST(StageFile, CatalogueCodeTakesTheCatalogueTarget) {
  stageLayout layout;
  std::vector<stageFile::Error> errors;
  // The text has no target line. That is accepted because a0 is in the catalogue, whereas a code
  // outside it must bring its own target.
  ASSERT_TRUE(stageFile::Parse("a0.stage", "code a0\n", layout, errors));
  // The flag is set although the file gave no target, so it tells that a target is known, not
  // where it came from.
  EXPECT_TRUE(layout.hasTargetStep);
  // The catalogue hands its step count back as text, so the number is converted before comparing.
  EXPECT_EQ(std::to_string(layout.targetStep),
            puzzleData::GetPuzzleCode("a0", puzzleData::stepCode));
}

TEST(StageFile, MoreThanFiveStartPointsIsRefused) {
  std::string text = kHead;
  // Six points for a limit of five. Each has its own x, so the rule against two points of one
  // class in a cell stays out of play, and charaID alternates between 0 and 1, which shows that
  // the limit counts all characters together.
  for (int i = 0; i < 6; ++i) {
    text += "point point_charaStartPos " + std::to_string(i) +
            " 1 0 charaID=" + std::to_string(i % 2) + "\n";
  }
  stageLayout layout;
  std::vector<stageFile::Error> errors;
  EXPECT_FALSE(stageFile::Parse("many.stage", text, layout, errors));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].line, 8);
  EXPECT_NE(errors[0].fault.find("more than 5 character start points"), std::string::npos);
}

}  // namespace

namespace {

TEST(StageFile, EmbeddedStagesRegisterUnderTheirCodes) {
  // Starts from an empty engine, so that the templates found below come from the registration on
  // the next line.
  eng::Engine::Reset();
  stageFile::RegisterEmbeddedStages();
  const std::vector<std::string> paths = eng::Embedded::List("stages/");
  // With no embedded stages the loop would not run and the test would pass without checking
  // anything.
  ASSERT_FALSE(paths.empty());
  for (const std::string& path : paths) {
    // Cuts 7 characters in front and 6 at the end: "stages/a0.stage" has 15, which leaves the 2 of
    // "a0". Paths need this exact prefix and ending.
    const std::string code = path.substr(7, path.size() - 7 - 6);  // "stages/<code>.stage"
    // Templates are registered under the code written in the file, so this also requires each
    // stage's file name to match its code.
    ASSERT_TRUE(eng::Resources::Exists(stageFile::TemplatePath(code))) << path;
    eng::Object* root = eng::Resources::Instantiate(stageFile::TemplatePath(code));
    ASSERT_NE(root, nullptr);
    eng::Object* holder = root->FindChild("pointManager");
    ASSERT_NE(holder, nullptr) << path;
    EXPECT_NE(holder->GetComponent<pointManager>(), nullptr);
    EXPECT_GT(holder->childCount(), 0) << path;
    // Each embedded stage has to come with a solution, although Parse accepts a file that has
    // none.
    EXPECT_FALSE(puzzleData::GetPuzzleCode(code, puzzleData::answerCode).empty()) << path;
  }
  // Clears away the stages created in the loop, so that tests running later do not find them.
  eng::Engine::Reset();
}

}  // namespace
