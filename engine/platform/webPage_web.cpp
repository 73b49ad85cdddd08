#include <emscripten/emscripten.h>

#include <array>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/platform/webPage.h"

// Called from the page's listeners, between animation frames: the events wait
// in Input's queue for the next frame, as on the desktop.
extern "C" EMSCRIPTEN_KEEPALIVE void kolu_web_pointer(int type, int pointer, float x, float y) {
  using eng::InputEvent;
  const eng::Vec2 p(x, y);
  eng::Input::Inject(type == 0   ? InputEvent::PointerDown(p, pointer)
                     : type == 1 ? InputEvent::PointerMove(p, pointer)
                                 : InputEvent::PointerUp(p, pointer));
}

namespace {

// clang-format off
EM_JS(void, kolu_attach_input, (), {
  var canvas = Module["canvas"];
  var ids = {};  // pointerId -> game pointer: the mouse 0, touches and pens from 1
  function slot(e) {
    if (e.pointerType === "mouse") return 0;
    var used = Object.values(ids);
    for (var n = 1;; ++n) if (used.indexOf(n) < 0) return n;
  }
  function send(type, e, id) {
    var r = canvas.getBoundingClientRect();
    var x = (e.clientX - r.left) * canvas.width / Math.max(r.width, 1);
    var y = (r.bottom - e.clientY) * canvas.height / Math.max(r.height, 1);
    _kolu_web_pointer(type, id, x, y);
  }
  // Browsers start sound only from a press or a key; emscripten's own wake-up
  // listens once, to events (mousedown, touchstart) that do not always count.
  function wakeSound() {
    try {
      var c = (typeof AL !== "undefined" && AL.currentCtx) ? AL.currentCtx.audioCtx : null;
      if (c && c.state === "suspended") c.resume();
    } catch (err) {}
  }
  canvas.addEventListener("pointerdown", function(e) {
    wakeSound();
    if (e.pointerType === "mouse" && e.button !== 0) return;
    if (e.pointerId in ids) return;
    ids[e.pointerId] = slot(e);
    try { canvas.setPointerCapture(e.pointerId); } catch (err) {}
    canvas.focus();
    send(0, e, ids[e.pointerId]);
    // A touch selects no text and makes no emulated mouse events.
    if (e.pointerType !== "mouse") e.preventDefault();
  });
  canvas.addEventListener("pointermove", function(e) {
    if (e.pointerId in ids) send(1, e, ids[e.pointerId]);
  });
  function end(e) {
    wakeSound();
    if (!(e.pointerId in ids)) return;
    var id = ids[e.pointerId];
    delete ids[e.pointerId];
    send(2, e, id);
  }
  canvas.addEventListener("pointerup", end);
  canvas.addEventListener("pointercancel", end);
  canvas.addEventListener("contextmenu", function(e) { e.preventDefault(); });
  window.addEventListener("keydown", wakeSound, true);
});

EM_JS(int, kolu_fit_canvas, (double maxRatio), {
  var canvas = Module["canvas"];
  var ratio = Math.min(window.devicePixelRatio || 1, maxRatio);
  var w = Math.max(1, Math.round(canvas.clientWidth * ratio));
  var h = Math.max(1, Math.round(canvas.clientHeight * ratio));
  if (canvas.width !== w) canvas.width = w;
  if (canvas.height !== h) canvas.height = h;
  return w * 65536 + h;
});

// Bit i set: button i of Keys() held on the first pad with the standard
// mapping; the left stick pushed well over holds the d-pad button of its way.
EM_JS(int, kolu_gamepad_buttons, (), {
  var pads = navigator.getGamepads ? navigator.getGamepads() : [];
  for (var i = 0; i < pads.length; ++i) {
    var p = pads[i];
    if (!p || !p.connected || p.mapping !== "standard") continue;
    var held = function(b) { return p.buttons[b] && p.buttons[b].pressed; };
    var x = p.axes[0] || 0, y = p.axes[1] || 0, tilt = 0.6;
    // Standard mapping: 0 A, 1 B, 2 X, 3 Y, 4 5 bumpers, 8 back, 9 start, 12-15 up down left right.
    var down = [held(0), held(1), held(2), held(3), held(4), held(5), held(8), held(9),
                held(12) || y < -tilt, held(15) || x > tilt, held(13) || y > tilt,
                held(14) || x < -tilt];
    var bits = 0;
    for (var b = 0; b < down.length; ++b) if (down[b]) bits |= 1 << b;
    return bits;
  }
  return 0;
});

EM_JS(void, kolu_notice, (const char* text), {
  var message = UTF8ToString(text);
  if (typeof Module["notice"] === "function") Module["notice"](message);
  else console.warn(message);
});
// clang-format on

}  // namespace

namespace eng {

void WebPage::AttachInput() {
  static bool attached = false;
  if (attached) return;
  attached = true;
  kolu_attach_input();
}

void WebPage::FitCanvas(int& width, int& height) {
  const int packed = kolu_fit_canvas(kMaxPixelRatio);
  width = packed / 65536;
  height = packed % 65536;
}

void WebPage::PollGamepad() {
  static constexpr std::array<Key, 12> kKeys = {
      Key::gamepadA,          Key::gamepadB,           Key::gamepadX,    Key::gamepadY,
      Key::gamepadLeftBumper, Key::gamepadRightBumper, Key::gamepadBack, Key::gamepadStart,
      Key::gamepadUp,         Key::gamepadRight,       Key::gamepadDown, Key::gamepadLeft};
  static int held = 0;
  const int now = kolu_gamepad_buttons();
  for (size_t i = 0; i < kKeys.size(); ++i) {
    const int bit = 1 << i;
    if ((now & bit) != (held & bit)) {
      Input::Inject((now & bit) ? InputEvent::KeyDown(kKeys[i]) : InputEvent::KeyUp(kKeys[i]));
    }
  }
  held = now;
}

void WebPage::Notice(const std::string& text) {
  Log::Warn(text);
  kolu_notice(text.c_str());
}

}  // namespace eng
