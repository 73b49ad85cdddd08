#include "puzzle/puzzleHeadlessPlayer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "blocks/gimmick/blockBase.h"
#include "blocks/gimmick/block_ball.h"
#include "core/coreManager.h"
#include "core/gameSettings.h"
#include "core/saveData.h"
#include "core/sceneManager.h"
#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/net/http.h"
#include "engine/platform/headless.h"
#include "puzzle/clearBlockBase.h"
#include "puzzle/clearManager.h"
#include "puzzle/puzzleCharaBase.h"
#include "puzzle/puzzleCharaManager.h"
#include "puzzle/puzzleManager.h"
#include "puzzle/replayGage.h"
#include "puzzle/turnSnapshotter.h"
#include "stage/blockManager.h"
#include "stage/puzzleData.h"
#include "stage/stageCreateManager.h"
#include "stage/stageFile.h"
#include "ui/puzzle/actionButton.h"
#include "ui/puzzle/actionButtonManager.h"
#include "ui/puzzle/moveButton.h"

namespace {

using PM = puzzleManager;

const char* const kConditionNames[] = {"canAction", "wait", "clear", "autoPlay", "miss"};

// The circuit colour of a two-letter code ("br" green for switches and
// handles, "gr" green for key holes).
bool ColorOfLetters(const std::string& letters, bool isKey, PM::colorType& out) {
  static const char* const kLetters[7] = {"br", "re", "bl", "ye", "or", "pi", "pu"};
  for (int c = 0; c < 7; ++c) {
    const std::string want = (c == 0 && isKey) ? "gr" : kLetters[c];
    if (letters == want) {
      out = static_cast<PM::colorType>(c);
      return true;
    }
  }
  return false;
}

struct Action {
  enum Kind { move, change, lever, handle, key } kind = move;
  std::string direction;  // moves
  PM::colorType color = PM::none;
  bool isPlus = false;  // handles
};

bool ParseAction(const std::string& a, Action& out) {
  if (a == PM::actionCode_moveForward || a == PM::actionCode_moveBack ||
      a == PM::actionCode_moveRight || a == PM::actionCode_moveLeft) {
    out.kind = Action::move;
    out.direction = a == "mf" ? "forward" : a == "mb" ? "back" : a == "mr" ? "right" : "left";
    return true;
  }
  if (a == PM::actionCode_charaChange) {
    out.kind = Action::change;
    return true;
  }
  if (a.size() == 4 && a.compare(0, 2, "sg") == 0) {
    out.kind = Action::lever;
    return ColorOfLetters(a.substr(2), false, out.color);
  }
  if (a.size() == 4 && a.compare(0, 2, "kg") == 0) {
    out.kind = Action::key;
    return ColorOfLetters(a.substr(2), true, out.color);
  }
  if (a.size() == 5 && a.compare(0, 2, "hg") == 0 && (a[4] == 'p' || a[4] == 'm')) {
    out.kind = Action::handle;
    out.isPlus = a[4] == 'p';
    return ColorOfLetters(a.substr(2, 2), false, out.color);
  }
  return false;
}

template <class T>
T* SceneComponent(const char* name) {
  eng::Object* o = eng::Scene::Find(name);
  return o ? o->GetComponent<T>() : nullptr;
}

// The open context button of that kind and colour, or null.
actionButton* OpenButton(actionButton::kind kind, PM::colorType color) {
  auto* buttons = SceneComponent<actionButtonManager>("actionButtonManager");
  if (!buttons) return nullptr;
  for (eng::Object* child : buttons->object()->children()) {
    auto* b = child->GetComponent<actionButton>();
    if (b && b->isActive && b->buttonKind == kind && b->gimmickColor == color) return b;
  }
  return nullptr;
}

class Fnv {
 public:
  void Add(int64_t v) {
    for (int i = 0; i < 8; ++i) {
      h_ ^= static_cast<uint64_t>(v >> (8 * i)) & 0xff;
      h_ *= 1099511628211ULL;
    }
  }
  // Positions to a thousandth of a cell, so float noise below that is ignored.
  void Add(const eng::Vec3& p) {
    for (int i = 0; i < 3; ++i) Add(static_cast<int64_t>(std::llround(p[i] * 1000.0f)));
  }
  void Add(const std::string& s) {
    Add(static_cast<int64_t>(s.size()));
    for (char c : s) Add(static_cast<int64_t>(c));
  }
  uint64_t value() const { return h_; }

 private:
  uint64_t h_ = 14695981039346656037ULL;
};

}  // namespace

puzzleHeadlessPlayer::~puzzleHeadlessPlayer() {
  eng::Engine::Reset();
}

bool puzzleHeadlessPlayer::Open(const Options& options, std::string* error) {
  eng::HeadlessOptions headless;
  headless.seed = options.seed;
  headless.prefsFile = options.prefsFile;
  if (!eng::Headless::Begin(headless, error)) return false;
  coreManager::ResetForTests();
  saveData::ResetForTests();
  saveData::Load();
  saveData::ReloadSumPoint();
  if (!options.rankingUrl.empty()) {
    gameSettings settings = gameSettings::Get();
    settings.ranking.AppURL = options.rankingUrl;
    gameSettings::Set(settings);
  }

  stageFile::RegisterEmbeddedStages();
  stageCreateManager::layoutOverride.clear();
  int stageID = options.stageID;
  if (!options.layoutFile.empty()) {
    std::vector<stageFile::Error> errors;
    std::string code;
    if (!stageFile::RegisterFile(options.layoutFile, errors, &code)) {
      if (error) {
        *error = errors.empty() ? "cannot read " + options.layoutFile : errors.front().Text();
        for (size_t i = 1; i < errors.size(); ++i) *error += "\n" + errors[i].Text();
      }
      return false;
    }
    stageCreateManager::layoutOverride = code;
    if (stageID < 0) stageID = std::max(0, puzzleData::StageIDOf(code));
  }
  if (stageID < 0 || stageID >= puzzleData::kStageCount) {
    if (error) *error = "stage id " + std::to_string(options.stageID) + " is not 0 to 74";
    return false;
  }
  stageID_ = stageID;
  code_ = stageCreateManager::PuzzleCodeFor(stageID);

  // As if the player came from the stage select.
  coreManager::ChangeStageID_direct(stageID);
  coreManager::SetWorldIDOnStageID();
  coreManager::SetIsRecordCount(true);
  coreManager::SetIsPlayHighScoreReplay(options.highScoreReplay);
  coreManager::jumpScene_From = sceneManager::SCENE_NAME_CODE_stageSelectScene;
  coreManager::jumpScene_To = sceneManager::SCENE_NAME_CODE_puzzleScene;
  if (!eng::Engine::LoadSceneNow(sceneManager::SCENE_NAME_CODE_puzzleScene)) {
    if (error) *error = "the puzzle scene is not part of this build";
    return false;
  }
  manager_ = SceneComponent<puzzleManager>("puzzleManager");
  charaManager_ = SceneComponent<puzzleCharaManager>("puzzleCharaManager");
  frames_ = 0;
  framesAtEnd_ = -1;
  actions_ = 0;
  turnsSeen_ = 0;
  refused_.clear();
  if (!manager_ || !charaManager_) {
    if (error) *error = "the puzzle scene has no puzzleManager or puzzleCharaManager";
    return false;
  }
  return true;
}

bool puzzleHeadlessPlayer::ParseInput(const std::string& code, std::vector<std::string>& actions,
                                      std::string* error) {
  actions.clear();
  size_t start = 0;
  int index = 0;
  while (start <= code.size()) {
    size_t end = code.find(PM::playCodeSeparationWord, start);
    if (end == std::string::npos) end = code.size();
    const std::string a = code.substr(start, end - start);
    start = end + 1;
    if (a.empty()) continue;
    Action parsed;
    if (!ParseAction(a, parsed)) {
      if (error)
        *error = "action " + std::to_string(index) + " '" + a + "' is not a play-code action";
      return false;
    }
    actions.push_back(a);
    ++index;
  }
  return true;
}

void puzzleHeadlessPlayer::Step() {
  eng::Engine::StepFixed();
  ++frames_;
  if (!manager_ || !eng::IsAlive(manager_->object())) return;
  while (turnsSeen_ < manager_->turnEndCount) {
    ++turnsSeen_;
    if (onTurn) onTurn(turnsSeen_, WorldHash());
  }
}

bool puzzleHeadlessPlayer::RunUntil(const std::function<bool()>& done, int frames) {
  for (int i = 0; i < frames; ++i) {
    if (done()) return true;
    Step();
  }
  return done();
}

void puzzleHeadlessPlayer::RunFrames(int frames) {
  for (int i = 0; i < frames; ++i) Step();
}

bool puzzleHeadlessPlayer::WaitForPlay() {
  return RunUntil([this] { return manager_->playCondition == PM::canAction; }, 60 * 10);
}

bool puzzleHeadlessPlayer::Press(const std::string& code) {
  Action a;
  ParseAction(code, a);
  const size_t codeBefore = manager_->playCode.size();
  const int stepBefore = manager_->step;
  const int charaBefore = charaManager_->operatingCharaID;
  switch (a.kind) {
    case Action::move: {
      auto* pad = SceneComponent<moveButton>("moveButton");
      if (!pad || pad->isRunning_PushMoveButtonCoolTime) return false;
      pad->PushMoveButton(a.direction);
      const puzzleCharaBase* chara = charaManager_->operatingChara;
      return manager_->playCode.size() != codeBefore || manager_->step != stepBefore ||
             (chara && chara->isMoveToing);
    }
    case Action::change:
      charaManager_->PushButton_Change();
      return manager_->playCode.size() != codeBefore ||
             charaManager_->operatingCharaID != charaBefore;
    case Action::lever: {
      actionButton* b = OpenButton(actionButton::switch_, a.color);
      if (!b) return false;
      const bool before = b->isSwitchRight;
      b->PushButton_SwitchButton();
      return b->isSwitchRight != before;
    }
    case Action::handle: {
      actionButton* b = OpenButton(actionButton::handle, a.color);
      if (!b) return false;
      if (a.isPlus) {
        b->PushButton_Handle_Right();
      } else {
        b->PushButton_Handle_Left();
      }
      return manager_->playCode.size() != codeBefore;
    }
    case Action::key: {
      actionButton* b = OpenButton(actionButton::key, a.color);
      if (!b) return false;
      b->PushButton_Key();
      return !b->isActive;
    }
  }
  return false;
}

bool puzzleHeadlessPlayer::Idle() const {
  return manager_->playCondition != PM::wait && !charaManager_->IsCharaRunning();
}

bool puzzleHeadlessPlayer::Settled() const {
  if (!Idle()) return false;
  // A move starts travelling a frame after its press: wait for every arrival.
  for (const puzzleCharaBase* chara : charaManager_->useChara) {
    if (chara && chara->object()->position() != chara->moveToPos) return false;
  }
  return true;
}

bool puzzleHeadlessPlayer::Act(const std::string& action, bool patient) {
  int idleRefusals = 0;
  for (int f = 0; f < kActionPatienceFrames && frames_ < frameLimit_; ++f) {
    // The controls are hidden once the stage is cleared.
    if (manager_->playCondition == PM::clear) return false;
    if (Idle()) {
      if (Press(action)) {
        // One press per frame: a move starts travelling on the next frame.
        Step();
        return true;
      }
      // The pad drops presses for two frames after each press: not a refusal.
      auto* pad = SceneComponent<moveButton>("moveButton");
      const bool padResting = pad && pad->isRunning_PushMoveButtonCoolTime;
      const puzzleCharaBase* chara = charaManager_->operatingChara;
      const bool warned = chara && chara->isFallPinch;
      if (!patient && !warned && !padResting) return false;
      if (++idleRefusals >= kIdleRefusalFrames) return false;
    }
    Step();
  }
  return false;
}

std::vector<std::string> puzzleHeadlessPlayer::CandidateActions() const {
  std::vector<std::string> out{PM::actionCode_moveForward, PM::actionCode_moveBack,
                               PM::actionCode_moveRight, PM::actionCode_moveLeft};
  if (charaManager_->useChara.size() > 1) out.push_back(PM::actionCode_charaChange);
  static const char* const kLetters[7] = {"br", "re", "bl", "ye", "or", "pi", "pu"};
  auto* buttons = SceneComponent<actionButtonManager>("actionButtonManager");
  if (!buttons) return out;
  for (eng::Object* child : buttons->object()->children()) {
    auto* b = child->GetComponent<actionButton>();
    if (!b || !b->isActive || b->gimmickColor < PM::green || b->gimmickColor > PM::purple) continue;
    const std::string letters = kLetters[b->gimmickColor];
    std::vector<std::string> codes;
    switch (b->buttonKind) {
      case actionButton::switch_:
        codes = {"sg" + letters};
        break;
      case actionButton::handle:
        codes = {"hg" + letters + "p", "hg" + letters + "m"};
        break;
      case actionButton::key:
        codes = {"kg" + (b->gimmickColor == PM::green ? std::string("gr") : letters)};
        break;
    }
    for (const std::string& code : codes) {
      if (std::find(out.begin(), out.end(), code) == out.end()) out.push_back(code);
    }
  }
  return out;
}

bool puzzleHeadlessPlayer::Settle(turnSnapshot* out, bool quiet, int frames) {
  turnSnapshot scratch;
  bool captured = false;
  RunUntil(
      [&] {
        if (manager_->playCondition == PM::clear) return true;
        if (!Settled()) return false;
        if (quiet) {
          for (const puzzleCharaBase* chara : charaManager_->useChara) {
            if (chara->checkFallCount > 0) return false;
          }
          for (const block_ball* ball : charaManager_->ballList) {
            if (ball->checkFallCount > 0) return false;
          }
        }
        captured = Capture(out ? *out : scratch);
        return captured;
      },
      frames);
  return captured;
}

bool puzzleHeadlessPlayer::Capture(turnSnapshot& out, std::string* why) const {
  return turnSnapshotter::Capture(*manager_, out, why);
}

bool puzzleHeadlessPlayer::Restore(const turnSnapshot& snapshot, std::string* error) {
  return turnSnapshotter::Restore(*manager_, snapshot, error);
}

void puzzleHeadlessPlayer::PlayInput(const std::vector<std::string>& actions) {
  actions_ = static_cast<int>(actions.size());
  for (int i = 0; i < actions_; ++i) {
    if (!Act(actions[i])) refused_.push_back(i);
  }
  // Let the last action play out.
  int quiet = 0;
  RunUntil(
      [&] {
        quiet = Settled() ? quiet + 1 : 0;
        return manager_->playCondition == PM::clear || quiet > kQuietFrames;
      },
      kActionPatienceFrames);
  if (manager_->playCondition == PM::clear) FinishAfterClear();
}

void puzzleHeadlessPlayer::PlayAutoplay() {
  charaManager_->StartAutoPlay();
  actions_ = static_cast<int>(std::count_if(charaManager_->actionCode.begin(),
                                            charaManager_->actionCode.end(),
                                            [](const std::string& a) { return !a.empty(); }));
  auto* gage = charaManager_->replayGage;
  auto* gageAnimator = gage ? gage->gageAniCon : nullptr;
  RunUntil(
      [&] {
        return manager_->playCondition == PM::clear ||
               (gageAnimator && gageAnimator->currentState() == "close");
      },
      kMaxFrames);
  if (manager_->playCondition == PM::clear) FinishAfterClear();
}

void puzzleHeadlessPlayer::FinishAfterClear() {
  framesAtEnd_ = frames_;
  RunFrames(kAfterClearFrames);
  // Headless frames take microseconds: keep stepping in real time until the
  // ranking post has its answer (a transfer ends itself at its timeout).
  const auto end = std::chrono::steady_clock::now() +
                   std::chrono::duration<double>(eng::Http::kDefaultTimeoutSeconds);
  while (eng::Http::Pending() > 0 && std::chrono::steady_clock::now() < end) {
    Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

bool puzzleHeadlessPlayer::GoalReached() const {
  auto* clear = SceneComponent<clearManager>("clearManager");
  return clear && clear->goalPiece && clear->goalPiece->isGet;
}

puzzleHeadlessPlayer::Result puzzleHeadlessPlayer::result() const {
  Result r;
  r.stage = stageID_;
  r.code = code_;
  r.frames = framesAtEnd_ >= 0 ? framesAtEnd_ : frames_;
  r.actions = actions_;
  r.refused = refused_;
  r.recordCounts = coreManager::recordCounts;
  if (!manager_ || !eng::IsAlive(manager_->object())) return r;
  r.step = manager_->step;
  r.targetStep = manager_->targetStep;
  r.cleared = manager_->playCondition == PM::clear && GoalReached();
  r.perfect = r.cleared && r.step <= r.targetStep;
  r.condition = kConditionNames[manager_->playCondition];
  r.playCode = manager_->playCode;
  for (int c = 0; c < 7; ++c) {
    r.circuits[c] = manager_->Get_IsOnSwitchGimmick(static_cast<PM::colorType>(c));
  }
  r.waterLevel = manager_->waterLevel;
  for (const puzzleCharaBase* chara : charaManager_->useChara) {
    if (!chara) continue;
    r.chara.push_back({chara->charaID, chara->object()->position(), chara->onBlockName,
                       chara->isBubble, chara->haveItem_key, chara->isWater, chara->isDead});
  }
  return r;
}

uint64_t puzzleHeadlessPlayer::WorldHash() const {
  Fnv h;
  h.Add(manager_->step);
  h.Add(static_cast<int64_t>(manager_->playCondition));
  h.Add(manager_->waterLevel);
  h.Add(manager_->isOpen_KeyLock ? 1 : 0);
  for (int c = 0; c < 7; ++c) {
    h.Add(manager_->Get_IsOnSwitchGimmick(static_cast<PM::colorType>(c)) ? 1 : 0);
  }
  h.Add(manager_->playCode);
  for (const puzzleCharaBase* chara : charaManager_->useChara) {
    if (!chara) continue;
    h.Add(chara->object()->position());
    h.Add(chara->moveToPos);
    h.Add(chara->onBlockName);
    h.Add((chara->isBubble ? 1 : 0) | (chara->haveItem_key ? 2 : 0) | (chara->isWater ? 4 : 0) |
          (chara->isDead ? 8 : 0));
  }
  if (manager_->blockManager) {
    for (const blockBase* block : manager_->blockManager->stageBlockBase) {
      if (!block || !eng::IsAlive(block->object())) continue;
      h.Add(block->blockName);
      h.Add(block->object()->position());
      h.Add(block->object()->activeInHierarchy() ? 1 : 0);
    }
  }
  return h.value();
}
