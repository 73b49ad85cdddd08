// Context buttons in a real puzzle scene: slots in creation order, keys that
// follow the slots, the guards of every press for keys as for taps, the
// switch plate, the key button closing itself, and the handedness side.
#include <glm/geometric.hpp>

#include "controlsTestSupport.h"
#include "engine/ui/rectTransform.h"
#include "ui/puzzle/actionButton.h"
#include "ui/puzzle/actionButtonManager.h"

namespace testing_controls {
namespace {

using eng::Key;
using ABM = actionButtonManager;

class ContextButtonsTest : public ControlsTest {
 protected:
  ABM* Manager() { return pm->actionButtonManager; }
  std::vector<actionButton*> Buttons() {
    std::vector<actionButton*> out;
    for (eng::Object* child : Manager()->object()->children()) {
      if (auto* b = child->GetComponent<actionButton>()) out.push_back(b);
    }
    return out;
  }
  eng::Object* Chara(int id) { return cm->useChara[id]->object(); }
  // Lets the buttons glide to their slots.
  void Settle() { Frames(60); }
};

TEST_F(ContextButtonsTest, SlotsStackAndKeysFollowThem) {
  ASSERT_TRUE(Open("ctl_twoChara"));
  const float w = 540, h = 960;
  pm->ActionButton_Open(ABM::switch_, PM::red, Chara(0));
  pm->ActionButton_Open(ABM::handle, PM::blue, Chara(0));
  pm->ActionButton_Open(ABM::key, PM::yellow, Chara(1));
  Settle();
  std::vector<actionButton*> b = Buttons();
  ASSERT_EQ(b.size(), 3u);
  for (int k = 0; k < 3; ++k) {
    const eng::Vec2 slot(0.5f * w - 0.2f * w - 0.1f * w * k, 0.1f * h + 0.13f * h * k);
    EXPECT_LT(glm::distance(b[k]->moveToPos, slot), 0.01f) << "slot " << k;
    EXPECT_LT(glm::distance(eng::Vec2(b[k]->object()->position()), slot), 0.01f * w)
        << "glided into slot " << k;
  }
  // Slot 0 (the red switch) answers 1 and Z; slot 1 (the blue handle) 2 and X.
  Tap(Key::num1);
  EXPECT_TRUE(pm->Get_IsOnSwitchGimmick(PM::red));
  Tap(Key::z);
  EXPECT_FALSE(pm->Get_IsOnSwitchGimmick(PM::red));
  Tap(Key::num2);
  Tap(Key::x);
  EXPECT_EQ(pm->playCode, "sgre,sgre,hgblp,hgblm,");

  // The first character leaves: both its buttons close, the other one's key
  // button moves down to slot 0 and takes slot 0's keys.
  pm->ActionButton_Close(ABM::switch_, PM::red, Chara(0));
  EXPECT_FALSE(b[0]->isActive);
  EXPECT_FALSE(b[1]->isActive);
  EXPECT_TRUE(b[2]->isActive);
  EXPECT_LT(glm::distance(b[2]->moveToPos, eng::Vec2(0.3f * w, 0.1f * h)), 0.01f);
  Tap(Key::num1);
  EXPECT_TRUE(pm->isOpen_KeyLock) << "slot 0's key reaches the key button at once";
  EXPECT_FALSE(b[2]->isActive) << "the key button closes on its first press";
  EXPECT_EQ(pm->playCode, "sgre,sgre,hgblp,hgblm,kgye,");
  Settle();
  EXPECT_TRUE(Buttons().empty()) << "closed buttons are gone half a second later";
  Tap(Key::num1);
  EXPECT_EQ(pm->playCode, "sgre,sgre,hgblp,hgblm,kgye,");
}

TEST_F(ContextButtonsTest, WaitsAndMovingCharactersRefuseKeysAsTheyRefuseTaps) {
  ASSERT_TRUE(Open("ctl_corridor"));
  pm->ActionButton_Open(ABM::switch_, PM::green, Chara(0));
  Settle();
  actionButton* b = Buttons().at(0);
  eng::Object* plate = b->object()->FindChild("set/switchButton/object/plate");
  EXPECT_EQ(plate->localScale().x, 1) << "unflipped when it opens";
  pm->SetCondition_WaitTime(0.3f);
  Tap(Key::num1);
  const eng::Vec2 at =
      eng::RectTransform::Of(b->object()->FindChild("set/switchButton"))->ScreenCenter();
  Frame({eng::InputEvent::PointerDown(at), eng::InputEvent::PointerUp(at)});
  EXPECT_FALSE(pm->Get_IsOnSwitchGimmick(PM::green)) << "no press in a wait";
  Frames(30);
  Tap(Key::up);  // the character starts a run
  Tap(Key::gamepadA);
  EXPECT_FALSE(pm->Get_IsOnSwitchGimmick(PM::green)) << "no press while a character moves";
  Frames(20);
  Frame({eng::InputEvent::PointerDown(at), eng::InputEvent::PointerUp(at)});
  EXPECT_TRUE(pm->Get_IsOnSwitchGimmick(PM::green));
  EXPECT_EQ(plate->localScale().x, -1) << "mirrored on each accepted press";
  Tap(Key::gamepadA);
  EXPECT_FALSE(pm->Get_IsOnSwitchGimmick(PM::green));
  EXPECT_EQ(plate->localScale().x, 1);
}

TEST_F(ContextButtonsTest, TheyStandOnTheSideOppositeThePad) {
  for (bool lefty : {false, true}) {
    SCOPED_TRACE(lefty ? "left-handed" : "right-handed");
    ASSERT_TRUE(Open("ctl_corridor", 540, 960, lefty));
    pm->ActionButton_Open(ABM::handle, PM::pink, Chara(0));
    actionButton* b = Buttons().at(0);
    EXPECT_LT(glm::distance(b->moveToPos, eng::Vec2(lefty ? 0.7f * 540 : 0.3f * 540, 96)), 0.01f);
    EXPECT_FLOAT_EQ(Manager()->reverseValue, lefty ? -1 : 1);
  }
}

}  // namespace
}  // namespace testing_controls
