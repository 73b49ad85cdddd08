/*
 * Builds the GL set-up on the first call, in the order display, hidden window, renderer, and
 * answers later calls from the stored result. A failure is kept too, so it is not retried.
 */
#include "glSession.h"

#include <cstdlib>

#include "../support/xvfb.h"
#include "engine/platform/window.h"
#include "engine/render/glRenderer.h"
#include "engine/render/renderer.h"

namespace kolu_test {

bool GlSession::Ensure(std::string* reason) {
  static bool tried = false, ok = false;
  static std::string why;
  if (!tried) {
    tried = true;
    // Set before any GL start-up because Mesa reads these variables while creating its driver.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    setenv("GALLIUM_DRIVER", "llvmpipe", 1);
    if (StartXvfb(&why)) {
      eng::WindowOptions wo;
      wo.width = kWidth;
      wo.height = kHeight;
      wo.visible = false;
      wo.samples = 0;
      if (!eng::Window::Open(wo, &why)) {
        why = "no GL window under Xvfb: " + why;
      } else if (auto r = eng::GlRenderer::Create(&why)) {
        eng::Renderer::Use(std::move(r));
        ok = true;
      }
    }
  }
  if (reason) *reason = why;
  return ok;
}

}  // namespace kolu_test
