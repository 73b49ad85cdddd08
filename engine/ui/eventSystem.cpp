/*
 * Turns raw input into handler calls. Handle sends each event to a function for its type; a press
 * hit-tests the canvases and stores the handlers it found, and later moves and releases use that
 * record instead of searching for new receivers. Keys follow the same pattern through a key
 * binding, with a made-up pointer event. The records hold plain handler pointers, so Forget must
 * be called before a handler dies.
 */
#include "engine/ui/eventSystem.h"

#include <map>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/inputField.h"
#include "engine/ui/keyBinding.h"
#include "engine/ui/pointerHandler.h"
#include "engine/ui/rectTransform.h"

namespace eng {

namespace {

struct Press {
  // Found separately because the nearest taker may differ: a button can hold press and click while
  // a panel around it holds drag.
  PointerHandler* press = nullptr;
  PointerHandler* click = nullptr;
  PointerHandler* drag = nullptr;
  Vec2 pressPosition{0, 0}, last{0, 0};
  bool dragging = false;
};

struct State {
  std::map<int, Press> pointers;
  // Holds keys that pressed a handler; keys taken by a text field are not recorded, so their
  // repeats pass.
  std::map<Key, PointerHandler*> keys;
  bool ctrl = false, shift = false;
};

State& S() {
  static State s;
  return s;
}

PointerEvent MakeEvent(int pointer, Vec2 p, const Press& press) {
  // Pressed at x 10, last seen at 14, now at 20: the press position stays 10 and the delta is 6.
  return {pointer, p, press.pressPosition, p - press.last};
}

void PointerDown(const InputEvent& e) {
  Press p;
  p.pressPosition = p.last = e.position;
  Graphic* hit = Canvas::Raycast(Engine::scene(), e.position);
  if (hit) {
    p.press = EventSystem::HandlerOf(hit->object(), PointerHandler::press);
    p.click = EventSystem::HandlerOf(hit->object(), PointerHandler::click);
    p.drag = EventSystem::HandlerOf(hit->object(), PointerHandler::drag);
  }
  // Stored before the callbacks below, so a Forget made inside one reaches this press too.
  S().pointers[e.pointer] = p;
  // A press anywhere but on the focused text field takes its focus away.
  if (InputField* f = InputField::Focused(); f && p.click != f) InputField::ClearFocus();
  if (p.press) p.press->OnPointerDown(MakeEvent(e.pointer, e.position, p));
}

void PointerMove(const InputEvent& e) {
  auto it = S().pointers.find(e.pointer);
  // Moves without a press, such as hovering, are ignored.
  if (it == S().pointers.end()) return;
  Press& p = it->second;
  // With a threshold of 10, a press at (100, 100) becomes a drag at (106, 108), exactly 10 away.
  if (!p.dragging && p.drag &&
      glm::length(e.position - p.pressPosition) >= EventSystem::dragThreshold) {
    p.dragging = true;
    p.drag->OnBeginDrag(MakeEvent(e.pointer, e.position, p));
    // A drag taken by another handler (a swipe panel under a button) ends the press.
    if (p.press && p.press != p.drag) {
      p.press->OnPointerUp(MakeEvent(e.pointer, e.position, p));
      p.press = nullptr;
    }
    p.click = nullptr;
  }
  // The move that begins a drag also sends the first OnDrag, with the same delta, as last changes
  // only below.
  if (p.dragging && p.drag) p.drag->OnDrag(MakeEvent(e.pointer, e.position, p));
  p.last = e.position;
}

void PointerUp(const InputEvent& e) {
  auto it = S().pointers.find(e.pointer);
  if (it == S().pointers.end()) return;
  const Press p = it->second;
  // Removed before the callbacks, so the pointer already counts as released while they run.
  S().pointers.erase(it);
  const PointerEvent ev = MakeEvent(e.pointer, e.position, p);
  if (p.press) p.press->OnPointerUp(ev);
  if (p.dragging && p.drag) p.drag->OnEndDrag(ev);
  if (p.click && !p.dragging &&
      EventSystem::HandlerAt(e.position, PointerHandler::click) == p.click) {
    p.click->OnPointerClick(ev);
  }
}

// The binding's element is the topmost thing at its own centre.
bool Reachable(KeyBinding* b) {
  // The centre of the layout the hit test sees: without drawing (headless)
  // nothing else has laid the canvas out since the last move.
  Canvas::LayoutAll(Engine::scene());
  // The centre is worked out as an argument, before the layout pass inside Raycast.
  Graphic* hit = Canvas::Raycast(Engine::scene(), RectTransform::Of(b->object())->ScreenCenter());
  return hit && (hit->object() == b->object() || hit->object()->IsChildOf(b->object()));
}

void KeyDown(const InputEvent& e) {
  if (e.key == Key::ctrl || e.key == Key::shift) {
    (e.key == Key::ctrl ? S().ctrl : S().shift) = true;
    return;
  }
  if (S().keys.count(e.key)) return;  // held: no repeats
  // Text keys go to the focused field, not to the buttons bound to them.
  if (InputField* f = InputField::Focused(); f && f->TypeKey(e.key)) return;
  KeyBinding* chosen = nullptr;
  for (Canvas* c : Canvas::Sorted(Engine::scene())) {
    for (KeyBinding* b : c->object()->GetComponentsInChildren<KeyBinding>()) {
      // The last drawn wins.
      if (b->enabled() && b->Binds(e.key, S().ctrl, S().shift) && Reachable(b)) chosen = b;
    }
  }
  if (!chosen) return;
  PointerHandler* h = EventSystem::HandlerOf(chosen->object(), PointerHandler::press);
  if (!h) return;
  S().keys[e.key] = h;
  const Vec2 at = RectTransform::Of(chosen->object())->ScreenCenter();
  // Key value 5 becomes pointer -6, clear of pointer ids from 0 up.
  h->OnPointerDown({-1 - static_cast<int>(e.key), at, at, {0, 0}});
}

void KeyUp(const InputEvent& e) {
  if (e.key == Key::ctrl || e.key == Key::shift) {
    (e.key == Key::ctrl ? S().ctrl : S().shift) = false;
    return;
  }
  auto it = S().keys.find(e.key);
  if (it == S().keys.end()) return;
  PointerHandler* h = it->second;
  S().keys.erase(it);
  const PointerEvent ev{-1 - static_cast<int>(e.key), {0, 0}, {0, 0}, {0, 0}};
  h->OnPointerUp(ev);
  // Still reachable: the key press is a click, like a pointer released in place.
  auto* c = dynamic_cast<Component*>(h);
  if (!c) return;
  auto* binding = c->object()->GetComponent<KeyBinding>();
  if (binding && binding->isActiveAndEnabled() && Reachable(binding)) h->OnPointerClick(ev);
}

}  // namespace

PointerHandler* EventSystem::HandlerOf(Object* object, unsigned events) {
  for (Object* o = object; o; o = o->parent()) {
    for (const auto& comp : o->components()) {
      // Interactability is not checked, so a button that refuses input still takes the event
      // instead of a parent.
      if (comp->isDestroyed() || !comp->enabled()) continue;
      if (auto* h = dynamic_cast<PointerHandler*>(comp.get()); h && (h->pointerEvents() & events)) {
        return h;
      }
    }
  }
  return nullptr;
}

PointerHandler* EventSystem::HandlerAt(Vec2 screen, unsigned events) {
  Graphic* hit = Canvas::Raycast(Engine::scene(), screen);
  return hit ? HandlerOf(hit->object(), events) : nullptr;
}

void EventSystem::Handle(const InputEvent& e) {
  switch (e.type) {
    case InputEvent::Type::pointerDown:
      PointerDown(e);
      break;
    case InputEvent::Type::pointerMove:
      PointerMove(e);
      break;
    case InputEvent::Type::pointerUp:
      PointerUp(e);
      break;
    case InputEvent::Type::keyDown:
      KeyDown(e);
      break;
    case InputEvent::Type::keyUp:
      KeyUp(e);
      break;
  }
}

void EventSystem::Dispatch() {
  for (const InputEvent& e : Input::TakeEvents()) Handle(e);
}

void EventSystem::Forget(const PointerHandler* h) {
  // Entries are kept with null handlers, so the pointer stays tracked; h is compared and never
  // dereferenced.
  for (auto& [id, p] : S().pointers) {
    if (p.press == h) p.press = nullptr;
    if (p.click == h) p.click = nullptr;
    if (p.drag == h) p.drag = nullptr;
  }
  for (auto it = S().keys.begin(); it != S().keys.end();) {
    it = it->second == h ? S().keys.erase(it) : std::next(it);
  }
}

void EventSystem::Reset() {
  InputField::ClearFocus();
  S().pointers.clear();
  S().keys.clear();
  S().ctrl = S().shift = false;
}

}  // namespace eng
