#include "puzzle/puzzleSolver.h"

#include <chrono>
#include <deque>
#include <unordered_map>

#include "engine/core/scene.h"
#include "puzzle/puzzleHeadlessPlayer.h"
#include "puzzle/puzzleManager.h"
#include "puzzle/puzzleUndo.h"
#include "puzzle/turnSnapshot.h"

namespace {

struct Node {
  turnSnapshot state;
  int steps = 0;
};

}  // namespace

puzzleSolver::Result puzzleSolver::Solve(puzzleHeadlessPlayer& player, const Budget& budget) {
  Result r;
  const auto start = std::chrono::steady_clock::now();
  auto elapsed = [&] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  // No frame of the search is shown: what is only ever drawn rests meanwhile.
  struct DrawnAfter {
    bool drawn = eng::Engine::drawn();
    ~DrawnAfter() { eng::Engine::SetDrawn(drawn); }
  } drawnAfter;
  eng::Engine::SetDrawn(false);
  // The search is not the player's attempt: no undo history of its moves.
  if (auto* undo = eng::Scene::FindComponentOn<puzzleUndo>("puzzleUndo")) undo->SetEnabled(false);
  Node first;
  if (!player.Settle(&first.state)) {
    std::string why;
    player.Capture(first.state, &why);
    r.error = why.empty() ? "the puzzle never came to rest" : why;
    r.seconds = elapsed();
    return r;
  }
  const int baseSteps = first.state.step;
  // 0-1 breadth-first: free actions go to the front, steps to the back, so the
  // queue holds at most two step counts, in order.
  std::deque<Node> open;
  std::unordered_map<uint64_t, int> best{{first.state.RuleHash(), 0}};
  open.push_back(std::move(first));
  r.statesSeen = 1;
  int bestClear = -1;
  std::string error;
  while (!open.empty()) {
    Node node = std::move(open.front());
    open.pop_front();
    if (bestClear >= 0 && node.steps >= bestClear) break;
    if (best[node.state.RuleHash()] < node.steps) continue;  // met again cheaper
    if (r.statesSeen >= budget.maxStates || elapsed() >= budget.maxSeconds) {
      open.push_front(std::move(node));
      break;
    }
    if (!player.RestoreOwn(node.state, &error)) {
      r.error = error;
      break;
    }
    const std::vector<std::string> actions = player.CandidateActions();
    for (size_t i = 0; i < actions.size(); ++i) {
      // Once a clear is known, only a free action can still beat it.
      const bool isMove = actions[i].size() == 2 && actions[i][0] == 'm';
      if (bestClear >= 0 && isMove) continue;
      if (i > 0 && !player.RestoreOwn(node.state, &error)) {
        r.error = error;
        break;
      }
      const int missesBefore = player.manager()->missCount;
      if (!player.Act(actions[i])) continue;
      Node child;
      // Ready for the next action: where `play --input` presses it.
      const bool settled = player.Settle(&child.state);
      const puzzleManager& m = *player.manager();
      if (m.missCount > missesBefore) continue;
      child.steps = m.step - baseSteps;
      if (player.GoalReached()) {
        if (bestClear < 0 || child.steps < bestClear) {
          bestClear = child.steps;
          r.found = true;
          r.playCode = m.playCode;
          r.steps = m.step;
        }
        continue;
      }
      if (!settled) continue;
      const uint64_t h = child.state.RuleHash();
      const auto it = best.find(h);
      if (it != best.end() && it->second <= child.steps) continue;
      if (it == best.end()) ++r.statesSeen;
      best[h] = child.steps;
      if (child.steps == node.steps) {
        open.push_front(std::move(child));
      } else {
        open.push_back(std::move(child));
      }
    }
    if (!r.error.empty()) break;
    ++r.expanded;
    r.depth = node.steps;
  }
  r.exhausted = !r.found && open.empty() && r.error.empty();
  r.seconds = elapsed();
  return r;
}
