/*
 * Drives the key-value store by hand from two buttons. Start connects them to SendData and
 * GetData; reading runs as a routine that awaits one request before starting the next, and Show
 * appends each returned text to the log and the optional result label.
 */
#include "online/GSSDataServerTest.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "online/GSSDataServer.h"

namespace {
// Looks the store up on each call instead of keeping a pointer, and logs an error when there is
// none, so callers need only test for null.
GSSDataServer* Store() {
  GSSDataServer* s = GSSDataServer::Instance();
  if (!s) eng::Log::Error("GSSDataServerTest: no GSSDataServer in this scene");
  return s;
}
}  // namespace

void GSSDataServerTest::Start() {
  if (_sendDataButton) _sendDataButton->onClick.AddListener([this] { SendData(); });
  if (_getDataButton) _getDataButton->onClick.AddListener([this] { GetData(); });
}

void GSSDataServerTest::OnCloned(const eng::CloneMap& map) {
  map.Remap(_sendDataButton);
  map.Remap(_getDataButton);
  map.Remap(_resultText);
}

void GSSDataServerTest::SendData() {
  if (GSSDataServer* s = Store()) {
    // Both pairs travel in one request; the null callback means the reply's content is ignored.
    s->SendDataAsync({{"playerName", kTestPlayerName}, {"message", "こんにちわ"}}, nullptr);
  }
}

void GSSDataServerTest::GetData() {
  // CT_GetData uses Instance() without a check for its first request, so the store must be
  // confirmed here.
  if (Store()) StartRoutine(CT_GetData());
}

// One request after the other, so the lines come in a fixed order.
eng::Routine GSSDataServerTest::CT_GetData() {
  if (_resultText) _resultText->text.clear();
  // Named, not temporaries: g++ 12 mishandles temporaries inside co_await.
  const GSSDataServer::HandleText showOne = [this](const std::string& a) { Show(a); };
  const GSSDataServer::HandleTexts showEach = [this](const std::vector<std::string>& answers) {
    for (const std::string& a : answers) Show(a);
  };
  const std::vector<std::string> keys = {"playerName", "message"};
  GSSDataWait first = GSSDataServer::Instance()->GetDataAsync("equipment", showOne);
  co_await first;
  // The store may have been destroyed while the first request was pending, so the instance is
  // tested again before use.
  if (!GSSDataServer::Instance()) co_return;
  GSSDataWait second = GSSDataServer::Instance()->GetDataAsync(keys, showEach);
  co_await second;
}

void GSSDataServerTest::Show(const std::string& line) {
  eng::Log::Info(line);
  if (_resultText) _resultText->text += line + "\n";
}
