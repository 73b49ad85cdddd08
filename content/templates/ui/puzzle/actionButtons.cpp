// The three context-button templates ("ui/puzzle/actionButton_handle",
// "_switch", "_key"): the tinted colour mark, the opener's portrait, the
// switch's lever plate and an animator with "close".
#include <string>

#include "anim/stateAnimator.h"
#include "engine/core/object.h"
#include "engine/resources/resources.h"
#include "engine/ui/image.h"
#include "ui/puzzle/actionButton.h"

namespace {

eng::Object* Build(eng::Object* parent, const std::string& name, actionButton::kind kind) {
  eng::Object* o = eng::Object::Create(name, parent);
  stateAnimator::Add(o, {"open", "close"});
  o->AddComponent<actionButton>()->buttonKind = kind;
  eng::Object* condition = eng::Object::Create("condition", o);
  eng::Object::Create("gimmickColor", condition)->AddComponent<eng::Image>();
  eng::Object::Create("charaIcon", condition)->AddComponent<eng::Image>();
  if (kind == actionButton::switch_) {
    eng::Object* set = eng::Object::Create("set", o);
    eng::Object* button = eng::Object::Create("switchButton", set);
    eng::Object* inner = eng::Object::Create("object", button);
    eng::Object::Create("plate", inner);
  }
  return o;
}

struct Registrar {
  Registrar() {
    eng::Resources::Register("ui/puzzle/actionButton_handle", [](eng::Object* p) {
      return Build(p, "actionButton_handle", actionButton::handle);
    });
    eng::Resources::Register("ui/puzzle/actionButton_switch", [](eng::Object* p) {
      return Build(p, "actionButton_switch", actionButton::switch_);
    });
    eng::Resources::Register("ui/puzzle/actionButton_key", [](eng::Object* p) {
      return Build(p, "actionButton_key", actionButton::key);
    });
  }
} reg;

}  // namespace
