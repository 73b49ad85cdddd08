// Frame CPU time: update plus draw-list gathering (and, when a display is
// there, GL submission) for 400 bevelled blocks, 50 UI widgets and 200 glyphs.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/drawList.h"
#include "engine/render/gl.h"
#include "engine/render/glRenderer.h"
#include "engine/render/light.h"
#include "engine/render/meshRenderer.h"
#include "engine/render/primitives.h"
#include "engine/render/renderer.h"
#include "engine/render/staticBatch.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/sprites.h"
#include "engine/ui/text.h"

namespace {

using namespace eng;

// The blocks share one mesh and stay separate objects unless batched is set, so the two block
// benchmarks differ only in the Combine call.
void BuildBlocks(bool batched) {
  Object* cam = Object::Create("Main Camera");
  cam->SetPosition({10, 16, -10});
  cam->LookAt({10, 0, 10});
  cam->AddComponent<Camera>();
  Object::Create("light")->AddComponent<Light>();
  Object* stage = Object::Create("stage");
  auto mesh = Primitives::BevelBox(Vec3(1), 0.08f);
  for (int i = 0; i < 400; ++i) {
    Object* b = Object::Create("block", stage);
    // Twenty blocks to a row, with the height changing every 7 blocks: i = 137 gives x 17, y 1
    // (137 / 7 = 19, 19 % 3 = 1) and z 6.
    b->SetLocalPosition({i % 20, (i / 7) % 3, i / 20});
    b->AddComponent<MeshFilter>(mesh);
    b->AddComponent<MeshRenderer>()->SetColor(0, Color(0.5f + 0.1f * (i % 4), 0.7f, 0.5f));
  }
  // Combining comes last, once all 400 blocks hang under the stage object.
  if (batched) StaticBatch::Combine(stage);
}

// 50 widgets (panels, buttons, icons) whose texts hold 200 glyphs in all.
void BuildUi() {
  Object* canvas = Object::Create("Canvas");
  canvas->AddComponent<Canvas>();
  auto round = Sprites::Get("ui/roundRect");
  const char* labels[] = {"はじめる", "Start", "开始游戏", "Step 12"};  // 4+5+4+7 = 20 glyphs
  for (int i = 0; i < 50; ++i) {
    Object* w = Object::Create("widget", canvas);
    // Five columns 100 apart and ten rows 60 apart: i = 37 lands at x 250, y 450.
    RectTransform::Of(w)->Place({0, 0}, {90, 40}, {50.0f + (i % 5) * 100, 30.0f + (i / 5) * 60});
    auto* img = w->AddComponent<Image>();
    img->sprite = round;
    img->type = Image::Type::sliced;
    // Every fifth widget stays a bare panel. The other 40 become buttons, and the 20 of those with
    // an even i also get a label.
    if (i % 5 == 0) continue;
    w->AddComponent<Button>();
    if (i % 2 == 0) {
      Object* label = Object::Create("label", w);
      RectTransform::Of(label)->Stretch();
      auto* t = label->AddComponent<Text>();
      // Only even i get here, so halving first steps through all four texts; i % 4 alone would
      // pick just the first and third.
      t->text = labels[(i / 2) % 4];
      t->fontSize = 18;
      t->alignment = TextAnchor::middleCenter;
    }
  }
}

// Resets before and after, so no objects pass from one benchmark to the next. The step ahead of
// the loop keeps the first update of the new objects out of the timing.
void Frame(benchmark::State& state, bool blocks, bool batched, bool ui) {
  Engine::Reset();
  Screen::SetSize(540, 960);
  if (blocks) BuildBlocks(batched);
  if (ui) BuildUi();
  Engine::StepFixed();
  UiDrawList list;
  for (auto _ : state) {
    Engine::StepFixed();
    if (Renderer::active()) {
      Renderer::RenderFrame();
#ifndef __EMSCRIPTEN__
      // Waits until GL has completed the submitted commands; without it, work still queued could
      // spill into a later iteration.
      glFinish();
#endif
    } else {
      DrawList frame = DrawList::Collect(Engine::scene());
      // The UI list outlives the iteration and is emptied here for reuse, while the scene's draw
      // list is built anew each time.
      list.Clear();
      Canvas::BuildAll(Engine::scene(), list);
      benchmark::DoNotOptimize(frame);
      benchmark::DoNotOptimize(list);
    }
  }
  state.SetLabel(Renderer::active() ? "with GL submission" : "CPU only (no display)");
  Engine::Reset();
}

void BM_Frame_400Blocks(benchmark::State& s) {
  Frame(s, true, false, false);
}
void BM_Frame_400BlocksBatched(benchmark::State& s) {
  Frame(s, true, true, false);
}
void BM_Frame_50Widgets200Glyphs(benchmark::State& s) {
  Frame(s, false, false, true);
}
void BM_Frame_Everything(benchmark::State& s) {
  Frame(s, true, true, true);
}
BENCHMARK(BM_Frame_400Blocks)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Frame_400BlocksBatched)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Frame_50Widgets200Glyphs)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Frame_Everything)->Unit(benchmark::kMicrosecond);

}  // namespace

// The renderer is set up before any benchmark runs, since Frame chooses its path by asking for the
// active one. If the window or the renderer cannot be made, the benchmarks still run.
int main(int argc, char** argv) {
  // With a display (e.g. under xvfb-run) the GL backend is measured too.
  if (std::getenv("DISPLAY")) {
    WindowOptions wo;
    wo.visible = false;
    std::string error;
    if (Window::Open(wo, &error)) {
      if (auto r = GlRenderer::Create(&error)) Renderer::Use(std::move(r));
    }
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  Engine::Reset();
  // The scene is reset first, then the renderer is let go while the window is still open, because
  // GL calls need a live context.
  Renderer::Use(nullptr);
  Window::Close();
  return 0;
}
