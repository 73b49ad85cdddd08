/*
 * Supplies the motions and icons used by the puzzle screen's counters and menus. Each motion
 * function builds its clips on the first call, puts them into a controller and returns that same
 * controller to later callers, so a change to a clip affects all widgets using it. In the tracks
 * an empty path means the animated object itself, and other paths name its children. No
 * transitions are added, so each clip that does not loop must end in a pose the widget can rest
 * in. Icons are drawn as vector shapes and registered by name.
 */
#include "puzzleSceneMenuLooks.h"

#include <cmath>

#include "engine/anim/animationClip.h"
#include "engine/anim/animatorController.h"
#include "engine/render/texture.h"
#include "engine/ui/sprites.h"
#include "engine/ui/vectorPath.h"

namespace puzzleSceneMenuLooks {

namespace {

using eng::AnimationClip;
using eng::Color;
using eng::Ease;
using eng::Vec2;
using eng::Vec3;

using Clip = std::shared_ptr<AnimationClip>;

Clip Make(const char* name, float length, bool loop = false) {
  return std::make_shared<AnimationClip>(name, length, loop);
}

// Each state takes the name of its clip, so the strings given to Make are the ones callers play.
// Where the header marks a default state, it is the first clip in the list.
std::shared_ptr<const eng::AnimatorController> Controller(std::initializer_list<Clip> clips) {
  auto c = std::make_shared<eng::AnimatorController>();
  for (const Clip& clip : clips) c->AddState(clip->name(), clip);
  return c;
}

// The paths are rasterized to 96 by 96, and the shapes below keep their coordinates within that
// square.
void Register(const char* name, const eng::VectorPath& path) {
  auto texture = std::make_shared<eng::Texture>(path.Rasterize(96, 96));
  eng::Sprites::Register(name, eng::Sprite::FromTexture(std::move(texture)));
}

}  // namespace

std::shared_ptr<const eng::AnimatorController> Window() {
  static const auto c = [] {
    Clip hidden = Make("hidden", 0.1f);
    hidden->Alpha("", {{0, 0.0f}}).Scale("shade", {{0, Vec3(0)}}).Scale("window", {{0, Vec3(0)}});
    Clip open = Make("open", 0.3f);
    // The shade is at full size from the first frame and only fades in, while the window also
    // grows from 0.8, so the dimming never shows an edge.
    open->Alpha("", {{0, 0.0f}, {0.18f, 1.0f}})
        .Scale("shade", {{0, Vec3(1)}})
        .Scale("window", {{0, Vec3(0.8f)}, {0.3f, Vec3(1), Ease::outBack}});
    Clip close = Make("close", 0.2f);
    // Two keys share the time 0.2: the window eases to 0.85 and then jumps to zero. The shade
    // keeps full size through the fade and then drops as well, so the closed pose equals "hidden".
    close->Alpha("", {{0, 1.0f}, {0.2f, 0.0f}})
        .Scale("shade", {{0, Vec3(1)}, {0.2f, Vec3(0), Ease::step}})
        .Scale("window",
               {{0, Vec3(1)}, {0.2f, Vec3(0.85f), Ease::in}, {0.2f, Vec3(0), Ease::step}});
    return Controller({hidden, open, close});
  }();
  return c;
}

std::shared_ptr<const eng::AnimatorController> MenuItem() {
  static const auto c = [] {
    Clip folded = Make("folded", 0.1f);
    folded->Value("", "rate", {{0, 0.0f}}).Scale("", {{0, Vec3(0)}});
    Clip open = Make("menuButton_open", 0.28f);
    // outBack overshoots its target, so "rate" passes 1 briefly before settling, and its reader
    // must cope with that. The item reaches full size at 0.2 s, before the movement ends at 0.28
    // s.
    open->Value("", "rate", {{0, 0.0f}, {0.28f, 1.0f, Ease::outBack}})
        .Scale("", {{0, Vec3(0.3f)}, {0.2f, Vec3(1), Ease::outBack}});
    Clip close = Make("menuButton_close", 0.2f);
    // The item shrinks to 0.3 on its way back and then vanishes in one step, ending with the same
    // rate and scale as "folded".
    close->Value("", "rate", {{0, 1.0f}, {0.2f, 0.0f, Ease::in}})
        .Scale("", {{0, Vec3(1)}, {0.2f, Vec3(0.3f), Ease::in}, {0.2f, Vec3(0), Ease::step}});
    return Controller({folded, open, close});
  }();
  return c;
}

std::shared_ptr<const eng::AnimatorController> PopIn() {
  static const auto c = [] {
    Clip hidden = Make("hidden", 0.1f);
    hidden->Scale("", {{0, Vec3(0)}});
    Clip open = Make("open", 0.35f);
    open->Scale("", {{0, Vec3(0)}, {0.35f, Vec3(1), Ease::outBack}})
        .Rotation("", {{0, Vec3(0, 0, -12)}, {0.35f, Vec3(0), Ease::out}});
    Clip close = Make("close", 0.2f);
    // Has no rotation track; "open" already ended upright.
    close->Scale("", {{0, Vec3(1)}, {0.2f, Vec3(0), Ease::in}});
    return Controller({hidden, open, close});
  }();
  return c;
}

std::shared_ptr<const eng::AnimatorController> Appear() {
  static const auto c = [] {
    Clip appear = Make("appear", 0.45f);
    appear->Scale("", {{0, Vec3(0)}, {0.45f, Vec3(1), Ease::outBack}})
        .Rotation("", {{0, Vec3(0, 0, 20)}, {0.45f, Vec3(0), Ease::out}});
    return Controller({appear});
  }();
  return c;
}

std::shared_ptr<const eng::AnimatorController> Digit() {
  static const auto c = [] {
    // Played from about half-way, so the hop comes at once and the units go first.
    Clip hop = Make("stepCountTextObject_open", 0.5f);
    // Nothing moves before 0.23 s, so the start point sets the delay: from 0.25 s the hop is
    // already under way, from 0.2 s it waits another 0.03 s. The whole digit grows while only its
    // "Text" child rises by 8.
    hop->Scale("", {{0, Vec3(1)},
                    {0.23f, Vec3(1)},
                    {0.3f, Vec3(1.35f, 1.35f, 1), Ease::out},
                    {0.5f, Vec3(1), Ease::outBack}})
        .Position("Text", {{0, Vec3(0)},
                           {0.23f, Vec3(0)},
                           {0.3f, Vec3(0, 8, 0), Ease::out},
                           {0.5f, Vec3(0), Ease::in}});
    return Controller({hop});
  }();
  return c;
}

std::shared_ptr<const eng::AnimatorController> TargetStep() {
  static const auto c = [] {
    const Color calm(1.0f, 0.97f, 0.9f), warm(1.0f, 0.78f, 0.35f), red(0.95f, 0.4f, 0.38f);
    Clip stay = Make("stay", 0.2f);
    stay->Colour("", {{0, calm}}).Scale("", {{0, Vec3(1)}});
    // Loops without a jump because the first and last keys are equal, in colour as well as in
    // scale.
    Clip alert = Make("alert", 0.8f, true);
    alert->Colour("", {{0, warm}, {0.4f, calm, Ease::smooth}, {0.8f, warm, Ease::smooth}})
        .Scale("", {{0, Vec3(1.08f, 1.08f, 1)},
                    {0.4f, Vec3(1), Ease::smooth},
                    {0.8f, Vec3(1.08f, 1.08f, 1), Ease::smooth}});
    // Swings die down through 8, -8, 5 and -3 degrees to zero. The colour stays red at the end, so
    // "stay" or "alert" has to be played to clear it.
    Clip miss = Make("miss", 0.45f);
    miss->Colour("", {{0, Color(1, 1, 1)}, {0.15f, red}})
        .Rotation("", {{0, Vec3(0)},
                       {0.08f, Vec3(0, 0, 8)},
                       {0.16f, Vec3(0, 0, -8)},
                       {0.26f, Vec3(0, 0, 5)},
                       {0.36f, Vec3(0, 0, -3)},
                       {0.45f, Vec3(0)}});
    return Controller({stay, alert, miss});
  }();
  return c;
}

std::shared_ptr<const eng::AnimatorController> EventTurn() {
  static const auto c = [] {
    Clip idle = Make("idle", 0.1f);
    idle->Value("", "value", {{0, 1.0f}}).Scale("", {{0, Vec3(1)}});
    Clip next = Make("next", 0.4f);
    // Restarts "value" at 0 and brings it to 1, which is also what "idle" and "reset" hold, so a
    // finished step reads the same in all three.
    next->Value("", "value", {{0, 0.0f}, {0.4f, 1.0f, Ease::out}})
        .Scale("", {{0, Vec3(1)},
                    {0.12f, Vec3(1.15f, 1.15f, 1), Ease::out},
                    {0.4f, Vec3(1), Ease::smooth}});
    Clip reset = Make("reset", 0.5f);
    reset->Value("", "value", {{0, 1.0f}})
        .Scale("", {{0, Vec3(0.7f, 0.7f, 1)}, {0.5f, Vec3(1), Ease::outBack}});
    return Controller({idle, next, reset});
  }();
  return c;
}

std::shared_ptr<const eng::AnimatorController> Banner() {
  static const auto c = [] {
    Clip slide = Make("slide", 1.2f);
    // Arrives from 700 to the left by 0.9 s; the scale holds until then, so the small bounce comes
    // after the stop.
    slide->Position("", {{0, Vec3(-700, 0, 0)}, {0.9f, Vec3(0), Ease::out}})
        .Scale("", {{0, Vec3(1)},
                    {0.9f, Vec3(1)},
                    {1.05f, Vec3(1.1f, 1.1f, 1), Ease::out},
                    {1.2f, Vec3(1), Ease::smooth}});
    return Controller({slide});
  }();
  return c;
}

std::shared_ptr<const eng::AnimatorController> Pulse() {
  static const auto c = [] {
    // Starts and ends at scale 1, which keeps the loop seamless.
    Clip pulse = Make("pulse", 1.0f, true);
    pulse->Scale(
        "",
        {{0, Vec3(1)}, {0.5f, Vec3(1.15f, 1.15f, 1), Ease::smooth}, {1.0f, Vec3(1), Ease::smooth}});
    return Controller({pulse});
  }();
  return c;
}

void RegisterIcons() {
  // Later calls return at once, so any builder may call this without drawing the icons again.
  static bool done = false;
  if (done) return;
  done = true;
  eng::VectorPath menu;  // three bars
  // Bars 10 thick with gaps of 10; a corner radius of 5 makes the ends fully round.
  for (float y : {24.0f, 44.0f, 64.0f}) menu.RoundRect({18, y}, {78, y + 10}, 5);
  Register("ui/puzzle/menu/menu", menu);
  eng::VectorPath book;  // an open book
  // The pages mirror each other about x = 48, with a gutter of 4 between them.
  book.Polygon({{12, 22}, {46, 16}, {46, 74}, {12, 80}});
  book.Polygon({{50, 16}, {84, 22}, {84, 80}, {50, 74}});
  Register("ui/puzzle/menu/book", book);
  eng::VectorPath next;  // a double chevron
  next.Polygon({{18, 20}, {30, 20}, {56, 48}, {30, 76}, {18, 76}, {44, 48}});
  // The same outline moved right by 26.
  next.Polygon({{44, 20}, {56, 20}, {82, 48}, {56, 76}, {44, 76}, {70, 48}});
  Register("ui/puzzle/menu/next", next);
  eng::VectorPath replay;  // a play mark in a ring
  // The second circle is cut out of the first, leaving a ring 40 - 31 = 9 thick.
  replay.Circle({48, 48}, 40).Circle({48, 48}, 31, true);
  replay.Polygon({{38, 28}, {68, 48}, {38, 68}});
  Register("ui/puzzle/menu/replay", replay);
  eng::VectorPath undo;  // a hook arrow back to the left; redo shows it mirrored
  undo.Polygon({{14, 64}, {40, 86}, {40, 42}});
  // One closed outline for a bent band 12 thick: along the inner arc of radius 12, round the free
  // end, then back along the outer arc of radius 24. The arrowhead's tip at y = 64 is level with
  // the middle of the lower arm, which spans 58 to 70.
  std::vector<eng::Vec2> hook{{40, 70}, {40, 58}};
  for (int i = 0; i <= 12; ++i) {
    // Thirteen points in steps of 15 degrees, from 90 down to -90: the inner arc starts at (56,
    // 58), passes (68, 46) and ends at (56, 34).
    const float a = 1.5708f - 3.14159f * static_cast<float>(i) / 12;
    hook.push_back(eng::Vec2(56, 46) + eng::Vec2(std::cos(a), std::sin(a)) * 12.0f);
  }
  hook.push_back({30, 34});
  hook.push_back({30, 22});
  // Runs backwards so that the outline continues from the free end; counting up here would make it
  // cross itself.
  for (int i = 12; i >= 0; --i) {
    const float a = 1.5708f - 3.14159f * static_cast<float>(i) / 12;
    hook.push_back(eng::Vec2(56, 46) + eng::Vec2(std::cos(a), std::sin(a)) * 24.0f);
  }
  undo.Polygon(hook);
  Register("ui/puzzle/menu/undo", undo);
  eng::VectorPath hint;  // a light bulb
  hint.Circle({48, 56}, 24);
  // Overlaps the circle by 2, from 32 to 34, so glass and neck join, while the cap below stays
  // separated by a gap of 2.
  hint.RoundRect({38, 20}, {58, 34}, 4);
  hint.RoundRect({40, 12}, {56, 18}, 3);
  Register("ui/puzzle/menu/hint", hint);
}

}  // namespace puzzleSceneMenuLooks
