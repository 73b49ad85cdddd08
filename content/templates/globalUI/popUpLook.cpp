/*
 * Builds the object tree shared by the modal windows and the animation clips that show and hide
 * it. Clips address objects by path: "" is the root with the animator, "window" the panel, so the
 * child made in Build must keep that name. Callers put their own content under the returned
 * window.
 */
#include "templates/globalUI/popUpLook.h"

#include <memory>

#include "engine/anim/animationClip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animatorController.h"
#include "engine/core/object.h"
#include "engine/ui/canvasGroup.h"
#include "engine/ui/image.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"
#include "templates/ui/uiKit.h"

namespace popUpLook {

namespace {

using eng::AnimationClip;
using eng::Ease;
using eng::Vec3;

// One controller is built on the first call and shared by every pop-up, so it must stay free of
// per-window data.
std::shared_ptr<const eng::AnimatorController> Controller() {
  static const auto controller = [] {
    auto hide = std::make_shared<AnimationClip>("hide", 0.01f);
    hide->Scale("", {{0, Vec3(0)}}).Alpha("", {{0, 0.0f}});
    auto open = std::make_shared<AnimationClip>("open", 0.3f);
    // The root's scale goes back to 1 at time 0, since "hide" and "close" leave it at 0.
    open->Scale("", {{0, Vec3(1)}})
        .Alpha("", {{0, 0.0f}, {0.18f, 1.0f, Ease::out}})
        .Scale("window", {{0, Vec3(0.7f)}, {0.3f, Vec3(1), Ease::outBack}});
    auto close = std::make_shared<AnimationClip>("close", 0.25f);
    // The fade ends at 0.22, before the root's scale drops at 0.25, so the drop isn't seen.
    close->Alpha("", {{0, 1.0f}, {0.22f, 0.0f, Ease::in}})
        .Scale("window", {{0, Vec3(1)}, {0.22f, Vec3(0.85f), Ease::in}})
        // Gone at the end, so the hidden window takes no presses.
        .Scale("", {{0, Vec3(1)}, {0.24f, Vec3(1)}, {0.25f, Vec3(0), Ease::step}});
    auto c = std::make_shared<eng::AnimatorController>();
    c->AddState("hide", hide).AddState("open", open).AddState("close", close);
    return c;
  }();
  return controller;
}

}  // namespace

// Widths follow `size`: at 460 the band is 436 wide and the title 412.
PopUp Build(const std::string& name, eng::Object* parent, eng::Vec2 size, const std::string& title,
            const eng::Color& band) {
  PopUp p;
  p.root = eng::Object::Create(name, parent);
  eng::RectTransform::Of(p.root)->Stretch();
  p.root->AddComponent<eng::CanvasGroup>();
  uiKit::Fill("shade", p.root, uiKit::kShade, true);
  p.window = uiKit::Panel("window", p.root, {0.5f, 0.5f}, size, {0, 0}, uiKit::kPaper)->object();
  uiKit::Panel("band", p.window, {0.5f, 1}, {size.x - 24, 64}, {0, -46}, band);
  p.title = uiKit::Label("titleText", p.window, title, {0.5f, 1}, {size.x - 48, 60}, {0, -46}, 30,
                         uiKit::kWhite);
  p.animator = p.root->AddComponent<eng::Animator>(Controller());
  return p;
}

}  // namespace popUpLook
