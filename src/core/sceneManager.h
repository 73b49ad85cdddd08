// On "sceneManager" (one per scene): applies the saved options when the scene
// starts, performs every scene change with its movie insertion and cover,
// and plays the scene's music and sound effects.
#pragma once

#include <array>
#include <string>

#include "engine/core/component.h"

namespace eng {
class AudioSource;
}

class sceneManager : public eng::Component {
 public:
  static inline const std::string SCENE_NAME_CODE_titleScene = "titleScene";
  static inline const std::string SCENE_NAME_CODE_stageSelectScene = "stageSelectScene";
  static inline const std::string SCENE_NAME_CODE_puzzleScene = "puzzleScene";
  static inline const std::string SCENE_NAME_CODE_theaterScene = "theaterScene";
  static inline const std::string SCENE_NAME_CODE_movieScene_movie0_opening =
      "movieScene_movie0_opening";
  static inline const std::string SCENE_NAME_CODE_movieScene_movie1_encountGirl =
      "movieScene_movie1_encountGirl";
  static inline const std::string SCENE_NAME_CODE_movieScene_movie2_nextPlanet =
      "movieScene_movie2_nextPlanet";
  static inline const std::string SCENE_NAME_CODE_movieScene_movie3_bubbleChallenge =
      "movieScene_movie3_bubbleChallenge";
  static inline const std::string SCENE_NAME_CODE_movieScene_movie4_goToComet =
      "movieScene_movie4_goToComet";
  static inline const std::string SCENE_NAME_CODE_movieScene_movie5_starGirlPiece =
      "movieScene_movie5_starGirlPiece";
  static inline const std::string SCENE_NAME_CODE_movieScene_movie6_starPieceGoToComet =
      "movieScene_movie6_starPieceGoToComet";
  static inline const std::string SCENE_NAME_CODE_movieScene_movie7_staffCredits =
      "movieScene_movie7_staffCredits";
  static inline const std::string SCENE_NAME_CODE_movieScene_movie8_epilogue =
      "movieScene_movie8_epilogue";
  static inline const std::string SCENE_NAME_CODE_movieScene_movie9_happyEnd =
      "movieScene_movie9_happyEnd";
  // The movie scenes in movie id order.
  static inline const std::array<const std::string*, 10> MOVIE_SCENE_NAMES = {
      &SCENE_NAME_CODE_movieScene_movie0_opening,
      &SCENE_NAME_CODE_movieScene_movie1_encountGirl,
      &SCENE_NAME_CODE_movieScene_movie2_nextPlanet,
      &SCENE_NAME_CODE_movieScene_movie3_bubbleChallenge,
      &SCENE_NAME_CODE_movieScene_movie4_goToComet,
      &SCENE_NAME_CODE_movieScene_movie5_starGirlPiece,
      &SCENE_NAME_CODE_movieScene_movie6_starPieceGoToComet,
      &SCENE_NAME_CODE_movieScene_movie7_staffCredits,
      &SCENE_NAME_CODE_movieScene_movie8_epilogue,
      &SCENE_NAME_CODE_movieScene_movie9_happyEnd,
  };

  eng::AudioSource* playingBGM = nullptr;
  bool isRunning_BGM_SmallVolumeAtTime = false;
  std::string lastJumpScene;  // the name the last JumpScene is loading

  void Start() override;

  void JumpScene(const std::string& sceneName);
  void BGM_Play(const std::string& _name);
  void BGM_FadeOut(float _sec);
  void BGM_SmallVolumeAtTime(float goTime, float stayTime, float backTime, float muteValue);
  eng::Routine CT_BGM_SmallVolumeAtTime(float goTime, float stayTime, float backTime,
                                        float muteValue);
  void SE_Play(const std::string& _name, float delayTime = 0);
  void SE_Stop(const std::string& _name, float delayTime = 0);
  // The notice "globalUI/infoPlate" with a title, a message (textAnchor: the
  // text anchor's number, 4 = middle centre) and its one button.
  void OpenInfoPlate(const std::string& infoTitle, const std::string& infoMessage, int textAnchor,
                     const std::string& okButtonName);
  // The mute and the music and effects volumes of the options, applied.
  void ReloadMuteMode();
  void OpenScene();
  void SceneCoverAnimation_Play(const std::string& coverName, const std::string& animName,
                                float playTime);

  // The source "sound/SE/" + name or "sound/BGM/" + name; null (logged) when missing.
  eng::AudioSource* FindSound(const std::string& folder, const std::string& _name) const;

 private:
  // Tells the player once per spell of failed saves that progress is not kept.
  eng::Routine CT_WatchSaving();
  eng::Routine CT_FadeOut(float sec);
  eng::Routine CT_SE_Play(std::string _name, float delayTime, bool isStop);
  eng::Routine CT_JumpScene(std::string name, float wait);
};
