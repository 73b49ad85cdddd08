// The stage select's footer: four buttons (puzzle, story, challenge, option)
// that switch the scene's menu; the open one is raised.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/managerBase.h"

namespace eng {
class Animation;
}

class globalFooterMenu : public managerBase {
 public:
  static inline const std::string ANIMATION_CODE_open = "globalFooterMenuButton_open";
  static inline const std::string ANIMATION_CODE_close = "globalFooterMenuButton_close";
  static inline const std::string ANIMATION_CODE_none = "globalFooterMenuButton_none";

  // The stage select's PushFooterMenuButton(menuName).
  std::function<void(const std::string&)> stageSelectManager;
  std::vector<eng::Animation*> footerMenuAnim;  // one per button, in menu order
  const std::array<std::string, 4> menuCode{"puzzle", "story", "challenge", "option"};

  void Start() override;
  void Push_GlobalFooterMenu(int _menuID);
};
