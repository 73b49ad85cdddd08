// Transport to the spreadsheet web app: one multipart form post ("method",
// "sheet", "data") per request, run as a routine on a scene component. The
// answer is parsed as JSON and handed to a callback; failures go to the log only.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "engine/net/http.h"
#include "engine/net/json.h"
#include "online/GSSDataObject.h"
#include "online/GSSDataWait.h"

namespace eng {
class Component;
}

class GSSDataHandler {
 public:
  // The parsed answer; none when the body was empty. May throw
  // nlohmann::json::exception when the answer has the wrong shape.
  using HandleResponse = std::function<void(const std::optional<eng::Json>& answer)>;

  explicit GSSDataHandler(std::string appURL) : _appURL(std::move(appURL)) {}

  // Runs the request on `context`. With no address set nothing is sent and the
  // wait is complete at once.
  GSSDataWait SendDataAsync(eng::Component& context, const std::string& methodName,
                            const std::string& sheetName, const GSSDataObject& data,
                            HandleResponse handleResponse);

  // The text form of an answer value: a string as it stands, anything else as JSON.
  static std::string ToText(const eng::Json& value);

  const std::string& appURL() const { return _appURL; }

 private:
  // Takes everything by value: the handler may be gone before the answer comes.
  static eng::Routine CT_SendData(std::string url, std::vector<eng::HttpFormField> form,
                                  HandleResponse handleResponse, GSSDataWait wait);

  std::string _appURL;
};
