/*
 * Connects the ranking test screen to RankingManager. Start fills the choice of rankings and hooks
 * up the buttons; sending a score and fetching a ranking both end in UpdateRankingListView, which
 * rebuilds the rows and finds the player's own rank. The view supplies the inputs and shows
 * messages, and the manager is looked up anew for each action.
 */
#include "online/SamplePresenter.h"

#include <charconv>

#include "core/gameSettings.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/rectTransform.h"
#include "online/RankingDataView.h"
#include "online/SampleView.h"

namespace {
RankingManager* Manager() {
  RankingManager* m = RankingManager::Instance();
  if (!m) eng::Log::Error("SamplePresenter: no RankingManager in this scene");
  return m;
}
}  // namespace

SamplePresenter::SamplePresenter() : _settings(gameSettings::Get().ranking) {}

void SamplePresenter::Start() {
  if (!_view) return;
  std::vector<std::string> names;
  for (const RankingRequestSetting& s : _settings.RankingRequestSettings) {
    names.push_back(s.RankingName);
  }
  // Names are passed in settings order, so the selected position can serve directly as the request
  // index.
  _view->SetRankingNames(names);
  if (_view->_sendScoreButton)
    _view->_sendScoreButton->onClick.AddListener([this] { SendScore(); });
  if (_view->_getRankingButton) {
    _view->_getRankingButton->onClick.AddListener([this] {
      // CT_GetRanking uses Instance() unchecked, so the routine starts only when a manager exists.
      if (Manager()) StartRoutine(CT_GetRanking(_view->CurrentRankingSettingIndex()));
    });
  }
}

void SamplePresenter::OnCloned(const eng::CloneMap& map) {
  map.Remap(_view);
  map.Remap(_rankingDataContainer);
  map.Remap(_rankingDataViewBase);
}

void SamplePresenter::SendScore() {
  const std::string text = _view->ScoreText();
  int score = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), score);
  // from_chars stops at the first character it can't use, so the end test rejects "12a" and "1.5";
  // a number too large for int sets ec. Leading spaces and a plus sign are refused too.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) {
    const std::string message = "score must be a whole number, got '" + text + "'";
    eng::Log::Error("SamplePresenter: " + message);
    _view->SetMessage(message);
    return;
  }
  // Clears any message left by an earlier rejected input.
  _view->SetMessage("");
  RankingManager* m = Manager();
  if (!m) return;
  m->SendScoreAsync(
      _view->Name(), static_cast<float>(score),
      [this](const RankingManager::RankingList& list) { UpdateRankingListView(list); },
      _view->CurrentRankingSettingIndex());
}

eng::Routine SamplePresenter::CT_GetRanking(int index) {
  const RankingManager::HandleResponse update = [this](const RankingManager::RankingList& list) {
    UpdateRankingListView(list);
  };
  GSSDataWait wait = RankingManager::Instance()->GetRankingListAsync(update, index);
  co_await wait;
}

void SamplePresenter::UpdateRankingListView(const RankingManager::RankingList& list) {
  // With no entries the old rows and the displayed rank stay as they were.
  if (!list || list->empty() || !_rankingDataContainer || !_rankingDataViewBase) return;
  // Loops over a copy of the child list, so the iteration stays valid even if destroying a child
  // alters the original.
  for (eng::Object* child : std::vector<eng::Object*>(_rankingDataContainer->children())) {
    eng::Destroy(child);
  }
  const float rowHeight = eng::RectTransform::Of(_rankingDataViewBase)->size().y;
  const std::string me = RankingManager::GetPlayerID();
  // Zero means not found, since ranks start at 1. If the player's id occurs more than once, the
  // last matching rank is shown.
  int myRank = 0;
  for (size_t i = 0; i < list->size(); ++i) {
    const RankingData& entry = (*list)[i];
    const int rank = static_cast<int>(i) + 1;
    eng::Object* row = eng::Instantiate(*_rankingDataViewBase, _rankingDataContainer);
    // Rows are stacked downwards from the top: with a height of 40, the first sits at 0 and the
    // third at -80.
    eng::RectTransform::Of(row)->SetAnchoredPosition({0, -rowHeight * static_cast<float>(i)});
    if (auto* view = row->GetComponent<RankingDataView>()) {
      view->SetView(rank, entry.PlayerName(), entry.PlayerScore());
    }
    // The template is kept inactive, so each copy has to be switched on, here after its texts are
    // set.
    row->SetActive(true);
    if (entry.PlayerId() == me) myRank = rank;
  }
  if (_view) _view->SetMyRanking(myRank ? std::to_string(myRank) : kOutOfRanking);
}
