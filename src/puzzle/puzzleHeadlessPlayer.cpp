/*
 * Plays a puzzle by stepping the engine one fixed frame at a time and pressing the game's controls
 * between frames. Open or Attach has to succeed first, because the play methods use manager_ and
 * charaManager_ without a null check. PlayInput and Act go through Take, which waits in AwaitReady
 * and presses through PressInput, while PlayAutoplay calls the character manager's auto-play
 * action directly. All of them share ready_: an observer on the manager raises it while frames
 * run, and whoever presses or restores must read it again from IsReadyForNextAction. Frames are
 * counted and turn ends reported in Step, and result() gathers the outcome.
 */
#include "puzzle/puzzleHeadlessPlayer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <set>
#include <thread>

#include "blocks/gimmick/blockBase.h"
#include "blocks/gimmick/block_ball.h"
#include "core/coreManager.h"
#include "core/gameSettings.h"
#include "core/saveData.h"
#include "core/sceneManager.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/net/http.h"
#include "engine/platform/headless.h"
#include "engine/prefs/memory_prefs.h"
#include "engine/prefs/sqlite_prefs.h"
#include "puzzle/clearBlockBase.h"
#include "puzzle/clearManager.h"
#include "puzzle/puzzleCharaBase.h"
#include "puzzle/puzzleCharaManager.h"
#include "puzzle/puzzleManager.h"
#include "puzzle/turnHashLog.h"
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

// Indexed directly by playCondition in result(), so the order has to follow the numeric values of
// that enum, and a new condition needs a name here.
const char* const kConditionNames[] = {"canAction", "wait", "clear", "autoPlay", "miss"};

// Null covers both cases, no object of that name and an object without the component. The lookup
// runs again on each call, so no pointer is kept across a scene change.
template <class T>
T* SceneComponent(const char* name) {
  eng::Object* o = eng::Scene::Find(name);
  return o ? o->GetComponent<T>() : nullptr;
}

// The open context button of that kind and colour, or null.
actionButton* OpenButton(actionButton::kind kind, PM::colorType color) {
  // Looks at direct children alone and takes the first match. Inactive buttons are passed over, so
  // null also means that the button exists but is closed.
  auto* buttons = SceneComponent<actionButtonManager>("actionButtonManager");
  if (!buttons) return nullptr;
  for (eng::Object* child : buttons->object()->children()) {
    auto* b = child->GetComponent<actionButton>();
    if (b && b->isActive && b->buttonKind == kind && b->gimmickColor == color) return b;
  }
  return nullptr;
}

// Reads a store and keeps every write to itself, so a dry run leaves the
// store as it was.
class ScratchPrefs : public eng::PrefsBackend {
 public:
  explicit ScratchPrefs(std::unique_ptr<eng::PrefsBackend> base) : base_(std::move(base)) {}
  void SetInt(const std::string& key, int value) override { Write(key).SetInt(key, value); }
  void SetFloat(const std::string& key, float value) override { Write(key).SetFloat(key, value); }
  void SetString(const std::string& key, const std::string& value) override {
    Write(key).SetString(key, value);
  }
  bool GetInt(const std::string& key, int& out) const override {
    return Read(key).GetInt(key, out);
  }
  bool GetFloat(const std::string& key, float& out) const override {
    return Read(key).GetFloat(key, out);
  }
  bool GetString(const std::string& key, std::string& out) const override {
    return Read(key).GetString(key, out);
  }
  bool HasKey(const std::string& key) const override { return Read(key).HasKey(key); }
  // Erasing from writes_ is not enough: a key that was never written here would still be read from
  // base_. Recording it in hidden_ sends later reads to writes_, where it is absent.
  void DeleteKey(const std::string& key) override {
    writes_.DeleteKey(key);
    hidden_.insert(key);
  }
  // allHidden_ is never cleared again, so from here on base_ is out of reach and a key exists only
  // if it is written afterwards.
  void DeleteAll() override {
    writes_.DeleteAll();
    allHidden_ = true;
  }

 private:
  // Marks the key before the write, whatever its type. After SetInt on a key, GetString on the
  // same key also asks writes_, and the old value in base_ no longer shows through.
  eng::PrefsBackend& Write(const std::string& key) {
    hidden_.erase(key);
    written_.insert(key);
    return writes_;
  }
  const eng::PrefsBackend& Read(const std::string& key) const {
    if (written_.count(key) || allHidden_ || hidden_.count(key)) return writes_;
    return *base_;
  }
  std::unique_ptr<eng::PrefsBackend> base_;
  eng::MemoryPrefs writes_;
  std::set<std::string> written_, hidden_;
  bool allHidden_ = false;
};

}  // namespace

puzzleHeadlessPlayer::puzzleHeadlessPlayer() = default;

puzzleHeadlessPlayer::~puzzleHeadlessPlayer() {
  if (attached_) return;
  // The scene goes first and the settings come back after it, so the objects being torn down still
  // see the settings they ran with.
  eng::Engine::Reset();
  RestoreSettings();
}

bool puzzleHeadlessPlayer::Attach(std::string* error) {
  manager_ = SceneComponent<puzzleManager>("puzzleManager");
  charaManager_ = SceneComponent<puzzleCharaManager>("puzzleCharaManager");
  if (!manager_ || !charaManager_) {
    if (error) *error = "no puzzle scene is open";
    return false;
  }
  attached_ = true;
  stageID_ = coreManager::stageID();
  code_ = stageCreateManager::PuzzleCodeFor(stageID_);
  // The observer added below reports later changes. A puzzle that is ready already has to be asked
  // once, or AwaitReady would step frames for a signal that was given before.
  ready_ = manager_->IsReadyForNextAction();
  manager_->AddReadyObserver([this] { ready_ = true; });
  return true;
}

void puzzleHeadlessPlayer::RestoreSettings() {
  // Emptying settingsBefore_ afterwards makes a second call do nothing, which matters because both
  // Open and the destructor call this.
  if (settingsBefore_) gameSettings::Set(*settingsBefore_);
  settingsBefore_.reset();
}

bool puzzleHeadlessPlayer::Open(const Options& options, std::string* error) {
  eng::HeadlessOptions headless;
  headless.seed = options.seed;
  // A dry run does not hand its file to the engine here. It is opened separately below and wrapped
  // in ScratchPrefs, so writes stay in memory. If the file does not exist, the store set up by
  // Begin stays in use.
  if (!options.dryRun) headless.prefsFile = options.prefsFile;
  if (!eng::Headless::Begin(headless, error)) return false;
  if (options.dryRun && !options.prefsFile.empty() && std::filesystem::exists(options.prefsFile)) {
    std::string message;
    auto store = eng::SqlitePrefs::Open(options.prefsFile, &message);
    if (!store) {
      if (error) *error = message;
      return false;
    }
    eng::Prefs::Use(std::make_unique<ScratchPrefs>(std::move(store)));
  }
  coreManager::ResetForTests();
  saveData::ResetForTests();
  saveData::Load();
  saveData::ReloadSumPoint();
  // Undoes an earlier dry run of this same player before the settings are copied below. Otherwise
  // the copy with the changed ranking URL would be kept as the one to restore.
  RestoreSettings();
  if (!options.rankingUrl.empty() || options.dryRun) {
    gameSettings settings = gameSettings::Get();
    // A dry run sends nothing, and gives the settings back when it ends.
    if (options.dryRun) settingsBefore_ = std::make_unique<gameSettings>(settings);
    // The dry run wins over a given rankingUrl: the URL is emptied even when both options are set.
    settings.ranking.AppURL = options.dryRun ? std::string() : options.rankingUrl;
    gameSettings::Set(settings);
  }

  stageFile::RegisterEmbeddedStages();
  // The override is static and outlives a play, so a layout from an earlier Open would otherwise
  // replace the catalogue's layout in this one.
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
    // An explicit stage id wins over the file's own: with stageID 5 the file's layout is played as
    // stage 5. Without one, a negative answer from StageIDOf becomes stage 0.
    if (stageID < 0) stageID = std::max(0, puzzleData::StageIDOf(code));
  }
  // Without a layout file the default of -1 is still in place here and is refused, so a caller has
  // to give a stage id or a file.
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
  // Everything counted per play starts over, so one player can open several puzzles in turn.
  // framesAtEnd_ at -1 means that no clear has happened yet, and ready_ stays false until the new
  // scene's manager reports.
  frames_ = 0;
  framesAtEnd_ = -1;
  actions_ = 0;
  turnsSeen_ = 0;
  refused_.clear();
  refusal_.clear();
  ready_ = false;
  stopAtRefusal_ = options.stopAtRefusal;
  frameBudget_ = options.frameBudget;
  overBudget_ = false;
  if (!manager_ || !charaManager_) {
    if (error) *error = "the puzzle scene has no puzzleManager or puzzleCharaManager";
    return false;
  }
  manager_->AddReadyObserver([this] { ready_ = true; });
  return true;
}

bool puzzleHeadlessPlayer::ParseInput(const std::string& code, std::vector<std::string>& actions,
                                      std::string* error) {
  actions.clear();
  std::vector<playCode::Action> parsed;
  playCode::Error e;
  if (!playCode::Parse(code, parsed, &e)) {
    if (error) *error = e.Text();
    return false;
  }
  // Printing the parsed action gives each one the play code's own spelling. Since parsing comes
  // first, `actions` stays empty when any part of the code is bad.
  for (const playCode::Action& a : parsed) actions.push_back(playCode::Print(a));
  return true;
}

void puzzleHeadlessPlayer::Step() {
  eng::Engine::StepFixed();
  ++frames_;
  // The frame that just ran may have destroyed the scene. It still counts, but there is no manager
  // left to read.
  if (!manager_ || !eng::IsAlive(manager_->object())) return;
  // Catches up when one frame ends several turns: going from 3 to 5 calls onTurn for 4 and then 5,
  // both with the hash of the world after that frame.
  while (turnsSeen_ < manager_->turnEndCount) {
    ++turnsSeen_;
    if (onTurn) onTurn(turnsSeen_, WorldHash());
  }
}

bool puzzleHeadlessPlayer::RunUntil(const std::function<bool()>& done, int frames) {
  // The condition is tested before each frame and once more after the last, so nothing runs if it
  // holds already, and with 0 frames it is still tested once.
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
  // Asks the manager instead of relying on the latch, which may be out of date if the caller
  // changed the puzzle directly.
  ready_ = manager_->IsReadyForNextAction();
  return AwaitReady();
}

bool puzzleHeadlessPlayer::AwaitReady() {
  // The order of the tests matters. A cleared stage ends the wait even if ready_ is set, and
  // readiness comes before the budget: with a budget of 100, a puzzle that becomes ready on frame
  // 100 still takes its action. The limit of 3600 frames applies to each wait, the budget to the
  // whole play.
  for (int f = 0;; ++f) {
    if (manager_->playCondition == PM::clear) return false;
    if (ready_) return true;
    if (f >= kReadyPatienceFrames || OverBudget()) return false;
    Step();
  }
}

puzzleHeadlessPlayer::Press puzzleHeadlessPlayer::PressInput(const playCode::Action& a,
                                                             std::string* why) {
  // The state before the press is kept because the controls return no answer here. Whether the
  // press was accepted is worked out below by comparing.
  const size_t codeBefore = manager_->playCode.size();
  const int charaBefore = charaManager_->operatingCharaID;
  const puzzleCharaBase* chara = charaManager_->operatingChara;
  const bool pinchBefore = chara && chara->isFallPinch;
  // Indexed by the action's kind, as is kKinds below. The leading entries are fillers for move and
  // change, which do not use the tables, so both must follow the order of playCode::Action's
  // kinds.
  const char* const kKindNames[] = {"", "", "lever", "handle", "key hole"};
  switch (a.kind) {
    case playCode::Action::move: {
      auto* pad = SceneComponent<moveButton>("moveButton");
      if (!pad) {
        *why = "the puzzle has no move pad";
        return Press::refused;
      }
      // The pad drops presses in the frame of a press and the next one.
      for (int f = 0; pad->isRunning_PushMoveButtonCoolTime && f < 2; ++f) Step();
      // The order matches moveDirection in puzzleCharaManager: 0 forward, 1 back, 2 right, 3 left.
      static const char* const kDirections[4] = {"forward", "back", "right", "left"};
      pad->PushMoveButton(kDirections[a.direction]);
      break;
    }
    case playCode::Action::change:
      if (charaManager_->useChara.empty()) {
        *why = "there is no character";
        return Press::refused;
      }
      // Counts as taken without the comparison below, so a change that leaves the same character
      // operated is not reported as a refusal.
      charaManager_->PushButton_Change();
      return Press::taken;
    case playCode::Action::lever:
    case playCode::Action::handle:
    case playCode::Action::key: {
      static const actionButton::kind kKinds[] = {actionButton::switch_, actionButton::switch_,
                                                  actionButton::switch_, actionButton::handle,
                                                  actionButton::key};
      actionButton* b = OpenButton(kKinds[a.kind], a.color);
      if (!b) {
        *why = std::string("no ") + kKindNames[a.kind] + " of that colour is next to a character";
        return Press::refused;
      }
      if (a.kind == playCode::Action::lever) {
        b->PushButton_SwitchButton();
      } else if (a.kind == playCode::Action::key) {
        b->PushButton_Key();
      } else if (a.isPlus) {
        b->PushButton_Handle_Right();
      } else {
        b->PushButton_Handle_Left();
      }
      break;
    }
  }
  // Whatever the game takes sets something under way or is recorded.
  if (!manager_->IsReadyForNextAction() || manager_->playCode.size() != codeBefore ||
      charaManager_->operatingCharaID != charaBefore) {
    return Press::taken;
  }
  // A drop of two cells or more warns first; the second press walks off.
  if (a.kind == playCode::Action::move && chara && chara->isFallPinch && !pinchBefore) {
    // Returned only when this press raised the warning. If the flag was already set before it, a
    // press without effect falls through to refused, which keeps a blocked drop from asking for
    // press after press.
    return Press::again;
  }
  *why = a.kind == playCode::Action::move
             ? "the character cannot go that way"
             : std::string("the ") + kKindNames[a.kind] + " does not take it now";
  return Press::refused;
}

void puzzleHeadlessPlayer::Refuse(int index, const std::string& action, const std::string& why) {
  // Every refused index is kept, counted from 0, but the text describes the first one alone, since
  // later refusals often follow from it.
  refused_.push_back(index);
  if (refusal_.empty()) {
    refusal_ = "action " + std::to_string(index) + " \"" + action + "\" cannot be taken: " + why;
  }
}

bool puzzleHeadlessPlayer::Take(const std::string& action, std::string* why) {
  const std::optional<playCode::Action> a = playCode::ParseAction(action);
  if (!a) {
    *why = "it is not a play-code action";
    return false;
  }
  if (!AwaitReady()) {
    // Tells the reasons for a failed wait apart. A cleared stage is never counted as over budget,
    // even if the frames have run out too.
    overBudget_ = manager_->playCondition != PM::clear && OverBudget();
    *why = manager_->playCondition == PM::clear ? "the stage is already cleared"
           : overBudget_ ? "the play ran past " + std::to_string(frameBudget_) + " frames"
                         : "the puzzle was not ready for it within " +
                               std::to_string(kReadyPatienceFrames / 60) + " s";
    return false;
  }
  Press press = PressInput(*a, why);
  // One repeat at most, to pass the warning of a high drop. For a move, the second press may first
  // step up to two frames while the pad cools down.
  if (press == Press::again) press = PressInput(*a, why);
  if (press != Press::taken) return false;
  // The latch still describes the puzzle before the press; left alone, the next AwaitReady would
  // return at once, in the middle of the motion. It is read again rather than cleared because the
  // puzzle may still be ready, in which case no new signal need come.
  ready_ = manager_->IsReadyForNextAction();
  return true;
}

bool puzzleHeadlessPlayer::Act(const std::string& action) {
  std::string why;
  return Take(action, &why);
}

std::vector<std::string> puzzleHeadlessPlayer::CandidateActions() const {
  using A = playCode::Action;
  std::vector<A> actions;
  // The four directions are listed without testing them, so a candidate can still be refused when
  // it is pressed.
  for (PM::vector d : {PM::forward, PM::back, PM::right, PM::left}) actions.push_back({A::move, d});
  if (charaManager_->useChara.size() > 1) actions.push_back({A::change});
  if (auto* buttons = SceneComponent<actionButtonManager>("actionButtonManager")) {
    for (eng::Object* child : buttons->object()->children()) {
      auto* b = child->GetComponent<actionButton>();
      // Buttons whose colour lies outside green to purple are left out, because the colour becomes
      // part of the printed action.
      if (!b || !b->isActive || b->gimmickColor < PM::green || b->gimmickColor > PM::purple) {
        continue;
      }
      switch (b->buttonKind) {
        case actionButton::switch_:
          actions.push_back({A::lever, PM::forward, b->gimmickColor});
          break;
        case actionButton::handle:
          actions.push_back({A::handle, PM::forward, b->gimmickColor, true});
          actions.push_back({A::handle, PM::forward, b->gimmickColor, false});
          break;
        case actionButton::key:
          actions.push_back({A::key, PM::forward, b->gimmickColor});
          break;
      }
    }
  }
  std::vector<std::string> out;
  for (const A& a : actions) {
    const std::string code = playCode::Print(a);
    // Two open levers of one colour print the same code and are listed once; OpenButton would
    // press the first of them in either case. The order of first appearance is kept.
    if (std::find(out.begin(), out.end(), code) == out.end()) out.push_back(code);
  }
  return out;
}

bool puzzleHeadlessPlayer::Settle(turnSnapshot* out) {
  turnSnapshot scratch;
  if (!AwaitReady()) return false;
  // Ready, yet a routine may still hold a part of the field (an event's tail).
  for (int f = 0; f <= kReadyPatienceFrames; ++f) {
    if (manager_->playCondition == PM::clear) return false;
    // Asks the manager afresh on each pass, since readiness can be lost again during the extra
    // frames while ready_ stays set. A failed capture is simply tried again one frame later.
    if (manager_->IsReadyForNextAction() && Capture(out ? *out : scratch)) return true;
    Step();
  }
  return false;
}

bool puzzleHeadlessPlayer::Capture(turnSnapshot& out, std::string* why) const {
  return turnSnapshotter::Capture(*manager_, out, why);
}

bool puzzleHeadlessPlayer::Restore(const turnSnapshot& snapshot, std::string* error) {
  const bool restored = turnSnapshotter::Restore(*manager_, snapshot, error);
  // Read again whether or not the restore worked, because ready_ may describe the position that
  // was just replaced.
  ready_ = manager_->IsReadyForNextAction();
  return restored;
}

bool puzzleHeadlessPlayer::RestoreOwn(const turnSnapshot& snapshot, std::string* error) {
  const bool restored = turnSnapshotter::RestoreOwn(*manager_, snapshot, error);
  ready_ = manager_->IsReadyForNextAction();
  return restored;
}

void puzzleHeadlessPlayer::PlayInput(const std::vector<std::string>& actions) {
  actions_ = static_cast<int>(actions.size());
  ready_ = manager_->IsReadyForNextAction();
  for (int i = 0; i < actions_; ++i) {
    std::string why;
    if (Take(actions[i], &why)) continue;
    Refuse(i, actions[i], why);
    // Without stopAtRefusal the play goes on after a refusal, but running out of frames always
    // ends it. If the third of five actions clears the stage, indices 3 and 4 are then listed as
    // refused.
    if (stopAtRefusal_ || overBudget_) break;
  }
  // Let the last action play out.
  if (!AwaitReady() && manager_->playCondition != PM::clear) {
    overBudget_ = overBudget_ || OverBudget();
  }
  if (manager_->playCondition == PM::clear) FinishAfterClear();
}

void puzzleHeadlessPlayer::PlayAutoplay() {
  charaManager_->PrepareAutoPlay();
  // A reference to the manager's own list, whose index is what AutoPlayAction takes. That is why
  // unusable elements are skipped in the loop below and not filtered out beforehand.
  const std::vector<std::string>& elements = charaManager_->actionCode;
  actions_ = static_cast<int>(std::count_if(elements.begin(), elements.end(),
                                            [](const std::string& a) { return !a.empty(); }));
  ready_ = manager_->IsReadyForNextAction();
  for (size_t i = 0; i < elements.size(); ++i) {
    // Auto play performs anything else, the empty element included, as nothing.
    if (!playCode::ParseAction(elements[i])) continue;
    // A clear, a stuck puzzle or a spent budget ends the playback. Unlike in PlayInput, nothing is
    // added to refused_.
    if (!AwaitReady()) break;
    charaManager_->AutoPlayAction(static_cast<int>(i));
    ready_ = manager_->IsReadyForNextAction();
  }
  AwaitReady();
  if (manager_->playCondition == PM::clear) FinishAfterClear();
}

void puzzleHeadlessPlayer::FinishAfterClear() {
  // Fixed before the frames below, so a clear at frame 240 is reported as 240 although frames_
  // goes on counting while the move arrives and the post is answered.
  framesAtEnd_ = frames_;
  // The goal is taken on the way: the move that took it still arrives.
  RunUntil([this] { return manager_->IsSettled(); }, kReadyPatienceFrames);
  // Headless frames take microseconds: keep stepping in real time until the
  // ranking post has its answer (a transfer ends itself at its timeout).
  const auto end = std::chrono::steady_clock::now() +
                   std::chrono::duration<double>(eng::Http::kDefaultTimeoutSeconds);
  // With nothing pending the loop is skipped at once. Otherwise the deadline on the steady clock
  // ends it even if no answer comes.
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
  r.refusal = refusal_;
  r.overBudget = overBudget_;
  r.recordCounts = coreManager::recordCounts;
  r.saveFailure = eng::Prefs::WriteFailure();
  // The fields above come from this object and from static state, so they are filled even after
  // the scene is gone. Those below need a living manager and otherwise keep their defaults.
  if (!manager_ || !eng::IsAlive(manager_->object())) return r;
  r.step = manager_->step;
  r.targetStep = manager_->targetStep;
  // The clear condition alone is not enough; the goal piece must have been collected as well.
  // perfect builds on this and includes equality: with a target of 12, a clear in 12 steps is
  // perfect and one in 13 is not.
  r.cleared = manager_->playCondition == PM::clear && GoalReached();
  r.perfect = r.cleared && r.step <= r.targetStep;
  r.condition = kConditionNames[manager_->playCondition];
  r.playCode = manager_->playCode;
  // The bound has to match the size of Result::circuits, and the index doubles as the colour's
  // number.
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
  return turnHashLog::WorldHash(*manager_);
}
