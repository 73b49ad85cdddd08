// A one-line text field: a click focuses it, and while it has the focus the
// keyboard's letters, digits and space are typed into it (backspace deletes).
// Its text graphic shows the text, or the placeholder while it is empty.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/input/key.h"
#include "engine/ui/pointerHandler.h"

namespace eng {

class Text;

class InputField : public Component, public PointerHandler {
 public:
  enum class ContentType { standard, integerNumber };

  bool interactable = true;
  ContentType contentType = ContentType::standard;
  size_t characterLimit = 64;
  Text* textComponent = nullptr;
  std::string placeholder;
  std::vector<std::function<void(const std::string&)>> onValueChanged;

  const std::string& text() const { return text_; }
  // Listeners are told only when the text changes.
  void SetText(const std::string& text);
  bool IsInteractable() const;

  static InputField* Focused() { return focused_; }
  void Focus();
  static void ClearFocus() { focused_ = nullptr; }
  // A key typed into this field; false when the key is not for text.
  bool TypeKey(Key key);

  unsigned pointerEvents() const override { return click; }
  void OnPointerClick(const PointerEvent& e) override;
  void OnCloned(const CloneMap& map) override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

 private:
  std::string text_;
  static inline InputField* focused_ = nullptr;
};

}  // namespace eng
