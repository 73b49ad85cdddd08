// The records pop-up of the stage select: detects the twenty records from the
// save data when the scene starts, lists them as buttons (locked, obtained,
// new), shows an obtained one with its date and share button, and shows the
// record counters.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace eng {
class Animator;
class Image;
class Object;
class Text;
struct Sprite;
}  // namespace eng
class TweetButton;

class popUp_recordManager : public eng::Component {
 public:
  static constexpr int kRecordLength = 20;

  popUp_recordManager();

  std::vector<std::shared_ptr<eng::Sprite>> recordSprites;  // one per record, set by the template
  std::vector<std::string> dataList_recordCode;
  std::vector<std::string> dataList_tweetMessage;
  std::vector<std::string> dataList_recordImageFileName;
  // The record's name in Japanese, English and Chinese, for the detail window.
  std::vector<std::array<std::string, 3>> dataList_recordName;

  eng::Object* recordButtonAsset = nullptr;
  std::vector<eng::Object*> recordButtons;
  eng::Animator* PopUp_RecordAniCon = nullptr;  // the detail window's
  eng::Object* recordScrollViewContent = nullptr;
  eng::Image* recordImage = nullptr;
  TweetButton* tweetButtonScript = nullptr;
  eng::Text* timeText = nullptr;
  eng::Text* recordNameText = nullptr;  // "window/recordName", when the window has one
  bool isOpenWorldPopUp = false;

  eng::Object* countRecord_puzzleCount_playTime = nullptr;
  eng::Object* countRecord_puzzleCount_miss = nullptr;
  eng::Object* countRecord_puzzleCount_reset = nullptr;
  eng::Object* countRecord_moveCount_kolu = nullptr;
  eng::Object* countRecord_moveCount_sefi = nullptr;
  eng::Object* countRecord_moveCount_sum = nullptr;
  eng::Object* countRecord_fallCount_kolu = nullptr;
  eng::Object* countRecord_fallCount_sefi = nullptr;
  eng::Object* countRecord_fallCount_sum = nullptr;
  eng::Object* countRecord_gimmickCountSET = nullptr;
  std::vector<eng::Object*> countRecord_gimmickCount_element;

  void Start() override;
  void CreateRecordButtons();
  // Detection of newly met records, then the list's marks.
  void ReloadRecordButtons();
  void ReloadCountRecord();
  void PushRecordButton(eng::Object* buttonObject);
  void PopUp_Record_PushCloseButton();
  void OpenPopUp_Record(const std::string& recordCode);
  // -1 when the code is not a record's.
  int RecordID(const std::string& recordCode) const;

  // "1 : 05 : 03": hours unpadded, minutes and seconds on two digits.
  static std::string PlayTimeText(int hour, int min, int sec);

 private:
  void Obtain(int id, bool isWorldPopUp);
  // The record's id when not yet obtained and `met`; obtains and opens it.
  bool ObtainIfMet(const std::string& code, bool met, bool isWorldPopUp = false);
  // Shows a counter with its value; hidden at 0 unless `alwaysShown`.
  static void ShowCount(eng::Object* counter, const std::string& text, int value,
                        bool alwaysShown = false);
};
