// "titleScene": a little planet under a twilight sky with the goal pieces
// collected so far circling it, the game's name, the start button, the
// completion medals, the login days and the hidden debug access.
#include <cmath>
#include <memory>
#include <string>

#include "core/sceneManager.h"
#include "engine/audio/audioSource.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh.h"
#include "engine/render/meshBuilder.h"
#include "engine/render/meshRenderer.h"
#include "engine/render/primitives.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/inputField.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"
#include "flowWidgets.h"
#include "online/RankingManager.h"
#include "sceneManagerObject.h"
#include "stage/puzzleData.h"
#include "templates/globalUI/popUpLook.h"
#include "templates/ui/uiKit.h"
#include "ui/title/titleManager.h"

namespace {

using eng::Color;
using eng::Object;
using eng::Vec2;
using eng::Vec3;
using uiKit::Say;

constexpr float kPi = 3.14159265358979f;
const Color kSky{0.22f, 0.27f, 0.52f, 1};

// The mesh is taken as a shared pointer, so many objects can show the same one, as the goal pieces
// do.
Object* Model(const std::string& name, Object* parent, std::shared_ptr<eng::Mesh> mesh) {
  Object* o = Object::Create(name, parent);
  o->AddComponent<eng::MeshFilter>(std::move(mesh));
  o->AddComponent<eng::MeshRenderer>();
  return o;
}

// A faceted five-pointed star, the shape of the goal piece.
std::shared_ptr<eng::Mesh> StarPiece(const Color& color) {
  auto mesh = std::make_shared<eng::Mesh>();
  eng::MeshBuilder b(*mesh);
  b.SetColor(color);
  std::vector<Vec3> rim;
  for (int i = 0; i < 10; ++i) {
    // Starts at 90 degrees, so point 0 is straight up, and goes round in steps of 36 degrees. Even
    // corners are the five outer points at 0.3, odd ones the notches at 0.13.
    const float a = kPi / 2 + kPi * static_cast<float>(i) / 5;
    const float r = i % 2 == 0 ? 0.3f : 0.13f;
    rim.emplace_back(std::cos(a) * r, std::sin(a) * r, 0);
  }
  // Both sides fan out from their own tip at z = 0.11 or -0.11 to the same flat rim, so the two
  // halves close into one solid.
  for (float side : {1.0f, -1.0f}) {
    const Vec3 tip(0, 0, 0.11f * side);
    for (int i = 0; i < 10; ++i) {
      const Vec3& p = rim[i];
      // The modulo closes the rim: corner 9 is joined to corner 0.
      const Vec3& q = rim[(i + 1) % 10];
      // The two minus signs cancel, which leaves a factor of side. The rim runs counter-clockwise
      // seen from +z, so the cross product has a positive z for both tips; the factor flips it for
      // the back half, and both halves get normals that face outwards.
      b.Triangle(tip, p, q, glm::normalize(glm::cross(p - tip, q - tip)) * -side * -1.0f);
    }
  }
  b.Finish();
  mesh->RecalculateBounds();
  return mesh;
}

// The camera stands at z = -11 and looks towards the middle, so negative z is the near side;
// BuildPieceSet counts on this. Ground, ring, steps and tree are children of the planet and turn
// with it.
void BuildWorld() {
  Object* camObj = Object::Create("Main Camera");
  camObj->SetTag("MainCamera");
  auto* camera = camObj->AddComponent<eng::Camera>();
  camera->clearColor = kSky;
  camera->fieldOfView = 40;
  camObj->SetPosition({0, 1.6f, -11});
  camObj->LookAt({0, 0.3f, 0});
  Object* sun = Object::Create("directionalLight");
  sun->SetEulerAngles({40, 30, 0});
  auto* light = sun->AddComponent<eng::Light>();
  light->skyColor = {0.62f, 0.66f, 0.9f, 1};
  light->groundColor = {0.42f, 0.36f, 0.5f, 1};

  Object* planet = Object::Create("planet");
  planet->SetPosition({0, -0.9f, 0});
  Model("ground", planet, eng::Primitives::Sphere(1.45f, 24, {0.46f, 0.76f, 0.42f}));
  Object* ring = Model("ring", planet, eng::Primitives::Ring(1.9f, 2.15f, 48, {1, 0.86f, 0.5f}));
  // The ring is tilted inside the planet's space, so it wobbles as the planet spins.
  ring->SetLocalEulerAngles({-12, 0, 8});
  // A tiny garden on top: the steps the characters climb.
  const Color stone(0.93f, 0.86f, 0.72f), leaf(0.3f, 0.62f, 0.38f);
  // The ground's radius is 1.45, so a box centred at that height is half sunk and stands firm on
  // the curve. step2 rests exactly on step1: 1.6 + 0.25 = 2.1 - 0.25 = 1.85.
  Model("step0", planet, eng::Primitives::BevelBox({0.5f, 0.5f, 0.5f}, 0.06f, stone))
      ->SetLocalPosition({-0.3f, 1.45f, 0});
  Model("step1", planet, eng::Primitives::BevelBox({0.5f, 0.5f, 0.5f}, 0.06f, stone))
      ->SetLocalPosition({0.22f, 1.6f, 0.1f});
  Model("step2", planet, eng::Primitives::BevelBox({0.5f, 0.5f, 0.5f}, 0.06f, stone))
      ->SetLocalPosition({0.22f, 2.1f, 0.1f});
  Model("tree", planet, eng::Primitives::Cone(0.3f, 0.7f, 8, leaf))
      ->SetLocalPosition({-0.85f, 1.45f, -0.2f});
  Model("trunk", planet, eng::Primitives::Cylinder(0.06f, 0.3f, 6, {0.55f, 0.38f, 0.26f}))
      ->SetLocalPosition({-0.85f, 1.05f, -0.2f});
  flowWidgets::Spin(planet, {0, 360, 0}, 60);
}

// One piece per stage on a slow spiral around the planet; the last ones are
// the ones shown first, so they sit in front.
Object* BuildPieceSet() {
  Object* set = Object::Create("pieceSet");
  // Same centre as the planet, but a separate object, because the set turns the other way.
  set->SetPosition({0, -0.9f, 0});
  const Color colors[] = {{1, 0.84f, 0.3f},
                          {1, 0.66f, 0.42f},
                          {0.62f, 0.86f, 1},
                          {0.98f, 0.62f, 0.8f},
                          {0.7f, 0.95f, 0.6f}};
  // One mesh per colour is built up front; the pieces share these five through i % 5.
  const auto mesh = [&] {
    std::vector<std::shared_ptr<eng::Mesh>> m;
    for (const Color& c : colors) m.push_back(StarPiece(c));
    return m;
  }();
  const int n = puzzleData::kStageCount;
  for (int i = 0; i < n; ++i) {
    const int k = n - 1 - i;  // the last child comes first around the front
    // k = 0, the last child, gets -90 degrees and so lands at x = 0, z = -r, nearest to the
    // camera. Each further k turns by about 137.5 degrees, which keeps neighbours in the order
    // well apart.
    const float a = -kPi / 2 + static_cast<float>(k) * 2.39996f;
    // The radius steps through 2.0, 2.17, 2.33 and 2.5. Even the smallest leaves room for a star
    // of radius 0.3 beside the ground's 1.45.
    const float r = 2.0f + 0.5f * static_cast<float>(k % 4) / 3;
    Object* piece = Model("piece" + std::to_string(i), set, mesh[i % 5]);
    piece->SetLocalPosition(
        {std::cos(a) * r, 0.2f + 1.4f * std::sin(static_cast<float>(k) * 1.7f), std::sin(a) * r});
    piece->SetLocalEulerAngles({0, static_cast<float>(k) * 37, 0});
    // The last argument cycles through 4, 5 and 6, so neighbouring pieces do not turn in step.
    flowWidgets::Spin(piece, {0, 360, 0}, 4 + static_cast<float>(k % 3));
  }
  flowWidgets::Spin(set, {0, -360, 0}, 90);
  return set;
}

Object* Medal(Object* parent, const std::string& name, Vec2 position, const Color& color) {
  Object* o =
      uiKit::Icon(name, parent, "ui/circle", {0.5f, 1}, {64, 64}, position, color)->object();
  uiKit::Icon("star", o, "ui/icon/star", {0.5f, 0.5f}, {44, 44}, {0, 0}, uiKit::kWhite);
  // A medal starts hidden. BuildCanvas puts it in one of the manager's lists, through which it can
  // be shown; the star is its child and follows its active state.
  o->SetActive(false);
  return o;
}

void BuildDebugWindow(Object* canvas, titleManager* manager) {
  popUpLook::PopUp p =
      popUpLook::Build("debugWindow", canvas, {440, 320}, "DEBUG", {0.45f, 0.45f, 0.55f, 1});
  Object* fieldObj =
      uiKit::Panel("secretCodeField", p.window, {0.5f, 0.5f}, {320, 64}, {0, 6}, uiKit::kWhite)
          ->object();
  auto* field = fieldObj->AddComponent<eng::InputField>();
  field->contentType = eng::InputField::ContentType::integerNumber;
  field->characterLimit = 8;
  field->textComponent = uiKit::Label("Text", fieldObj, "", {0.5f, 0.5f}, {300, 56}, {0, 0}, 30);
  field->placeholder = "********";
  eng::Button* ok =
      uiKit::TextButton("secretCodeButton", p.window, "OK", {0.5f, 0}, {200, 64}, {0, 56});
  ok->onClick.AddListener([manager] { manager->PushSecretCode(); });
  eng::Button* close = uiKit::IconButton("closeButton", p.window, "ui/icon/cross", {1, 1}, 52,
                                         {-40, -46}, {0.45f, 0.45f, 0.55f, 1});
  // This is the popup's root, not p.window, so closing hides everything the popup is made of. It
  // is hidden rather than destroyed, which keeps the manager's pointers to it and to the field
  // usable.
  Object* window = p.root;
  close->onClick.AddListener([window] { window->SetActive(false); });
  manager->debugWindowObject = window;
  manager->inputField = field;
  // Hidden last, after the widgets are wired up; the title screen opens without it.
  window->SetActive(false);
}

void BuildCanvas(titleManager* manager) {
  Object* canvas = Object::Create("Canvas");
  canvas->AddComponent<eng::Canvas>()->referenceResolution = {540, 960};
  eng::RectTransform::Of(canvas);

  // Twinkling stars in the upper sky.
  Object* stars = uiKit::Node("stars", canvas, {0.5f, 1}, {540, 400}, {0, -200});
  for (int i = 0; i < 14; ++i) {
    // A fixed scatter, the same on every run. For i = 4, 692 mod 520 = 172 gives x = -88, and 388
    // mod 360 = 28 gives y = -152. The remainders keep the centres inside the 540 x 400 node.
    const float x = std::fmod(static_cast<float>(i) * 173.0f, 520.0f) - 260;
    const float y = std::fmod(static_cast<float>(i) * 97.0f, 360.0f) - 180;
    const float size = 10 + static_cast<float>(i % 4) * 5;
    Object* s = uiKit::Icon("star" + std::to_string(i), stars, "ui/icon/star", {0.5f, 0.5f},
                            {size, size}, {x, y}, {1, 0.95f, 0.75f, 0.85f})
                    ->object();
    // Size repeats every 4 stars and tempo every 5, so a pair of the two would first recur after
    // 20; the 14 stars are all different.
    flowWidgets::Pulse(s, 0.45f, 1.6f + static_cast<float>(i % 5) * 0.35f);
  }

  // The game's name; the badge over it is the hidden debug button.
  Object* logo = uiKit::Node("logo", canvas, {0.5f, 1}, {500, 230}, {0, -190});
  // A soft drop shadow under the name.
  uiKit::Label("titleShadow", logo, "KOLU", {0.5f, 0.5f}, {500, 130}, {5, 14}, 112,
               {0.1f, 0.1f, 0.3f, 0.5f})
      ->wrap = false;
  // Same box and font size as the shadow, which therefore shows 5 to the right and 6 below. A
  // change to the name's size or place has to be made in both.
  eng::Text* name =
      uiKit::Label("titleText", logo, "KOLU", {0.5f, 0.5f}, {500, 130}, {0, 20}, 112, uiKit::kGold);
  name->wrap = false;
  Say(uiKit::Label("subTitleText", logo, "", {0.5f, 0.5f}, {500, 44}, {0, -62}, 26,
                   {0.92f, 0.94f, 1, 1}),
      "ちいさな星のステップパズル", "A little step puzzle among the stars", "小星球上的步数解谜");
  auto* debugButton = uiKit::Node("debugButton", logo, {0.5f, 0.5f}, {420, 130}, {0, 20})
                          ->AddComponent<eng::Button>();
  auto* hit = debugButton->object()->AddComponent<eng::Image>();
  // Zero alpha leaves the name visible through the button's image.
  hit->color = {1, 1, 1, 0};
  debugButton->pressedColor = {1, 1, 1, 1};
  debugButton->onClick.AddListener([manager] { manager->PushDebugButton(); });

  // The manager holds lists here, so further objects can be tied to the same completion by pushing
  // them too.
  manager->CompleteClear_object.push_back(
      Medal(canvas, "completeClearMedal", {-60, -330}, {0.95f, 0.72f, 0.25f, 1}));
  manager->CompletePerfect_object.push_back(
      Medal(canvas, "completePerfectMedal", {60, -330}, {0.55f, 0.75f, 0.98f, 1}));

  manager->loginDayText = uiKit::Label("loginDayText", canvas, "", {1, 1}, {220, 40}, {-120, -30},
                                       22, {0.92f, 0.94f, 1, 1}, eng::TextAnchor::middleRight);

  eng::Button* start = uiKit::TextButton("startButton", canvas, "", {0.5f, 0}, {300, 92}, {0, 210},
                                         uiKit::kAccent, 40);
  // The caption is created empty and filled through the child called "Text", so this depends on
  // TextButton naming its label that way.
  Say(start->object()->FindChild("Text")->GetComponent<eng::Text>(), "スタート", "START", "开始")
      ->color = uiKit::kWhite;
  flowWidgets::Pulse(start->object(), 0.05f, 1.4f);
  start->onClick.AddListener([manager] { manager->PushStartButton(); });
  Say(uiKit::Label("tapText", canvas, "", {0.5f, 0}, {500, 40}, {0, 140}, 22,
                   {0.92f, 0.94f, 1, 0.9f}),
      "ほしのかけらを あつめよう", "Gather the pieces of the stars", "收集星星的碎片");

  BuildDebugWindow(canvas, manager);
}

// Order matters: the scene manager object comes first because the start sound is parented to it,
// and the titleManager must exist before BuildCanvas, whose listeners capture its pointer and
// which fills in its fields.
void BuildTitleScene() {
  Object* managerObject = BuildSceneManagerObject({"title"}, {"worldSelect", "titleStart"});
  BuildWorld();
  Object::Create("RankingManager")->AddComponent<RankingManager>();
  auto* manager = Object::Create("titleManager")->AddComponent<titleManager>();
  manager->pieceSet = BuildPieceSet();
  // Its activation plays the start sound once.
  manager->SE_titleStart = Object::Create("SE_titleStart", managerObject);
  // Switched off before the AudioSource is added, so that playOnAwake cannot sound while the scene
  // is being built.
  manager->SE_titleStart->SetActive(false);
  auto* sound = manager->SE_titleStart->AddComponent<eng::AudioSource>();
  sound->SetClip("sound/SE/titleStart");
  sound->playOnAwake = true;
  BuildCanvas(manager);
}

// The global instance runs this constructor during static initialisation. It hands over the
// builder function without calling it; no object is created at that point.
struct Registrar {
  Registrar() {
    eng::Engine::RegisterScene(sceneManager::SCENE_NAME_CODE_titleScene, BuildTitleScene);
  }
} reg;

}  // namespace
