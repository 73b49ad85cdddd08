/*
 * Posts one form to the web app and turns the reply into a callback call or a log line.
 * SendDataAsync packs the fields and starts CT_SendData on the caller's component; that routine
 * sends, waits for the transfer, checks and parses the reply and then completes the wait. The
 * returned wait shares its flag with the routine's copy, which is how the caller learns that the
 * request has ended.
 */
#include "online/GSSDataHandler.h"

#include <memory>

#include "engine/core/component.h"
#include "engine/core/log.h"

namespace {
const std::string kTag = "<color=blue>[GSSDataService]</color> ";
}

GSSDataWait GSSDataHandler::SendDataAsync(eng::Component& context, const std::string& methodName,
                                          const std::string& sheetName, const GSSDataObject& data,
                                          HandleResponse handleResponse) {
  if (_appURL.empty()) return GSSDataWait::Completed();
  std::vector<eng::HttpFormField> form{
      {"method", methodName}, {"sheet", sheetName}, {"data", data.Serialize()}};
  GSSDataWait wait;
  // The wait is copied into the routine, but both copies point to one flag, so Complete() there
  // releases a caller awaiting the returned one.
  context.StartRoutine(CT_SendData(_appURL, std::move(form), std::move(handleResponse), wait));
  return wait;
}

eng::Routine GSSDataHandler::CT_SendData(std::string url, std::vector<eng::HttpFormField> form,
                                         HandleResponse handleResponse, GSSDataWait wait) {
  // Shared with the transfer, which may outlive this routine.
  auto result = std::make_shared<std::optional<eng::HttpResponse>>();
  eng::Http::PostForm(url, form, [result](const eng::HttpResponse& r) { *result = r; });
  eng::Log::Info(kTag + "Start sending data to Google Sheets.");
  // A named predicate: g++ 12 destroys a lambda temporary inside co_await twice.
  std::function<bool()> arrived = [result] { return result->has_value(); };
  co_await eng::WaitUntil(arrived);

  const eng::HttpResponse& response = **result;
  if (!response.ok()) {
    eng::Log::Error(kTag + "Sending data to Google Sheets failed. Error: " + response.error);
    // Without this, a routine awaiting a failed request would never resume; handleResponse is not
    // called on this path.
    wait.Complete();
    co_return;
  }
  eng::Log::Info(kTag + "Sending data to Google Sheets completed");
  try {
    std::optional<eng::Json> answer;
    if (!response.body.empty()) answer = eng::ParseBoundedJson(response.body);
    // Only a JSON string containing "Error" counts as a reported failure; an array or object with
    // that word in it still reaches the callback.
    if (answer && answer->is_string() &&
        answer->get_ref<const std::string&>().find("Error") != std::string::npos) {
      eng::Log::Error(kTag + "Getting data from Google Sheets failed. " +
                      answer->get<std::string>());
    } else if (handleResponse) {
      // Runs inside the try, so a JSON type or key error thrown by the callback is logged below
      // and the wait still completes, after the callback has finished.
      handleResponse(answer);
    }
  } catch (const eng::Json::exception& e) {
    // An answer that is not JSON (a proxy's error page) or has the wrong shape.
    eng::Log::Error(kTag + "Parsing result from Google Sheets failed. Error: " + e.what());
  }
  wait.Complete();
}

std::string GSSDataHandler::ToText(const eng::Json& value) {
  return value.is_string() ? value.get<std::string>() : value.dump();
}
