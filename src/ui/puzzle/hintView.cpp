/*
 * Reads the hint each frame and derives the overlay from it, keeping no state of its own.
 * CaptionOf picks the caption, which also decides whether the ring, arrow and dots appear. Field
 * positions are then projected through the camera to screen pixels and handed to
 * menuButton::PlaceOnScreen.
 */
#include "ui/puzzle/hintView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/ui/rectTransform.h"
#include "puzzle/playCode.h"
#include "puzzle/puzzleHint.h"
#include "ui/puzzle/menuButton.h"

namespace {

// A character stands one unit above its block's centre: the floor is half a unit below it.
constexpr float kFloor = -0.48f;

void Show(eng::Object* o, bool on) {
  // Touches the object only when its state differs, since Update asks for the same state frame
  // after frame.
  if (o && o->activeSelf() != on) o->SetActive(on);
}

bool NextIsMove(const puzzleHint& hint) {
  if (hint.plan().empty()) return false;
  const auto next = playCode::ParseAction(hint.plan().front());
  return next && next->kind == playCode::Action::move;
}

}  // namespace

hintView::Caption hintView::CaptionOf(const ::puzzleHint& hint) {
  if (!hint.IsShowing()) return kCaptions;
  // Tested before the grade, so a failed search wins over whatever grade is set.
  if (hint.noPath()) return noPath;
  switch (hint.grade()) {
    case puzzleHint::Grade::next: {
      if (hint.plan().empty()) return kCaptions;
      if (NextIsMove(hint)) return nextCell;
      // Reached only when the front action is not a move: "cc" selects the change caption,
      // anything else the button caption.
      return hint.plan().front() == "cc" ? changeFirst : pressButton;
    }
    case puzzleHint::Grade::played:
      return played;
    case puzzleHint::Grade::path:
      return path;
    case puzzleHint::Grade::none:
      break;
  }
  return kCaptions;
}

void hintView::Update() {
  if (!puzzleHint) return;
  const Caption caption = CaptionOf(*puzzleHint);
  // kCaptions lies past the last real caption, so with one entry per caption it hides them all.
  for (size_t i = 0; i < captions.size(); ++i) Show(captions[i], i == caption);
  const bool showing = caption != kCaptions && camera && !puzzleHint->cells().empty();
  Show(arrow, showing);
  Show(ring, showing);
  const bool whole = showing && caption == path;
  const std::vector<eng::Vec3>& cells = puzzleHint->cells();
  for (size_t i = 0; i < dots.size(); ++i) Show(dots[i], whole && i < cells.size());
  if (!showing) return;

  auto screen = [&](const eng::Vec3& world) {
    const eng::Vec3 p = camera->WorldToScreenPoint(world);
    return eng::Vec2(p.x, p.y);
  };
  // A cell's width on screen, in the overlay's own units.
  const eng::Vec3 next = cells.front();
  // Projects two points one world unit apart and measures their gap in the parent's space, so the
  // markers follow zoom and canvas scale. The clamp keeps them between 24 and 120 units when the
  // camera is very far or near.
  const eng::Vec2 a = screen(next), b = screen(next + eng::Vec3(1, 0, 0));
  const eng::Object* parent = object();
  const eng::Vec3 la = parent->InverseTransformPoint(eng::Vec3(a, 0));
  const eng::Vec3 lb = parent->InverseTransformPoint(eng::Vec3(b, 0));
  const float cell = std::clamp(std::hypot(lb.x - la.x, lb.y - la.y), 24.0f, 120.0f);

  menuButton::PlaceOnScreen(ring, screen(next + eng::Vec3(0, kFloor, 0)));
  eng::RectTransform::Of(ring)->sizeDelta = {cell, cell * 0.5f};
  eng::RectTransform::Of(arrow)->sizeDelta = eng::Vec2(std::max(40.0f, cell * 1.2f));
  if (NextIsMove(*puzzleHint) && puzzleHint->grade() != puzzleHint::Grade::path) {
    // Beside the character, pointing the way it goes.
    const eng::Vec2 from = screen(puzzleHint->from()), to = screen(next);
    // Angle from the character to the cell, counter-clockwise from screen right, in degrees: a
    // cell straight above gives 90. The arrow's picture therefore has to point right when
    // unrotated, which also makes -90 point down below.
    const float degrees = std::atan2(to.y - from.y, to.x - from.x) * 57.29578f;
    menuButton::PlaceOnScreen(arrow, to);
    arrow->SetLocalEulerAngles({0, 0, degrees});
  } else {
    // Above the cell, pointing down at it.
    menuButton::PlaceOnScreen(arrow, screen(next + eng::Vec3(0, 1.2f, 0)));
    arrow->SetLocalEulerAngles({0, 0, -90});
  }
  // Stops at the shorter list; dots beyond the path were already hidden above.
  for (size_t i = 0; whole && i < dots.size() && i < cells.size(); ++i) {
    menuButton::PlaceOnScreen(dots[i], screen(cells[i] + eng::Vec3(0, kFloor, 0)));
  }
}
