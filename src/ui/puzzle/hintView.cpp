#include "ui/puzzle/hintView.h"

#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "puzzle/puzzleHint.h"
#include "ui/puzzle/menuButton.h"

namespace {

void Show(eng::Object* o, bool on) {
  if (o && o->activeSelf() != on) o->SetActive(on);
}

}  // namespace

void hintView::Update() {
  const bool showing = puzzleHint && puzzleHint->IsShowing();
  const auto grade = showing ? puzzleHint->grade() : puzzleHint::Grade::none;
  const std::vector<eng::Vec3> none;
  const std::vector<eng::Vec3>& cells = showing ? puzzleHint->cells() : none;
  const bool noPath = showing && puzzleHint->noPath();
  for (size_t i = 0; i < captions.size(); ++i) {
    const bool on = showing && (noPath ? i == 3 : i + 1 == static_cast<size_t>(grade));
    Show(captions[i], on);
  }
  auto place = [&](eng::Object* o, const eng::Vec3& cell, float lift) {
    if (!camera) return;
    const eng::Vec3 p = camera->WorldToScreenPoint(cell + eng::Vec3(0, lift, 0));
    menuButton::PlaceOnScreen(o, {p.x, p.y});
  };
  Show(arrow, showing && !cells.empty());
  if (arrow && showing && !cells.empty()) place(arrow, cells.front(), 1.2f);
  const bool path = grade == puzzleHint::Grade::path;
  for (size_t i = 0; i < dots.size(); ++i) {
    const bool on = path && i < cells.size();
    Show(dots[i], on);
    if (on) place(dots[i], cells[i], 0.15f);
  }
}
