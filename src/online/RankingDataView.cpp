/*
 * Writes a rank, name and score into one row's labels, skipping a label that is not set, so a row
 * may omit some.
 */
#include "online/RankingDataView.h"

#include "engine/core/object.h"
#include "engine/ui/text.h"

void RankingDataView::SetView(int rank, const std::string& name, const std::string& score) {
  if (_rankText) _rankText->text = std::to_string(rank);
  if (_nameText) _nameText->text = name;
  if (_scoreText) _scoreText->text = score;
}

void RankingDataView::OnCloned(const eng::CloneMap& map) {
  map.Remap(_rankText);
  map.Remap(_nameText);
  map.Remap(_scoreText);
}
