/*
 * Builds one shader pass from the colours, the power and the light's direction, which is worked
 * out again on each call so that it follows a turning camera or light.
 */
#include "fx/ToneFilter.h"

#include "engine/core/object.h"
#include "engine/render/camera.h"

eng::Vec4 ToneFilter::LightDirFor(const eng::Object& camera, const eng::Object* light) {
  const eng::Vec3 forward = light ? light->forward() : eng::kForward;
  // The inverse rotation takes a world direction into the camera's axes.
  const eng::Vec3 d = glm::inverse(camera.rotation()) * forward;
  return {-d.x, -d.y, d.z, 0};
}

void ToneFilter::AddPasses(const eng::Camera& camera, std::vector<eng::PostFilter>& passes) {
  eng::PostFilter f;
  f.kind = eng::PostFilter::Kind::shader;
  f.shader = filter;
  f.params = {{PROP_COLOR_WARM, {warm.r, warm.g, warm.b, warm.a}},
              {PROP_COLOR_COOL, {cool.r, cool.g, cool.b, cool.a}},
              {PROP_TONE_POWER, {tonePower, 0, 0, 0}},
              {PROP_LIGHT_DIR, LightDirFor(*camera.object(), dirLight)}};
  passes.push_back(std::move(f));
}
