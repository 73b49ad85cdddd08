// Pointer and key routing through the UI, headless (no GL).
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvasGroup.h"
#include "engine/ui/eventSystem.h"
#include "engine/ui/image.h"
#include "engine/ui/keyBinding.h"
#include "engine/ui/pointerPanel.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/toggle.h"

namespace {

using namespace eng;

// Tallies that a button's listeners raise. MakeButton captures a Counts by reference, so the
// instance must stay alive for as long as its button can still receive events.
struct Counts {
  int press = 0, release = 0, click = 0;
};

// Fixture for routing tests: a test queues raw events with Input::Inject, and nothing reaches the
// UI until EventSystem::Dispatch works through the queue in order. Buttons report back through
// listeners that bump a Counts. Coordinates are screen pixels on a 540 x 960 screen.
class EventRoutingTest : public ::testing::Test {
 protected:
  // Engine, Input and EventSystem keep static state, so all three are reset before the canvas is
  // made. Otherwise queued events or a pointer still held by an earlier test could leak into this
  // one.
  void SetUp() override {
    Engine::Reset();
    Input::Clear();
    EventSystem::Reset();
    Screen::SetSize(540, 960);
    canvas = Object::Create("Canvas");
    canvas->AddComponent<Canvas>();
  }
  void TearDown() override { Engine::Reset(); }

  // A 100 x 100 button centred at `at` (screen pixels).
  Button* MakeButton(const std::string& name, Vec2 at, Counts& c, Object* parent = nullptr) {
    // Without a parent the button goes straight under the canvas, where creation order makes later
    // buttons siblings on top of earlier ones.
    Object* o = Object::Create(name, parent ? parent : canvas);
    // Place gives the size and the bottom-left anchor, then SetPosition moves the centre to `at`.
    // For {200, 200} the button covers 150 to 250 on both axes.
    RectTransform::Of(o)->Place({0, 0}, {100, 100});
    o->SetPosition({at.x, at.y, 0});
    o->AddComponent<Image>();
    auto* b = o->AddComponent<Button>();
    b->onPress.AddListener([&c] { ++c.press; });
    b->onRelease.AddListener([&c] { ++c.release; });
    b->onClick.AddListener([&c] { ++c.click; });
    return b;
  }
  // Down and up are queued together and handled in one Dispatch, so the press, the release and any
  // click have all happened when this returns.
  void Tap(Vec2 p) {
    Input::Inject(InputEvent::PointerDown(p));
    Input::Inject(InputEvent::PointerUp(p));
    EventSystem::Dispatch();
  }
  // Inside the fixture this method's name hides the enum eng::Key, which is why the tests spell
  // the type with its namespace.
  void Key(eng::Key k) {
    Input::Inject(InputEvent::KeyDown(k));
    Input::Inject(InputEvent::KeyUp(k));
    EventSystem::Dispatch();
  }

  Object* canvas = nullptr;
};

// The button covers x 150 to 250 and y 250 to 350, so {210, 290} is an off-centre hit and {400,
// 700} a clear miss.
TEST_F(EventRoutingTest, TapOnButtonPressesReleasesAndClicksOnce) {
  Counts c;
  MakeButton("b", {200, 300}, c);
  Tap({210, 290});
  EXPECT_EQ(1, c.press);
  EXPECT_EQ(1, c.release);
  EXPECT_EQ(1, c.click);
  Tap({400, 700});  // beside it
  EXPECT_EQ(1, c.press);
}

// The button that took the press owns the pointer until it goes up. It gets the release even when
// that happens over another button, but a click needs both ends on the same button, and the button
// under the release hears nothing.
TEST_F(EventRoutingTest, ReleaseElsewhereReleasesTheCapturedButtonWithoutClick) {
  Counts a, b;
  MakeButton("a", {100, 100}, a);
  MakeButton("b", {300, 100}, b);
  Input::Inject(InputEvent::PointerDown({100, 100}));
  Input::Inject(InputEvent::PointerMove({300, 100}));
  Input::Inject(InputEvent::PointerUp({300, 100}));
  EventSystem::Dispatch();
  EXPECT_EQ(1, a.press);
  EXPECT_EQ(1, a.release);
  EXPECT_EQ(0, a.click);
  EXPECT_EQ(0, b.press + b.release + b.click);
}

TEST_F(EventRoutingTest, TopmostSiblingTakesThePointer) {
  Counts under, over;
  MakeButton("under", {200, 200}, under);
  Button* top = MakeButton("over", {220, 220}, over);
  // {220, 220} lies in both buttons, which cover 150 to 250 and 170 to 270, so sibling order alone
  // decides who gets the tap.
  Tap({220, 220});
  EXPECT_EQ(1, over.click);
  EXPECT_EQ(0, under.click);
  top->object()->SetAsFirstSibling();  // now drawn first, so below
  Tap({220, 220});
  EXPECT_EQ(1, under.click);
  EXPECT_EQ(1, over.click);
}

// Each guard must block the pointer and the bound key alike. A key has no position, yet a button
// covered by a panel must not be pressed by it either.
TEST_F(EventRoutingTest, GuardsStopPointerAndBoundKeysAlike) {
  struct Case {
    const char* name;
    // Receives the button under test and the CanvasGroup object that is its parent.
    std::function<void(Button*, Object*)> guard;
  };
  const Case cases[] = {
      {"not interactable", [](Button* b, Object*) { b->interactable = false; }},
      {"inactive", [](Button* b, Object*) { b->object()->SetActive(false); }},
      {"group not interactable",
       [](Button*, Object* g) { g->GetComponent<CanvasGroup>()->interactable = false; }},
      {"covered by a modal panel",
       [](Button*, Object* g) {
         // Created under the group's own parent after the group, so it is the later sibling and
         // lies over the button across the whole screen.
         Object* modal = Object::Create("modal", g->parent());
         RectTransform::Of(modal)->Stretch();
         modal->AddComponent<Image>()->color = Color(0, 0, 0, 0.5f);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::Reset();
    EventSystem::Reset();
    // All cases run inside one test, so the fixture is set up again by hand. This replaces
    // `canvas`, so the group has to be created after it.
    SetUp();
    Object* group = Object::Create("group", canvas);
    RectTransform::Of(group)->Stretch();
    group->AddComponent<CanvasGroup>();
    Counts n;
    Button* b = MakeButton("b", {200, 200}, n, group);
    b->object()->AddComponent<KeyBinding>(std::vector<eng::Key>{eng::Key::space});
    Tap({200, 200});
    Key(eng::Key::space);
    // One click from the tap and one from the key. Without this check a button that never worked
    // would pass the guard check below.
    ASSERT_EQ(2, n.click) << "both devices work before the guard";
    c.guard(b, group);
    Tap({200, 200});
    Key(eng::Key::space);
    // Still 2: neither the second tap nor the second key press got through.
    EXPECT_EQ(2, n.click);
  }
}

TEST_F(EventRoutingTest, KeyPressesTheBoundButtonUntilReleased) {
  Counts n;
  Button* b = MakeButton("b", {200, 200}, n);
  b->object()->AddComponent<KeyBinding>(std::vector<eng::Key>{eng::Key::enter, eng::Key::gamepadA});
  // The second key in the binding's list presses just as the first would. With no key up yet, the
  // button stays held and the click is still to come.
  Input::Inject(InputEvent::KeyDown(eng::Key::gamepadA));
  EventSystem::Dispatch();
  EXPECT_TRUE(b->isPressed());
  EXPECT_EQ(1, n.press);
  EXPECT_EQ(0, n.click);
  Input::Inject(InputEvent::KeyDown(eng::Key::gamepadA));  // a repeat does nothing
  Input::Inject(InputEvent::KeyUp(eng::Key::gamepadA));
  EventSystem::Dispatch();
  EXPECT_FALSE(b->isPressed());
  EXPECT_EQ(1, n.press);
  EXPECT_EQ(1, n.click);
  Key(eng::Key::escape);  // not bound
  EXPECT_EQ(1, n.click);
}

// With Ctrl held only chords press: Ctrl+Z is the undo's, not plain Z's.
TEST_F(EventRoutingTest, CtrlChordsPressTheirButtonAndNotThePlainKeys) {
  Counts plain, undo, redo;
  MakeButton("z", {100, 100}, plain)
      ->object()
      ->AddComponent<KeyBinding>(std::vector<eng::Key>{eng::Key::z});
  // Undo has a plain key and a Ctrl chord, redo has two kinds of chord. Z appears in three
  // bindings, told apart by the modifiers held.
  auto* u = MakeButton("undo", {300, 100}, undo)->object()->AddComponent<KeyBinding>();
  u->keys = {eng::Key::backspace};
  u->ctrlKeys = {eng::Key::z};
  auto* r = MakeButton("redo", {300, 300}, redo)->object()->AddComponent<KeyBinding>();
  r->ctrlKeys = {eng::Key::y};
  r->ctrlShiftKeys = {eng::Key::z};
  // The held keys are queued first and go out in the Dispatch inside Key, ahead of k, so they are
  // already down when k arrives. Their release follows in a second Dispatch.
  auto chord = [&](std::vector<eng::Key> held, eng::Key k) {
    for (eng::Key h : held) Input::Inject(InputEvent::KeyDown(h));
    Key(k);
    for (eng::Key h : held) Input::Inject(InputEvent::KeyUp(h));
    EventSystem::Dispatch();
  };
  chord({eng::Key::ctrl}, eng::Key::z);
  EXPECT_EQ(undo.click, 1);
  EXPECT_EQ(plain.click, 0);
  chord({eng::Key::ctrl, eng::Key::shift}, eng::Key::z);
  chord({eng::Key::ctrl}, eng::Key::y);
  // One click from Ctrl+Shift+Z and one from Ctrl+Y. Undo stays at 1, so the added Shift takes Z
  // away from the plain Ctrl chord.
  EXPECT_EQ(redo.click, 2);
  EXPECT_EQ(undo.click, 1);
  Key(eng::Key::z);
  Key(eng::Key::backspace);
  chord({eng::Key::shift}, eng::Key::z);  // Shift alone keeps the plain keys
  EXPECT_EQ(plain.click, 2);
  EXPECT_EQ(undo.click, 2);
  // Redo has Y only as a Ctrl chord, so Y alone leaves its count at 2.
  Key(eng::Key::y);
  EXPECT_EQ(redo.click, 2);
}

// The button is a child of the panel. It takes the press, but once the pointer has moved far
// enough the drag goes up to the panel and the button loses its click.
TEST_F(EventRoutingTest, DragGoesToThePanelBelowAndCancelsTheButtonClick) {
  Object* panelObj = Object::Create("swipe", canvas);
  RectTransform::Of(panelObj)->Stretch();
  panelObj->AddComponent<Image>()->color = Color(0, 0, 0, 0);
  auto* panel = panelObj->AddComponent<PointerPanel>();
  std::vector<Vec2> drags;
  int ended = 0;
  panel->onDrag = [&](const PointerEvent& e) { drags.push_back(e.delta); };
  panel->onEndDrag = [&](const PointerEvent&) { ++ended; };
  Counts n;
  Button* b = MakeButton("b", {200, 200}, n, panelObj);
  Input::Inject(InputEvent::PointerDown({200, 200}));
  Input::Inject(InputEvent::PointerMove({204, 200}));  // under the threshold
  EventSystem::Dispatch();
  EXPECT_TRUE(drags.empty());
  EXPECT_TRUE(b->isPressed());
  // The pointer is now 30 pixels from the press, which is past the threshold and starts the drag.
  Input::Inject(InputEvent::PointerMove({230, 200}));
  Input::Inject(InputEvent::PointerMove({240, 210}));
  Input::Inject(InputEvent::PointerUp({240, 210}));
  EventSystem::Dispatch();
  ASSERT_EQ(2u, drags.size());
  // The first delta counts from the last pointer position, 230 - 204 = 26, and not from the press
  // at 200. The 4 pixels moved below the threshold are not made up for.
  EXPECT_EQ(Vec2(26, 0), drags[0]);
  EXPECT_EQ(Vec2(10, 10), drags[1]);
  EXPECT_EQ(1, ended);
  // The button still gets exactly one release, so listeners that pair press with release stay
  // balanced when a drag takes over.
  EXPECT_EQ(1, n.release);
  EXPECT_EQ(0, n.click);
  EXPECT_FALSE(b->isPressed());
}

// The second argument is the pointer id. The touches overlap and lift in reverse order, so both
// clicks arrive only if each id remembers its own pressed button.
TEST_F(EventRoutingTest, TouchesAreSeparatePointers) {
  Counts a, b;
  MakeButton("a", {100, 100}, a);
  MakeButton("b", {300, 100}, b);
  Input::Inject(InputEvent::PointerDown({100, 100}, 1));
  Input::Inject(InputEvent::PointerDown({300, 100}, 2));
  Input::Inject(InputEvent::PointerUp({300, 100}, 2));
  Input::Inject(InputEvent::PointerUp({100, 100}, 1));
  EventSystem::Dispatch();
  EXPECT_EQ(1, a.click);
  EXPECT_EQ(1, b.click);
}

TEST_F(EventRoutingTest, ButtonDestroyedWhilePressedIsForgotten) {
  Counts n;
  Button* b = MakeButton("b", {200, 200}, n);
  Input::Inject(InputEvent::PointerDown({200, 200}));
  EventSystem::Dispatch();
  // Destroy only marks the object. The button is still the pressed one when the step below removes
  // it, before the pointer goes up.
  Destroy(b->object());
  Engine::StepFixed();  // destruction happens at the end of the frame
  Input::Inject(InputEvent::PointerUp({200, 200}));
  EventSystem::Dispatch();  // must not touch the freed button
  EXPECT_EQ(0, n.release);
}

TEST_F(EventRoutingTest, ClickListenerMayDestroyItsOwnButton) {
  Counts n;
  Button* b = MakeButton("b", {200, 200}, n);
  // Runs after the counting listener from MakeButton. Destruction is deferred, so the button
  // outlives the Dispatch that is still calling it.
  b->onClick.AddListener([b] { Destroy(b->object()); });
  Tap({200, 200});
  Engine::StepFixed();
  EXPECT_EQ(1, n.click);
  EXPECT_EQ(nullptr, Engine::scene().FindObject("b", true));
}

TEST_F(EventRoutingTest, ToggleFlipsOnClickShowsItsMarkAndReportsChanges) {
  Object* o = Object::Create("mute", canvas);
  RectTransform::Of(o)->Place({0, 0}, {80, 80}, {100, 100});
  o->AddComponent<Image>();
  Object* markObj = Object::Create("mark", o);
  RectTransform::Of(markObj)->Stretch();
  auto* mark = markObj->AddComponent<Image>();
  // The mark is stretched over the whole toggle and would be hit first. Taken out of hit testing,
  // it leaves the tap to the toggle's own image.
  mark->raycastTarget = false;
  auto* t = o->AddComponent<Toggle>();
  t->mark = mark;
  std::vector<bool> heard;
  t->onValueChanged.push_back([&](bool on) { heard.push_back(on); });
  // One step lets the toggle bring its mark in line with the initial off state.
  Engine::StepFixed();
  EXPECT_FALSE(mark->enabled());
  Tap({100, 100});
  EXPECT_TRUE(t->isOn());
  EXPECT_TRUE(mark->enabled());
  t->SetIsOn(true);          // no change, no call
  t->SetIsOn(false, false);  // silent
  Tap({100, 100});
  t->interactable = false;
  Tap({100, 100});
  // The two entries are the first tap and the tap after the silent switch to off. Setting the same
  // value, the silent call and the tap while not interactable add nothing.
  EXPECT_EQ((std::vector<bool>{true, true}), heard);
}

}  // namespace
