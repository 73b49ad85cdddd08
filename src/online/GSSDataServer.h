// Per-player key-value store on the web app ("saveData", "getData"). One shared
// instance: a second one destroys its own object while the first is alive.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/net/json.h"
#include "online/GSSDataHandler.h"
#include "online/GSSDataWait.h"

class GSSDataServer : public eng::Component {
 public:
  using HandleText = std::function<void(const std::string&)>;
  using HandleTexts = std::function<void(const std::vector<std::string>&)>;
  using KeyValuePairs = std::vector<std::pair<std::string, eng::Json>>;

  static inline const std::string PREFS_KEY_UserId = "UserId";

  std::string _appUrl;  // empty: taken from the settings when the store starts
  std::string _defaultSheet = "Sheet1";

  static GSSDataServer* Instance() { return instance_; }

  void Awake() override;
  void OnDestroy() override;

  GSSDataWait SendDataAsync(const std::string& key, eng::Json value, HandleText handleResponse,
                            const std::string& sheetName = "");
  // Pairs are sent in the given order.
  GSSDataWait SendDataAsync(const KeyValuePairs& keyValuePairs, HandleText handleResponse,
                            const std::string& sheetName = "");
  GSSDataWait GetDataAsync(const std::string& key, HandleText handleResponse,
                           const std::string& sheetName = "");
  GSSDataWait GetDataAsync(const std::vector<std::string>& keys, HandleTexts handleResponse,
                           const std::string& sheetName = "");

  // The store's player id, created and saved on first use.
  static std::string GetUserID();

 private:
  GSSDataWait Send(const std::string& method, const std::string& sheetName,
                   const GSSDataObject& data, GSSDataHandler::HandleResponse handle);

  std::unique_ptr<GSSDataHandler> _dataHandler;
  static inline GSSDataServer* instance_ = nullptr;
};
