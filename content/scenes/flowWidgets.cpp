/*
 * Builds small UI pieces from uiKit nodes and clips made in code. The two decoration calls share
 * one helper, which gives the object a new Animation component holding a looping clip. The choice
 * button is assembled as a small tree, and its root, which carries the Button, goes back to the
 * caller to attach a listener and decide which panel shows.
 */
#include "flowWidgets.h"

#include <memory>

#include "engine/anim/animation.h"
#include "engine/anim/animationClip.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "templates/ui/uiKit.h"

namespace flowWidgets {

using eng::Vec2;
using eng::Vec3;

namespace {
void Loop(eng::Object* o, std::shared_ptr<eng::AnimationClip> clip) {
  auto* a = o->AddComponent<eng::Animation>();
  a->AddClip(std::move(clip));
}
}  // namespace

// With amount 0.1 and 2 seconds the scale goes from 1 to 1.1 at 1 s and is back at 1 at 2 s, so
// the loop has no jump. Depth stays at 1.
void Pulse(eng::Object* o, float amount, float seconds) {
  auto clip = std::make_shared<eng::AnimationClip>("pulse", seconds, true);
  clip->Scale("", {{0, Vec3(1)},
                   {seconds * 0.5f, Vec3(1 + amount, 1 + amount, 1), eng::Ease::smooth},
                   {seconds, Vec3(1), eng::Ease::smooth}});
  Loop(o, clip);
}

void Spin(eng::Object* o, const Vec3& degrees, float seconds) {
  auto clip = std::make_shared<eng::AnimationClip>("spin", seconds, true);
  // The angle starts again from 0 on each loop, so the turn is seamless only when each axis is a
  // multiple of 360.
  clip->Rotation("", {{0, Vec3(0)}, {seconds, degrees}});
  Loop(o, clip);
}

eng::Object* SwitchButton(const std::string& name, eng::Object* parent, Vec2 position, Vec2 size,
                          const std::string& ja, const std::string& en, const std::string& zh) {
  eng::Object* o = uiKit::Node(name, parent, {0.5f, 0.5f}, size, position);
  eng::Object* object = uiKit::Node("object", o, {0.5f, 0.5f}, size);
  eng::Object* frame = uiKit::Node("frame", object, {0.5f, 0.5f}, size);
  uiKit::Panel("switchOFF", frame, {0.5f, 0.5f}, size, {0, 0}, {0.9f, 0.88f, 0.84f, 1});
  eng::Object* on =
      uiKit::Panel("switchON", frame, {0.5f, 0.5f}, size, {0, 0}, uiKit::kAccent)->object();
  uiKit::Icon("check", on, "ui/icon/check", {0, 0.5f}, {40, 40}, {34, 0}, uiKit::kWhite);
  uiKit::Say(uiKit::Label("Text", object, "", {0.5f, 0.5f}, size - Vec2(60, 8), {14, 0}, 26), ja,
             en, zh)
      ->wrap = false;
  // The frame's panels take the press for the button on the root.
  o->AddComponent<eng::Button>();
  return o;
}

}  // namespace flowWidgets
