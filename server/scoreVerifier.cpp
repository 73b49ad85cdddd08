/*
 * Checks that a stage score's play code really gives the posted result. The constructor builds a
 * table with each stage's sheet name, step target and action limit, and StageOf finds a sheet in
 * it. Read then does the cheap checks on the text and fills a Claim, and Replay runs that claim
 * through the headless player. The table does not change after construction, so only Replay takes
 * a lock.
 */
#include "server/scoreVerifier.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string_view>

#include "core/gameSettings.h"
#include "engine/core/scene.h"
#include "engine/resources/resources.h"
#include "puzzle/playCode.h"
#include "puzzle/puzzleHeadlessPlayer.h"
#include "stage/puzzleData.h"
#include "stage/stageFile.h"

namespace rankd {

namespace {

bool SameSheet(std::string_view a, std::string_view b) {
  // Given both ends, std::equal also compares lengths, so a prefix does not match.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

// A step count as a whole number, or -1.
long long WholeSteps(const Json& score) {
  const std::optional<int64_t> n = RankStore::WholeNumber(score);
  return n && *n >= 0 && *n <= ScoreVerifier::kMaxActions ? *n : -1;
}

}  // namespace

ScoreVerifier::ScoreVerifier(int startFrames, int framesPerAction)
    : stages_(puzzleData::kStageCount),
      startFrames_(startFrames),
      framesPerAction_(framesPerAction) {
  stageFile::RegisterEmbeddedStages();
  const auto& rankings = gameSettings::Get().ranking.RankingRequestSettings;
  for (int id = 0; id < puzzleData::kStageCount; ++id) {
    Stage& s = stages_[id];
    // A stage without a ranking entry keeps an empty sheet name, which StageOf skips.
    if (id < static_cast<int>(rankings.size())) s.sheet = rankings[id].RankingName;
    const std::string code = puzzleData::GetPuzzleInfo(id, puzzleData::getPuzzleCode);
    s.playable = eng::Resources::Exists(stageFile::TemplatePath(code));
    s.target = std::atoi(puzzleData::GetPuzzleCode(code, puzzleData::stepCode).c_str());
    std::vector<playCode::Action> solution;
    playCode::Parse(puzzleData::GetPuzzleCode(code, puzzleData::answerCode), solution);
    // A solution of 30 actions allows 120; one of 600 would allow 2400 and is cut to 2000.
    s.actionLimit = std::min<int>(kMaxActions, kSolutionFactor * static_cast<int>(solution.size()));
  }
}

int ScoreVerifier::StageOf(const std::string& sheet) const {
  for (int id = 0; id < static_cast<int>(stages_.size()); ++id) {
    if (!stages_[id].sheet.empty() && SameSheet(stages_[id].sheet, sheet)) return id;
  }
  return -1;
}

int ScoreVerifier::ActionLimit(int stage) const {
  // at() throws std::out_of_range for an id outside the table, such as the -1 from StageOf.
  return stages_.at(stage).actionLimit;
}

std::string ScoreVerifier::Read(int stage, const std::string& name, const Json& score,
                                Claim& out) const {
  const Stage& s = stages_.at(stage);
  // Clears what an earlier use left behind. After a refusal the claim may be half filled and must
  // not be replayed.
  out = {};
  out.stage = stage;
  std::string_view code;
  if (name.starts_with("Perfect:")) {
    out.perfect = true;
    // 8 is the length of "Perfect:", as 6 is that of "Clear:". The view points into name, while
    // the claim gets its own strings at the end.
    code = std::string_view(name).substr(8);
  } else if (name.starts_with("Clear:")) {
    code = std::string_view(name).substr(6);
  } else {
    return "data.name of a stage score must be \"Perfect:\" or \"Clear:\" and the play code";
  }
  const long long steps = WholeSteps(score);
  if (steps < 0) {
    return "data.score of a stage score must be a whole number from 0 to " +
           std::to_string(kMaxActions);
  }
  out.steps = static_cast<int>(steps);
  // The label must agree with the target: for a target of 10, 10 steps must be posted as Perfect
  // and 11 as Clear.
  if (out.perfect != (out.steps <= s.target)) {
    return std::string("posted as ") + (out.perfect ? "\"Perfect\"" : "\"Clear\"") + " with " +
           std::to_string(out.steps) + " steps, but the target of stage " + std::to_string(stage) +
           " is " + std::to_string(s.target);
  }
  // Counting the separators bounds the work before the code is read.
  const long long given =
      std::count(code.begin(), code.end(), ',') + (code.empty() || code.ends_with(',') ? 0 : 1);
  // A trailing comma adds no action: "a,b" and "a,b," both count as 2, and an empty code as 0.
  if (given > s.actionLimit) {
    return "the play code has " + std::to_string(given) + " actions, more than the " +
           std::to_string(s.actionLimit) + " accepted for stage " + std::to_string(stage);
  }
  std::vector<playCode::Action> actions;
  playCode::Error error;
  if (!playCode::Parse(code, actions, &error)) return "the play code is malformed: " + error.Text();
  if (!s.playable) return "stage " + std::to_string(stage) + " cannot be re-played on this server";
  for (const playCode::Action& a : actions) out.actions.push_back(playCode::Print(a));
  return "";
}

// A returned text blames the posted code; an exception means the stage itself could not be played,
// which Handle answers with status 500.
std::string ScoreVerifier::Replay(const Claim& claim) {
  const std::string stage = "stage " + std::to_string(claim.stage);
  puzzleHeadlessPlayer::Options options;
  options.stageID = claim.stage;
  options.dryRun = true;  // saves nothing and sends nothing, not even to this server
  options.stopAtRefusal = true;
  // With the default limits a code of 10 actions gets 600 + 240 * 10 = 3000 frames.
  options.frameBudget = startFrames_ + framesPerAction_ * static_cast<int>(claim.actions.size());
  std::lock_guard lock(replayMutex_);
  // Nothing of a re-play is ever drawn: what only changes the looks is skipped.
  struct Undrawn {
    // Read before the constructor body switches drawing off, so the destructor restores the
    // earlier state on every way out, exceptions included.
    bool before = eng::Engine::drawn();
    Undrawn() { eng::Engine::SetDrawn(false); }
    ~Undrawn() { eng::Engine::SetDrawn(before); }
  } undrawn;
  puzzleHeadlessPlayer player;  // torn down first, the lock released last
  std::string error;
  if (!player.Open(options, &error))
    throw std::runtime_error(stage + " cannot be re-played: " + error);
  const bool playing = player.WaitForPlay();
  if (playing) player.PlayInput(claim.actions);
  const puzzleHeadlessPlayer::Result r = player.result();
  // Tested first, since a run that used up its frames may also look unplayable or uncleared, and
  // the budget is then the reason to report.
  if (r.overBudget || r.frames >= options.frameBudget) {
    return "the re-play of the play code ran past " + std::to_string(options.frameBudget) +
           " frames";
  }
  if (!playing) throw std::runtime_error(stage + " never becomes playable");
  if (!r.cleared) {
    return "play code does not clear " + stage + (r.refusal.empty() ? "" : " (" + r.refusal + ")");
  }
  // The stage was cleared, yet a later action was refused, so the code holds more than the
  // solution.
  if (!r.refusal.empty())
    return "the play code goes on after it clears " + stage + " (" + r.refusal + ")";
  if (r.step != claim.steps) {
    return "posted " + std::to_string(claim.steps) + " steps, the code takes " +
           std::to_string(r.step);
  }
  return "";
}

}  // namespace rankd
