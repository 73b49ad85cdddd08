/*
 * Owns the one backend in use and forwards drawing and read-back to it. RenderFrame collects the
 * scene, builds the UI and hands both over together. With no backend, drawing does nothing and the
 * read-back calls return default values.
 */
#include "engine/render/renderer.h"

#include "engine/core/scene.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"

namespace eng {

namespace {
std::unique_ptr<RenderBackend>& Backend() {
  static std::unique_ptr<RenderBackend> backend;
  return backend;
}
}  // namespace

void Renderer::Use(std::unique_ptr<RenderBackend> backend) {
  // Replacing the backend destroys the previous one, and a null pointer goes back to headless.
  Backend() = std::move(backend);
}

bool Renderer::active() {
  return Backend() != nullptr;
}

void Renderer::RenderFrame() {
  if (!Backend()) return;
  static UiDrawList ui;
  // The list outlives the frame, so the last frame's content must go before the canvases are
  // built.
  ui.Clear();
  const DrawList frame = DrawList::Collect(Engine::scene());
  Canvas::BuildAll(Engine::scene(), ui);
  Backend()->DrawFrame(frame, ui, Vec2(Screen::width(), Screen::height()));
}

bool Renderer::SaveScreenshot(const std::string& path, std::string* error) {
  if (!Backend()) {
    if (error) *error = "no screenshot: nothing is drawn without a window";
    return false;
  }
  return Backend()->ReadScreen().WritePng(path, error);
}

Bitmap Renderer::ReadScreen() {
  return Backend() ? Backend()->ReadScreen() : Bitmap();
}

Bitmap Renderer::ReadTexture(const Texture& texture) {
  return Backend() ? Backend()->ReadTexture(texture) : Bitmap();
}

RenderStats Renderer::stats() {
  return Backend() ? Backend()->stats() : RenderStats();
}

}  // namespace eng
