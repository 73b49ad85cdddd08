// Stage preview maps: the tool's lines for a fixture, its refusal of bad
// ranges, the compiled table equal to what the tool writes, and the
// catalogue's map codes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "../support/toolRun.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/platform/headless.h"
#include "stage/demoPuzzleData.h"
#include "stage/getStageDemoMap.h"
#include "stage/pointBase.h"
#include "stage/puzzleData.h"

namespace {

namespace fs = std::filesystem;

// The leading assignment sets the variable for this command only and turns off the leak check at
// exit. The trailing space lets each test append its arguments directly.
const std::string kTool = std::string("ASAN_OPTIONS=detect_leaks=0 ") + KOLU_BINARY_DIR +
                          "/tools/kolu-stage preview-map ";

// A file that cannot be opened gives an empty list, and the newline at the end of the file adds no
// extra entry.
std::vector<std::string> Lines(const fs::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Reads the numbers out of one table line: "getInt = new int[]{-1,500};" gives -1 and 500. The
// last two characters, the closing brace and semicolon, are cut off with the head.
std::vector<int> Ids(const std::string& line) {
  const std::string head = "getInt = new int[]{";
  EXPECT_TRUE(line.starts_with(head) && line.ends_with("};")) << line.substr(0, 40);
  std::vector<int> ids;
  std::istringstream in(line.substr(head.size(), line.size() - head.size() - 2));
  for (std::string id; std::getline(in, id, ',');) ids.push_back(std::stoi(id));
  return ids;
}

// Each test writes to a csv named after itself, so tests running side by side do not share a file.
class PreviewMap : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::path(KOLU_BINARY_DIR) / "select-tests" / "previewMap";
    fs::create_directories(dir);
    csv = dir /
          (std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".csv");
    // The tool appends, so a file left by a stopped run would add lines to this one.
    fs::remove(csv);
  }
  void TearDown() override { fs::remove(csv); }
  fs::path dir, csv;
};

TEST_F(PreviewMap, FixtureLineHoldsEachKindInItsSlot) {
  const ToolRun r = RunTool(kTool + "--layout " + KOLU_FIXTURES_DIR +
                            "/select_previewMap.stage --csv " + csv.string());
  ASSERT_EQ(r.status, 0) << r.out;
  const std::vector<std::string> lines = Lines(csv);
  ASSERT_EQ(lines.size(), 1u);
  const std::vector<int> ids = Ids(lines[0]);
  // The grid has 9 cells in x, 9 in z and 11 in height, and 9 * 9 * 11 is 891. One layer takes 81
  // slots, so slot 202 is in the third layer.
  ASSERT_EQ(ids.size(), 891u);
  const std::map<int, int> expected = {
      {0, 10000},                                       // (-4, 0, -4)
      {890, 500},                                       // (4, 10, 4)
      {121, 513},                                       // pole tree of height 3
      {122, 520}, {123, 521},                           // bridges along z and along x
      {120, 610}, {119, 611}, {118, 612},  {117, 613},  // fences forward, right, back, left
      {202, 600}, {50, 201},  {70, 10000},              // ground beats the tree in its cell
  };
  for (int s = 0; s < 891; ++s) {
    // Every slot not listed above must be -1, the mark of an empty cell, so a stray piece fails
    // too.
    auto it = expected.find(s);
    EXPECT_EQ(ids[s], it == expected.end() ? -1 : it->second) << "slot " << s;
  }
  // The tool appends: a second run adds a second line.
  ASSERT_EQ(RunTool(kTool + "--layout " + KOLU_FIXTURES_DIR + "/select_previewMap.stage --csv " +
                    csv.string())
                .status,
            0);
  EXPECT_EQ(Lines(csv), (std::vector<std::string>{lines[0], lines[0]}));
}

TEST_F(PreviewMap, BadRangesAreRefusedAndNothingIsWritten) {
  // A line that is already there shows both kinds of unwanted write: overwriting would remove it
  // and appending would add to it.
  std::ofstream(csv) << "kept\n";
  // A reversed range, an end that is too high, a negative start, a start that is no number, and a
  // missing end.
  for (const char* range : {"5 2", "0 75", "-1 3", "x 3", "3"}) {
    const ToolRun r = RunTool(kTool + range + " --csv " + csv.string());
    EXPECT_NE(r.status, 0) << range;
    EXPECT_EQ(Lines(csv), std::vector<std::string>{"kept"}) << range;
  }
  EXPECT_NE(RunTool(kTool + "0 1").status, 0);  // no --csv
}

// A range over a stage that has no stage file yet is refused.
TEST_F(PreviewMap, RangeOverAStageWithoutAFileIsRefused) {
  int missing = -1;
  // Stops at the first stage without a file. All stages before it have one, so in the range from 0
  // it is the only cause for a refusal.
  for (int id = 0; id < puzzleData::kStageCount && missing < 0; ++id) {
    const std::string code = puzzleData::GetPuzzleInfo(id, puzzleData::getPuzzleCode);
    if (!fs::exists(fs::path(KOLU_SOURCE_DIR) / "content/stages" / (code + ".stage"))) missing = id;
  }
  // With every stage file present there is nothing to refuse, so the test is skipped.
  if (missing < 0) GTEST_SKIP() << "every stage has its file";
  std::ofstream(csv) << "kept\n";
  const std::string range = "0 " + std::to_string(missing);
  EXPECT_NE(RunTool(kTool + range + " --csv " + csv.string()).status, 0) << range;
  EXPECT_EQ(Lines(csv), std::vector<std::string>{"kept"}) << range;
}

TEST_F(PreviewMap, CompiledTableEqualsWhatTheToolWrites) {
  // The range includes both ends, so 0 to 9 gives ten lines.
  const ToolRun r = RunTool(kTool + "0 9 --csv " + csv.string());
  ASSERT_EQ(r.status, 0) << r.out;
  const std::vector<std::string> lines = Lines(csv);
  ASSERT_EQ(lines.size(), 10u);
  for (int id = 0; id < 10; ++id) {
    EXPECT_EQ(demoPuzzleData::GetDemoStageMapCode(id), lines[id]) << "stage " << id;
    // The stored text is compared first; then the decoded map is turned back into text and must
    // give the same line, which checks the decoding as well.
    const demoPuzzleData::Map map = demoPuzzleData::GetDemoStageMapData(id);
    EXPECT_EQ(demoPuzzleData::MapCode(map), lines[id]) << "stage " << id;
  }
  // The catalogue carries the maps of a0 to a4 only.
  EXPECT_EQ(puzzleData::GetPuzzleCode("a0", puzzleData::stageDemoMapCode), lines[0]);
  EXPECT_EQ(puzzleData::GetPuzzleCode("a4", puzzleData::stageDemoMapCode), lines[4]);
  EXPECT_EQ(puzzleData::GetPuzzleCode("a5", puzzleData::stageDemoMapCode), "");

  // So does the tool's catalogue, although the tool links without the table.
  const ToolRun cat = RunTool(std::string("ASAN_OPTIONS=detect_leaks=0 ") + KOLU_BINARY_DIR +
                              "/tools/kolu-stage catalogue --json");
  ASSERT_EQ(cat.status, 0);
  const nlohmann::json codes = nlohmann::json::parse(cat.out)["codes"];
  EXPECT_EQ(codes["a0"]["stageDemoMapCode"], lines[0]);
  EXPECT_EQ(codes["a4"]["stageDemoMapCode"], lines[4]);
  EXPECT_EQ(codes["a5"]["stageDemoMapCode"], "");
}

TEST(DemoPuzzleData, IdsWithoutAMapShowNothing) {
  const demoPuzzleData::Map none = demoPuzzleData::GetDemoStageMapData(99);
  // An id without a map gives all zeros, unlike a built map, where an empty cell is -1.
  EXPECT_TRUE(std::all_of(none.begin(), none.end(), [](int v) { return v == 0; }));
  // Ids 74 and 75 have no map of their own here and share that of 73.
  EXPECT_EQ(demoPuzzleData::GetDemoStageMapData(74), demoPuzzleData::GetDemoStageMapData(73));
  EXPECT_EQ(demoPuzzleData::GetDemoStageMapData(75), demoPuzzleData::GetDemoStageMapData(73));
  EXPECT_EQ(demoPuzzleData::GetDemoStageMapCode(99), "");
}

TEST(GetStageDemoMap, PointsOutsideTheGridOrFacingDiagonallyAreLeftOut) {
  ASSERT_TRUE(eng::Headless::Begin({}));
  struct Case {
    const char* pointName;
    eng::Vec3 at;
    float turn;  // degrees about y
    int slot, id;
  };
  // A slot or id of -1 means that the map must stay empty. Points just outside matter because
  // truncation alone would let them in: 4.5 + 4 gives cell 8, -0.1 gives layer 0 and 10.5 gives
  // layer 10, all valid cells. The range therefore has to be tested on the position itself. For
  // the rock at 3.9, 9.9, 3.9 the cells are 7, 9 and 7, so its slot is 9 * 81 + 7 * 9 + 7 = 799.
  const Case cases[] = {
      {"stage_greenForest", {4.5f, 0, 0}, 0, -1, -1},   // x past the grid
      {"stage_greenForest", {0, -0.1f, 0}, 0, -1, -1},  // below the grid
      {"object_fence", {0, 0, 0}, 45, 4 + 36, -1},      // a diagonal fence
      {"sub_flower", {0, 0, 0}, 0, 40, 202},
      {"object_rock", {3.9f, 9.9f, 3.9f}, 0, 799, 600},  // cells by truncation
      {"object_rock", {0, 10.5f, 0}, 0, -1, -1},         // above the grid
  };
  for (const Case& c : cases) {
    eng::Object* o = eng::Object::Create("point");
    o->SetPosition(c.at);
    o->SetEulerAngles({0, c.turn, 0});
    auto* p = o->AddComponent<pointBase>();
    p->pointName = c.pointName;
    // The point is passed in directly, so the map depends on this one point alone.
    const demoPuzzleData::Map map = getStageDemoMap::BuildMap({p});
    const int filled =
        static_cast<int>(std::count_if(map.begin(), map.end(), [](int v) { return v != -1; }));
    if (c.slot < 0 || c.id < 0) {
      EXPECT_EQ(filled, 0) << c.pointName << " at " << c.at.x << "," << c.at.y;
    } else {
      // Exactly one filled slot shows that the point did not spill into other cells; the next
      // check shows that it is the right one.
      EXPECT_EQ(filled, 1) << c.pointName;
      EXPECT_EQ(map[c.slot], c.id) << c.pointName;
    }
    eng::Destroy(o);
  }
  eng::Engine::Reset();
}

}  // namespace
