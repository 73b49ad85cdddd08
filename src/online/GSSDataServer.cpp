/*
 * Saves and loads a player's named values through the web app. The public calls build a data
 * object holding the stored user id plus either the pairs or the keys, and Send passes it to a
 * handler created on first use. Answers come back through a lambda that converts the JSON to text
 * before calling the caller's function. Awake and OnDestroy maintain the shared instance pointer.
 */
#include "online/GSSDataServer.h"

#include "core/gameSettings.h"
#include "engine/core/object.h"
#include "engine/platform/random.h"
#include "engine/prefs/prefs.h"
#include "online/GSSDataServerConsts.h"

namespace {
// A list answer's elements as texts; anything but an array throws a type error.
std::vector<std::string> Texts(const eng::Json& answer) {
  std::vector<std::string> out;
  for (const eng::Json& v : answer.get<std::vector<eng::Json>>()) {
    out.push_back(GSSDataHandler::ToText(v));
  }
  return out;
}
}  // namespace

void GSSDataServer::Awake() {
  if (instance_ && instance_ != this) {
    eng::Destroy(object());
    return;
  }
  instance_ = this;
}

void GSSDataServer::OnDestroy() {
  // The check keeps a rejected duplicate from clearing the pointer to the instance still in use.
  if (instance_ == this) instance_ = nullptr;
}

std::string GSSDataServer::GetUserID() {
  std::string id = eng::Prefs::GetString(PREFS_KEY_UserId);
  // An empty string stands for no id yet; the new GUID is saved at once so later calls return the
  // same one.
  if (id.empty()) {
    id = eng::Random::NewGuid();
    eng::Prefs::SetString(PREFS_KEY_UserId, id);
  }
  return id;
}

GSSDataWait GSSDataServer::Send(const std::string& method, const std::string& sheetName,
                                const GSSDataObject& data, GSSDataHandler::HandleResponse handle) {
  // The address is fixed when the first request creates the handler: _appUrl if set, otherwise the
  // settings' AppURL. Changing _appUrl afterwards does not affect it.
  if (!_dataHandler) {
    _dataHandler = std::make_unique<GSSDataHandler>(
        _appUrl.empty() ? gameSettings::Get().ranking.AppURL : _appUrl);
  }
  return _dataHandler->SendDataAsync(*this, method, sheetName.empty() ? _defaultSheet : sheetName,
                                     data, std::move(handle));
}

GSSDataWait GSSDataServer::SendDataAsync(const std::string& key, eng::Json value,
                                         HandleText handleResponse, const std::string& sheetName) {
  return SendDataAsync(KeyValuePairs{{key, std::move(value)}}, std::move(handleResponse),
                       sheetName);
}

GSSDataWait GSSDataServer::SendDataAsync(const KeyValuePairs& keyValuePairs,
                                         HandleText handleResponse, const std::string& sheetName) {
  eng::Json kvps = eng::Json::object();
  // A repeated key keeps the last value: pairs ("a", 1) and ("a", 2) are sent as a single "a" with
  // 2.
  for (const auto& [k, v] : keyValuePairs) kvps[k] = v;
  GSSDataObject data;
  data.Set(GSSDataServerConsts::UserId, GetUserID());
  data.Set(GSSDataServerConsts::KeyValuePairs, std::move(kvps));
  return Send(GSSDataServerConsts::SaveDataMethod, sheetName, data,
              [handleResponse](const std::optional<eng::Json>& answer) {
                // An empty reply body gives no answer, so the callback is skipped and the caller
                // sees only the wait complete.
                if (handleResponse && answer) handleResponse(GSSDataHandler::ToText(*answer));
              });
}

GSSDataWait GSSDataServer::GetDataAsync(const std::string& key, HandleText handleResponse,
                                        const std::string& sheetName) {
  // Wraps the key in a one-element list; front() relies on the list overload calling back only
  // with a non-empty list.
  return GetDataAsync(
      std::vector<std::string>{key},
      [handleResponse](const std::vector<std::string>& texts) {
        if (handleResponse) handleResponse(texts.front());
      },
      sheetName);
}

GSSDataWait GSSDataServer::GetDataAsync(const std::vector<std::string>& keys,
                                        HandleTexts handleResponse, const std::string& sheetName) {
  GSSDataObject data;
  data.Set(GSSDataServerConsts::UserId, GetUserID());
  data.Set(GSSDataServerConsts::Keys, keys);
  return Send(GSSDataServerConsts::GetDataMethod, sheetName, data,
              [handleResponse](const std::optional<eng::Json>& answer) {
                if (!answer) return;
                // Throws when the answer is not an array; CT_SendData catches that and logs it, so
                // handleResponse is not called.
                std::vector<std::string> texts = Texts(*answer);
                if (!texts.empty() && handleResponse) handleResponse(texts);
              });
}
