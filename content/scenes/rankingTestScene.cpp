// "rankingTestScene": the online ranking's test screen, opened from the debug
// menus: send a score to a chosen ranking, fetch it, see the rows.
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/inputField.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"
#include "online/RankingDataView.h"
#include "online/RankingManager.h"
#include "online/SamplePresenter.h"
#include "online/SampleView.h"
#include "testScreenWidgets.h"

namespace {

using eng::Object;

// Shared by the row and its three labels, so that they keep the same height.
constexpr float kRowHeight = 40;

// The inactive template the presenter copies for every entry.
Object* RowTemplate(Object* canvas) {
  Object* row = Object::Create("rankingDataView", canvas);
  auto* rt = eng::RectTransform::Of(row);
  rt->Place({0.5f, 1}, {500, kRowHeight});
  rt->pivot = {0.5f, 1};  // rows hang down from the container's top
  auto* view = row->AddComponent<RankingDataView>();
  view->_rankText = testScreen::Label("rank", row, "", {-215, 0}, {60, kRowHeight});
  view->_nameText = testScreen::Label("name", row, "", {10, 0}, {370, kRowHeight}, 20);
  // Names start at the same left edge in every row, and a long one stays on a single line instead
  // of growing out of the fixed row height.
  view->_nameText->alignment = eng::TextAnchor::middleLeft;
  view->_nameText->wrap = false;
  view->_scoreText = testScreen::Label("score", row, "", {215, 0}, {70, kRowHeight});
  // Copies are likely to start inactive like the template, so whoever makes one has to activate
  // it.
  row->SetActive(false);
  return row;
}

// Creates the widgets and stores them in the view's fields without adding any listeners, so
// reacting to the two buttons is left to the components.
SampleView* View(Object* canvas) {
  auto* view = Object::Create("SampleView", canvas)->AddComponent<SampleView>();
  Object* root = view->object();
  eng::RectTransform::Of(root)->Stretch();
  view->_nameInput = testScreen::Field("nameInput", root, "name", {0, -100});
  view->_scoreInput = testScreen::Field("scoreInput", root, "score", {0, -170});
  // Restricts typing to whole numbers; the name field has no such limit.
  view->_scoreInput->contentType = eng::InputField::ContentType::integerNumber;
  view->_rankingSettingIndexInput =
      testScreen::Chooser("rankingSettingIndexInput", root, {0, -240});
  view->_sendScoreButton = testScreen::Button("sendScoreButton", root, "Send score", {-120, -320});
  view->_getRankingButton =
      testScreen::Button("getRankingButton", root, "Get ranking", {120, -320});
  testScreen::Label("myRankingLabel", root, "My rank", {-100, -390}, {200, 40});
  view->_myRanking = testScreen::Label("myRanking", root, "", {100, -390}, {200, 40});
  view->_message = testScreen::Label("message", root, "", {0, -430}, {500, 40}, 20);
  return view;
}

void BuildRankingTestScene() {
  Object* canvas = testScreen::Canvas("Ranking test");
  Object::Create("RankingManager")->AddComponent<RankingManager>();
  // The presenter's fields are filled after the component has been added, so it can count on them
  // only once this builder has finished.
  auto* presenter = Object::Create("SamplePresenter")->AddComponent<SamplePresenter>();
  presenter->_view = View(canvas);
  presenter->_rankingDataContainer = Object::Create("rankingDataContainer", canvas);
  // At 40 units a row, the height of 480 has room for twelve rows stacked without gaps.
  eng::RectTransform::Of(presenter->_rankingDataContainer)->Place({0.5f, 1}, {500, 480}, {0, -470});
  presenter->_rankingDataViewBase = RowTemplate(canvas);
  testScreen::BackButton(canvas);
}

// The comma expression yields true whatever RegisterScene returns, which lets a constant's
// initialisation make the call. Only the builder is registered here; the scene's objects are made
// when it runs.
const bool kRegistered =
    (eng::Engine::RegisterScene("rankingTestScene", BuildRankingTestScene), true);

}  // namespace
