// Controller of the stage-select scene: the world map, the stage buttons of
// the viewed world, the preview window of the chosen stage, the footer menus
// and the debug buttons. The open menu outlives the scene.
#pragma once

#include <string>
#include <vector>

#include "core/managerBase.h"
#include "engine/core/routine.h"

namespace eng {
class Animation;
class Animator;
class Image;
class Object;
class Text;
}  // namespace eng

class clearScore;
class demoStageManager;
class stageIconStudio;
class stageSelectCamera;
class stageSelectPanel;
class worldDotManager;
class worldPlanet;

class stageSelectManager : public managerBase {
 public:
  enum StageSelectMenuType { puzzle = 0, story = 1, challenge = 2, option = 3 };

  std::vector<::worldPlanet*> worldPlanet;  // index = world id
  ::demoStageManager* demoStageManager = nullptr;
  ::stageSelectPanel* stageSelectPanel = nullptr;
  ::worldDotManager* worldDotManager = nullptr;
  eng::Animator* demoWindowAniCon = nullptr;  // "open", "change", "close", "start"
  std::vector<eng::Image*> demoImages;
  ::stageIconStudio* stageIconStudio = nullptr;  // renders the images' icons
  bool isOpen_DemoWindowAniCon = false;
  eng::Object* debugMenuObject = nullptr;
  eng::Object* demoAspectMoveObject = nullptr;
  eng::Object* BG_default = nullptr;
  eng::Object* BG_pinch = nullptr;
  ::stageSelectCamera* stageSelectCamera = nullptr;
  eng::Object* moveWorldright = nullptr;
  eng::Object* moveWorldLeft = nullptr;
  eng::Text* planetNameText = nullptr;
  eng::Object* playButton = nullptr;
  ::clearScore* clearScore = nullptr;
  eng::Object* stageSelectMenu_puzzle = nullptr;
  eng::Object* stageSelectMenu_story = nullptr;
  eng::Object* stageSelectMenu_challenge = nullptr;
  eng::Object* stageSelectMenu_option = nullptr;
  eng::Animator* popUp_recordManagerAnicon = nullptr;
  eng::Text* highScoreStepText = nullptr;
  eng::Text* targetStepText = nullptr;
  eng::Object* highScoreReplayButtonActiveObject = nullptr;
  eng::Animation* highScoreReplayButtonAnimation = nullptr;
  bool isPushHighScoreReplay = false;

  // The open footer menu, kept across scene changes (not saved).
  static inline StageSelectMenuType stageSelectMenuType = puzzle;
  static void Change_FisrtStageSelectMenuType(StageSelectMenuType _stageSelectMenuType);

  static constexpr float kOpenLockWorldNoticeWait = 2;

  void Start() override;

  void PushStageSelectButton(int stageID);
  void PushStartButton();
  void PushWorldMoveButton(int _plus);
  void PushHighScoreReplay();
  void PushFooterMenuButton(const std::string& menuName);
  void OpenPopUp_RecordManager();
  void PushBackToTitleButton();
  void PushDebugButton_SaveDateDelete();
  void PushDebugButton_AllStageClear();
  void PushDebugButton_WorldClear(int worldID);
  void PushDebugButton_AllAutoPlay();
  // The online ranking's and the key-value store's test screens.
  void PushDebugButton_RankingTest();
  void PushDebugButton_GSSDataServerTest();

  // Announces every world opened since the last load; true when one was new.
  bool CheckOpenLockWorld();
  eng::Routine CT_CheckOpenLockWorld();
  void OpenStageSelectMenu(StageSelectMenuType _type);
  void ReloadHighScoreStep();
  void ReloadWorldMoveButton();
  void ReloadPlanetName();
  // The preview of a stage: its icon on demoImages and the diorama.
  void ReloadDemoImages(int stageID);

 private:
  void ReloadWorldView();
  void Jump(const std::string& sceneName);
};
