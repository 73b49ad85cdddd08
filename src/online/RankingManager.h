// The online ranking: sends scores to the web app and reads rankings back.
// One shared instance per scene (the title and the puzzle scene each hold one);
// a second one destroys its own object while the first is alive.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/net/json.h"
#include "online/GSSDataHandler.h"
#include "online/GSSDataWait.h"
#include "online/RankingData.h"
#include "online/RankingSettings.h"

class RankingManager : public eng::Component {
 public:
  using RankingList = std::optional<std::vector<RankingData>>;
  using HandleResponse = std::function<void(const RankingList&)>;

  static inline const std::string PREFS_KEY_PlayerRankingId = "PlayerRankingId";
  static constexpr int kLoginRankingIndex = 75;

  RankingManager();

  RankingSettings _rankingSettings;  // from the build's settings

  static RankingManager* Instance() { return instance_; }

  void Awake() override;
  void OnDestroy() override;

  GSSDataWait SendScoreAsync(const std::string& name, float score, HandleResponse handleResponse,
                             int rankingRequestIndex);
  GSSDataWait GetRankingListAsync(HandleResponse handleResponse, int rankingRequestIndex);

  // The ranking's player id, created and saved on first use.
  static std::string GetPlayerID();

  // The title's daily login: stores today's date and, when it differs from the
  // stored one, raises the login-day count and sends it. True on a new day.
  // Needs saveData's point totals loaded.
  bool CountDailyLogin();

  // An answer as a ranking list; none for no answer or an empty array. Throws
  // nlohmann::json::exception when it is not an array of objects with the keys.
  static RankingList ParseResponse(const std::optional<eng::Json>& answer);

 private:
  const RankingRequestSetting* GetRankingRequestSetting(int index) const;
  GSSDataWait Send(const std::string& method, const RankingRequestSetting& setting,
                   const GSSDataObject& data, HandleResponse handleResponse);

  std::unique_ptr<GSSDataHandler> _dataHandler;
  static inline RankingManager* instance_ = nullptr;
};
