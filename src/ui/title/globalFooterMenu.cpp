/*
 * Raises the open menu's footer button and passes presses on to the stage select. Start reads the
 * open menu from a static, so the button matches it after a scene change too.
 */
#include "ui/title/globalFooterMenu.h"

#include "core/sceneManager.h"
#include "engine/anim/animation.h"
#include "ui/select/stageSelectManager.h"

void globalFooterMenu::Start() {
  BaseStart();
  // In front of "::" the lookup skips the callback member of the same name and finds the class.
  const size_t open = static_cast<size_t>(stageSelectManager::stageSelectMenuType);
  if (open < footerMenuAnim.size() && footerMenuAnim[open]) {
    footerMenuAnim[open]->Play(ANIMATION_CODE_open);
  }
}

void globalFooterMenu::Push_GlobalFooterMenu(int _menuID) {
  if (_menuID < 0 || _menuID >= static_cast<int>(menuCode.size())) return;
  for (size_t i = 0; i < footerMenuAnim.size(); ++i) {
    if (footerMenuAnim[i]) {
      footerMenuAnim[i]->Play(static_cast<int>(i) == _menuID ? ANIMATION_CODE_open
                                                             : ANIMATION_CODE_none);
    }
  }
  // Here the name means the callback; a press on 1 sends "story".
  if (stageSelectManager) stageSelectManager(menuCode[_menuID]);
  if (sceneManager) sceneManager->SE_Play("worldSelect");
}
