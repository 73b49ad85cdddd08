/*
 * Types out a message by lengthening the shown prefix at each step. The routine started in Start
 * runs on without end; Set_Reload hands it new text by resetting the count.
 */
#include "story/textSubstringAnimation.h"

#include "engine/core/object.h"
#include "engine/ui/text.h"

namespace {

// In UTF-8, bytes of the form 10xxxxxx continue a character.
bool IsContinuation(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace

void textSubstringAnimation::Start() {
  messageText = GetComponent<eng::Text>();
  StartRoutine(CT_Animation());
}

void textSubstringAnimation::Set_Reload(const std::string& _message) {
  textLength = 0;
  message = _message;
  // The message can be set before Start has looked up the text.
  if (!messageText) messageText = GetComponent<eng::Text>();
  if (messageText) messageText->text.clear();
}

eng::Routine textSubstringAnimation::CT_Animation() {
  while (true) {
    co_await eng::Wait(animationSpeed);
    if (message.empty() || textLength >= Length(message)) continue;
    textLength += openLength;
    if (messageText) messageText->text = Prefix(message, textLength);
  }
}

// For "aあ", four bytes, Length is 2 and a count of 1 gives "a".
std::string textSubstringAnimation::Prefix(const std::string& text, int count) {
  size_t i = 0;
  for (int n = 0; n < count && i < text.size(); ++n) {
    ++i;
    while (i < text.size() && IsContinuation(text[i])) ++i;
  }
  return text.substr(0, i);
}

int textSubstringAnimation::Length(const std::string& text) {
  int n = 0;
  for (char c : text) n += IsContinuation(c) ? 0 : 1;
  return n;
}
