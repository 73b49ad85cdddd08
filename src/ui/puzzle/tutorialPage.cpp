/*
 * Refills the page's picture, title and body whenever it is enabled, from its tutorialID and the
 * language set at that moment, joining the body's lines with newlines.
 */
#include "ui/puzzle/tutorialPage.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/puzzle/tutorialPicture.h"
#include "ui/puzzle/tutorialText.h"

void tutorialPage::OnEnable() {
  const tutorialText::Page page = tutorialText::Get(tutorialID, coreManager::languageType());
  if (picture) picture->sprite = tutorialPicture::Sprite(tutorialID);
  if (title) title->text = page.title;
  if (body) {
    body->text.clear();
    for (const std::string& line : page.lines) {
      if (!body->text.empty()) body->text += "\n";
      body->text += line;
    }
  }
}
