// The move pad in a real puzzle scene: it turns with the camera, keys press
// the arrow that points their way on screen, taps and keys reach the
// character manager with the same word, the cool-down and the wait guard hold
// for every device, and the handedness and wide-screen layouts.
#include <glm/geometric.hpp>

#include "controlsTestSupport.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvasGroup.h"
#include "engine/ui/image.h"
#include "engine/ui/rectTransform.h"
#include "ui/puzzle/puzzleCharaCanvasEffect.h"

namespace testing_controls {
namespace {

using eng::Key;

class MovePadTest : public ControlsTest {};

TEST_F(MovePadTest, KeysPressTheArrowPointingTheirWayForEveryCameraTurn) {
  ASSERT_TRUE(Open("ctl_corridor"));
  // Camera yaw -> the direction word each screen key sends.
  struct Case {
    float yaw;
    const char* up;
    const char* right;
    const char* down;
    const char* left;
  };
  const Case cases[] = {
      {0, "forward", "right", "back", "left"},   {90, "right", "back", "left", "forward"},
      {180, "back", "left", "forward", "right"}, {270, "left", "forward", "right", "back"},
      {-80, "left", "forward", "right", "back"},  // the nearest quarter wins
  };
  const float screenAngle[4] = {90, 0, -90, 180};  // up, right, down, left
  for (const Case& c : cases) {
    SCOPED_TRACE("yaw " + std::to_string(c.yaw));
    SetYaw(c.yaw);
    EXPECT_LT(AngleGap(pad->object()->eulerAngles().z, c.yaw), 0.01f)
        << "the pad turns in the screen plane by the camera's yaw";
    const char* words[4] = {c.up, c.right, c.down, c.left};
    const Key keys[4][2] = {
        {Key::up, Key::w}, {Key::right, Key::d}, {Key::down, Key::s}, {Key::left, Key::a}};
    for (int d = 0; d < 4; ++d) {
      EXPECT_LT(AngleGap(ArrowScreenAngle(words[d]), screenAngle[d]), 45.01f)
          << words[d] << " is the arrow that points that way on screen";
      for (Key k : keys[d]) {
        Frames(3);  // past the cool-down of the last press
        Tap(k);
        EXPECT_EQ(LitArrow(), words[d]) << eng::KeyName(k);
      }
    }
  }
}

TEST_F(MovePadTest, EachArrowPointsAlongItsWorldAxisOnScreen) {
  ASSERT_TRUE(Open("ctl_corridor"));
  auto* lens = eng::Scene::Find("puzzleCamera")->GetComponent<eng::Camera>();
  const struct {
    const char* word;
    eng::Vec3 axis;
  } arrows[] = {
      {"forward", {0, 0, 1}}, {"back", {0, 0, -1}}, {"right", {1, 0, 0}}, {"left", {-1, 0, 0}}};
  for (float yaw : {0.0f, 37.0f, 90.0f, 180.0f, 250.0f}) {
    SetYaw(yaw);
    const eng::Vec3 at = cm->operatingChara->object()->position();
    for (const auto& a : arrows) {
      const eng::Vec3 from = lens->WorldToScreenPoint(at);
      const eng::Vec3 to = lens->WorldToScreenPoint(at + a.axis);
      const float seen = std::atan2(to.y - from.y, to.x - from.x) * 180.0f / 3.14159265f;
      // Between quarter turns the view's tilt skews the axes a little: the
      // axis's own arrow is still the nearest one.
      std::string nearest;
      float best = 360;
      for (const std::string& word : pad->moveButtonString) {
        const float gap = AngleGap(seen, ArrowScreenAngle(word));
        if (gap < best) best = gap, nearest = word;
      }
      EXPECT_EQ(nearest, a.word) << "yaw " << yaw << ": the world axis runs at " << seen;
      if (std::fmod(yaw, 90.0f) == 0) {
        EXPECT_LT(best, 1.0f) << a.word << " at yaw " << yaw;
      }
    }
  }
}

TEST_F(MovePadTest, ATapAndAKeyAfterAQuarterTurnSendTheSameWord) {
  ASSERT_TRUE(Open("ctl_corridor"));
  SetYaw(90);
  // The arrow at the top of the pad, tapped with the pointer.
  eng::Object* top = nullptr;
  for (const std::string& word : pad->moveButtonString) {
    if (AngleGap(ArrowScreenAngle(word), 90) < 45)
      top = pad->object()->FindChild("buttonSET/" + word);
  }
  ASSERT_NE(top, nullptr);
  const eng::Vec2 centre = eng::RectTransform::Of(top)->ScreenCenter();
  Frame({eng::InputEvent::PointerDown(centre), eng::InputEvent::PointerUp(centre)});
  const std::string tapped = LitArrow();
  Frames(20);
  Tap(Key::up);
  EXPECT_EQ(LitArrow(), tapped);
  EXPECT_EQ(tapped, "right") << "after a quarter turn the top arrow is +X";
}

TEST_F(MovePadTest, OnlyAPressThatBeginsOnAnArrowMoves) {
  ASSERT_TRUE(Open("ctl_corridor"));
  const eng::Vec2 arrow =
      eng::RectTransform::Of(pad->object()->FindChild("buttonSET/forward"))->ScreenCenter();
  // A pop-up's window over the pad takes the press and its release.
  eng::Object* window = eng::Object::Create("window", eng::Scene::Find("Canvas"));
  eng::RectTransform::Of(window)->Stretch();
  window->AddComponent<eng::Image>();
  window->AddComponent<eng::Button>()->onClick.AddListener([window] { window->SetActive(false); });
  Tap(Key::up);
  EXPECT_TRUE(window->activeSelf());
  Frame({eng::InputEvent::PointerDown(arrow), eng::InputEvent::PointerUp(arrow)});
  EXPECT_FALSE(window->activeSelf()) << "the window took the tap";
  Frames(3);
  EXPECT_EQ(pm->step, 0) << "neither the key nor the tap reached the pad under it";
  // A drag that begins on the empty screen and ends on an arrow turns the
  // camera and moves nothing.
  Frame({eng::InputEvent::PointerDown({270, 560})});
  for (int i = 1; i <= 10; ++i)
    Frame({eng::InputEvent::PointerMove(eng::Vec2(270, 560) +
                                        (arrow - eng::Vec2(270, 560)) * (i / 10.0f))});
  Frame({eng::InputEvent::PointerUp(arrow)});
  EXPECT_EQ(pm->step, 0);
  Frames(40);
  Frame({eng::InputEvent::PointerDown(arrow), eng::InputEvent::PointerUp(arrow)});
  EXPECT_EQ(pm->step, 1) << "with the window gone, the tap moves";
}

TEST_F(MovePadTest, KeysMoveTheCharacterThroughTheSameGuardsAsTaps) {
  ASSERT_TRUE(Open("ctl_corridor"));
  // Two presses in consecutive frames: the second is dropped by the cool-down
  // (its arrow is not even lit); three frames later a press goes through.
  Tap(Key::up);
  EXPECT_EQ(pm->step, 1);
  EXPECT_EQ(pm->playCode, "mf,");
  Tap(Key::down);
  EXPECT_EQ(LitArrow(), "forward");
  Frames(2);
  Tap(Key::down);
  EXPECT_EQ(LitArrow(), "back") << "the highlight follows a press the game refuses";
  EXPECT_EQ(pm->step, 1) << "refused: the character is still moving";
  // During a wait the key lights its arrow but moves nothing.
  Frames(30);
  pm->SetCondition_WaitTime(0.5f);
  Tap(Key::up);
  Frames(15);
  EXPECT_EQ(pm->step, 1);
  EXPECT_EQ(pm->playCode, "mf,");
  // The pad dims to half opacity while the game waits, and comes back.
  auto* group = pad->object()->FindChild("buttonSET")->GetComponent<eng::CanvasGroup>();
  EXPECT_FLOAT_EQ(group->alpha, 0.5f);
  Frames(50);
  EXPECT_FLOAT_EQ(group->alpha, 1.0f);
  Tap(Key::w);
  EXPECT_EQ(pm->step, 2);
  EXPECT_EQ(pm->playCode, "mf,mf,");
}

TEST_F(MovePadTest, TheChangeKeyPressesTheChangeButton) {
  ASSERT_TRUE(Open("ctl_twoChara"));
  ASSERT_EQ(cm->operatingCharaID, 0);
  eng::Object* faces = pad->charaChangeUIEffect->FindChild("obj");
  Tap(Key::space);
  EXPECT_EQ(cm->operatingCharaID, 1);
  EXPECT_EQ(pm->playCode, "cc,");
  EXPECT_FALSE(faces->FindChild("chara0")->activeSelf());
  EXPECT_TRUE(faces->FindChild("chara1")->activeSelf()) << "the portrait shows who is operated";
  pm->SetCondition_WaitTime(0.5f);
  Tap(Key::gamepadY);
  EXPECT_EQ(cm->operatingCharaID, 1) << "no change during a wait";
  // A reset hands the first character back: the portrait and the mark follow.
  auto marked = [this](int id) {
    for (eng::Object* o : eng::Scene::Find("Canvas")->children()) {
      auto* overlay = o->GetComponent<puzzleCharaCanvasEffect>();
      if (overlay && overlay->targetChara == cm->useChara[id]->object()) {
        return overlay->object()->FindChild("operateCanvasEffect")->activeSelf();
      }
    }
    return false;
  };
  EXPECT_TRUE(marked(1));
  EXPECT_FALSE(marked(0));
  Frames(40);
  pm->PushResetButton();
  Frames(30);
  EXPECT_EQ(cm->operatingCharaID, 0);
  EXPECT_TRUE(faces->FindChild("chara0")->activeSelf());
  EXPECT_TRUE(marked(0));
  EXPECT_FALSE(marked(1));
}

TEST_F(MovePadTest, HandednessAndWideScreensLayThePadOut) {
  struct Case {
    int w, h;
    bool lefty;
    eng::Vec2 padAt;  // fractions of the width
    float scale;
  };
  const Case cases[] = {
      {540, 960, false, {0.71f, 0.29f}, 1},
      {540, 960, true, {0.29f, 0.29f}, 1},
      {768, 1024, false, {0, 0}, 0.9f - 0.4f * (1 - (2.0f / 3) / 0.75f)},  // about 0.856
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + (c.lefty ? " lefty" : ""));
    ASSERT_TRUE(Open("ctl_corridor", c.w, c.h, c.lefty));
    eng::Object* parent = pad->object()->parent();
    EXPECT_NEAR(parent->localScale().x, c.scale, 1e-4f);
    if (c.scale == 1) {
      const eng::Vec3 p = pad->object()->position();
      EXPECT_NEAR(p.x, c.padAt.x * c.w, 0.5f);
      EXPECT_NEAR(p.y, c.padAt.y * c.w, 0.5f);
      EXPECT_NEAR(parent->position().x, c.lefty ? 0 : c.w, 0.5f);
    }
    const eng::Vec3 gears = parent->FindChild("gearSET")->position();
    EXPECT_NEAR(glm::distance(gears, pad->object()->position()), 0, 0.5f);
  }
}

}  // namespace
}  // namespace testing_controls
