// Test screen of the key-value store: one button saves a test player's name
// and message, the other reads values back; answers go to the log and the
// screen's result text.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

class GSSDataServerTest : public eng::Component {
 public:
  static inline const std::string kTestPlayerName = "testPlayer";

  eng::Button* _sendDataButton = nullptr;
  eng::Button* _getDataButton = nullptr;
  eng::Text* _resultText = nullptr;  // optional: shows what was read

  void Start() override;
  void OnCloned(const eng::CloneMap& map) override;

  void SendData();
  void GetData();

 private:
  eng::Routine CT_GetData();
  void Show(const std::string& line);
};
