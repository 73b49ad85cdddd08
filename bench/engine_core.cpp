// Cost of the engine's frame loop and of ray casts at stage scale.
#include <benchmark/benchmark.h>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics/physics.h"

namespace {

// Update does a single increment, so the frame time is mostly the engine's own cost of calling 500
// components.
class Ticker : public eng::Component {
 public:
  int ticks = 0;
  void Update() override { ++ticks; }
};

void BM_FrameWith500Objects(benchmark::State& state) {
  eng::Engine::Reset();
  for (int i = 0; i < 500; ++i) eng::Object::Create("o")->AddComponent<Ticker>();
  // The first step after creation runs untimed, so the loop measures later frames only.
  eng::Engine::StepFixed();
  for (auto _ : state) eng::Engine::StepFixed();
  eng::Engine::Reset();
}
BENCHMARK(BM_FrameWith500Objects);

void BM_1000RaycastsAgainst500Boxes(benchmark::State& state) {
  eng::Engine::Reset();
  for (int i = 0; i < 500; ++i) {
    eng::Object* o = eng::Object::Create("box");
    // Fills a 20 x 5 x 5 grid, each cell once: i = 137 gives x 17, y 1 and z 1 (137 / 20 = 6, 6 %
    // 5 = 1).
    o->SetPosition({static_cast<float>(i % 20), static_cast<float>(i / 100),
                    static_cast<float>((i / 20) % 5)});
    o->AddComponent<eng::BoxCollider>();
  }
  eng::RaycastHit hit;
  for (auto _ : state) {
    int hits = 0;
    for (int r = 0; r < 1000; ++r) {
      // Each ray runs from y 6 down to y -4, past all five layers. As 5 divides 20, z is x % 5, so
      // the 1000 rays share 20 columns, 50 rays each.
      const eng::Vec3 origin(static_cast<float>(r % 20), 6.0f, static_cast<float>(r % 5));
      hits += eng::Physics::Raycast(origin, {0, -1, 0}, 10.0f, hit);
    }
    benchmark::DoNotOptimize(hits);
  }
  eng::Engine::Reset();
}
BENCHMARK(BM_1000RaycastsAgainst500Boxes)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
