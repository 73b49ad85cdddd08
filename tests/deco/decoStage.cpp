/*
 * Opens a fixture stage headless and waits until it accepts input, and counts active objects by
 * name in a tree.
 */
#include "decoStage.h"

void decoStage::Open(const std::string& name, uint64_t seed) {
  puzzleHeadlessPlayer::Options options;
  options.layoutFile = std::string(KOLU_SOURCE_DIR) + "/tests/fixtures/" + name + ".stage";
  options.seed = seed;
  std::string error;
  ASSERT_TRUE(player.Open(options, &error)) << error;
  ASSERT_TRUE(player.WaitForPlay()) << name << " never accepted input";
}

int decoStage::CountActive(const eng::Object* root, const std::string& name) {
  int n = 0;
  for (const eng::Object* child : root->children()) {
    // An inactive child is skipped with its whole subtree, whatever flags lie below.
    if (!child->activeSelf()) continue;
    if (child->name() == name) ++n;
    n += CountActive(child, name);
  }
  return n;
}
