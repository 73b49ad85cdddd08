// The widgets of the ranking test screen: name and score fields, the ranking
// chooser, the send and get buttons, the player's own rank and a message line.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace eng {
class Button;
class Dropdown;
class InputField;
class Text;
}  // namespace eng

class SampleView : public eng::Component {
 public:
  eng::InputField* _nameInput = nullptr;
  eng::InputField* _scoreInput = nullptr;
  eng::Dropdown* _rankingSettingIndexInput = nullptr;
  eng::Button* _sendScoreButton = nullptr;
  eng::Button* _getRankingButton = nullptr;
  eng::Text* _myRanking = nullptr;
  eng::Text* _message = nullptr;  // input errors

  std::string Name() const;
  std::string ScoreText() const;
  int CurrentRankingSettingIndex() const;
  void SetRankingNames(const std::vector<std::string>& names);
  void SetMyRanking(const std::string& rank);
  void SetMessage(const std::string& text);
  void OnCloned(const eng::CloneMap& map) override;
};
