/*
 * Builds a fixed table of records in the constructor, then turns save data into a list of buttons
 * and a detail window. The four dataList vectors and recordSprites are parallel: a record's
 * position in them is its id, and the same id keys its save flags and its button name. Start
 * creates the buttons, lets ReloadRecordButtons grant newly met records and redraw the marks, then
 * fills the counters. Granting a record and pressing its button both end in OpenPopUp_Record,
 * which fills the window from the tables. Ids are stored in the save data, so reordering the
 * constructor's calls would shift existing progress.
 */
#include "ui/select/popUp_recordManager.h"

#include <algorithm>

#include "core/coreManager.h"
#include "core/gameSettings.h"
#include "core/saveData.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/select/TweetButton.h"

namespace {

// The planets' names, world 0 to 7, in Japanese (the share sentences),
// English and Chinese.
const char* const kPlanetNames[8][3] = {{"星屑", "Stardust", "星屑"}, {"森林", "Forest", "森林"},
                                        {"湿地", "Marsh", "湿地"},    {"荒野", "Wilds", "荒野"},
                                        {"樹海", "Jungle", "树海"},   {"浜辺", "Beach", "海滨"},
                                        {"廃坑", "Old Mine", "废矿"}, {"混沌", "Chaos", "混沌"}};

// Store links are read when this runs, which is during the constructor, so a later change to the
// settings does not reach messages already built.
std::string TweetMessage(const std::string& sentence) {
  const gameSettings& s = gameSettings::Get();
  return "「コルと流星の航路」\n" + sentence + "\n\n■iPhone\n" + s.storeLink_iPhone +
         " \n■Android\n" + s.storeLink_android + "\n#箱庭パズル\u3000#流星の航路";
}

int WorldFirst(int w) {
  return 10 * w;
}
// World 7 is short: it covers stages 70 to 74, while the others have ten, such as 30 to 39 for
// world 3. That makes 75 stages in all, the figure the "allClear" and "allPerfect" tests use.
int WorldLast(int w) {
  return w == 7 ? 74 : 10 * w + 9;
}

}  // namespace

popUp_recordManager::popUp_recordManager() {
  // Pushes to all four lists at once, which is what keeps them aligned on one id. The order of the
  // calls below fixes the ids, beginning with 0 for "gameStart".
  auto add = [this](std::string code, const std::string& sentence, std::string image,
                    std::array<std::string, 3> name) {
    dataList_recordCode.push_back(std::move(code));
    dataList_tweetMessage.push_back(TweetMessage(sentence));
    dataList_recordImageFileName.push_back(std::move(image));
    dataList_recordName.push_back(std::move(name));
  };
  add("gameStart", "流星の航路に出発した！", "record_gameStart.jpg",
      {"旅立ち", "Setting off", "启程"});
  // Ids 1 to 8: world w gets id 1 + w.
  for (int w = 0; w < 8; ++w) {
    const auto& p = kPlanetNames[w];
    add("allClear_planet" + std::to_string(w), std::string(p[0]) + "のプラネットを 全クリアした！",
        "record_planet" + std::to_string(w) + "_allClear.jpg",
        {std::string(p[0]) + "のプラネット 全クリア", std::string(p[1]) + " Planet: all clear",
         std::string(p[2]) + "星球 全部通关"});
  }
  // Ids 9 to 16: world w gets id 9 + w, so "allPerfect_planet3" is 12.
  for (int w = 0; w < 8; ++w) {
    const auto& p = kPlanetNames[w];
    add("allPerfect_planet" + std::to_string(w),
        std::string(p[0]) + "のプラネットを 全パーフェクトした！",
        "record_planet" + std::to_string(w) + "_allPerfect.jpg",
        {std::string(p[0]) + "のプラネット 全パーフェクト",
         std::string(p[1]) + " Planet: all perfect", std::string(p[2]) + "星球 全部完美"});
  }
  // The last three take ids 17, 18 and 19, which brings the total to kRecordLength.
  add("gameEnd", "ほうき星に到着した！", "record_gameEnd.jpg",
      {"ほうき星に到着", "Reached the comet", "抵达彗星"});
  add("allClear", "すべてのプラネットを 全クリアした！", "record_allClear.jpg",
      {"すべてのプラネット 全クリア", "Every planet: all clear", "全部星球 全部通关"});
  add("allPerfect", "すべてのプラネットを 全パーフェクトした！", "record_allPerfect.jpg",
      {"すべてのプラネット 全パーフェクト", "Every planet: all perfect", "全部星球 全部完美"});
}

// The buttons must exist before the reload, because it sets the marks on whatever recordButtons
// holds.
void popUp_recordManager::Start() {
  CreateRecordButtons();
  ReloadRecordButtons();
  ReloadCountRecord();
}

// Clones the template button once per record under the template's own parent. Clones are appended
// in id order, so recordButtons[i] belongs to record i.
void popUp_recordManager::CreateRecordButtons() {
  if (!recordButtonAsset) return;
  eng::Object* parent = recordButtonAsset->parent();
  for (int i = 0; i < kRecordLength; ++i) {
    eng::Object* button = eng::Instantiate(*recordButtonAsset, parent);
    // PushRecordButton finds the record again by this exact name, so the two must stay in step.
    button->SetName("recordButton_" + std::to_string(i));
    button->SetLocalScale({1, 1, 1});
    if (eng::Object* img = button->FindChild("object/isActive/Image")) {
      // With fewer sprites than records, the remaining buttons keep the template's picture.
      if (auto* image = img->GetComponent<eng::Image>();
          image && i < static_cast<int>(recordSprites.size())) {
        image->sprite = recordSprites[i];
      }
    }
    recordButtons.push_back(button);
  }
  // The template goes once the copies are made. Clearing the pointer makes a second call return at
  // the top instead of adding another set of buttons.
  eng::Destroy(recordButtonAsset);
  recordButtonAsset = nullptr;
}

int popUp_recordManager::RecordID(const std::string& recordCode) const {
  const auto it = std::find(dataList_recordCode.begin(), dataList_recordCode.end(), recordCode);
  return it == dataList_recordCode.end() ? -1 : static_cast<int>(it - dataList_recordCode.begin());
}

// The id must be a valid index, as it is used unchecked. The flag is saved before the window
// opens, so the record counts as obtained even when OpenPopUp_Record returns early for lack of an
// animator.
void popUp_recordManager::Obtain(int id, bool isWorldPopUp) {
  saveData::Save_RecordDate(saveData::isGet, id, true);
  OpenPopUp_Record(dataList_recordCode[id]);
  if (isWorldPopUp) isOpenWorldPopUp = true;
}

// Returns whether the record was already held before this call. One granted here still returns
// false, so the caller counts it from the next reload on.
bool popUp_recordManager::ObtainIfMet(const std::string& code, bool met, bool isWorldPopUp) {
  const int id = RecordID(code);
  if (saveData::Get_RecordData(saveData::isGet, id)) return true;
  if (met) Obtain(id, isWorldPopUp);
  return false;
}

void popUp_recordManager::ReloadRecordButtons() {
  ObtainIfMet("gameStart", saveData::Get_isStageClear(0));
  // These totals serve the log line only; no record depends on them.
  int clears = 0, perfects = 0;
  for (int w = 0; w < 8; ++w) {
    const int first = WorldFirst(w), last = WorldLast(w);
    if (ObtainIfMet("allClear_planet" + std::to_string(w),
                    saveData::Get_isStageClear_range(first, last), true)) {
      ++clears;
      eng::Log::Info("world" + std::to_string(w) + " _ CLEAR");
    }
    if (ObtainIfMet("allPerfect_planet" + std::to_string(w),
                    saveData::Get_isStagePerfect_range(first, last), true)) {
      ++perfects;
    }
  }
  eng::Log::Info("planetClearCount = " + std::to_string(clears) + " : " + std::to_string(perfects));
  ObtainIfMet("gameEnd", saveData::Get_isStageClear(74));
  // These two compare the running point totals rather than walking the stage ranges as the planet
  // records do.
  ObtainIfMet("allClear", saveData::clearPoint >= 75);
  ObtainIfMet("allPerfect", saveData::perfectPoint >= 75);

  // The marks come after the detection, so a record granted above already shows as obtained and
  // new in this pass.
  for (int i = 0; i < static_cast<int>(recordButtons.size()); ++i) {
    eng::Object* b = recordButtons[i];
    const bool got = saveData::Get_RecordData(saveData::isGet, i);
    auto show = [b](const char* path, bool on) {
      if (eng::Object* o = b->FindChild(path)) o->SetActive(on);
    };
    show("object/isLocked", !got);
    show("object/isActive", got);
    // New means obtained but not yet opened from the list; the look flag is saved in
    // PushRecordButton, not when the window opens by itself.
    show("object/isNew", got && !saveData::Get_RecordData(saveData::isLook, i));
  }
}

// Looks up the window's parts on first use and keeps the pointers; a part that was not found is
// searched for again next time and its step is skipped. When several records are granted in one
// reload, each call refills the same window, so the last one's contents stay.
void popUp_recordManager::OpenPopUp_Record(const std::string& recordCode) {
  const int id = RecordID(recordCode);
  if (id < 0 || !PopUp_RecordAniCon) return;
  eng::Object* window = PopUp_RecordAniCon->object();
  if (!recordImage) {
    if (eng::Object* o = window->FindChild("window/recordImage")) {
      recordImage = o->GetComponent<eng::Image>();
    }
  }
  if (!tweetButtonScript) {
    if (eng::Object* o = window->FindChild("window/tweetButton")) {
      tweetButtonScript = o->GetComponent<TweetButton>();
    }
  }
  if (!timeText) {
    if (eng::Object* o = window->FindChild("window/timeText")) {
      timeText = o->GetComponent<eng::Text>();
    }
  }
  if (!recordNameText) {
    if (eng::Object* o = window->FindChild("window/recordName")) {
      recordNameText = o->GetComponent<eng::Text>();
    }
  }
  PopUp_RecordAniCon->Play("open", 0, 0);
  if (recordNameText) {
    // A language outside 0 to 2 falls back to the Japanese name.
    const int lang = coreManager::languageType();
    recordNameText->text = dataList_recordName[id][lang >= 0 && lang < 3 ? lang : 0];
  }
  if (recordImage && id < static_cast<int>(recordSprites.size())) {
    recordImage->sprite = recordSprites[id];
  }
  if (timeText) timeText->text = saveData::Get_RecordDataTime(id);
  if (tweetButtonScript) {
    tweetButtonScript->SetTweetMessage(dataList_tweetMessage[id], "",
                                       dataList_recordImageFileName[id]);
  }
}

// Finds the id by comparing names: "recordButton_12" stops at i = 12. A locked record does
// nothing.
void popUp_recordManager::PushRecordButton(eng::Object* buttonObject) {
  if (!buttonObject) return;
  for (int i = 0; i < kRecordLength; ++i) {
    if (buttonObject->name() != "recordButton_" + std::to_string(i)) continue;
    if (!saveData::Get_RecordData(saveData::isGet, i)) return;
    OpenPopUp_Record(dataList_recordCode[i]);
    saveData::Save_RecordDate(saveData::isLook, i, true);
    // Reloading after the look flag is saved is what takes the "new" mark off the pressed button.
    ReloadRecordButtons();
    return;
  }
}

void popUp_recordManager::PopUp_Record_PushCloseButton() {
  isOpenWorldPopUp = false;
}

std::string popUp_recordManager::PlayTimeText(int hour, int min, int sec) {
  auto two = [](int v) { return (v < 10 ? "0" : "") + std::to_string(v); };
  return std::to_string(hour) + " : " + two(min) + " : " + two(sec);
}

// `value` decides only the visibility; what is displayed is `text`. The play time uses this by
// passing 0 with alwaysShown.
void popUp_recordManager::ShowCount(eng::Object* counter, const std::string& text, int value,
                                    bool alwaysShown) {
  if (!counter) return;
  if (eng::Object* t = counter->FindChild("countText")) {
    if (auto* label = t->GetComponent<eng::Text>()) label->text = text;
  }
  counter->SetActive(alwaysShown || value != 0);
}

// Loads the counters first, then reads them by fixed position: moves in 0 and 1, falls in 2 and 3,
// seconds, minutes and hours in 4 to 6, misses in 7, resets in 8.
void popUp_recordManager::ReloadCountRecord() {
  saveData::Load_CountRecord();
  const auto& c = coreManager::recordCounts;
  ShowCount(countRecord_puzzleCount_playTime, PlayTimeText(c[6], c[5], c[4]), 0, true);
  auto number = [this](eng::Object* o, int v) { ShowCount(o, std::to_string(v), v); };
  number(countRecord_puzzleCount_miss, c[7]);
  number(countRecord_puzzleCount_reset, c[8]);
  number(countRecord_moveCount_kolu, c[0]);
  number(countRecord_moveCount_sefi, c[1]);
  number(countRecord_moveCount_sum, c[0] + c[1]);
  number(countRecord_fallCount_kolu, c[2]);
  number(countRecord_fallCount_sefi, c[3]);
  number(countRecord_fallCount_sum, c[2] + c[3]);
  // Element i shows the counter at gimmickCountStartLength + i. An element past the end of the
  // counters is left as it stands.
  for (size_t i = 0; i < countRecord_gimmickCount_element.size(); ++i) {
    const size_t index = coreManager::gimmickCountStartLength + i;
    if (index < c.size()) number(countRecord_gimmickCount_element[i], c[index]);
  }
}
