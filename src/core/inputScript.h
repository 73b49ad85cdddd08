// Timed taps for end-to-end runs of the game (`kolu --input-script FILE`):
// each line taps a screen position or the centre of a named UI object at a
// time in seconds from the start, or checks which scene is open. The format
// is described in docs/input-script.md.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

class inputScript {
 public:
  struct Step {
    enum class Kind { tapAt, tapName, expectScene };
    int line = 0;
    double time = 0;  // seconds of unscaled time since the start
    Kind kind = Kind::tapAt;
    eng::Vec2 position{0, 0};  // tapAt: pixels from the top-left corner
    std::string name;          // tapName: object name; expectScene: scene name
  };

  // The steps of `text`, or none with `error` naming `source`, the line and the fault.
  static std::optional<inputScript> Parse(const std::string& text, const std::string& source,
                                          std::string* error);
  static std::optional<inputScript> Load(const std::string& path, std::string* error);

  const std::vector<Step>& steps() const { return steps_; }
  // Runs the steps due at `now` (once a frame, after the frame's logic): a
  // tap presses now and releases on the next call. False once a step failed.
  bool Advance(double now);
  bool finished() const { return next_ >= steps_.size() && !releasePending_; }
  bool failed() const { return !failure_.empty(); }
  const std::string& failure() const { return failure_; }
  double endTime() const { return steps_.empty() ? 0 : steps_.back().time; }

 private:
  bool Run(const Step& step);
  std::string source_;
  std::vector<Step> steps_;
  size_t next_ = 0;
  bool releasePending_ = false;
  eng::Vec2 releaseAt_{0, 0};
  std::string failure_;
};
