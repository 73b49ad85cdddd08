/*
 * Gives SamplePresenter access to the test screen's inputs and labels without exposing which
 * widgets are present. Reading a missing input yields a default, and writing to a missing label
 * does nothing.
 */
#include "online/SampleView.h"

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/inputField.h"
#include "engine/ui/text.h"

std::string SampleView::Name() const {
  return _nameInput ? _nameInput->text() : "";
}

std::string SampleView::ScoreText() const {
  return _scoreInput ? _scoreInput->text() : "";
}

int SampleView::CurrentRankingSettingIndex() const {
  // Without a selector the index falls back to 0, the first ranking setting.
  return _rankingSettingIndexInput ? _rankingSettingIndexInput->value() : 0;
}

void SampleView::SetRankingNames(const std::vector<std::string>& names) {
  // Replaces the selector's choices; their order must match the settings list, because the chosen
  // value is used as its index.
  if (_rankingSettingIndexInput) _rankingSettingIndexInput->SetOptions(names);
}

void SampleView::SetMyRanking(const std::string& rank) {
  if (_myRanking) _myRanking->text = rank;
}

void SampleView::SetMessage(const std::string& text) {
  if (_message) _message->text = text;
}

void SampleView::OnCloned(const eng::CloneMap& map) {
  map.Remap(_nameInput);
  map.Remap(_scoreInput);
  map.Remap(_rankingSettingIndexInput);
  map.Remap(_sendScoreButton);
  map.Remap(_getRankingButton);
  map.Remap(_myRanking);
  map.Remap(_message);
}
