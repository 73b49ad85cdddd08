// One row of the ranking test screen: rank, name and score.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace eng {
class Text;
}

class RankingDataView : public eng::Component {
 public:
  eng::Text* _rankText = nullptr;
  eng::Text* _nameText = nullptr;
  eng::Text* _scoreText = nullptr;

  void SetView(int rank, const std::string& name, const std::string& score);
  void OnCloned(const eng::CloneMap& map) override;
};
