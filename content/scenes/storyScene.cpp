// "storyScene": the scripted prologue in kolu's garden at dusk, with the
// conversation and narration windows, the curtain, the title logo and a
// tap anywhere (or A, space, enter) to go on.
#include <memory>

#include "core/fadeImage.h"
#include "engine/anim/animatedValues.h"
#include "engine/anim/animationClip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animatorController.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvasGroup.h"
#include "engine/ui/image.h"
#include "engine/ui/keyBinding.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"
#include "sceneManagerObject.h"
#include "story/storyCastManager.h"
#include "story/storyCast_camera.h"
#include "story/storyCast_chara.h"
#include "story/storyManager.h"
#include "story/textManager.h"
#include "story/textSubstringAnimation.h"
#include "storySet.h"
#include "templates/ui/uiKit.h"

namespace {

using eng::AnimationClip;
using eng::Color;
using eng::Ease;
using eng::Object;
using eng::Vec2;
using eng::Vec3;

// The pair colours the sky from horizon to top. kNight is also the camera's clear colour, so an
// area without sky would not stand out.
const Color kDusk(0.98f, 0.7f, 0.55f);
const Color kNight(0.16f, 0.17f, 0.4f);
const Color kKoluColor(0.96f, 0.62f, 0.25f);
const Color kSefiColor(0.35f, 0.62f, 0.95f);

// "<name>_hidden" (default), "<name>_open" and "<name>_close" on a window
// with a canvas group; the window pops from `squash` of its height.
eng::Animator* WindowAnimator(Object* window, const std::string& name, float squash) {
  // A clip holding alpha 0. Its state is added first, which makes it the default, so a new window
  // stays invisible until another state is played.
  auto hidden = std::make_shared<AnimationClip>(name + "_hidden", 0.01f);
  hidden->Alpha("", {{0, 0.0f}});
  auto open = std::make_shared<AnimationClip>(name + "_open", 0.3f);
  // Alpha is full at 0.2 s while the height still grows until 0.3 s, so the overshoot of outBack
  // is seen on an opaque window.
  open->Alpha("", {{0, 0.0f}, {0.2f, 1.0f, Ease::out}})
      .Scale("", {{0, Vec3(1, squash, 1)}, {0.3f, Vec3(1), Ease::outBack}});
  auto close = std::make_shared<AnimationClip>(name + "_close", 0.25f);
  close->Alpha("", {{0, 1.0f}, {0.25f, 0.0f, Ease::in}});
  auto c = std::make_shared<eng::AnimatorController>();
  c->AddState(hidden->name(), hidden).AddState(open->name(), open).AddState(close->name(), close);
  // The windows let taps pass, so an invisible one cannot swallow them either.
  window->AddComponent<eng::CanvasGroup>()->blocksRaycasts = false;
  return window->AddComponent<eng::Animator>(c);
}

// A round face: the character's colour, two eyes and cheeks.
void Face(Object* group, Color body) {
  eng::Image* disc =
      uiKit::Icon("normal", group, "ui/circle", {0.5f, 0.5f}, {96, 96}, {0, 0}, body);
  Object* face = disc->object();
  // Eyes sit 16 units either side of the centre; the cheeks use the same x times 1.7, about 27, so
  // they lie further out and keep the symmetry.
  for (float x : {-16.0f, 16.0f}) {
    uiKit::Icon("eye", face, "ui/circle", {0.5f, 0.5f}, {12, 16}, {x, 6}, uiKit::kInk);
    uiKit::Icon("cheek", face, "ui/circle", {0.5f, 0.5f}, {14, 9}, {x * 1.7f, -12},
                Color(1, 0.55f, 0.55f, 0.6f));
  }
}

// Builds both windows and hands their objects to a new textManager. The animator states take the
// window's own name as prefix, such as "messageSET_open", so renaming a window's states means
// changing whatever plays them too.
textManager* BuildWindows(Object* canvas) {
  auto* texts = Object::Create("textManager")->AddComponent<textManager>();
  // Narration: a soft band across the upper screen.
  Object* narration = uiKit::Node("narrationSET", canvas, {0.5f, 0.72f}, {540, 150});
  WindowAnimator(narration, "narrationSET", 0.8f);
  uiKit::Fill("band", narration, uiKit::kShade);
  texts->narrationTextObject = uiKit::Label("narrationText", narration, "", {0.5f, 0.5f},
                                            {480, 130}, {0, 0}, 26, uiKit::kWhite)
                                   ->object();
  texts->narrationSET = narration;
  // Conversation: the window at the bottom with face, name and typed text.
  Object* message = uiKit::Node("messageSET", canvas, {0.5f, 0}, {512, 220}, {0, 150});
  WindowAnimator(message, "messageSET", 0.6f);
  uiKit::Panel("window", message, {0.5f, 0.5f}, {512, 190}, {0, -10},
               Color(1.0f, 0.97f, 0.9f, 0.96f));
  // Both faces occupy the same spot inside this node, so they would cover each other if shown
  // together. Their node names, "kolu" and "sefi", tell them apart.
  Object* faces = uiKit::Node("faceIconSET", message, {0, 0.5f}, {110, 110}, {70, -6});
  Face(uiKit::Node("kolu", faces, {0.5f, 0.5f}, {110, 110}), kKoluColor);
  Face(uiKit::Node("sefi", faces, {0.5f, 0.5f}, {110, 110}), kSefiColor);
  texts->faceIconSET = faces;
  Object* nameSet = uiKit::Node("nameSET", message, {0, 1}, {200, 44}, {130, -16});
  uiKit::Panel("nameFrame", nameSet, {0.5f, 0.5f}, {200, 44}, {0, 0},
               Color(0.4f, 0.35f, 0.5f, 0.5f));
  eng::Text* name =
      uiKit::Label("nameText", nameSet, "", {0.5f, 0.5f}, {190, 40}, {0, 0}, 24, uiKit::kInk);
  name->wrap = false;
  texts->nameTextObject = name->object();
  // Anchored at the upper left so that lines keep their place while the text is typed; centred
  // text would shift with every added letter.
  eng::Text* line = uiKit::Label("messageText", message, "", {0, 0.5f}, {370, 140}, {318, -18}, 24,
                                 uiKit::kInk, eng::TextAnchor::upperLeft);
  line->object()->AddComponent<textSubstringAnimation>();
  texts->messageTextObject = line->object();
  texts->messageSET = message;
  return texts;
}

void BuildTitleLogo(Object* canvas) {
  Object* setUI = uiKit::Node("setUI", canvas, {0.5f, 0.5f}, {540, 960});
  Object* logo = uiKit::Node("titleLogo", setUI, {0.5f, 0.72f}, {500, 260});
  // Inactive from the start, so the logo and its two-second fade stay out of sight until the
  // object is activated.
  logo->SetActive(false);
  auto fadeIn = std::make_shared<AnimationClip>("open", 2.0f);
  fadeIn->Alpha("", {{0, 0.0f}, {2.0f, 1.0f, Ease::smooth}})
      .Scale("", {{0, Vec3(0.92f)}, {2.0f, Vec3(1), Ease::out}});
  // One canvas group covers shadow, title and subtitle, so the clip's single alpha track fades
  // them as one.
  logo->AddComponent<eng::CanvasGroup>()->blocksRaycasts = false;
  storySet::Play(logo, *fadeIn);
  // Made before the title so that it is drawn beneath it, shifted 4 right and 5 down.
  eng::Text* shadow = uiKit::Label("shadow", logo, "Kolu", {0.5f, 0.6f}, {480, 150}, {4, -5}, 118,
                                   Color(0.1f, 0.08f, 0.25f, 0.5f));
  shadow->wrap = false;
  eng::Text* title =
      uiKit::Label("title", logo, "Kolu", {0.5f, 0.6f}, {480, 150}, {0, 0}, 118, uiKit::kGold);
  title->wrap = false;
  eng::Text* sub = uiKit::Label("subtitle", logo, "ふたりと星のかけら", {0.5f, 0.18f}, {500, 50},
                                {0, 0}, 30, uiKit::kWhite);
  uiKit::Translated(sub, "Two Friends and the Star Pieces", "两个人与星星碎片");
}

// Builds the scene from back to front: light, set, cast, camera, then the canvas, and last the
// storyManager, because it needs pointers to the text windows, cast, curtain and camera made
// before it.
void BuildStoryScene() {
  BuildSceneManagerObject({"title", "remember"}, {});
  Object* sun = Object::Create("directionalLight");
  sun->SetEulerAngles({28, 60, 0});
  auto* light = sun->AddComponent<eng::Light>();
  light->color = Color(1.0f, 0.8f, 0.65f);
  light->skyColor = Color(0.62f, 0.58f, 0.8f);
  light->groundColor = Color(0.5f, 0.4f, 0.45f);

  Object* set = Object::Create("storySet");
  storySet::Sky(set, kDusk, kNight, 140);
  // The set and the garden both stay at the origin, so garden coordinates equal world coordinates.
  // The characters below have no parent and rely on this.
  storySet::Garden(set);
  // Parked: the engine only ticks over.
  auto* engine =
      storySet::StarShip(set, {2.3f, 0.65f, -0.2f}, -30)->GetComponent<eng::AnimatedValues>();
  // StarShip starts both values at 1; these calls lower them after the ship is built.
  engine->Set("engineSpeed", 0.2f);
  engine->Set("engineValue", 0.15f);

  auto* cast = Object::Create("storyCastManager")->AddComponent<storyCastManager>();
  Object* kolu = storySet::Chara(nullptr, storySet::Who::kolu, {-9.2f, 0.6f, 6}, 90);
  // Chara names its holder plainly "kolu". The cast component goes on this holder, so moving it
  // carries the whole figure along.
  kolu->SetName("kolu_casualWear");
  cast->kolu_casualWear = kolu->AddComponent<storyCast_chara>();
  // Out of sight under the garden until the script walks her in.
  Object* sefi = storySet::Chara(nullptr, storySet::Who::sefi, {9.5f, -20, -1}, 270);
  sefi->SetName("sefi_casualWear");
  cast->sefi_casualWear = sefi->AddComponent<storyCast_chara>();

  // The camera is a rig of two objects: the pivot, and a lens held 8 units behind it on the local
  // z axis. Turning the pivot swings the lens around it.
  Object* pivot = Object::Create("storyCamera");
  pivot->AddComponent<eng::AnimatedValues>();
  auto rate = std::make_shared<AnimationClip>(storyCast_camera::kRateState, 1.0f);
  rate->Value("", storyCast_camera::kRateValue, {{0, 0.0f}, {1, 1.0f, Ease::smooth}});
  // At speed 0 the clip does not advance by itself and the rate stays at 0. The state and value
  // names come from storyCast_camera, so the clip and that component must keep sharing them.
  storySet::Play(pivot, *rate)->speed = 0;
  Object* lens = Object::Create("Main Camera", pivot);
  lens->SetTag("MainCamera");
  lens->SetLocalPosition({0, 0, -8});
  auto* camera = lens->AddComponent<eng::Camera>();
  camera->clearColor = kNight;
  camera->fieldOfView = 45;
  // The sky dome has a radius of 300, so its far side can be more than 300 away from a camera off
  // centre; 800 leaves room for that.
  camera->farClip = 800;
  auto* storyCamera = pivot->AddComponent<storyCast_camera>();
  storyCamera->mainCamera = lens;

  Object* canvas = Object::Create("Canvas");
  canvas->AddComponent<eng::Canvas>()->referenceResolution = {540, 960};
  eng::RectTransform::Of(canvas);
  textManager* texts = BuildWindows(canvas);
  // Canvas order matters: the curtain is made after the windows and so covers them, but before the
  // logo, which stays visible over a closed curtain. It starts fully transparent.
  eng::Image* curtain = uiKit::Fill("fadeImage", canvas, Color(0, 0, 0, 0));
  BuildTitleLogo(canvas);
  // The tap: the whole screen, topmost, and the keys of a tap.
  eng::Image* tapArea = uiKit::Fill("nextButton", canvas, Color(1, 1, 1, 0), true);
  auto* tap = tapArea->object()->AddComponent<eng::Button>();
  tapArea->object()->AddComponent<eng::KeyBinding>(
      std::vector<eng::Key>{eng::Key::a, eng::Key::space, eng::Key::enter});

  // The fields are filled in after the component is added, so storyManager cannot use them in its
  // constructor.
  auto* manager = Object::Create("storyManager")->AddComponent<storyManager>();
  manager->textManager = texts;
  manager->storyCastManager = cast;
  manager->fadeImage = curtain->object()->AddComponent<fadeImage>();
  manager->storyCamera = storyCamera;
  // The listener keeps a bare pointer, so the manager has to live as long as the button can be
  // pressed.
  tap->onClick.AddListener([manager] { manager->Next(); });
}

// The constructor of the static object runs at program start and registers the builder under the
// scene's name, so no other code has to call into here.
struct Registrar {
  Registrar() { eng::Engine::RegisterScene("storyScene", BuildStoryScene); }
} reg;

}  // namespace
