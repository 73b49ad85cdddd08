// Test screen of the online ranking: sends a score or fetches the chosen
// ranking through the shared RankingManager and lists the answer, one row per
// entry, with the player's own rank.
#pragma once

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "online/RankingManager.h"
#include "online/RankingSettings.h"

class SampleView;

class SamplePresenter : public eng::Component {
 public:
  static inline const std::string kOutOfRanking = "圏外";

  SamplePresenter();

  SampleView* _view = nullptr;
  eng::Object* _rankingDataContainer = nullptr;
  eng::Object* _rankingDataViewBase = nullptr;  // row template, kept inactive
  RankingSettings _settings;                    // from the build's settings

  void Start() override;
  void OnCloned(const eng::CloneMap& map) override;

  void SendScore();
  void UpdateRankingListView(const RankingManager::RankingList& list);

 private:
  eng::Routine CT_GetRanking(int index);
};
