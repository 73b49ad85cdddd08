// "gssDataServerTestScene": the key-value store's test screen, opened from the
// debug menus. The store's address comes from the build's settings.
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/text.h"
#include "online/GSSDataServer.h"
#include "online/GSSDataServerTest.h"
#include "testScreenWidgets.h"

namespace {

using eng::Object;

// The store and its test sit on two root objects of their own. The widgets hang on the canvas and
// reach the test through its public fields.
void BuildGSSDataServerTestScene() {
  Object* canvas = testScreen::Canvas("GSSDataServer test");
  Object::Create("GSSDataServer")->AddComponent<GSSDataServer>();
  auto* test = Object::Create("GSSDataServerTest")->AddComponent<GSSDataServerTest>();
  test->_sendDataButton = testScreen::Button("sendDataButton", canvas, "Send data", {-120, -120});
  test->_getDataButton = testScreen::Button("getDataButton", canvas, "Get data", {120, -120});
  test->_resultText = testScreen::Label("resultText", canvas, "", {0, -200}, {500, 300});
  test->_resultText->alignment = eng::TextAnchor::upperLeft;
  testScreen::BackButton(canvas);
}

// Initialising this constant registers the scene at program start. The comma operator drops
// whatever RegisterScene returns and yields true.
const bool kRegistered =
    (eng::Engine::RegisterScene("gssDataServerTestScene", BuildGSSDataServerTestScene), true);

}  // namespace
