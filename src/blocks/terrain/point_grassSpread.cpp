/*
 * Creates a patch of scattered plants or pebbles and decides where its scatter settings come from.
 * Depending on the table row, sizes, ranges and count are taken from the point's fields or from
 * the row itself. The tilt is decided separately, so a row can use the point's sizes and still fix
 * the tilt.
 */
#include "blocks/terrain/point_grassSpread.h"

#include <iterator>

#include "blocks/terrain/block_grassSpread.h"
#include "engine/platform/random.h"

namespace {

// A count of -1 takes the point's values (sizes, ranges and count); a
// countMax above countMin draws the count from countMin to countMax,
// exclusive. A tilt of -1 keeps the template's.
struct Design {
  const char* path;
  float minSize, maxSize, minRange, maxRange;
  int countMin, countMax;
  float tilt;
};

// The index is designType, so rows can't be moved or dropped alone. The two empty rows hold places
// 4 and 5 for w00_a and w00_b, which create nothing.
const Design kDesigns[] = {
    {"block/sub/w01_block_grassSpread_greenStarGrass", 0, 0, 0, 0, -1, -1, -1},
    {"block/sub/w01_block_grassSpread_greenLawn", 0, 0, 0, 0, -1, -1, -1},
    {"block/sub/w01_block_grassSpread_greenForestFlower", 0, 0, 0, 0, -1, -1, -1},
    {"block/sub/w00_block_grassSpread_purpleLawn", 0.2f, 0.6f, 0, 0.35f, 8, 8, 10},
    {"", 0, 0, 0, 0, -1, -1, -1},
    {"", 0, 0, 0, 0, -1, -1, -1},
    {"block/sub/w02_block_grassSpread_whiteGreenGrass", 0.2f, 0.7f, 0, 0.35f, 8, 15, 10},
    {"block/sub/w02_block_grassSpread_whiteGreenRock", 0.2f, 0.8f, 0, 0.35f, 2, 7, 10},
    {"block/sub/block_grassSpread_greenLightMiniMash", 0, 0, 0, 0, -1, -1, -1},
    {"block/sub/w03_block_grassSpread_orangeMiniPole", 0.5f, 1.3f, 0.05f, 0.4f, 3, 7, 0},
    {"block/sub/w03_block_grassSpread_brownGrass", 0.2f, 0.7f, 0, 0.35f, 8, 15, 20},
    {"block/sub/w04_block_grassSpread_indigoGrass", 0.2f, 0.7f, 0, 0.35f, 5, 15, 20},
    {"block/sub/w05_block_grassSpread_wakame", 0, 0, 0, 0, -1, -1, 0},
    {"block/sub/w05_block_grassSpread_cobaltBlue", 0.2f, 0.7f, 0, 0.35f, 6, 10, 5},
    {"block/sub/w05_block_grassSpread_cobaltPink", 0.2f, 0.7f, 0, 0.35f, 6, 10, 5},
    {"block/sub/w06_block_spreadGrass_bronzeGrass", 0.2f, 0.7f, 0, 0.35f, 6, 10, 5},
    {"block/sub/w06_block_grassSpread_bronzeRock", 0.2f, 0.8f, 0, 0.35f, 2, 7, 10},
};

}  // namespace

void point_grassSpread::Start() {
  pointName = "sub_grassSpread";
}

void point_grassSpread::Fix() {
  const std::string path = BlockPath(designType);
  if (path.empty()) return;
  CreateBlock(path);
  auto* spread = dynamic_cast<block_grassSpread*>(blockBase);
  if (!spread) return;
  // Indexing is in range here because BlockPath returns a non-empty path for valid indices alone;
  // keep that check ahead of this line.
  const Design& d = kDesigns[designType];
  // The zeros in such a row are placeholders and never reach the block.
  if (d.countMin < 0) {
    spread->minSize = minSize;
    spread->maxSize = maxSize;
    spread->minRange = minRange;
    spread->maxRange = maxRange;
    spread->createCount = createCount;
  } else {
    spread->minSize = d.minSize;
    spread->maxSize = d.maxSize;
    spread->minRange = d.minRange;
    spread->maxRange = d.maxRange;
    // The row with 8 and 15 draws 8 to 14 plants; the one with 8 and 8 has no span to draw from
    // and gives 8.
    spread->createCount =
        d.countMax > d.countMin ? eng::Random::Range(d.countMin, d.countMax) : d.countMin;
  }
  // Zero counts as a setting: it writes a range of 0..0 and removes the template's tilt, as for
  // the wakame. A tilt of 10 gives -10..10 on the three axes.
  if (d.tilt >= 0) {
    spread->randomRotate_min = {-d.tilt, -d.tilt, -d.tilt};
    spread->randomRotate_max = {d.tilt, d.tilt, d.tilt};
  }
}

std::string point_grassSpread::BlockPath(int designType) {
  if (designType < 0 || designType >= static_cast<int>(std::size(kDesigns))) return "";
  return kDesigns[designType].path;
}
