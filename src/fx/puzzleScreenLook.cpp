/*
 * Adds both filters to each tagged camera and sets their strengths. The three noise textures are
 * made on the first call and shared by all cameras and later calls. Each call adds new components,
 * so it belongs once in a scene's setup.
 */
#include "fx/puzzleScreenLook.h"

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "fx/ToneFilter.h"
#include "fx/WaterColorFilter.h"
#include "fx/fxNoiseTexture.h"

void puzzleScreenLook::Apply(eng::Object* sun) {
  static const auto wobble = fxNoiseTexture::Make(128, 4, 3, 7);
  static const auto coarsePaper = fxNoiseTexture::Make(256, 16, 3, 11);
  static const auto finePaper = fxNoiseTexture::Make(256, 64, 2, 23);
  for (eng::Object* camera : eng::Engine::scene().FindObjectsWithTag("MainCamera")) {
    auto* water = camera->AddComponent<WaterColorFilter>();
    water->wobbTex = wobble;
    water->wobbScale = 1.2f;
    water->wobbPower = 0.004f;
    water->edgeSize = 1.2f;
    water->edgePower = 2.2f;
    // Each entry gives the texture, its scale and its power.
    water->paperDataset = {{coarsePaper, 1.2f, 0.16f}, {finePaper, 3.0f, 0.14f}};
    auto* tone = camera->AddComponent<ToneFilter>();
    tone->warm = {0.60f, 0.53f, 0.45f};
    tone->cool = {0.46f, 0.49f, 0.57f};
    tone->tonePower = 0.6f;
    tone->dirLight = sun;
  }
}
