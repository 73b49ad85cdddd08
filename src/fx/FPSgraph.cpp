/*
 * A routine samples the frame time, shifts the bars' fills one place towards the front and writes
 * the new rate into the last. The fills are the only history kept: the average is worked back from
 * them on each sample.
 */
#include "fx/FPSgraph.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace {

// The average with at most two decimals and no trailing zeros ("30", "29.5").
std::string Decimal(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(v));
  // Two decimals guarantee a point, so the stripping stops there: "30.00" becomes "30." and then
  // "30", not "3".
  std::string s = buf;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s;
}

}  // namespace

void FPSgraph::Start() {
  graphLength = 0;
  if (eng::Object* area = object()->FindChild("graphArea")) {
    for (eng::Object* child : area->children()) {
      // Further bars are ignored, as the array holds no more than kBars.
      if (graphLength == kBars) break;
      if (auto* bar = child->GetComponent<eng::Image>()) graph[graphLength++] = bar;
    }
  }
  if (eng::Object* o = object()->FindChild("FPStext")) FPStext = o->GetComponent<eng::Text>();
  average = object()->FindChild("averageFPS");
  if (eng::Object* o = object()->FindChild("averageFPS/num")) AVtext = o->GetComponent<eng::Text>();
  StartRoutine(CT_Graph());
}

void FPSgraph::Sample(float frameTime) {
  // Halves go to the even integer (the default rounding mode).
  FPS = frameTime > 0 ? static_cast<int>(std::nearbyint(1.0f / frameTime)) : 0;
  if (FPStext) FPStext->text = std::to_string(FPS);
  if (graphLength == 0) return;
  // Going upwards reads each right-hand neighbour before it is overwritten.
  for (int i = 0; i + 1 < graphLength; ++i) graph[i]->fillAmount = graph[i + 1]->fillAmount;
  graph[graphLength - 1]->fillAmount = static_cast<float>(FPS) / 60.0f;
  sumFPS = 0;
  for (int i = 0; i < graphLength; ++i) sumFPS += static_cast<int>(graph[i]->fillAmount * 60.0f);
  const float mean = static_cast<float>(sumFPS) / 100.0f;
  if (AVtext) AVtext->text = Decimal(mean);
  // The marker spans 80 units about the centre: a mean of 0 gives -40, 30 gives 0 and 60 gives 40.
  if (average) average->SetLocalPosition({0, (mean / 60.0f - 0.5f) * 80.0f, 0});
}

eng::Routine FPSgraph::CT_Graph() {
  for (;;) {
    co_await eng::Wait(0.2f);
    Sample(eng::Time::deltaTime());
  }
}
