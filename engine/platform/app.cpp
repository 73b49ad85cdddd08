/*
 * Brings up the window, the renderer, optional audio and the start scene in that order, since each
 * failure ends the run through Fail. Then it either steps and draws a set number of frames for a
 * screenshot, or hands Frame to the real-time loop. Both ways go through App::Step, and both end
 * by tearing down the scene before the services.
 */
#include "engine/platform/app.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/platform/frameLoop.h"
#include "engine/platform/window.h"
#include "engine/render/glRenderer.h"
#include "engine/render/renderer.h"
#include "engine/ui/eventSystem.h"

namespace eng {

namespace {

int g_stopAfter = 0;  // steps after which the real-time loop ends (0: never)

bool Frame(int steps) {
  for (int i = 0; i < steps; ++i) App::Step();
  Renderer::RenderFrame();
  // Checked once per drawn frame, after all its steps. The screenshot path ignores this answer and
  // counts its own frames.
  return g_stopAfter <= 0 || Time::frameCount() < g_stopAfter;
}

// Called from any stage of start-up, so the calls below also run when the renderer or audio was
// never set up.
int Fail(const std::string& message) {
  Log::Error(message);
  Engine::Reset();
  Renderer::Use(nullptr);
  Audio::Shutdown();
  Window::Close();
  return 1;
}

}  // namespace

void App::Step() {
  EventSystem::Dispatch();
  Engine::StepFixed();
}

int App::Run(const AppOptions& o) {
  const bool shot = !o.screenshotFile.empty();
  std::string error;
  WindowOptions wo;
  wo.width = o.width;
  wo.height = o.height;
  wo.visible = !shot;
  if (!Window::Open(wo, &error)) return Fail("kolu: " + error);
  auto renderer = GlRenderer::Create(&error);
  if (!renderer) return Fail("kolu: " + error);
  Renderer::Use(std::move(renderer));
  if (o.sound && !shot) Audio::Init();
  if (!Engine::LoadSceneNow(o.startScene))
    return Fail("kolu: no scene named \"" + o.startScene + "\"");

  if (shot) {
    const int frames = std::max(o.frames, 1);
    for (int i = 0; i < frames; ++i) {
      Window::PollEvents();
      Frame(1);
      // The last frame stays unswapped for SaveScreenshot, because a swap leaves the back buffer's
      // contents undefined.
      if (i + 1 < frames) Window::SwapBuffers();
    }
    if (!Renderer::SaveScreenshot(o.screenshotFile, &error)) return Fail("kolu: " + error);
    Log::Info("kolu: wrote " + o.screenshotFile);
  } else {
    g_stopAfter = o.frames;
    FrameLoop::Run(&Frame);
  }
  // The scene goes first, while the services it uses still exist.
  Engine::Reset();
  Renderer::Use(nullptr);
  Audio::Shutdown();
  Window::Close();
  return 0;
}

}  // namespace eng
