// What the browser test asks the running game, through Module.ccall: where a
// named UI element is on the canvas, which scene is open, how the puzzle
// stands, how many frames ran, the turn hashes and whether a stage's clear is
// saved.
// Read-only; linked into the browser build only.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "core/saveData.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/platform/screen.h"
#include "engine/ui/rectTransform.h"
#include "puzzle/puzzleCharaManager.h"
#include "puzzle/puzzleManager.h"
#include "puzzle/turnHashLog.h"

namespace {
std::string g_answer;  // kept until the next call, for the page to read
}

// "x y w h" of the element in canvas pixels (origin top-left), "" when no
// active object of that name has a rectangle. "a/b/c" names the child path
// b/c below the object a.
extern "C" EMSCRIPTEN_KEEPALIVE const char* kolu_ui_rect(const char* name) {
  g_answer.clear();
  const std::string path = name;
  const size_t slash = path.find('/');
  eng::Object* o = eng::Scene::Find(path.substr(0, slash));
  if (o && slash != std::string::npos) o = o->FindChild(path.substr(slash + 1));
  if (o && !o->activeInHierarchy()) o = nullptr;
  eng::RectTransform* rt = o ? o->GetComponent<eng::RectTransform>() : nullptr;
  if (!rt) return g_answer.c_str();
  const eng::Vec2 a = rt->LocalToScreen(rt->rectMin());
  const eng::Vec2 b = rt->LocalToScreen(rt->rectMin() + rt->size());
  const float left = std::min(a.x, b.x), right = std::max(a.x, b.x);
  const float bottom = std::min(a.y, b.y), top = std::max(a.y, b.y);
  char buffer[96];
  std::snprintf(buffer, sizeof buffer, "%.1f %.1f %.1f %.1f", left,
                static_cast<float>(eng::Screen::height()) - top, right - left, top - bottom);
  g_answer = buffer;
  return g_answer.c_str();
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* kolu_scene_name() {
  g_answer = eng::Engine::scene().name();
  return g_answer.c_str();
}

// "condition step busy playCode" of the open puzzle (busy: a character is
// moving, so a move press would be refused), "" outside the puzzle scene.
extern "C" EMSCRIPTEN_KEEPALIVE const char* kolu_puzzle_state() {
  g_answer.clear();
  auto* manager = eng::Scene::FindComponentOn<puzzleManager>("puzzleManager");
  auto* charas = eng::Scene::FindComponentOn<puzzleCharaManager>("puzzleCharaManager");
  if (!manager) return g_answer.c_str();
  g_answer = std::to_string(static_cast<int>(manager->playCondition)) + " " +
             std::to_string(manager->step) + " " +
             ((charas && charas->IsCharaRunning()) ? "1" : "0") + " " + manager->playCode;
  return g_answer.c_str();
}

extern "C" EMSCRIPTEN_KEEPALIVE double kolu_frame_count() {
  return static_cast<double>(eng::Time::frameCount());
}

// The lines of turnHashLog, one a line ("turn N HASH").
extern "C" EMSCRIPTEN_KEEPALIVE const char* kolu_turn_hashes() {
  g_answer.clear();
  for (const std::string& line : turnHashLog::lines()) g_answer += line + "\n";
  return g_answer.c_str();
}

extern "C" EMSCRIPTEN_KEEPALIVE int kolu_stage_cleared(int stageID) {
  return saveData::Get_isStageClear(stageID) ? 1 : 0;
}
