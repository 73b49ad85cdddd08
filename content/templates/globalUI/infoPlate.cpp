// "globalUI/infoPlate": the modal notice opened by sceneManager.OpenInfoPlate.
#include "core/infoPlate.h"

#include "engine/core/object.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "templates/globalUI/popUpLook.h"
#include "templates/ui/uiKit.h"

namespace {

// Title and message start empty; the plate keeps pointers to both texts so that they can be filled
// when it opens.
eng::Object* BuildInfoPlate(eng::Object* parent) {
  popUpLook::PopUp p = popUpLook::Build("infoPlate", parent, {460, 340}, "", uiKit::kAccentCool);
  auto* plate = p.root->AddComponent<infoPlate>();
  plate->infoTitleText = p.title;
  plate->infoMessageText =
      uiKit::Label("messageText", p.window, "", {0.5f, 0.5f}, {400, 150}, {0, 6}, 24);
  // The button's own label is reached through its child "Text", so that name must match what
  // uiKit::TextButton creates.
  eng::Button* ok = uiKit::TextButton("closeButton", p.window, "", {0.5f, 0}, {220, 64}, {0, 56});
  plate->closeButtonText = ok->object()->FindChild("Text")->GetComponent<eng::Text>();
  // The listener holds a bare pointer; plate and button both live under p.root.
  ok->onClick.AddListener([plate] { plate->PushOKButton(); });
  return p.root;
}

eng::TemplateRegistrar reg("globalUI/infoPlate", BuildInfoPlate);

}  // namespace
