/*
 * Writes the two totals of saveData into their labels, skipping a label that isn't set.
 */
#include "ui/select/clearScore.h"

#include <string>

#include "core/saveData.h"
#include "engine/ui/text.h"

void clearScore::ReloadScoreText() {
  if (clearText) clearText->text = std::to_string(saveData::clearPoint);
  if (perfectText) perfectText->text = std::to_string(saveData::perfectPoint);
}
