// The two debug test screens, headless, against kolu-rankd on loopback: the
// buttons are pressed and the fields typed through the UI's input routing.
#include <gtest/gtest.h>

#include "core/gameSettings.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/eventSystem.h"
#include "engine/ui/inputField.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"
#include "online/RankingDataView.h"
#include "online/RankingManager.h"
#include "online/SampleView.h"
#include "onlineFixture.h"

namespace {

using testing_online::Rankd;
using testing_online::RunUntil;

// Operates the two debug screens as a user would: taps and key presses are injected as input
// events, go through the event system, and the outcome is read from the texts on screen. Open()
// installs settings with the test server's address before it loads the scene, so that the scene
// starts with them. Answers arrive only as frames are stepped, so the tests poll either the screen
// or the number of pending requests. The game settings are shared by the whole process, which is
// why SetUp saves them and TearDown puts them back.
class TestScreensTest : public testing_online::OnlineTest {
 protected:
  void SetUp() override {
    OnlineTest::SetUp();
    saved_ = gameSettings::Get();
    eng::Screen::SetSize(540, 960);
    eng::Input::Clear();
    eng::EventSystem::Reset();
  }
  void TearDown() override {
    // The scene goes first, while the settings it was opened with and the log capture are still in
    // place.
    eng::Engine::Reset();
    gameSettings::Set(saved_);
    OnlineTest::TearDown();
  }

  // Loads the scene with the web app's address and 76 rankings "s0".."s75".
  void Open(const std::string& scene, const std::string& url) {
    gameSettings s = saved_;
    s.ranking.AppURL = url;
    s.ranking.RankingRequestSettings.clear();
    for (int i = 0; i < gameSettings::kRankingLength; ++i) {
      s.ranking.RankingRequestSettings.push_back(
          {"s" + std::to_string(i), 3, i == 75 ? OrderBy::DESC : OrderBy::ASC});
    }
    gameSettings::Set(s);
    ASSERT_TRUE(eng::Engine::LoadSceneNow(scene));
    eng::Engine::RunFrames(2);
  }

  // A tap at the centre of the named element, as the window would send it.
  static void Tap(const std::string& name) {
    eng::Object* o = eng::Engine::scene().FindObject(name);
    ASSERT_NE(o, nullptr) << name;
    // The centre is computed from the current layout. Without this, a tap after the screen has
    // changed could land where the element used to be.
    eng::Canvas::LayoutAll(eng::Engine::scene());
    const eng::Vec2 at = eng::RectTransform::Of(o)->ScreenCenter();
    // Press and release are both queued before the single dispatch, which then handles them as one
    // tap.
    eng::Input::Inject(eng::InputEvent::PointerDown(at));
    eng::Input::Inject(eng::InputEvent::PointerUp(at));
    eng::EventSystem::Dispatch();
    eng::Engine::StepFixed();
  }
  static void Type(const std::string& keys) {
    for (char c : keys) {
      // Keys are looked up by name: a letter or digit is its own name, while the space has to be
      // spelled out.
      const eng::Key k = eng::KeyFromName(c == ' ' ? "space" : std::string(1, c));
      eng::Input::Inject(eng::InputEvent::KeyDown(k));
      eng::Input::Inject(eng::InputEvent::KeyUp(k));
    }
    eng::EventSystem::Dispatch();
    eng::Engine::StepFixed();
  }
  // The text on the named element, or on its child "text" (buttons, fields).
  static std::string TextOf(const std::string& name) {
    eng::Object* o = eng::Engine::scene().FindObject(name);
    if (!o->GetComponent<eng::Text>()) o = o->FindChild("text");
    return o->GetComponent<eng::Text>()->text;
  }
  static bool Idle() { return eng::Http::Pending() == 0; }
  static SampleView* View() { return eng::Scene::FindComponentOn<SampleView>("SampleView"); }
  // The rows on screen as "rank name score;".
  static std::string Rows() {
    std::string out;
    for (eng::Object* row : eng::Scene::Find("rankingDataContainer")->children()) {
      // Rows of a replaced list can still be among the children after they were destroyed;
      // counting them would show old and new rows together.
      if (row->isDestroyed()) continue;
      auto* v = row->GetComponent<RankingDataView>();
      out += v->_rankText->text + " " + v->_nameText->text + " " + v->_scoreText->text + ";";
    }
    return out;
  }

  gameSettings saved_;
};

TEST_F(TestScreensTest, StoreScreenSavesAndReadsBackThroughItsButtons) {
  Rankd rankd;
  Open("gssDataServerTestScene", rankd.url());
  Tap("sendDataButton");
  // The save has to be finished before the read is sent, or the read could overtake it and find
  // nothing.
  ASSERT_TRUE(RunUntil(Idle));
  Tap("getDataButton");
  ASSERT_TRUE(
      RunUntil([] { return TextOf("resultText").find("こんにちわ") != std::string::npos; }));
  // "equipment" was never saved: an empty first line.
  EXPECT_EQ(TextOf("resultText"), "\ntestPlayer\nこんにちわ\n");
  EXPECT_TRUE(eng::Log::CapturedContains("testPlayer"));
  EXPECT_EQ(eng::Prefs::GetString("UserId").size(), 36u);
}

TEST_F(TestScreensTest, RankingScreenSendsTypedScoresAndListsTheRanking) {
  Rankd rankd;
  Open("rankingTestScene", rankd.url());
  SampleView* view = View();
  auto* chooser = view->_rankingSettingIndexInput;
  ASSERT_EQ(chooser->options().size(), 76u);
  EXPECT_EQ(TextOf("rankingSettingIndexInput"), "s0");
  // Two taps forward and one back lead from 0 over 1 and 2 to 1, so both directions are tried.
  Tap("rankingSettingIndexInput");
  Tap("rankingSettingIndexInput");
  Tap("rankingSettingIndexInputBack");
  EXPECT_EQ(view->CurrentRankingSettingIndex(), 1);
  EXPECT_EQ(TextOf("rankingSettingIndexInput"), "s1");

  // Another player is already ranked on s1.
  const std::string me = RankingManager::GetPlayerID();
  eng::Prefs::SetString("PlayerRankingId", "other-player");
  // Sent past the screen and without a callback, so no rows appear yet. The later wait for rows
  // can then only be met by the screen's own send.
  GSSDataWait w = RankingManager::Instance()->SendScoreAsync("sefi", 12, nullptr, 1);
  ASSERT_TRUE(RunUntil([&] { return w.isDone(); }));
  eng::Prefs::SetString("PlayerRankingId", me);

  Tap("nameInput");
  Type("kolu 2");
  Tap("scoreInput");
  Type("1x5");  // the score field takes digits only
  EXPECT_EQ(view->Name(), "kolu 2");
  EXPECT_EQ(view->ScoreText(), "15");
  Tap("sendScoreButton");
  ASSERT_TRUE(RunUntil([] { return !Rows().empty(); }));
  EXPECT_EQ(Rows(), "1 sefi 12;2 kolu 2 15;");
  // The rank of the current player, whose 15 comes after the 12 of the other one in ascending
  // order.
  EXPECT_EQ(TextOf("myRanking"), "2");

  // Fetching with a better score in: the list is rebuilt, not appended.
  eng::Prefs::SetString("PlayerRankingId", "third-player");
  w = RankingManager::Instance()->SendScoreAsync("best", 3, nullptr, 1);
  ASSERT_TRUE(RunUntil([&] { return w.isDone(); }));
  Tap("getRankingButton");
  // Waits for the exact text because the old rows are still on screen; a wait for any rows at all
  // would end too early.
  ASSERT_TRUE(RunUntil([] { return Rows() == "1 best 3;2 sefi 12;3 kolu 2 15;"; })) << Rows();
  EXPECT_EQ(TextOf("myRanking"), "1");
  // An id without a row in the ranking: the field then shows a fixed text instead of a number.
  eng::Prefs::SetString("PlayerRankingId", "nobody-listed");
  Tap("getRankingButton");
  ASSERT_TRUE(RunUntil([] { return TextOf("myRanking") == "圏外"; }));

  // An empty ranking leaves the rows as they were.
  Tap("rankingSettingIndexInputBack");
  // The step back leads from s1 to s0, to which no score has been sent.
  Tap("getRankingButton");
  // No change is expected on screen, so there is nothing to poll there. The test waits for the
  // request to end and then gives the screen two more frames to react.
  ASSERT_TRUE(RunUntil(Idle));
  eng::Engine::RunFrames(2);
  EXPECT_EQ(Rows(), "1 best 3;2 sefi 12;3 kolu 2 15;");
}

TEST_F(TestScreensTest, RankingScreenRefusesAScoreThatIsNotAWholeNumber) {
  Rankd rankd;
  Open("rankingTestScene", rankd.url());
  // The second text consists of digits only and could be typed into the field, but it is far above
  // 2147483647, the largest 32-bit integer, and is refused just like the empty one.
  for (const std::string score : {"", "99999999999"}) {
    View()->_scoreInput->SetText(score);
    Tap("sendScoreButton");
    EXPECT_EQ(eng::Http::Pending(), 0u) << score;
    EXPECT_EQ(TextOf("message"), "score must be a whole number, got '" + score + "'");
  }
  View()->_scoreInput->SetText("7");
  Tap("sendScoreButton");
  // A valid score also clears the complaint left by the attempts before.
  EXPECT_EQ(TextOf("message"), "");
  ASSERT_TRUE(RunUntil([] { return !Rows().empty(); }));
  // No name was entered, so nothing stands between the two spaces: an empty name does not stop a
  // score from being sent.
  EXPECT_EQ(Rows(), "1  7;");
}

}  // namespace
