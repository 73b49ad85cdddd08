/*
 * Turns one form post into an Answer. Handle checks the raw fields, parses the JSON and passes it
 * to the method the request names, which reads its own fields through the helpers at the top.
 * Those throw Refused on bad input, so the store is reached only once the request's fields have
 * been checked. Handle then turns exceptions into answers: refusals and a full sheet quota keep
 * status 200, other runtime errors become 500. Each request spends a token of its address first;
 * those that carry a player id spend one of the player's after their checks.
 */
#include "server/rankService.h"

#include <cctype>
#include <cmath>
#include <stdexcept>

#include "engine/net/json.h"

namespace rankd {

namespace {

// A refusal of the request; the message tells the client what is wrong.
struct Refused : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The result refers into data, so it is valid only as long as the parsed request is.
const Json& Field(const Json& data, const char* key) {
  auto it = data.find(key);
  if (it == data.end()) throw Refused(std::string("data.") + key + " is missing");
  return *it;
}

std::string Id(const Json& data, const char* key) {
  const Json& v = Field(data, key);
  if (!v.is_string() || !RankService::IsId(v.get<std::string>())) {
    throw Refused(std::string("data.") + key + " must be 1-64 letters, digits, '_' or '-'");
  }
  return v.get<std::string>();
}

Order OrderOf(const Json& data) {
  const Json& v = Field(data, "orderBy");
  // A value that is not a text compares unequal to both, so it ends in the refusal below, as does
  // a lower-case "asc".
  if (v == "ASC") return Order::ascending;
  if (v == "DESC") return Order::descending;
  throw Refused("data.orderBy must be \"ASC\" or \"DESC\"");
}

// 10.0 passes as 10, while 10.5, 0 and "10" are refused. The upper bound is an int, so the cast at
// the end loses nothing.
int RankingNumber(const Json& data, int max) {
  const std::optional<int64_t> n = RankStore::WholeNumber(Field(data, "rnum"));
  if (!n || *n < 1 || *n > max) {
    throw Refused("data.rnum must be a whole number from 1 to " + std::to_string(max));
  }
  return static_cast<int>(*n);
}

// Sizes are bytes, not characters: an accented letter takes two in UTF-8.
void CheckKey(const std::string& key, size_t max) {
  if (key.empty() || key.size() > max) {
    throw Refused("keys must be 1 to " + std::to_string(max) + " bytes");
  }
}

}  // namespace

// The store is held by reference and must outlive the service.
RankService::RankService(RankStore& store, Limits limits)
    : store_(store),
      limits_(limits),
      verifier_(limits.replayStartFrames, limits.replayFramesPerAction),
      byAddress_(limits.addressBurst, limits.addressPerSecond),
      byPlayer_(limits.playerBurst, limits.playerPerSecond) {}

bool RankService::IsId(const std::string& id) {
  if (id.empty() || id.size() > 64) return false;
  for (char c : id) {
    // isalnum is undefined for negative values, which bytes above 127 are where char is signed;
    // hence the cast.
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') return false;
  }
  return true;
}

// Printing through Json adds the quotes and escapes, so a quote or line break in the message still
// gives valid JSON.
Answer RankService::Error(const std::string& what, int status) {
  return {status, Json("Error: " + what).dump()};
}

Answer RankService::Handle(const std::string& method, const std::string& sheet,
                           const std::string& data, const std::string& address) {
  // Comes before the other checks, so malformed requests use up the address's tokens too.
  if (!byAddress_.Allow(address)) return Error("too many requests, try again later", 429);
  if (method.empty()) return Error("the form field \"method\" is missing");
  if (!RankStore::IsSheetName(sheet)) {
    return Error("the form field \"sheet\" must be 1-64 letters, digits, '_' or '-'");
  }
  if (data.size() > limits_.maxDataBytes) {
    return Error("the form field \"data\" is larger than " + std::to_string(limits_.maxDataBytes) +
                 " bytes");
  }
  // Parsing, copying and printing JSON recurse once per level: a deep value is
  // refused before any of them runs.
  const std::string deep = eng::JsonTooDeep(data, limits_.maxDataDepth);
  if (!deep.empty()) return Error("the form field \"data\" has " + deep);
  // With exceptions off, a syntax error gives a discarded value instead of throwing.
  Json parsed = Json::parse(data, nullptr, false);
  if (parsed.is_discarded()) return Error("the form field \"data\" is not valid JSON");
  if (!parsed.is_object()) return Error("the form field \"data\" must be a JSON object");
  try {
    if (method == "saveData") return SaveData(sheet, parsed);
    if (method == "getData") return GetData(sheet, parsed);
    if (method == "saveScore") return SaveScore(sheet, parsed);
    if (method == "getRanking") return GetRanking(sheet, parsed);
    return Error("unknown method (saveData, getData, saveScore or getRanking)");
  } catch (const Refused& e) {
    // Refused derives from std::runtime_error, so its handler must stand before the general one,
    // or refusals would be answered with status 500.
    return Error(e.what());
  } catch (const std::length_error& e) {
    // A std::length_error is a logic_error, which the handler below would not catch. The store
    // throws it when a new sheet would pass kMaxSheets.
    return Error(e.what());
  } catch (const std::runtime_error& e) {
    return Error(e.what(), 500);
  }
}

// The pairs are all checked before the store is called, so one bad pair means that none is saved.
Answer RankService::SaveData(const std::string& sheet, const Json& data) {
  std::string user = Id(data, "userId");
  const Json& kvps = Field(data, "kvps");
  if (!kvps.is_object()) throw Refused("data.kvps must be an object");
  if (kvps.size() > limits_.maxKeys) {
    throw Refused("data.kvps holds more than " + std::to_string(limits_.maxKeys) + " pairs");
  }
  // Values are printed once, here, for the size check and the store alike.
  std::vector<std::pair<std::string, std::string>> pairs;
  for (const auto& [key, value] : kvps.items()) {
    CheckKey(key, limits_.maxKeyBytes);
    std::string text = value.dump();
    // This is the size as JSON text: the two-letter text "ab" counts as 4 bytes with its quotes.
    if (text.size() > limits_.maxValueBytes) {
      throw Refused("a value is larger than " + std::to_string(limits_.maxValueBytes) + " bytes");
    }
    pairs.emplace_back(key, std::move(text));
  }
  if (!byPlayer_.Allow(user)) return Error("too many requests, try again later", 429);
  store_.SaveData(sheet, user, pairs);
  return {200, Json("OK").dump()};
}

Answer RankService::GetData(const std::string& sheet, const Json& data) {
  std::string user = Id(data, "userId");
  const Json& keys = Field(data, "keys");
  // An empty array is refused here, whereas SaveData accepts an empty object.
  if (!keys.is_array() || keys.empty() || keys.size() > limits_.maxKeys) {
    throw Refused("data.keys must be an array of 1 to " + std::to_string(limits_.maxKeys) +
                  " texts");
  }
  std::vector<std::string> list;
  for (const Json& k : keys) {
    if (!k.is_string()) throw Refused("data.keys must hold texts only");
    CheckKey(k.get<std::string>(), limits_.maxKeyBytes);
    list.push_back(k.get<std::string>());
  }
  if (!byPlayer_.Allow(user)) return Error("too many requests, try again later", 429);
  return {200, store_.GetData(sheet, user, list).dump()};
}

Answer RankService::SaveScore(const std::string& sheet, const Json& data) {
  std::string id = Id(data, "id");
  const Json& name = Field(data, "name");
  if (!name.is_string() || name.get<std::string>().size() > limits_.maxNameBytes) {
    throw Refused("data.name must be a text of at most " + std::to_string(limits_.maxNameBytes) +
                  " bytes");
  }
  const Json& score = Field(data, "score");
  if (!score.is_number() || !std::isfinite(score.get<double>())) {
    throw Refused("data.score must be a number");
  }
  Order order = OrderOf(data);
  // Read before anything is stored, so a bad rnum cannot leave a saved score behind an error
  // answer.
  int count = RankingNumber(data, limits_.maxRankingNumber);
  // A stage score is read before the rate limit and played after it.
  const int stage = verifier_.StageOf(sheet);
  ScoreVerifier::Claim claim;
  if (stage >= 0) {
    const std::string why = verifier_.Read(stage, name.get<std::string>(), score, claim);
    if (!why.empty()) throw Refused(why);
  }
  // The token is taken before the re-play, the costly step, and stays spent when the re-play
  // refuses the score.
  if (!byPlayer_.Allow(id)) return Error("too many requests, try again later", 429);
  if (stage >= 0) {
    const std::string why = verifier_.Replay(claim);
    if (!why.empty()) throw Refused(why);
  }
  store_.SaveScore(sheet, id, name.get<std::string>(), score, order);
  // The store locks for each call separately, so this ranking may already hold a score another
  // request saved in between.
  return {200, store_.Ranking(sheet, order, count).dump()};
}

// There is no player id in this request, so only the address limit applies.
Answer RankService::GetRanking(const std::string& sheet, const Json& data) {
  Order order = OrderOf(data);
  int count = RankingNumber(data, limits_.maxRankingNumber);
  return {200, store_.Ranking(sheet, order, count).dump()};
}

}  // namespace rankd
