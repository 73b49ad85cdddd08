// Settings of the build: the ranking web app and its rankings, the store links
// of the share texts, the debug access code. Defaults come from the embedded
// content/settings.json; $XDG_CONFIG_HOME/kolu/settings.json (any subset of
// the same fields) and KOLU_RANKING_URL override them.
#pragma once

#include <string>

#include "online/RankingSettings.h"

class gameSettings {
 public:
  static constexpr int kRankingLength = 76;  // stages 0-74, then the daily login

  RankingSettings ranking;
  std::string storeLink_iPhone;
  std::string storeLink_android;
  std::string debugAccessCode = "40721186";

  // Loaded on first use.
  static const gameSettings& Get();
  // Replaces the settings in use (tools and tests).
  static void Set(gameSettings settings);

  // Embedded defaults, then the user's file, then the environment.
  static gameSettings Load();
  // Applies the fields present in `text`. On any error logs what is wrong,
  // naming `source`, and leaves `into` unchanged.
  static bool ApplyJson(const std::string& text, const std::string& source, gameSettings& into);
  static void ApplyEnvironment(gameSettings& into);
};
