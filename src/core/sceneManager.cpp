/*
 * Carries the player from one scene to the next and plays the scene's sounds. JumpScene may swap
 * the target for a movie, records both scene names in coreManager, fades the music, closes a cover
 * and loads the target after a wait. In the new scene Start applies the stored options, and
 * OpenScene reads the recorded names to choose which cover stays visible. Sounds are found by
 * object name under "sound", and playingBGM is the state that the music routines share. Timed work
 * runs as routines that resume frame by frame.
 */
#include "core/sceneManager.h"

#include <algorithm>

#include "core/coreManager.h"
#include "core/infoPlate.h"
#include "core/saveData.h"
#include "engine/anim/animator.h"
#include "engine/audio/audioListener.h"
#include "engine/audio/audioSource.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/platform/screen.h"
#include "engine/prefs/prefs.h"
#include "engine/resources/resources.h"
#include "engine/ui/text.h"
#include "stage/puzzleData.h"

namespace {

// The stage name sits inside the "stageID" cover, so it shows only while that cover is visible.
constexpr const char* kStageNameText = "coverSET/stageID/object/backGear/gearObject/Text";

bool IsSeen(const std::string& key) {
  return saveData::Get_isLookMovie(key);
}

// The movie to show in front of `name`, or `name` itself; marks it seen.
std::string InsertMovie(const std::string& from, std::string name) {
  // At most one movie is inserted per jump: once name has been replaced it no longer equals
  // select, and all later tests fail. With stages 0 and 9 cleared and nothing seen, successive
  // jumps from the title to the select screen give the opening, then movie 1, then movie 2.
  const std::string& select = sceneManager::SCENE_NAME_CODE_stageSelectScene;
  auto insert = [&name](const std::string& key, const std::string& movie) {
    // The key is saved before the movie starts, so a movie that is interrupted is not inserted
    // again.
    saveData::Save_isLookMovie(key, true);
    name = movie;
  };
  if (from == sceneManager::SCENE_NAME_CODE_titleScene && name == select &&
      !IsSeen(saveData::SAVE_DATA_CODE_isLookMovie0_Opening)) {
    insert(saveData::SAVE_DATA_CODE_isLookMovie0_Opening,
           sceneManager::SCENE_NAME_CODE_movieScene_movie0_opening);
  }
  if (name == select && saveData::Get_isStageClear(0) &&
      !IsSeen(saveData::SAVE_DATA_CODE_isLookMovie1_encountGirl)) {
    insert(saveData::SAVE_DATA_CODE_isLookMovie1_encountGirl,
           sceneManager::SCENE_NAME_CODE_movieScene_movie1_encountGirl);
  }
  if (name == select && saveData::Get_isStageClear(9) &&
      !IsSeen(saveData::SAVE_DATA_CODE_isLookMovie2_NextPlanet)) {
    insert(saveData::SAVE_DATA_CODE_isLookMovie2_NextPlanet,
           sceneManager::SCENE_NAME_CODE_movieScene_movie2_nextPlanet);
  }
  if (name == select && saveData::Get_isStageClear(29) &&
      !IsSeen(saveData::SAVE_DATA_CODE_isLookMovie3_BubbleChallenge)) {
    insert(saveData::SAVE_DATA_CODE_isLookMovie3_BubbleChallenge,
           sceneManager::SCENE_NAME_CODE_movieScene_movie3_bubbleChallenge);
  }
  if (name == select && saveData::Get_isStageClear(69) &&
      !IsSeen(saveData::SAVE_DATA_CODE_isLookMovie4_goToComet)) {
    insert(saveData::SAVE_DATA_CODE_isLookMovie4_goToComet,
           sceneManager::SCENE_NAME_CODE_movieScene_movie4_goToComet);
  }
  // The three marks are read before any of them is changed below. Together they make the ending a
  // sequence: with stage 74 cleared, one jump to the select screen gives movie 5, the next movie 6
  // and the next movie 7.
  const bool seen5 = IsSeen(saveData::SAVE_DATA_CODE_isLookMovie5_starGirlPiece);
  const bool seen6 = IsSeen(saveData::SAVE_DATA_CODE_isLookMovie6_starPieceGoToComet);
  const bool seen7 = IsSeen(saveData::SAVE_DATA_CODE_isLookMovie7_staffCredits);
  const bool last = name == select && saveData::Get_isStageClear(74);
  if (last && !seen5 && !seen6 && !seen7) {
    insert(saveData::SAVE_DATA_CODE_isLookMovie5_starGirlPiece,
           sceneManager::SCENE_NAME_CODE_movieScene_movie5_starGirlPiece);
  } else if (last && seen5 && !seen6 && !seen7) {
    insert(saveData::SAVE_DATA_CODE_isLookMovie6_starPieceGoToComet,
           sceneManager::SCENE_NAME_CODE_movieScene_movie6_starPieceGoToComet);
  } else if (last && seen5 && seen6 && !seen7) {
    insert(saveData::SAVE_DATA_CODE_isLookMovie7_staffCredits,
           sceneManager::SCENE_NAME_CODE_movieScene_movie7_staffCredits);
    // Set only when the credits are inserted here, not when a caller names that movie as its
    // target.
    coreManager::isFirstPlayMovie_staffRoll = true;
  }
  return name;
}

// Uses coreManager's current stage id, so the new stage has to be chosen before JumpScene is
// called. A missing text object is skipped.
void ShowStageName(const eng::Object* root) {
  eng::Object* o = root->FindChild(kStageNameText);
  auto* text = o ? o->GetComponent<eng::Text>() : nullptr;
  if (text) text->text = puzzleData::GetPuzzleInfo(coreManager::stageID(), puzzleData::getName);
}

}  // namespace

// Options are loaded first because the frame rate set here and the volumes set by ReloadMuteMode
// are read from coreManager.
void sceneManager::Start() {
  saveData::Load_OptionCondition();
  eng::Time::SetVSyncCount(0);
  eng::Time::SetTargetFrameRate(coreManager::targetFPS());
  // Centres the object on the screen: at 1920 by 1080 it goes to (960, 540).
  object()->SetPosition({static_cast<float>(eng::Screen::width()) * 0.5f,
                         static_cast<float>(eng::Screen::height()) * 0.5f, 0});
  OpenScene();
  ReloadMuteMode();
  StartRoutine(CT_WatchSaving());
}

eng::Routine sceneManager::CT_WatchSaving() {
  // By language: title, message, button.
  static const char* const kTexts[3][3] = {
      {"セーブできません",
       "進行状況を保存できません。このまま遊び続けられます。次の保存のときにもう一度保存します。",
       "閉じる"},
      {"Progress cannot be saved",
       "Your progress cannot be saved right now. You can keep playing; it is saved again at the "
       "next save.",
       "Close"},
      {"无法保存", "目前无法保存进度。可以继续游戏，下次保存时会再次保存。", "关闭"},
  };
  // Across scenes: one notice until saving works again.
  static bool told = false;
  // Checks once a frame for as long as the routine runs. If writing fails for a hundred frames,
  // the notice opens on the first of them; one frame without a failure resets told, so a later
  // failure is announced again.
  for (;;) {
    const bool failing = !eng::Prefs::WriteFailure().empty();
    if (failing && !told) {
      // A language value above 2 falls back to the last row, which keeps the index inside the
      // table.
      const int language = std::min<int>(coreManager::languageType(), 2);
      constexpr int kMiddleCenter = 4;
      OpenInfoPlate(kTexts[language][0], kTexts[language][1], kMiddleCenter, kTexts[language][2]);
    }
    told = failing;
    co_await eng::NextFrame();
  }
}

void sceneManager::JumpScene(const std::string& sceneName) {
  const std::string from = eng::Engine::scene().name();
  // From here on only the resulting name is used. When a movie takes the place of the select
  // screen, the requested scene is not remembered.
  const std::string name = InsertMovie(from, sceneName);
  // Both names have to be stored before the load, because OpenScene in the next scene picks its
  // cover from them.
  coreManager::jumpScene_From = from;
  coreManager::jumpScene_To = name;
  lastJumpScene = name;
  BGM_FadeOut(1);

  // The pair of scenes decides the cover and how long it has to close before loading. Pairs not
  // listed, such as the puzzle scene to itself, keep the gear and 1 second, which is also the
  // length of the music fade.
  std::string cover = "gear";
  float wait = 1;
  if (from == SCENE_NAME_CODE_stageSelectScene && name == SCENE_NAME_CODE_puzzleScene) {
    cover = "stageID";
  } else if (from == "storyScene" && name == SCENE_NAME_CODE_puzzleScene) {
    cover = "stageID", wait = 1.5f;
  } else if (from == SCENE_NAME_CODE_puzzleScene && name == SCENE_NAME_CODE_stageSelectScene) {
    cover = "fadeAdditive", wait = 1.5f;
  } else if (from == SCENE_NAME_CODE_movieScene_movie6_starPieceGoToComet &&
             name == SCENE_NAME_CODE_movieScene_movie7_staffCredits) {
    cover = "fadeBlack", wait = 1.5f;
  }
  SceneCoverAnimation_Play(cover, "close", -1);
  StartRoutine(CT_JumpScene(name, wait));
  if (cover == "stageID") ShowStageName(object());
}

// The name is taken by value because the routine goes on after JumpScene has returned and its
// local string is gone.
eng::Routine sceneManager::CT_JumpScene(std::string name, float wait) {
  co_await eng::Wait(wait);
  // For an unknown name the error is logged and the current scene stays loaded.
  if (eng::Engine::HasScene(name)) {
    eng::Engine::LoadScene(name);
  } else {
    eng::Log::Error("scene '" + name + "' is not part of this build");
  }
  co_await eng::NextFrame();
}

// Plays no animation itself: it only hides the covers that are not wanted and leaves the chosen
// one at its present scale.
void sceneManager::OpenScene() {
  const std::string& from = coreManager::jumpScene_From;
  const std::string& to = coreManager::jumpScene_To;
  std::string cover = "gear";
  if (to == SCENE_NAME_CODE_stageSelectScene) {
    // Coming back from a puzzle uses the same "fadeAdditive" cover that JumpScene closed on the
    // way out.
    cover = from == SCENE_NAME_CODE_puzzleScene ? "fadeAdditive" : "gear";
  } else if (to == SCENE_NAME_CODE_puzzleScene && from != SCENE_NAME_CODE_puzzleScene) {
    cover = "stageID";
    ShowStageName(object());
  }
  if (from == SCENE_NAME_CODE_movieScene_movie6_starPieceGoToComet &&
      to == SCENE_NAME_CODE_movieScene_movie7_staffCredits) {
    cover = "fadeBlack";
  }
  if (eng::Object* covers = object()->FindChild("coverSET")) {
    for (eng::Object* c : covers->children()) {
      if (c->name() != cover) c->SetLocalScale({0, 0, 0});
    }
  }
}

// The cover is scaled back to 1 before playing because OpenScene may have hidden it with a scale
// of 0. A playTime of -1 means from the beginning, the same as 0. An unknown cover is ignored.
void sceneManager::SceneCoverAnimation_Play(const std::string& coverName,
                                            const std::string& animName, float playTime) {
  eng::Object* cover = object()->FindChild("coverSET/" + coverName);
  if (!cover) return;
  cover->SetLocalScale({1, 1, 1});
  if (auto* ani = cover->GetComponent<eng::Animator>()) {
    ani->Play(animName, 0, playTime == -1 ? 0 : playTime);
  }
}

// Folder "SE" and name "x" look for "sound/SE/x". The result is null, with a warning, if the
// object or its audio source is missing, so callers have to test it.
eng::AudioSource* sceneManager::FindSound(const std::string& folder,
                                          const std::string& _name) const {
  eng::Object* o = object()->FindChild("sound/" + folder + "/" + _name);
  auto* source = o ? o->GetComponent<eng::AudioSource>() : nullptr;
  if (!source) eng::Log::Warn("no sound \"sound/" + folder + "/" + _name + "\" in this scene");
  return source;
}

// The old music stops before the new name is looked up, so an unknown name leaves silence and a
// null playingBGM.
void sceneManager::BGM_Play(const std::string& _name) {
  if (playingBGM) playingBGM->Stop();
  playingBGM = FindSound("BGM", _name);
  if (playingBGM) playingBGM->Play();
}

void sceneManager::BGM_FadeOut(float _sec) {
  // CT_FadeOut uses the source without a null test and relies on this check.
  if (playingBGM) StartRoutine(CT_FadeOut(_sec));
}

eng::Routine sceneManager::CT_FadeOut(float sec) {
  eng::AudioSource* source = playingBGM;
  const float start = source->volume;
  // With sec 1 and frames of 0.25 seconds the volume runs through 1, 0.75, 0.5 and 0.25 of its
  // start; the line after the loop sets the final 0.
  for (float t = 0; t < 1; t += eng::Time::deltaTime() / sec) {
    // If other music has started meanwhile, the fade ends and leaves the new source's volume
    // alone.
    if (source != playingBGM) co_return;
    source->volume = start * (1 - t);
    co_await eng::NextFrame();
  }
  if (source == playingBGM) source->volume = 0;
}

void sceneManager::BGM_SmallVolumeAtTime(float goTime, float stayTime, float backTime,
                                         float muteValue) {
  StartRoutine(CT_BGM_SmallVolumeAtTime(goTime, stayTime, backTime, muteValue));
}

eng::Routine sceneManager::CT_BGM_SmallVolumeAtTime(float goTime, float stayTime, float backTime,
                                                    float muteValue) {
  // A call during a running dip is dropped. Otherwise it would take the lowered volume as its
  // start and later restore the music to that level.
  if (isRunning_BGM_SmallVolumeAtTime || !playingBGM) co_return;
  isRunning_BGM_SmallVolumeAtTime = true;
  eng::AudioSource* source = playingBGM;
  const float start = source->volume;
  // muteValue is a share of the current volume, not an absolute level: 0.8 with a muteValue of
  // 0.25 dips to 0.2.
  const float small = start * muteValue;
  source->volume = start;
  // Like the fade-out, the volume starts to move on the frame after the call.
  for (float t = 0; t < 1;) {
    co_await eng::NextFrame();
    t += eng::Time::deltaTime() / goTime;
    if (t < 1) source->volume = start + (small - start) * t;
  }
  // Setting the exact value removes the remainder of the last frame, where t passed 1 without a
  // change of volume.
  source->volume = small;
  co_await eng::Wait(stayTime);
  for (float t = 0; t < 1; t += eng::Time::deltaTime() / backTime) {
    source->volume = small + (start - small) * t;
    co_await eng::NextFrame();
  }
  source->volume = start;
  isRunning_BGM_SmallVolumeAtTime = false;
}

// Any delay other than 0 goes through CT_SE_Play, which calls back with 0, so the sound is looked
// up when the wait is over.
void sceneManager::SE_Play(const std::string& _name, float delayTime) {
  if (delayTime != 0) {
    StartRoutine(CT_SE_Play(_name, delayTime, false));
    return;
  }
  if (eng::AudioSource* s = FindSound("SE", _name)) s->Play();
}

void sceneManager::SE_Stop(const std::string& _name, float delayTime) {
  if (delayTime != 0) {
    StartRoutine(CT_SE_Play(_name, delayTime, true));
    return;
  }
  if (eng::AudioSource* s = FindSound("SE", _name)) s->Stop();
}

// One routine serves both playing and stopping. The name is copied because the caller's string may
// be gone after the wait.
eng::Routine sceneManager::CT_SE_Play(std::string _name, float delayTime, bool isStop) {
  co_await eng::Wait(delayTime);
  if (isStop) {
    SE_Stop(_name, 0);
  } else {
    SE_Play(_name, 0);
  }
}

void sceneManager::OpenInfoPlate(const std::string& infoTitle, const std::string& infoMessage,
                                 int textAnchor, const std::string& okButtonName) {
  // Each call creates another plate; one that is already open is not reused.
  eng::Object* o = eng::Resources::Instantiate("globalUI/infoPlate");
  if (auto* plate = o ? o->GetComponent<infoPlate>() : nullptr) {
    plate->ReloadInfo(infoTitle, infoMessage, textAnchor, okButtonName);
  }
}

// Mute acts on the listener alone, so the music and effects levels are kept and return when it is
// lifted. Percentages become fractions: 50 gives 0.5.
void sceneManager::ReloadMuteMode() {
  eng::AudioListener::SetVolume(coreManager::isMute() ? 0.0f : 1.0f);
  eng::AudioListener::SetBusVolume(eng::AudioBus::music, coreManager::musicVolume() / 100.0f);
  eng::AudioListener::SetBusVolume(eng::AudioBus::effects, coreManager::effectsVolume() / 100.0f);
}
