/*
 * Builds the "sceneManager" object with its sound sources and the full-screen covers used for
 * scene changes. Each cover is a child of one high-sorted canvas and has an "open" and a "close"
 * clip, which CoverAnimator completes and puts into a controller. The open clips start from the
 * pose in which the close clips end, so a cover closed in one scene can continue opening in the
 * next without a jump. Clips address their parts by object path, so renaming a node means changing
 * its tracks too.
 */
#include "sceneManagerObject.h"

#include <memory>

#include "core/sceneManager.h"
#include "core/soundSource.h"
#include "engine/anim/animationClip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animatorController.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvasGroup.h"
#include "engine/ui/image.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"
#include "sceneBuild.h"
#include "templates/ui/uiKit.h"

namespace {

using eng::AnimationClip;
using eng::Ease;
using eng::Object;
using eng::Vec3;
using sceneBuild::Child;

using Clip = std::shared_ptr<AnimationClip>;

// The covers draw over every other canvas of the scene.
constexpr int kCoverSortingOrder = 1000;

// The default state uncovers (the scene opens with it); "close" covers. The
// cover's backdrop ("back", its only pointer target) swallows presses while
// the cover shows and folds away once it has opened.
eng::Animator* CoverAnimator(Object* cover, Clip open, Clip close) {
  // The end is taken from the clip, so each cover's backdrop folds at its own time: with the 0.7 s
  // gear clip it keeps full size until 0.69 and is zero at 0.7. Closing sets it back to full size
  // from the first moment. The tracks are added to the caller's shared clips, so a clip should
  // serve one cover only.
  const float end = open->length();
  open->Scale("back", {{0, Vec3(1)}, {end - 0.01f, Vec3(1)}, {end, Vec3(0), Ease::step}});
  close->Scale("back", {{0, Vec3(1)}});
  auto c = std::make_shared<eng::AnimatorController>();
  c->AddState("open", std::move(open)).AddState("close", std::move(close));
  return cover->AddComponent<eng::Animator>(std::move(c));
}

Object* Cover(Object* covers, const std::string& name) {
  Object* o = Child(covers, name);
  eng::RectTransform::Of(o)->Stretch();
  // The group lets a single alpha track fade the cover together with all its children.
  o->AddComponent<eng::CanvasGroup>();
  return o;
}

// Warm paper with two meshing gears that spin in and out.
void GearCover(Object* covers) {
  Object* o = Cover(covers, "gear");
  uiKit::Fill("back", o, {0.99f, 0.88f, 0.62f, 1}, true);
  uiKit::Icon("gearBig", o, "ui/icon/gear", {0.5f, 0.5f}, {300, 300}, {-40, 30}, uiKit::kAccent);
  uiKit::Icon("gearSmall", o, "ui/icon/gear", {0.5f, 0.5f}, {170, 170}, {125, -125},
              uiKit::kAccentCool);
  // The paper is opaque after 0.25 s, while the gears go on until 0.45. They turn in opposite
  // directions, the big one by 90 degrees and the small one by 157.5; that ratio of 1.75 is close
  // to their size ratio of 300 to 170.
  auto close = std::make_shared<AnimationClip>("close", 0.45f);
  close->Alpha("", {{0, 0.0f}, {0.25f, 1.0f, Ease::out}})
      .Scale("gearBig", {{0, Vec3(0.2f)}, {0.45f, Vec3(1), Ease::outBack}})
      .Scale("gearSmall", {{0, Vec3(0.2f)}, {0.45f, Vec3(1), Ease::outBack}})
      .Rotation("gearBig", {{0, Vec3(0, 0, 90)}, {0.45f, Vec3(0), Ease::out}})
      .Rotation("gearSmall", {{0, Vec3(0, 0, -135)}, {0.45f, Vec3(0, 0, 22.5f), Ease::out}});
  auto open = std::make_shared<AnimationClip>("open", 0.7f);
  // Stays opaque for 0.3 s, then fades until 0.7. The gears swell to 1.08 first and have shrunk to
  // nothing at 0.65, just before the fade ends.
  open->Alpha("", {{0, 1.0f}, {0.3f, 1.0f}, {0.7f, 0.0f, Ease::in}})
      .Scale("gearBig", {{0, Vec3(1)}, {0.25f, Vec3(1.08f)}, {0.65f, Vec3(0), Ease::in}})
      .Scale("gearSmall", {{0, Vec3(1)}, {0.25f, Vec3(1.08f)}, {0.65f, Vec3(0), Ease::in}})
      .Rotation("gearBig", {{0, Vec3(0)}, {0.65f, Vec3(0, 0, -120), Ease::in}})
      .Rotation("gearSmall", {{0, Vec3(0, 0, 22.5f)}, {0.65f, Vec3(0, 0, 202.5f), Ease::in}});
  CoverAnimator(o, open, close);
}

// A plain fade to one colour and back.
void FadeCover(Object* covers, const std::string& name, const eng::Color& color, float seconds) {
  Object* o = Cover(covers, name);
  uiKit::Fill("back", o, color, true);
  // The duration applies to each direction, so a cover given 0.9 takes 0.9 s to close and another
  // 0.9 s to open.
  auto close = std::make_shared<AnimationClip>("close", seconds);
  close->Alpha("", {{0, 0.0f}, {seconds, 1.0f, Ease::smooth}});
  auto open = std::make_shared<AnimationClip>("open", seconds);
  open->Alpha("", {{0, 1.0f}, {seconds, 0.0f, Ease::smooth}});
  CoverAnimator(o, open, close);
}

// Night blue with the stage's name on a band in front of a turning gear.
void StageIDCover(Object* covers) {
  Object* o = Cover(covers, "stageID");
  uiKit::Fill("back", o, {0.16f, 0.2f, 0.36f, 1}, true);
  Object* object = uiKit::Node("object", o, {0.5f, 0.5f}, {540, 260});
  Object* backGear = uiKit::Node("backGear", object, {0.5f, 0.5f}, {540, 260});
  uiKit::Icon("gearImage", backGear, "ui/icon/gear", {0.5f, 0.5f}, {360, 360}, {0, 0},
              {1, 1, 1, 0.14f});
  // Keeps the backdrop as the only thing that catches presses, so folding it away is enough to
  // free the scene below. At 560 units the band is wider than the 540-unit reference screen and
  // runs off both sides.
  uiKit::Panel("band", backGear, {0.5f, 0.5f}, {560, 110}, {0, 0}, uiKit::kAccent)->raycastTarget =
      false;
  Object* gearObject = uiKit::Node("gearObject", backGear, {0.5f, 0.5f}, {520, 110});
  // The label starts empty, so the stage's name has to be set before the cover is shown.
  eng::Text* name =
      uiKit::Label("Text", gearObject, "", {0.5f, 0.5f}, {500, 100}, {0, 0}, 52, uiKit::kWhite);
  name->wrap = false;
  uiKit::Icon("starLeft", object, "ui/icon/star", {0.5f, 0.5f}, {56, 56}, {-200, 90}, uiKit::kGold);
  uiKit::Icon("starRight", object, "ui/icon/star", {0.5f, 0.5f}, {40, 40}, {210, -92},
              uiKit::kGold);
  auto close = std::make_shared<AnimationClip>("close", 0.5f);
  // The content has zero width for the first 0.15 s, then springs open while the background
  // finishes fading in.
  close->Alpha("", {{0, 0.0f}, {0.25f, 1.0f, Ease::out}})
      .Scale("object", {{0, Vec3(0, 1, 1)}, {0.15f, Vec3(0, 1, 1)}, {0.5f, Vec3(1), Ease::outBack}})
      .Rotation("object/backGear/gearImage", {{0, Vec3(0)}, {0.5f, Vec3(0, 0, -60), Ease::out}});
  auto open = std::make_shared<AnimationClip>("open", 1.0f);
  // Holds the name fully visible until 0.55 s, then squashes it flat by 0.85. The gear carries on
  // from the -60 degrees where closing left it.
  open->Alpha("", {{0, 1.0f}, {0.55f, 1.0f}, {1.0f, 0.0f, Ease::in}})
      .Scale("object", {{0, Vec3(1)}, {0.55f, Vec3(1)}, {0.85f, Vec3(1.4f, 0, 1), Ease::in}})
      .Rotation("object/backGear/gearImage", {{0, Vec3(0, 0, -60)}, {0.85f, Vec3(0, 0, -180)}});
  CoverAnimator(o, open, close);
}

}  // namespace

eng::Object* BuildSceneManagerObject(const std::vector<std::string>& music,
                                     const std::vector<std::string>& effects) {
  eng::Object* o = eng::Object::Create("sceneManager");
  o->AddComponent<sceneManager>();
  eng::Object* sound = Child(o, "sound");
  eng::Object* bgm = Child(sound, "BGM");
  // Each name serves both as the child's object name and as the sound to load, so a sound can be
  // found under "BGM" or "SE" by its own name.
  for (const std::string& name : music) soundSource::Music(Child(bgm, name), name);
  eng::Object* se = Child(sound, "SE");
  for (const std::string& name : effects) soundSource::Effect(Child(se, name), name);
  eng::Object* covers = Child(o, "coverSET");
  auto* canvas = covers->AddComponent<eng::Canvas>();
  canvas->referenceResolution = {540, 960};
  canvas->sortingOrder = kCoverSortingOrder;
  GearCover(covers);
  FadeCover(covers, "fadeAdditive", {1, 0.98f, 0.9f, 1}, 0.9f);
  FadeCover(covers, "fadeBlack", {0, 0, 0, 1}, 1.2f);
  StageIDCover(covers);
  return o;
}
