// The ranking settings of the build: the web app's address and the rankings,
// indexed by request index (stage ids 0-74, then the daily login at 75).
#pragma once

#include <string>
#include <vector>

#include "online/RankingRequestSetting.h"

struct RankingSettings {
  std::string AppURL;  // empty: online features off
  std::vector<RankingRequestSetting> RankingRequestSettings;
  bool operator==(const RankingSettings&) const = default;
};
