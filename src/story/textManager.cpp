/*
 * Shows the current turn of storyData in the conversation or the narration window. The Open
 * methods copy the texts and play the opening animation, the Close methods play the closing one,
 * and the isOpen flags record which window is up. Conversation text goes to the typing component,
 * narration appears whole.
 */
#include "story/textManager.h"

#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "story/storyData.h"
#include "story/textSubstringAnimation.h"

namespace {

void PlayFromStart(eng::Object* window, const std::string& state) {
  auto* animator = window ? window->GetComponent<eng::Animator>() : nullptr;
  if (animator) animator->Play(state, 0, 0);
}

eng::Text* TextOn(eng::Object* o) {
  return o ? o->GetComponent<eng::Text>() : nullptr;
}

struct Speaker {
  const char* names[3];  // the name in Japanese, English and Chinese
  eng::Color text, frame;
};
// The name arrives in the interface language, so each speaker lists its three spellings; the frame
// has the text's colour at half opacity.
const Speaker kSpeakers[] = {
    {{"コル", "Kolu", "科鲁"}, {0.6f, 0.15f, 0.3f, 1}, {0.6f, 0.15f, 0.3f, 0.5f}},
    {{"セフィ", "Sefi", "塞菲"}, {0.75f, 0.5f, 0.25f, 1}, {0.75f, 0.5f, 0.25f, 0.5f}},
};

}  // namespace

void textManager::Open_Message() {
  auto* typer =
      messageTextObject ? messageTextObject->GetComponent<textSubstringAnimation>() : nullptr;
  if (typer) typer->Set_Reload(storyData::messageText);
  const std::string& name = storyData::messageName;
  if (eng::Text* nameText = TextOn(nameTextObject)) nameText->text = name;
  // Further lines by the same speaker do not replay the opening animation.
  if (name != messageName_ed) {
    PlayFromStart(messageSET, "messageSET_open");
    messageName_ed = name;
  }
  PaintSpeaker(name);
  ShowFaceIcon(storyData::messageFaceIcon);
  isOpen_message = true;
}

void textManager::Close_Message() {
  // storyManager closes the windows on every turn without a message type; the flag keeps the
  // animation from replaying each time.
  if (isOpen_message) PlayFromStart(messageSET, "messageSET_close");
  isOpen_message = false;
}

void textManager::Open_Narration() {
  if (eng::Text* text = TextOn(narrationTextObject)) text->text = storyData::messageText;
  PlayFromStart(narrationSET, "narrationSET_open");
  isOpen_narration = true;
}

void textManager::Close_Narration() {
  if (isOpen_narration) PlayFromStart(narrationSET, "narrationSET_close");
  isOpen_narration = false;
}

void textManager::ShowFaceIcon(const std::string& path) {
  if (!faceIconSET) return;
  // Icons sit two levels down, in groups. All are hidden first, so a path that finds nothing
  // leaves no face.
  for (eng::Object* group : faceIconSET->children()) {
    for (eng::Object* icon : group->children()) icon->SetActive(false);
  }
  if (eng::Object* icon = faceIconSET->FindChild(path)) icon->SetActive(true);
}

void textManager::PaintSpeaker(const std::string& name) {
  eng::Text* nameText = TextOn(nameTextObject);
  eng::Object* frameObject = nameTextObject && nameTextObject->parent()
                                 ? nameTextObject->parent()->FindChild("nameFrame")
                                 : nullptr;
  auto* frame = frameObject ? frameObject->GetComponent<eng::Image>() : nullptr;
  // A name outside the table leaves the colours unchanged.
  for (const Speaker& speaker : kSpeakers) {
    for (const char* n : speaker.names) {
      if (name != n) continue;
      if (nameText) nameText->color = speaker.text;
      if (frame) frame->color = speaker.frame;
      return;
    }
  }
}
