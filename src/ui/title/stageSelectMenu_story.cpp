/*
 * Fills the story menu's entries once they exist. Start writes each entry's movie name in the
 * current language and then runs ReloadLock, which looks up each movie's seen flag in the save
 * data and overwrites the name of the unseen ones. That order matters: names written after the
 * lock pass would reveal locked titles. Entry, name and save key are matched by index alone, so
 * the two tables and the button list must keep the same order.
 */
#include "ui/title/stageSelectMenu_story.h"

#include "core/coreManager.h"
#include "core/saveData.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "ui/title/stageSelectMenu_storyButton.h"

const std::array<std::array<std::string, 3>, stageSelectMenu_story::kEntryLength>
    stageSelectMenu_story::storyName = {{
        {"星の降る夜", "Night of Starfall", "星降之夜"},
        {"迷子の星", "Star of Lost Child", "迷子之星"},
        {"次の惑星へ", "To the Next Planet", "到下一个行星"},
        {"名案？", "Good Idea?", "好主意？"},
        {"ほうき星へ", "To the Comet", "到扫帚星"},
        {"星のちから", "Power of the Star", "星星的力量"},
        {"旅のおわり", "Ending of the Journey", "旅行的终点"},
        {"スタッフロール", "Staff Roll", "制作人名单"},
    }};

namespace {

// Holds addresses, not copies, so the table does not depend on those strings being constructed
// before it; they are read only in ReloadLock.
const std::array<const std::string*, stageSelectMenu_story::kEntryLength> kMovieKeys = {
    &saveData::SAVE_DATA_CODE_isLookMovie0_Opening,
    &saveData::SAVE_DATA_CODE_isLookMovie1_encountGirl,
    &saveData::SAVE_DATA_CODE_isLookMovie2_NextPlanet,
    &saveData::SAVE_DATA_CODE_isLookMovie3_BubbleChallenge,
    &saveData::SAVE_DATA_CODE_isLookMovie4_goToComet,
    &saveData::SAVE_DATA_CODE_isLookMovie5_starGirlPiece,
    &saveData::SAVE_DATA_CODE_isLookMovie6_starPieceGoToComet,
    &saveData::SAVE_DATA_CODE_isLookMovie7_staffCredits,
};

eng::Text* TextAt(stageSelectMenu_storyButton* b, const char* path) {
  eng::Object* o = b->object()->FindChild(path);
  return o ? o->GetComponent<eng::Text>() : nullptr;
}

void Show(stageSelectMenu_storyButton* b, const char* path, bool on) {
  if (eng::Object* o = b->object()->FindChild(path)) o->SetActive(on);
}

}  // namespace

void stageSelectMenu_story::Start() {
  // The column in storyName; a language other than English or Chinese falls back to Japanese.
  const int column = coreManager::languageType() == coreManager::english   ? 1
                     : coreManager::languageType() == coreManager::chinese ? 2
                                                                           : 0;
  // Both limits are needed: a menu with fewer buttons is fine, and buttons past the table's end
  // are left alone.
  for (size_t i = 0; i < storyButton.size() && i < storyName.size(); ++i) {
    if (eng::Text* t = TextAt(storyButton[i], "object/Text")) t->text = storyName[i][column];
  }
  ReloadLock();
}

void stageSelectMenu_story::ReloadLock() {
  for (size_t i = 0; i < storyButton.size() && i < kMovieKeys.size(); ++i) {
    stageSelectMenu_storyButton* b = storyButton[i];
    const bool seen = saveData::Get_isLookMovie(*kMovieKeys[i]);
    b->isActiveButton = seen;
    // A seen entry keeps the look it has; only unseen ones are repainted.
    if (seen) continue;
    Show(b, "object/mask/Image", false);
    if (eng::Text* t = TextAt(b, "object/Text")) t->text = "？？？";
    Show(b, "object/playButton/object/frame_isOpen", false);
    Show(b, "object/playButton/object/frame_isClose", true);
  }
}
