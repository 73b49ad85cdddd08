/*
 * Sends scores to the web app and fetches rankings from it. A request index selects a setting,
 * which supplies the sheet name, sort order and entry count; Send then passes the data to a
 * handler created on first use. Replies go through ParseResponse before the caller's callback sees
 * them. CountDailyLogin uses the same path to submit the login-day count as a score.
 */
#include "online/RankingManager.h"

#include <cmath>

#include "core/gameSettings.h"
#include "core/saveData.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/platform/random.h"
#include "engine/prefs/prefs.h"
#include "online/RankingDataConsts.h"

namespace {
const std::string kTag = "<color=blue>[Ranking]</color>";

// A whole score is written without a fraction (15, not 15.0).
eng::Json ScoreJson(float score) {
  // The finite test rules out NaN and infinity, and the 1e15 limit keeps the value within int64_t,
  // so the cast is defined. 15.0 becomes the integer 15, while 2.5 fails the floor test and stays
  // a float.
  if (std::isfinite(score) && std::floor(score) == score && std::fabs(score) < 1e15f) {
    return static_cast<int64_t>(score);
  }
  return score;
}
}  // namespace

RankingManager::RankingManager() : _rankingSettings(gameSettings::Get().ranking) {}

void RankingManager::Awake() {
  if (instance_ && instance_ != this) {
    eng::Destroy(object());
    return;
  }
  instance_ = this;
}

void RankingManager::OnDestroy() {
  if (instance_ == this) instance_ = nullptr;
}

std::string RankingManager::GetPlayerID() {
  // Stored under a different prefs key from GSSDataServer's user id, so the two ids are created
  // independently.
  std::string id = eng::Prefs::GetString(PREFS_KEY_PlayerRankingId);
  if (id.empty()) {
    id = eng::Random::NewGuid();
    eng::Prefs::SetString(PREFS_KEY_PlayerRankingId, id);
  }
  return id;
}

const RankingRequestSetting* RankingManager::GetRankingRequestSetting(int index) const {
  const auto& list = _rankingSettings.RankingRequestSettings;
  if (list.empty()) {
    eng::Log::Error(kTag +
                    "Ranking request setting has not been set. Add at least one setting in "
                    "RankingSettings.asset.");
    return nullptr;
  }
  if (index < 0 || index >= static_cast<int>(list.size())) {
    eng::Log::Error(kTag +
                    "Ranking request setting index out of range. Check RankingSettings.asset.");
    return nullptr;
  }
  // Points into _rankingSettings, so it is valid only while that list is unchanged; the callers
  // finish with it before they return.
  return &list[index];
}

GSSDataWait RankingManager::Send(const std::string& method, const RankingRequestSetting& setting,
                                 const GSSDataObject& data, HandleResponse handleResponse) {
  if (!_dataHandler) _dataHandler = std::make_unique<GSSDataHandler>(_rankingSettings.AppURL);
  // The setting's RankingName serves as the sheet name, so each request goes to the sheet of its
  // ranking.
  return _dataHandler->SendDataAsync(*this, method, setting.RankingName, data,
                                     [handleResponse](const std::optional<eng::Json>& answer) {
                                       // If parsing throws, handleResponse is not called and
                                       // CT_SendData logs the error. An empty body or empty array
                                       // does reach handleResponse, as nullopt.
                                       RankingList list = ParseResponse(answer);
                                       if (handleResponse) handleResponse(list);
                                     });
}

GSSDataWait RankingManager::SendScoreAsync(const std::string& name, float score,
                                           HandleResponse handleResponse, int rankingRequestIndex) {
  const RankingRequestSetting* setting = GetRankingRequestSetting(rankingRequestIndex);
  // A bad index was already logged; the completed wait lets an awaiting routine go on at once,
  // without the callback having run.
  if (!setting) return GSSDataWait::Completed();
  GSSDataObject data;
  data.Set(RankingDataConsts::PlayerId, GetPlayerID());
  data.Set(RankingDataConsts::PlayerName, name);
  data.Set(RankingDataConsts::PlayerScore, ScoreJson(score));
  data.Set(RankingDataConsts::OrderBy, OrderByName(setting->orderBy));
  data.Set(RankingDataConsts::RequestRankingNumber, setting->RankingNumber);
  return Send(RankingDataConsts::SaveScoreMethod, *setting, data, std::move(handleResponse));
}

GSSDataWait RankingManager::GetRankingListAsync(HandleResponse handleResponse,
                                                int rankingRequestIndex) {
  const RankingRequestSetting* setting = GetRankingRequestSetting(rankingRequestIndex);
  if (!setting) return GSSDataWait::Completed();
  GSSDataObject data;
  data.Set(RankingDataConsts::OrderBy, OrderByName(setting->orderBy));
  data.Set(RankingDataConsts::RequestRankingNumber, setting->RankingNumber);
  return Send(RankingDataConsts::GetRankingMethod, *setting, data, std::move(handleResponse));
}

RankingManager::RankingList RankingManager::ParseResponse(const std::optional<eng::Json>& answer) {
  if (!answer) return std::nullopt;
  std::vector<RankingData> list;
  // at() throws a type error for an entry that is not an object.
  for (const eng::Json& entry : answer->get<std::vector<eng::Json>>()) {
    // at() also throws for a missing key, so a single incomplete entry discards the whole answer
    // rather than yielding a partial list.
    list.emplace_back(GSSDataHandler::ToText(entry.at(RankingDataConsts::PlayerId)),
                      GSSDataHandler::ToText(entry.at(RankingDataConsts::PlayerName)),
                      GSSDataHandler::ToText(entry.at(RankingDataConsts::PlayerScore)));
  }
  if (list.empty()) return std::nullopt;
  return list;
}

bool RankingManager::CountDailyLogin() {
  // Must be read before Save_LoginTime overwrites it. The stored value is read again after saving
  // and compared with this one; if they are equal, nothing is counted or sent.
  const std::string stored = saveData::Get_LoginTime();
  saveData::Save_LoginTime();
  if (saveData::Get_LoginTime() == stored) return false;
  const int count = saveData::Get_LoginDayCount() + 1;
  saveData::Save_LoginDayCount(count);
  // The name field carries the two point totals joined by a comma, and the score is the day count:
  // a stored count of 4 is saved as 5 and sent as 5. The count is saved before sending and does
  // not depend on the reply.
  SendScoreAsync(
      std::to_string(saveData::clearPoint) + "," + std::to_string(saveData::perfectPoint),
      static_cast<float>(count), nullptr, kLoginRankingIndex);
  return true;
}
