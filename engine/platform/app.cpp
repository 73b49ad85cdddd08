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

void Frame(float delta) {
  Window::PollEvents();
  EventSystem::Dispatch();
  Engine::Step(delta);  // draws through the render hook at its end
}

int Fail(const std::string& message) {
  Log::Error(message);
  Engine::SetRenderHook(nullptr);
  Engine::Reset();
  Renderer::Use(nullptr);
  Audio::Shutdown();
  Window::Close();
  return 1;
}

}  // namespace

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
  Engine::SetRenderHook(&Renderer::RenderFrame);
  if (!Engine::LoadSceneNow(o.startScene))
    return Fail("kolu: no scene named \"" + o.startScene + "\"");

  if (shot) {
    for (int i = 0; i < std::max(o.frames, 1); ++i) {
      Frame(Time::FixedFrameTime());
      if (i + 1 < o.frames) Window::SwapBuffers();
    }
    if (!Renderer::SaveScreenshot(o.screenshotFile, &error)) return Fail("kolu: " + error);
    Log::Info("kolu: wrote " + o.screenshotFile);
  } else {
    FrameLoop::Run(&Frame);
  }
  Engine::SetRenderHook(nullptr);
  // The scene goes first, while the services it uses still exist.
  Engine::Reset();
  Renderer::Use(nullptr);
  Audio::Shutdown();
  Window::Close();
  return 0;
}

}  // namespace eng
