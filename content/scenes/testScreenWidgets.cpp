/*
 * Builds the labelled widgets of the test screens out of uiKit panels and labels. Canvas makes the
 * camera and the root object that the other widgets go under. Button, Field and Chooser share one
 * path: Panel gives a coloured box, Inner puts a stretched, centred text in it, and the
 * interactive component is added to the box itself. Positions count from the parent's top centre,
 * so y grows more negative down the screen.
 */
#include "testScreenWidgets.h"

#include "core/sceneManager.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/inputField.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"
#include "templates/ui/uiKit.h"

namespace testScreen {

namespace {
using namespace eng;

Object* Panel(const std::string& name, Object* parent, Vec2 position, Vec2 size, Color color) {
  return uiKit::Panel(name, parent, {0.5f, 1}, size, position, color)->object();
}

Text* Inner(Object* parent, float fontSize) {
  Object* o = Object::Create("text", parent);
  RectTransform::Of(o)->Stretch({12, 4}, {12, 4});
  auto* t = o->AddComponent<eng::Text>();
  t->fontSize = fontSize;
  t->color = uiKit::kInk;
  t->alignment = TextAnchor::middleCenter;
  t->wrap = false;
  return t;
}
}  // namespace

Object* Canvas(const std::string& title) {
  Object* camObj = Object::Create("Main Camera");
  camObj->SetTag("MainCamera");
  camObj->AddComponent<Camera>()->clearColor = Color(0.9f, 0.93f, 0.96f);
  Object* canvas = Object::Create("Canvas");
  // The eng:: prefix is needed: inside this namespace a plain Canvas finds the function, not the
  // component.
  canvas->AddComponent<eng::Canvas>()->referenceResolution = {540, 960};
  RectTransform::Of(canvas);
  Label("title", canvas, title, {0, -24}, {500, 56}, 32);
  return canvas;
}

Text* Label(const std::string& name, Object* parent, const std::string& text, Vec2 position,
            Vec2 size, float fontSize) {
  return uiKit::Label(name, parent, text, {0.5f, 1}, size, position, fontSize);
}

eng::Button* Button(const std::string& name, Object* parent, const std::string& label,
                    Vec2 position, Vec2 size) {
  Object* o = Panel(name, parent, position, size, Color(0.98f, 0.62f, 0.42f));
  Inner(o, 26)->text = label;
  return o->AddComponent<eng::Button>();
}

eng::InputField* Field(const std::string& name, Object* parent, const std::string& placeholder,
                       Vec2 position, Vec2 size) {
  Object* o = Panel(name, parent, position, size, Color(1, 1, 1));
  auto* f = o->AddComponent<eng::InputField>();
  f->textComponent = Inner(o, 24);
  f->placeholder = placeholder;
  return f;
}

// The back button is a sibling of the chooser, not a child. At the default width of 300 its centre
// lies 150 + 36 = 186 to the left; half of its own 56 leaves a gap of 8.
eng::Dropdown* Chooser(const std::string& name, Object* parent, Vec2 position, Vec2 size) {
  Object* o = Panel(name, parent, position, size, Color(0.86f, 0.92f, 1));
  auto* d = o->AddComponent<eng::Dropdown>();
  d->captionText = Inner(o, 24);
  // Back one option; a click on the chooser itself goes forward.
  Button(name + "Back", parent, "<", position - Vec2(size.x * 0.5f + 36, 0), {56, size.y})
      ->onClick.AddListener([d] { d->Step(-1); });
  return d;
}

void BackButton(Object* canvas) {
  const std::string& to = sceneManager::SCENE_NAME_CODE_stageSelectScene;
  if (!Engine::HasScene(to)) return;
  // Capturing by value copies the string, so the listener keeps its own scene name.
  Button("backButton", canvas, "Back", {-180, -880}, {140, 56})->onClick.AddListener([to] {
    Engine::LoadScene(to);
  });
}

}  // namespace testScreen
