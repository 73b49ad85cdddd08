// The story menu: the movie names in the player's language, and entries of
// movies not seen yet locked as "？？？".
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"

class stageSelectMenu_storyButton;

class stageSelectMenu_story : public eng::Component {
 public:
  static constexpr int kEntryLength = 8;
  // Per entry: Japanese, English, Chinese.
  static const std::array<std::array<std::string, 3>, kEntryLength> storyName;

  std::vector<stageSelectMenu_storyButton*> storyButton;  // at most 8, entry i = movie i

  void Start() override;
  void ReloadLock();
};
