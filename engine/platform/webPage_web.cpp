#include <emscripten/emscripten.h>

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

void WebPage::Notice(const std::string& text) {
  Log::Warn(text);
  kolu_notice(text.c_str());
}

}  // namespace eng
