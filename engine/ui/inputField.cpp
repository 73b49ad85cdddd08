/*
 * Edits a line of text from key presses and shows it through a text component. One static pointer
 * holds the focus, so at most one field has it. TypeKey turns a key into a new string and passes
 * it to SetText, which notifies listeners; Update then writes the text, caret or placeholder to
 * the component.
 */
#include "engine/ui/inputField.h"

#include "engine/core/object.h"
#include "engine/ui/canvasGroup.h"
#include "engine/ui/text.h"

namespace eng {

namespace {
// The character a key types, or 0.
char CharOf(Key k, InputField::ContentType type) {
  // The offset arithmetic relies on digit keys, and likewise letter keys, having consecutive
  // values.
  if (k >= Key::num0 && k <= Key::num9) {
    return static_cast<char>('0' + (static_cast<int>(k) - static_cast<int>(Key::num0)));
  }
  if (type == InputField::ContentType::integerNumber) return 0;
  if (k >= Key::a && k <= Key::z) {
    return static_cast<char>('a' + (static_cast<int>(k) - static_cast<int>(Key::a)));
  }
  return k == Key::space ? ' ' : 0;
}
}  // namespace

bool InputField::IsInteractable() const {
  return interactable && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(object());
}

void InputField::SetText(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  const auto listeners = onValueChanged;  // a listener may change the list
  for (const auto& f : listeners) f(text_);
}

void InputField::Focus() {
  if (IsInteractable()) focused_ = this;
}

bool InputField::TypeKey(Key key) {
  if (key == Key::backspace) {
    if (!text_.empty()) SetText(text_.substr(0, text_.size() - 1));
    // Backspace counts as handled even when there is nothing to delete.
    return true;
  }
  const char c = CharOf(key, contentType);
  if (!c) return false;
  // At the limit the character is dropped, but the key still counts as handled.
  if (text_.size() < characterLimit) SetText(text_ + c);
  return true;
}

void InputField::OnPointerClick(const PointerEvent& e) {
  Focus();
}

void InputField::OnDisable() {
  if (focused_ == this) focused_ = nullptr;
}

// The static focus pointer must not outlive the field.
void InputField::OnDestroy() {
  if (focused_ == this) focused_ = nullptr;
}

void InputField::Update() {
  if (!textComponent) return;
  const bool caret = focused_ == this;
  textComponent->text = text_.empty() && !caret ? placeholder : text_ + (caret ? "|" : "");
}

void InputField::OnCloned(const CloneMap& map) {
  map.Remap(textComponent);
}

}  // namespace eng
