// The information plate ("globalUI/infoPlate"): a modal notice with a title,
// a message and one button that closes it. Only the first press counts.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace eng {
class Text;
}

class infoPlate : public eng::Component {
 public:
  eng::Text* infoTitleText = nullptr;
  eng::Text* infoMessageText = nullptr;
  eng::Text* closeButtonText = nullptr;
  bool isRunning = false;

  // messageTextAnchor: the text anchor's number (4 = middle centre). Moves the
  // plate under the scene's "Canvas", at the screen centre, and opens it.
  void ReloadInfo(const std::string& infoTitle, const std::string& infoMessage,
                  int messageTextAnchor, const std::string& closeButtonName);
  void PushOKButton();

 private:
  eng::Routine CT_PushOKButton();
};
