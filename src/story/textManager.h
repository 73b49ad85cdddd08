// The story's two text windows: the conversation window (speaker name, face
// icon, typed message) and the narration window. Reads the turn in storyData.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace eng {
class Object;
}

class textManager : public eng::Component {
 public:
  eng::Object* narrationSET = nullptr;  // window objects with animators
  eng::Object* messageSET = nullptr;
  eng::Object* faceIconSET = nullptr;  // children: icon groups, each with one child per icon
  eng::Object* narrationTextObject = nullptr;
  eng::Object* messageTextObject = nullptr;  // carries a textSubstringAnimation
  eng::Object* nameTextObject = nullptr;     // its parent has a child "nameFrame"
  bool isOpen_narration = false;
  bool isOpen_message = false;
  std::string messageName_ed = "null";  // the last speaker shown

  void Open_Message();
  void Close_Message();
  void Open_Narration();
  void Close_Narration();

 private:
  void ShowFaceIcon(const std::string& path);
  void PaintSpeaker(const std::string& name);
};
