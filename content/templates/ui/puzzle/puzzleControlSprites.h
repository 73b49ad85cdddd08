// The pictures of the puzzle screen's controls, drawn from vector shapes at
// first use and registered with eng::Sprites under "ui/puzzle/...": the pad
// keys and their outline, chevrons, lever, key, drop, bubble, warning, the
// operated-character marker and the two character portraits.
#pragma once

#include <string>

namespace puzzleControlSprites {

// Registers every picture once; later calls do nothing.
void Register();

// The portrait of a character by its index (0 kolu, 1 sefi).
std::string PortraitName(int charaID);

}  // namespace puzzleControlSprites
