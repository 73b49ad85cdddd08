// Every decoration design names its template exactly; a design without one
// creates nothing; every named template exists and carries its block class.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "blocks/terrain/block_bridge.h"
#include "blocks/terrain/block_chainTree.h"
#include "blocks/terrain/block_coneTree.h"
#include "blocks/terrain/block_fence.h"
#include "blocks/terrain/block_flower.h"
#include "blocks/terrain/block_grassPole.h"
#include "blocks/terrain/block_grassSpread.h"
#include "blocks/terrain/block_lineGrass.h"
#include "blocks/terrain/block_oneTree.h"
#include "blocks/terrain/block_plate.h"
#include "blocks/terrain/block_poleTree.h"
#include "blocks/terrain/block_rock.h"
#include "blocks/terrain/block_streetLight.h"
#include "blocks/terrain/block_subPole.h"
#include "blocks/terrain/block_suspend.h"
#include "blocks/terrain/block_tanpopo.h"
#include "blocks/terrain/block_tsuta.h"
#include "blocks/terrain/point_bridge.h"
#include "blocks/terrain/point_chainTree.h"
#include "blocks/terrain/point_coneTree.h"
#include "blocks/terrain/point_fence.h"
#include "blocks/terrain/point_flower.h"
#include "blocks/terrain/point_grassPole.h"
#include "blocks/terrain/point_grassSpread.h"
#include "blocks/terrain/point_lineGrass.h"
#include "blocks/terrain/point_oneTree.h"
#include "blocks/terrain/point_plate.h"
#include "blocks/terrain/point_poleTree.h"
#include "blocks/terrain/point_rock.h"
#include "blocks/terrain/point_streetLight.h"
#include "blocks/terrain/point_subPole.h"
#include "blocks/terrain/point_suspend.h"
#include "blocks/terrain/point_wall.h"
#include "decoStage.h"
#include "engine/core/scene.h"
#include "engine/resources/resources.h"
#include "stage/pointClassRegistry.h"

namespace {

using PathOf = std::function<std::string(int)>;
using HasBlock = std::function<bool(const eng::Object&)>;

// Makes a check for one block class. The class is fixed inside the lambda and hidden behind
// std::function, so rows for different block classes can share one column of the table.
template <class B>
HasBlock Is() {
  return [](const eng::Object& o) { return o.GetComponent<B>() != nullptr; };
}

// One expected outcome: the template that a value of a point class must name, and the block class
// that template must carry. Rows without a template have a null check instead.
struct Design {
  // Used twice: as the key into PathFor's map and as the name looked up in the registry for stage
  // files, so it must match both.
  const char* pointClass;
  int value;
  const char* path;  // "" creates nothing
  // Empty in rows without a template. Calling an empty std::function throws
  // std::bad_function_call, so the path is tested before this is called.
  HasBlock block;
};

// Calls the BlockPath function of the point class given by name, without creating a point or
// opening a stage. For example, point_rock with 8 gives block/object/w00_block_starShip. The table
// can then hold plain class names, and one loop serves all its point classes.
std::string PathFor(const std::string& pointClass, int value) {
  // Built on the first call and kept. A point class used in the table needs an entry here too.
  static const std::map<std::string, PathOf> paths = {
      {"point_chainTree", point_chainTree::BlockPath},
      {"point_coneTree", point_coneTree::BlockPath},
      {"point_oneTree", point_oneTree::BlockPath},
      {"point_poleTree", point_poleTree::BlockPath},
      {"point_subPole", point_subPole::BlockPath},
      {"point_suspend", point_suspend::BlockPath},
      {"point_rock", point_rock::BlockPath},
      {"point_plate", point_plate::BlockPath},
      {"point_wall", point_wall::BlockPath},
      {"point_fence", point_fence::BlockPath},
      {"point_bridge", point_bridge::BlockPath},
      {"point_streetLight", point_streetLight::BlockPath},
      {"point_flower", point_flower::BlockPath},
      {"point_grassPole", point_grassPole::BlockPath},
      {"point_lineGrass", point_lineGrass::BlockPath},
      {"point_grassSpread", point_grassSpread::BlockPath},
  };
  // at() throws std::out_of_range for a name without an entry, so a misspelt class fails the test
  // instead of passing for a design that creates nothing.
  return paths.at(pointClass)(value);
}

// The paths are written out in full because no single rule derives them: prefix, folder and word
// order vary. point_grassSpread 15 ends in spreadGrass_bronzeGrass, while 16 ends in
// grassSpread_bronzeRock. The block class does not follow from the point class either: point_wall
// makes block_tsuta, and point_flower makes block_tanpopo for 0 but block_flower for 3.
const std::vector<Design>& Designs() {
  // Rows without a template also stand between filled ones, such as point_poleTree 7 between 6 and
  // 8, so a gap does not mark the end of a range. Only listed values are tested: a new design
  // value needs its own row, and a new point class also needs an entry in PathFor.
  static const std::vector<Design> designs = {
      {"point_chainTree", 0, "block/object/w05_block_chainTree_cobaltYashi", Is<block_chainTree>()},
      {"point_chainTree", 1, "block/object/w04_block_chainTree_indigoTree", Is<block_chainTree>()},
      {"point_chainTree", 2, "", nullptr},
      {"point_coneTree", 0, "block/object/w00_block_coneTree_purpleBerry", Is<block_coneTree>()},
      {"point_coneTree", 1, "block/object/w01_block_coneTree_popGreen", Is<block_coneTree>()},
      {"point_coneTree", 2, "block/object/w02_block_coneTree_skyblue", Is<block_coneTree>()},
      {"point_coneTree", 3, "", nullptr},
      {"point_oneTree", 0, "block/object/block_oneTree_jungleTree", Is<block_oneTree>()},
      {"point_oneTree", 1, "", nullptr},
      {"point_poleTree", 0, "block/object/w01_block_poleTree_brownWood", Is<block_poleTree>()},
      {"point_poleTree", 1, "block/object/block_poleTree_greenLeafBall", Is<block_poleTree>()},
      {"point_poleTree", 2, "block/object/w02_block_poleTree_skyblueTsuta", Is<block_poleTree>()},
      {"point_poleTree", 3, "block/object/w03_block_poleTree_orangeRock", Is<block_poleTree>()},
      {"point_poleTree", 4, "block/object/block_poleTree_jungleGreen", Is<block_poleTree>()},
      {"point_poleTree", 5, "block/object/w00_block_poleTree_purpleDream", Is<block_poleTree>()},
      {"point_poleTree", 6, "block/object/w03_block_poleTree_orangePolieTree",
       Is<block_poleTree>()},
      {"point_poleTree", 7, "", nullptr},
      {"point_poleTree", 8, "block/object/w05_block_poleTree_cobaltWood", Is<block_poleTree>()},
      {"point_poleTree", 9, "block/object/w06_block_poleTree_bronzePole", Is<block_poleTree>()},
      {"point_poleTree", 10, "", nullptr},
      {"point_subPole", 0, "block/sub/block_subPole_mineWoodPole", Is<block_subPole>()},
      {"point_subPole", 1, "block/sub/w06_block_subPole_mineWoodPoleRail", Is<block_subPole>()},
      {"point_subPole", 2, "block/sub/w06_block_subPole_mineWoodPoleRailOnly", Is<block_subPole>()},
      {"point_subPole", 3, "", nullptr},
      {"point_suspend", 0, "", nullptr},
      {"point_suspend", 5, "", nullptr},
      {"point_suspend", 6, "block/sub/w06_block_suspend_bronzeLight", Is<block_suspend>()},
      {"point_suspend", 7, "", nullptr},
      {"point_rock", 0, "block/object/w00_block_purpleRock", Is<block_rock>()},
      {"point_rock", 1, "block/object/w01_block_greenRock", Is<block_rock>()},
      {"point_rock", 2, "block/object/w02_block_greenWhiteRock", Is<block_rock>()},
      {"point_rock", 3, "block/object/w03_block_rock_orangeRock1", Is<block_rock>()},
      {"point_rock", 4, "block/object/w03_block_rock_orangeRock2", Is<block_rock>()},
      {"point_rock", 5, "block/object/w04_block_rock_indigoRock", Is<block_rock>()},
      {"point_rock", 6, "block/object/w05_block_rock_cobaltSango", Is<block_rock>()},
      {"point_rock", 7, "block/object/w06_block_rock_bronzeCrystal", Is<block_rock>()},
      {"point_rock", 8, "block/object/w00_block_starShip", Is<block_rock>()},
      {"point_plate", 0, "block/sub/plate/block_rockPlate_purpleDream", Is<block_plate>()},
      {"point_plate", 1, "block/sub/block_grasssPlate_sandPlate", Is<block_plate>()},
      {"point_plate", 2, "", nullptr},
      {"point_plate", 3, "block/sub/w01_block_rockPlate_rectRock", Is<block_plate>()},
      {"point_plate", 4, "block/sub/w00_block_rockPlate_purpleRock", Is<block_plate>()},
      {"point_plate", 5, "", nullptr},
      {"point_plate", 6, "block/sub/w03_block_plate_orangeKaseki", Is<block_plate>()},
      {"point_plate", 7, "block/sub/w04_block_plate_indigoRock", Is<block_plate>()},
      {"point_plate", 8, "block/sub/w05_block_plate_cobaltKaigara", Is<block_plate>()},
      {"point_plate", 9, "", nullptr},
      {"point_plate", 10, "block/sub/w07_block_plate_spaceDustCube", Is<block_plate>()},
      {"point_wall", 0, "block/wall/block_purpleTsuta", Is<block_tsuta>()},
      {"point_wall", 1, "", nullptr},
      {"point_wall", 3, "", nullptr},
      {"point_wall", 4, "block/wall/block_wall_sandfall", Is<block_tsuta>()},
      {"point_wall", 5, "block/wall/w03_block_wall_orangeKaseki", Is<block_tsuta>()},
      {"point_wall", 6, "block/wall/w04_block_wall_indigoRope_up", Is<block_tsuta>()},
      {"point_wall", 7, "block/wall/w04_block_wall_indigoRope_down", Is<block_tsuta>()},
      {"point_wall", 8, "block/wall/w05_block_wall_cobaltStarFish", Is<block_tsuta>()},
      {"point_wall", 9, "block/wall/w06_block_wall_bronzeGear", Is<block_tsuta>()},
      {"point_wall", 10, "block/wall/w06_block_wall_spaceDustCube", Is<block_tsuta>()},
      {"point_wall", 11, "", nullptr},
      {"point_fence", 0, "block/object/block_fence_rome", Is<block_fence>()},
      {"point_fence", 1, "block/object/w01_block_fence_brownWood", Is<block_fence>()},
      {"point_fence", 2, "block/object/w01_block_fence_miniBrownWood", Is<block_fence>()},
      {"point_fence", 3, "block/object/w02_block_fence_skyblueWood", Is<block_fence>()},
      {"point_fence", 4, "block/object/w03_block_miniFence_sandFence", Is<block_fence>()},
      {"point_fence", 5, "block/object/w04_block_miniFence_miniWood", Is<block_fence>()},
      {"point_fence", 6, "block/object/w05_block_miniFence_cobaltMiniFence", Is<block_fence>()},
      {"point_fence", 7, "block/object/w06_block_fence_bronzeWood", Is<block_fence>()},
      {"point_fence", 8, "", nullptr},
      {"point_bridge", 0, "block/object/w00_block_bridge_purpleWood", Is<block_bridge>()},
      {"point_bridge", 1, "block/object/w01_block_bridge_woodLog", Is<block_bridge>()},
      {"point_bridge", 2, "block/object/w02_block_bridge_tsutaTsuribashi", Is<block_bridge>()},
      {"point_bridge", 3, "block/object/w03_block_bridge_woodPile", Is<block_bridge>()},
      {"point_bridge", 4, "block/object/w04_block_bridge_jungleWood", Is<block_bridge>()},
      {"point_bridge", 5, "block/object/w05_block_bridge_cobaltWoodLog", Is<block_bridge>()},
      {"point_bridge", 6, "block/object/block_bridge_mineWood", Is<block_bridge>()},
      {"point_bridge", 7, "block/object/w07_block_bridge_spaceDust", Is<block_bridge>()},
      {"point_bridge", 8, "", nullptr},
      {"point_streetLight", 0, "block/sub/w00_block_streetLight_europa", Is<block_streetLight>()},
      {"point_streetLight", 1, "", nullptr},
      {"point_flower", 0, "block/sub/w00_block_flower_tanpopo", Is<block_tanpopo>()},
      {"point_flower", 1, "", nullptr},
      {"point_flower", 3, "block/sub/w03_block_flower_orangeIne", Is<block_flower>()},
      {"point_flower", 4, "block/sub/w05_block_flower_hibiscus_red", Is<block_flower>()},
      {"point_flower", 5, "block/sub/w04_block_flower_indigoRafflesia", Is<block_flower>()},
      {"point_flower", 6, "block/sub/w05_block_flower_hibiscus_yellow", Is<block_flower>()},
      {"point_flower", 7, "block/sub/block_flower_purpleBerry", Is<block_flower>()},
      {"point_flower", 8, "", nullptr},
      {"point_flower", 9, "block/sub/w07_block_flower_spaceDust", Is<block_flower>()},
      {"point_flower", 10, "", nullptr},
      {"point_grassPole", 0, "block/sub/w00_block_grassPole_purpleDream", Is<block_grassPole>()},
      {"point_grassPole", 1, "block/sub/w01_block_grassPole_greenGrass4", Is<block_grassPole>()},
      {"point_grassPole", 2, "block/sub/w02_block_grassPole_whiteGreenZenmai",
       Is<block_grassPole>()},
      {"point_grassPole", 3, "", nullptr},
      {"point_grassPole", 4, "", nullptr},
      {"point_grassPole", 5, "block/sub/w04_block_grassPole_indigoGrass", Is<block_grassPole>()},
      {"point_grassPole", 6, "block/sub/w04_block_grassPole_indigoCurveGrassPurple",
       Is<block_grassPole>()},
      {"point_grassPole", 7, "block/sub/w04_block_grassPole_indigoLeafGrass",
       Is<block_grassPole>()},
      {"point_grassPole", 8, "block/sub/w05_block_grassPole_cobaltWakame_green",
       Is<block_grassPole>()},
      {"point_grassPole", 9, "block/sub/w05_block_grassPole_cobaltWakame_pink",
       Is<block_grassPole>()},
      {"point_grassPole", 10, "block/sub/w05_block_grassPole_cobaltWakame_blue",
       Is<block_grassPole>()},
      {"point_grassPole", 11, "", nullptr},
      {"point_grassPole", 12, "block/sub/w07_block_grassPole_spaceDust", Is<block_grassPole>()},
      {"point_grassPole", 13, "", nullptr},
      {"point_lineGrass", 0, "block/sub/block_lineGrass_purple", Is<block_lineGrass>()},
      {"point_lineGrass", 1, "", nullptr},
      {"point_grassSpread", 0, "block/sub/w01_block_grassSpread_greenStarGrass",
       Is<block_grassSpread>()},
      {"point_grassSpread", 1, "block/sub/w01_block_grassSpread_greenLawn",
       Is<block_grassSpread>()},
      {"point_grassSpread", 2, "block/sub/w01_block_grassSpread_greenForestFlower",
       Is<block_grassSpread>()},
      {"point_grassSpread", 3, "block/sub/w00_block_grassSpread_purpleLawn",
       Is<block_grassSpread>()},
      {"point_grassSpread", 4, "", nullptr},
      {"point_grassSpread", 5, "", nullptr},
      {"point_grassSpread", 6, "block/sub/w02_block_grassSpread_whiteGreenGrass",
       Is<block_grassSpread>()},
      {"point_grassSpread", 7, "block/sub/w02_block_grassSpread_whiteGreenRock",
       Is<block_grassSpread>()},
      {"point_grassSpread", 8, "block/sub/block_grassSpread_greenLightMiniMash",
       Is<block_grassSpread>()},
      {"point_grassSpread", 9, "block/sub/w03_block_grassSpread_orangeMiniPole",
       Is<block_grassSpread>()},
      {"point_grassSpread", 10, "block/sub/w03_block_grassSpread_brownGrass",
       Is<block_grassSpread>()},
      {"point_grassSpread", 11, "block/sub/w04_block_grassSpread_indigoGrass",
       Is<block_grassSpread>()},
      {"point_grassSpread", 12, "block/sub/w05_block_grassSpread_wakame", Is<block_grassSpread>()},
      {"point_grassSpread", 13, "block/sub/w05_block_grassSpread_cobaltBlue",
       Is<block_grassSpread>()},
      {"point_grassSpread", 14, "block/sub/w05_block_grassSpread_cobaltPink",
       Is<block_grassSpread>()},
      {"point_grassSpread", 15, "block/sub/w06_block_spreadGrass_bronzeGrass",
       Is<block_grassSpread>()},
      {"point_grassSpread", 16, "block/sub/w06_block_grassSpread_bronzeRock",
       Is<block_grassSpread>()},
      {"point_grassSpread", 17, "", nullptr},
  };
  return designs;
}

// Takes each row through the checks in turn: the path text, the registration of the point class,
// the existence of the template, and the block component on a fresh instance. The last two keep
// this order because an instance can only be made from a template that exists.
TEST(DecoDesigns, EachDesignValueNamesItsTemplateAndItsBlockClass) {
  eng::Engine::Reset();
  for (const Design& d : Designs()) {
    // All rows share the same source lines, so the trace adds the row, such as "point_rock value
    // 3", to a failure message.
    SCOPED_TRACE(std::string(d.pointClass) + " value " + std::to_string(d.value));
    // A std::string is compared with a C string here, so the text counts, not the pointer. The
    // check is not fatal, and the row's other checks still run.
    EXPECT_EQ(PathFor(d.pointClass, d.value), d.path);
    // Placed before the skip, so the registration is checked on rows without a template as well.
    EXPECT_NE(pointClassRegistry::Find(d.pointClass), nullptr) << "not registered for stage files";
    // Tests the first character, so a row without a template stops here, before its null block
    // check could be called.
    if (!*d.path) continue;
    // Fatal, as the next step needs the template: the first missing one ends the test for the rows
    // after it as well.
    ASSERT_TRUE(eng::Resources::Exists(d.path));
    eng::Object* made = eng::Resources::Instantiate(d.path);
    ASSERT_NE(made, nullptr);
    // The instance is asked, not the path, so a template with the right name but another block
    // component is caught here.
    EXPECT_TRUE(d.block(*made)) << "wrong block class on " << d.path;
  }
  // The loop itself destroys none of its instances; clearing up is left to this reset.
  eng::Engine::Reset();
}

// Adds nothing to decoStage. It gives these stage tests a suite name of their own, since TEST_F
// takes the suite name from the fixture class.
class DecoBuild : public decoStage {};

// Designs without a template leave their cell empty in a real build.
TEST_F(DecoBuild, DesignWithoutTemplateCreatesNoBlock) {
  Open("deco_structure");
  // Asks for blockBase rather than the tree's own class, so a block of another kind in the cell
  // would fail the check too.
  EXPECT_EQ(BlockAt<blockBase>({2, 1, 0}), nullptr) << "pole tree design w04";
  EXPECT_EQ(BlockAt<blockBase>({1, 1, 4}), nullptr) << "chain tree design none";
  // At height 0 the question is narrower: only the decoration's own class must be absent, and
  // another block may fill the same cell.
  EXPECT_EQ(BlockAt<block_plate>({1, 0, 1}), nullptr) << "plate design flower";
  EXPECT_EQ(BlockAt<block_grassSpread>({4, 0, 2}), nullptr) << "grass spread design w00_a";
  // The counter-check: a pole tree with a template does stand beside the empty cell at x = 2, so
  // the nulls above do not come from a stage without decorations or a look-up that finds nothing.
  EXPECT_NE(BlockAt<block_poleTree>({1, 1, 0}), nullptr);
}

// Kind names the blocks take from their points, and whether characters may enter.
TEST_F(DecoBuild, BlocksTakeTheirKindNameAndPassability) {
  Open("deco_structure");
  struct Case {
    eng::Vec3 cell;
    const char* name;
    bool canPass;
  };
  // Two cells share object_tree, so a kind name may belong to more than one place and the cell is
  // needed to tell them apart. None of the blocks listed may be entered.
  const Case cases[] = {
      {{1, 1, 0}, "object_poleTree", false}, {{0, 1, 3}, "object_tree", false},
      {{1, 1, 3}, "object_coneTree", false}, {{2, 1, 1}, "object_tree", false},
      {{0, 1, 2}, "object_fence", false},    {{4, 1, 1}, "object_rock", false},
      {{3, 1, 0}, "subPole", false},         {{4, 4, 0}, "subSuspend", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    blockBase* b = nullptr;
    // Goes through the blocks of the whole stage and keeps one that matches in both cell and kind
    // name. BlockAt is given only a class and a cell, so with blockBase it could not tell apart
    // two blocks in the same cell.
    for (blockBase* candidate : Blocks<blockBase>()) {
      // Positions are floats, so a distance below 0.01 counts as the same cell; neighbouring cells
      // are a whole unit apart.
      if (glm::distance(candidate->object()->position(), c.cell) < 0.01f &&
          candidate->blockName == c.name) {
        b = candidate;
      }
    }
    // A wrong kind name shows up here as a null block, not as a text difference, because the name
    // is part of the search.
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->canPass, c.canPass);
  }
  // The plate is found by its class instead, so its kind name can be compared directly below.
  // Unlike the blocks in the table, it must let characters enter.
  block_plate* plate = BlockAt<block_plate>({0, 0, 0});
  ASSERT_NE(plate, nullptr);
  EXPECT_TRUE(plate->canPass);
  EXPECT_EQ(plate->blockName, "sub_plate");
  // The bridge skips the common start: no kind name, never enterable.
  block_bridge* bridge = BlockAt<block_bridge>({2, 1, 2});
  ASSERT_NE(bridge, nullptr);
  EXPECT_FALSE(bridge->canPass);
  EXPECT_EQ(bridge->blockName, "");
}

}  // namespace
