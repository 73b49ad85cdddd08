#include "core/fadeImage.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"

void fadeImage::Start() {
  image = GetComponent<eng::Image>();
}

void fadeImage::SetFadeImage(const eng::Vec4& _colorParam, float _sec) {
  sendColor = eng::Color(_colorParam.x, _colorParam.y, _colorParam.z, _colorParam.w);
  sendSec = _sec;
  if (!image) image = GetComponent<eng::Image>();
  // A new fade replaces one still running, so two never fight over the colour.
  StopRoutine(fade_);
  fade_ = StartRoutine(CT_Fade());
}

eng::Routine fadeImage::CT_Fade() {
  if (!image) co_return;
  const eng::Color start = image->color;
  const eng::Color goal = sendColor;
  auto lerp = [&](float t) {
    return eng::Color(start.r + (goal.r - start.r) * t, start.g + (goal.g - start.g) * t,
                      start.b + (goal.b - start.b) * t, start.a + (goal.a - start.a) * t);
  };
  // A zero duration jumps to the goal instead of dividing by zero.
  for (float t = 0; t < 1 && sendSec > 0;) {
    image->color = lerp(t);
    t += (1 / sendSec) * eng::Time::deltaTime();
    co_await eng::NextFrame();
  }
  image->color = goal;
}
