// One entry of a ranking answer, as text.
#pragma once

#include <string>
#include <utility>

// Holds one ranking entry as three strings, with no setters. RankingManager::ParseResponse fills
// it through ToText, so a numeric score of 15 is held as "15"; equality compares all three.
class RankingData {
 public:
  RankingData(std::string playerId, std::string playerName, std::string playerScore)
      : _playerId(std::move(playerId)),
        _playerName(std::move(playerName)),
        _playerScore(std::move(playerScore)) {}

  const std::string& PlayerId() const { return _playerId; }
  const std::string& PlayerName() const { return _playerName; }
  const std::string& PlayerScore() const { return _playerScore; }
  bool operator==(const RankingData&) const = default;

 private:
  std::string _playerId;
  std::string _playerName;
  std::string _playerScore;
};
