/*
 * Plays a timed text script of taps and scene checks against the running program. Parse turns each
 * line into a Step and stops at the first error, and Load does the same for a file. Advance is
 * then called with the current time, runs the steps that are due and returns false once one has
 * failed. A tap takes two calls: Run injects the press and sets releasePending_, and the next
 * Advance injects the release at the same position.
 */
#include "core/inputScript.h"

#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rectTransform.h"

namespace {

bool ReadNumber(const std::string& word, double& out) {
  if (word.empty()) return false;
  std::istringstream in(word);
  in >> out;
  // Requires the whole word to be used up, so "1.5" passes and "1.5x" does not.
  return in && in.peek() == std::char_traits<char>::eof();
}

std::string Where(const std::string& source, int line) {
  return source + ":" + std::to_string(line) + ": ";
}

}  // namespace

std::optional<inputScript> inputScript::Parse(const std::string& text, const std::string& source,
                                              std::string* error) {
  inputScript script;
  script.source_ = source;
  std::istringstream lines(text);
  std::string raw;
  int number = 0;
  // Captures the line number by reference, so the message names the line being read at the moment
  // of failure.
  auto fail = [&](const std::string& what) {
    if (error) *error = Where(source, number) + what;
    return std::nullopt;
  };
  while (std::getline(lines, raw)) {
    ++number;
    // Cuts a comment off at the first '#' anywhere in the line, so object and scene names in a
    // script cannot contain that character. A line left without words is skipped but still
    // counted.
    if (const auto hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
    std::istringstream in(raw);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    if (words.empty()) continue;
    Step step;
    step.line = number;
    if (!ReadNumber(words[0], step.time) || step.time < 0) {
      return fail("\"" + words[0] + "\" is not a time in seconds (a number from 0)");
    }
    // Equal times are allowed and run in file order. Advance depends on this ordering, since it
    // stops at the first step that is not yet due.
    if (!script.steps_.empty() && step.time < script.steps_.back().time) {
      return fail("time " + words[0] + " is before the line above; steps must be in time order");
    }
    if (words.size() < 2) return fail("a time needs a command after it (tap or expect)");
    const std::string& command = words[1];
    // Words are split at white space, so a name with a space gives more than three words and is
    // rejected further down. The 5 below is the length of "name:".
    if (command == "tap" && words.size() == 3 && words[2].rfind("name:", 0) == 0) {
      step.kind = Step::Kind::tapName;
      step.name = words[2].substr(5);
      if (step.name.empty()) return fail("\"name:\" needs an object name after it");
    } else if (command == "tap" && words.size() == 4) {
      double x = 0, y = 0;
      if (!ReadNumber(words[2], x) || !ReadNumber(words[3], y) || x < 0 || y < 0) {
        return fail("tap wants two pixel positions from 0, got \"" + words[2] + " " + words[3] +
                    "\"");
      }
      step.kind = Step::Kind::tapAt;
      step.position = {static_cast<float>(x), static_cast<float>(y)};
    } else if (command == "tap") {
      return fail("tap wants \"X Y\" (pixels from the top-left) or \"name:OBJECT\"");
    } else if (command == "expect" && words.size() == 4 && words[2] == "scene") {
      step.kind = Step::Kind::expectScene;
      step.name = words[3];
    } else if (command == "expect") {
      return fail("expect wants \"scene NAME\"");
    } else {
      return fail("unknown command \"" + command + "\" (tap or expect)");
    }
    script.steps_.push_back(std::move(step));
  }
  return script;
}

std::optional<inputScript> inputScript::Load(const std::string& path, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (error) *error = path + ": cannot be read";
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return Parse(text.str(), path, error);
}

// Meant to be called once per frame. After a failure it does nothing more, so the first failure
// message is kept.
bool inputScript::Advance(double now) {
  if (failed()) return false;
  // The release comes before any new step and uses up the whole call. Two taps both due at 1.0 s
  // thus take four calls: press, release, press, release.
  if (releasePending_) {
    eng::Input::Inject(eng::InputEvent::PointerUp(releaseAt_));
    releasePending_ = false;
    // One tap per frame: the release belongs to the frame after the press.
    return true;
  }
  while (next_ < steps_.size() && steps_[next_].time <= now) {
    // next_ moves on before the step runs, so no step is run twice.
    const Step& step = steps_[next_++];
    if (!Run(step)) return false;
    // After a press the remaining due steps wait, so an expect that follows a tap is checked only
    // after the release has been injected.
    if (releasePending_) break;
  }
  return true;
}

bool inputScript::Run(const Step& step) {
  const std::string& scene = eng::Engine::scene().name();
  switch (step.kind) {
    case Step::Kind::expectScene:
      if (scene != step.name) {
        failure_ = Where(source_, step.line) + "expected scene \"" + step.name + "\", but \"" +
                   scene + "\" is open";
        return false;
      }
      eng::Log::Info("input script: scene \"" + scene + "\" as expected");
      return true;
    case Step::Kind::tapName: {
      // "a/b/c": the child b/c of the object a (the pad's "moveButton/buttonSET/back",
      // not the first of the objects named "back").
      const size_t slash = step.name.find('/');
      // Without a slash, find returns npos and substr(0, npos) is the whole name.
      eng::Object* o = eng::Scene::Find(step.name.substr(0, slash));
      if (o && slash != std::string::npos) o = o->FindChild(step.name.substr(slash + 1));
      // An inactive object is treated like a missing one, so a tap on hidden UI fails the script
      // instead of passing unnoticed.
      if (o && !o->activeInHierarchy()) o = nullptr;
      auto* rt = o ? o->GetComponent<eng::RectTransform>() : nullptr;
      if (!rt) {
        failure_ = Where(source_, step.line) + "no UI object named \"" + step.name +
                   "\" is active in scene \"" + scene + "\"";
        return false;
      }
      // Headless runs draw nothing, so the layout may not have followed the screen yet.
      eng::Canvas::LayoutAll(eng::Engine::scene());
      releaseAt_ = rt->ScreenCenter();
      break;
    }
    case Step::Kind::tapAt:
      // Scripts count y from the top, injected events from the bottom: on a screen 720 high, y 100
      // becomes 620.
      releaseAt_ = {step.position.x, static_cast<float>(eng::Screen::height()) - step.position.y};
      break;
  }
  eng::Input::Inject(eng::InputEvent::PointerDown(releaseAt_));
  // releaseAt_ must stay untouched until the next Advance, so that the release lands where the
  // press did even if the object has moved.
  releasePending_ = true;
  // Logged from the top-left, as scripts and screenshots count.
  const int fromTop = eng::Screen::height() - static_cast<int>(releaseAt_.y);
  eng::Log::Info("input script: tap at " + std::to_string(static_cast<int>(releaseAt_.x)) + "," +
                 std::to_string(fromTop) +
                 (step.kind == Step::Kind::tapName ? " (" + step.name + ")" : ""));
  return true;
}
