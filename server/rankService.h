// The web app's protocol, apart from HTTP: checks one request's "method",
// "sheet" and "data" and answers it. Refusals are answered as a JSON text
// starting with "Error", which the game's client treats as a failure.
#pragma once

#include <string>

#include "server/rankStore.h"
#include "server/rateLimiter.h"
#include "server/scoreVerifier.h"

namespace rankd {

struct Limits {
  size_t maxBodyBytes = 256 * 1024;  // whole request
  size_t maxDataBytes = 64 * 1024;   // the "data" field
  size_t maxNameBytes = 16 * 1024;   // a score's name holds a play code
  size_t maxKeyBytes = 256;
  size_t maxValueBytes = 8 * 1024;
  size_t maxKeys = 100;
  int maxDataDepth = 16;  // nesting of the "data" field, itself counted
  int maxRankingNumber = 1000;
  // Frames the re-play of a stage score may run: the stage's start, then so
  // many per action (60 a second; a few dozen are the most an action takes).
  int replayStartFrames = 600, replayFramesPerAction = 240;
  double addressBurst = 60, addressPerSecond = 2;
  double playerBurst = 20, playerPerSecond = 0.5;
};

struct Answer {
  int status = 200;
  std::string body;  // JSON text
};

class RankService {
 public:
  RankService(RankStore& store, Limits limits = {});

  const Limits& limits() const { return limits_; }
  // Ids: letters, digits, '_' and '-', 1 to 64 characters (the game sends GUIDs).
  static bool IsId(const std::string& id);
  static Answer Error(const std::string& what, int status = 200);

  // `address` is the client's, for the rate limit only.
  Answer Handle(const std::string& method, const std::string& sheet, const std::string& data,
                const std::string& address);

 private:
  Answer SaveData(const std::string& sheet, const Json& data);
  Answer GetData(const std::string& sheet, const Json& data);
  Answer SaveScore(const std::string& sheet, const Json& data);
  Answer GetRanking(const std::string& sheet, const Json& data);

  RankStore& store_;
  Limits limits_;
  ScoreVerifier verifier_;
  RateLimiter byAddress_;
  RateLimiter byPlayer_;
};

}  // namespace rankd
