// Renders stage icons ("stageIcon/stageIcon_" + id) from the stages
// themselves: the layout is built (blocks only) far below the map, framed by
// a camera that draws one frame into a render texture, and taken down again.
// Icons are kept as sprites for the rest of the run.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"

namespace eng {
class Camera;
class Image;
class Object;
}  // namespace eng

class stageIconStudio : public eng::Component {
 public:
  static constexpr int kIconSize = 256;
  eng::Camera* iconCamera = nullptr;  // enabled for the capture frame only
  eng::Object* stageRoot = nullptr;   // has a child "blockManager" that takes the blocks
  std::vector<eng::Color> skyColor;   // backdrop per world
  eng::Color missingColor{0.78f, 0.74f, 0.92f, 1};

  static std::string IconName(int stageID);
  static bool HasIcon(int stageID);
  // The icon on `images` now when it is ready, else as soon as it is rendered.
  void ShowIcon(int stageID, const std::vector<eng::Image*>& images);

 private:
  eng::Routine CT_Render();
  void Apply(int stageID);
  // Frames the built layout: the camera looks at its middle from above, far
  // enough back for its widest side.
  void Frame(const eng::Object& layout);

  std::vector<eng::Image*> images_;
  int wantedID_ = -1;
  std::deque<int> queue_;
  bool isRunning_ = false;
};
