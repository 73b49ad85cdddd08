// The block protocol: start sequence, the three polled checks with their
// distance rules and call order, the pushed hooks through the registry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "blocks/gimmick/blockBase.h"
#include "blocks/gimmick/block_button.h"
#include "blocks/gimmick/block_lockBox.h"
#include "blocks/gimmick/block_water.h"
#include "engine/physics/physics.h"
#include "engine/resources/resources.h"
#include "puzzle/puzzleCharaBase.h"
#include "puzzle/puzzleCharaManager.h"
#include "puzzle/puzzleManager.h"
#include "stage/pointBase.h"
#include "stageTestScene.h"

namespace {

using eng::Object;
using eng::Vec3;

// Blocks are created from points through templates registered here, and Recording versions of them
// append every hook they receive to this shared log. A test moves characters or sets colour flags
// on a disabled puzzleManager, steps the engine one fixed frame and compares the log, so both the
// set of hooks and their order are checked. Pushed hooks are tested by calling the registry
// directly, once ReloadBlockBase has filled its arrays. The log is global, so it has to be cleared
// before each part that is compared.
std::vector<std::string> calls;

// Logs every hook as "<object name>.<hook>".
template <class Base>
class Recording : public Base {
 public:
  // Runs the start sequence of the block base in place of whatever Start the wrapped class has.
  // The "this->" is needed because Base is a template parameter, so its members are not looked up
  // otherwise.
  void Start() override { this->BaseStart(); }
  // This override and those below only log and do not call the Base version, so a recording button
  // does not act like a button when its hooks arrive.
  void BaseReset() override { Log("Reset"); }
  void Base_TurnEnd() override { Log("TurnEnd"); }
  void Base_TurnStart() override { Log("TurnStart"); }
  void Base_OnChara_Start() override { Log("OnStart"); }
  void Base_OnChara_Stay() override { Log("OnStay"); }
  void Base_OnChara_End() override { Log("OnEnd"); }
  void Base_SwitchGimmick_Start() override { Log("SwStart"); }
  void Base_SwitchGimmick_Stay() override { Log("SwStay"); }
  void Base_SwitchGimmick_End() override { Log("SwEnd"); }
  void Base_SwitchGimmick_Change() override { Log("SwChange"); }
  void Base_HandleGimmick_Rotate(bool plus) override { Log(plus ? "Handle+" : "Handle-"); }
  void Base_NearChara_Start() override { Log("NearStart"); }
  void Base_NearChara_Stay() override { Log("NearStay"); }
  void Base_NearChara_End() override { Log("NearEnd"); }
  void Base_EventTrigger_Play() override { Log("Event"); }

 private:
  // The object name is read at the time of the call, so a block renamed after its creation is
  // logged under the new name.
  void Log(const std::string& hook) { calls.push_back(this->object()->name() + "." + hook); }
};

Object* BuildWith(Object* parent, const char* name, auto add) {
  Object* o = Object::Create(name, parent);
  add(o);
  return o;
}

// The registrars are constants at namespace level, so the paths are registered during program
// start, before any test asks for a block.
const eng::TemplateRegistrar regBlock("test/block", [](Object* parent) {
  return BuildWith(parent, "block", [](Object* o) { o->AddComponent<Recording<blockBase>>(); });
});
const eng::TemplateRegistrar regButton("test/button", [](Object* parent) {
  return BuildWith(parent, "button", [](Object* o) { o->AddComponent<Recording<block_button>>(); });
});
// Holds the real component and not a recording one: a registry call can change its state, and it
// adds nothing to the log. The water template does the same.
const eng::TemplateRegistrar regLock("test/lockBox", [](Object* parent) {
  return BuildWith(parent, "lockBox", [](Object* o) {
    o->AddComponent<eng::BoxCollider>();
    o->AddComponent<block_lockBox>();
    Object::Create("block", o);
  });
});
const eng::TemplateRegistrar regWater("test/water", [](Object* parent) {
  return BuildWith(parent, "water", [](Object* o) { o->AddComponent<block_water>(); });
});

class BlockProtocol : public StageScene {
 protected:
  // Some tests call this again for each row of a table, to begin every case with a newly built
  // scene, managers and characters.
  void SetUp() override {
    StageScene::SetUp();
    calls.clear();
    controller = Object::Create("puzzleManager")->AddComponent<puzzleManager>();
    controller->SetEnabled(false);  // only its circuits are used here
    charas = Object::Create("puzzleCharaManager")->AddComponent<puzzleCharaManager>();
    charas->SetEnabled(false);
    // The order here fixes the indexes used by Place: 0 is kolu and 1 is sefi. It also decides
    // which of two characters on one block is remembered.
    for (const char* name : {"kolu", "sefi"}) {
      auto* c = Object::Create(name)->AddComponent<puzzleCharaBase>();
      // Disabled, so the characters stay where a test puts them.
      c->SetEnabled(false);
      c->object()->SetPosition({50, 50, 50});  // far from every block
      charas->useChara.push_back(c);
    }
  }

  // A point at `cell` that creates the block of `path`, configured by `setup`.
  blockBase* MakeBlock(const std::string& path, const Vec3& cell, auto setup,
                       const std::string& name = "b") {
    // The order of steps matters: the point gets its position and its settings before CreateBlock,
    // because the block takes both from it. The block is named last, which is what tells several
    // blocks of one template apart in the log.
    Object* po = Object::Create("point");
    po->SetPosition(cell);
    auto* p = po->AddComponent<pointBase>();
    p->pointName = "kind_" + name;
    setup(*p);
    p->CreateBlock(path);
    p->block->SetName(name);
    return p->blockBase;
  }

  void Place(int chara, const Vec3& pos) { charas->useChara[chara]->object()->SetPosition(pos); }
  // Clears first, so the result holds the hooks of this one frame and nothing from the setup or
  // from earlier frames.
  std::vector<std::string> Frame() {
    calls.clear();
    eng::Engine::StepFixed();
    return calls;
  }

  puzzleManager* controller = nullptr;
  puzzleCharaManager* charas = nullptr;
};

using Calls = std::vector<std::string>;

TEST_F(BlockProtocol, StartSequenceCopiesThePoint) {
  blockBase* b = MakeBlock("test/block", {2, 0, 3}, [](pointBase& p) {
    p.Active_CheckTurnEnd();
    p.SetIsBakeShadow(true);
  });
  // Parent, position and shadow flag are checked before any frame has run, so CreateBlock itself
  // must have set them. The name, the managers and the check flags are looked at after the first
  // step.
  EXPECT_EQ(b->object()->parent(), registryObject);
  EXPECT_EQ(b->object()->position(), Vec3(2, 0, 3));
  EXPECT_TRUE(b->isBlockBaseBakeShadowByStageBlock);
  EXPECT_EQ(b->blockName, "");  // set when the block starts
  eng::Engine::StepFixed();
  EXPECT_EQ(b->blockName, "kind_b");
  EXPECT_EQ(b->puzzleManager, controller);
  EXPECT_EQ(b->puzzleCharaManager, charas);
  EXPECT_TRUE(b->isCheckTurnEnd);
  // Only the turn end was asked for on the point, so the other flag must stay off.
  EXPECT_FALSE(b->isCheckTurnStart);
}

// Ride check: "at most the radius", from block + offset.
TEST_F(BlockProtocol, RideDistanceBoundaries) {
  struct Case {
    Vec3 offset;
    float radius;
    Vec3 chara;  // relative to the block
    bool on;
  };
  const Case cases[] = {
      {{0, 1, 0}, 0.5f, {0, 1, 0}, true},       // standing on it
      {{0, 1, 0}, 0.5f, {0.5f, 1, 0}, true},    // exactly at the radius
      {{0, 1, 0}, 0.5f, {0.51f, 1, 0}, false},  // just past it
      {{0, 1, 0}, 0.1f, {0, 1, 0.1f}, true},    // ice radius
      {{0, 1, 0}, 0.1f, {0, 1, 0.2f}, false},
      {{0, 0, 0}, 0.5f, {0, 0, 0}, true},  // button: same cell
      {{0, 0, 0}, 0.5f, {0, 1, 0}, false},
      {{0, 0, 0}, 0.8f, {0, 0, 0.75f}, true},  // bubble factory
  };
  for (const Case& c : cases) {
    // Without a new scene the block of the previous case would still stand on the same cell.
    SetUp();
    blockBase* b = MakeBlock("test/block", {3, 1, 3},
                             [&](pointBase& p) { p.Active_CheckRideOnChara(c.offset, c.radius); });
    // The character is placed relative to the block, while the check measures from block plus
    // offset. For the second case the block is at (3,1,3), the centre at (3,2,3) and the character
    // at (3.5,2,3), which is exactly 0.5 away and counts as on.
    Place(0, Vec3(3, 1, 3) + c.chara);
    eng::Engine::StepFixed();
    EXPECT_EQ(b->isOnChara, c.on) << c.chara.x << "," << c.chara.y << "," << c.chara.z;
    // The remembered rider has to agree with the flag: null when nobody is on the block.
    EXPECT_EQ(b->base_rideOnChara, c.on ? charas->useChara[0]->object() : nullptr);
  }
}

// Near check: "strictly less than the distance", from block + origin.
TEST_F(BlockProtocol, NearDistanceBoundaries) {
  struct Case {
    const char* what;
    Vec3 chara;  // relative to the block
    bool near;
  };
  const Case cases[] = {
      {"same cell", {0, 0, 0}, true},            // 0.3
      {"beside, same height", {1, 0, 0}, true},  // about 1.044
      {"in front, same height", {0, 0, -1}, true},
      {"diagonal", {1, 0, 1}, false},                  // about 1.45
      {"directly above", {0, 1, 0}, false},            // 1.3
      {"beside, one level lower", {1, -1, 0}, false},  // about 1.22
  };
  for (const Case& c : cases) {
    SetUp();
    blockBase* b = MakeBlock("test/block", {0, 1, 0}, [](pointBase& p) {
      p.Active_CheckNearChara(1.2f, {0, -0.3f, 0});
    });
    // The check measures from 0.3 below the block. A character beside it is sqrt(1 + 0.09), about
    // 1.044, away and near; one directly above is 1.3 away and not near. The second character is
    // used, so the check has to look past the first entry of the list.
    Place(1, Vec3(0, 1, 0) + c.chara);
    eng::Engine::StepFixed();
    EXPECT_EQ(b->isNearChara, c.near) << c.what;
    EXPECT_EQ(b->base_nearChara, c.near ? charas->useChara[1]->object() : nullptr) << c.what;
  }
}

TEST_F(BlockProtocol, NearAtExactlyTheDistanceIsNotNear) {
  blockBase* b = MakeBlock("test/block", {0, 0, 0}, [](pointBase& p) {
    p.Active_CheckNearChara(1.0f, {0, 0, 0});
  });
  // The distance is exactly 1.0 here, a value a float holds exactly, so the result does not hang
  // on rounding. The ride check would accept the same boundary.
  Place(0, {1, 0, 0});
  eng::Engine::StepFixed();
  EXPECT_FALSE(b->isNearChara);
  Place(0, {0.999f, 0, 0});
  eng::Engine::StepFixed();
  EXPECT_TRUE(b->isNearChara);
}

TEST_F(BlockProtocol, RideCallOrderWithTwoCharacters) {
  MakeBlock("test/block", {0, 0, 0}, [](pointBase& p) {
    p.Active_CheckRideOnChara({0, 1, 0}, 0.5f);
  });
  EXPECT_EQ(Frame(), Calls{});  // first frame: nobody on it
  Place(0, {0, 1, 0});
  // Start and Stay arrive in the same frame, Start first.
  EXPECT_EQ(Frame(), (Calls{"b.OnStart", "b.OnStay"}));
  Place(1, {0.2f, 1, 0});
  EXPECT_EQ(Frame(), Calls{"b.OnStay"});  // a second character starts nothing
  // The first character leaves while the second remains: the block counts as occupied throughout,
  // so there is neither an End nor a new Start.
  Place(0, {5, 1, 0});
  EXPECT_EQ(Frame(), Calls{"b.OnStay"});
  Place(1, {5, 1, 5});
  // The frame in which the last character is gone brings End without a Stay, and the frame after
  // it brings nothing.
  EXPECT_EQ(Frame(), Calls{"b.OnEnd"});
  EXPECT_EQ(Frame(), Calls{});
}

TEST_F(BlockProtocol, RideKeepsTheLaterCharacterOfTheList) {
  blockBase* b = MakeBlock("test/block", {0, 0, 0}, [](pointBase& p) {
    p.Active_CheckRideOnChara({0, 1, 0}, 0.5f);
  });
  Place(1, {0, 1, 0});
  eng::Engine::StepFixed();
  EXPECT_EQ(b->base_rideOnChara, charas->useChara[1]->object());
  // Now both are within the radius. The first character arrived later but does not take over,
  // because the one further down the list is kept.
  Place(0, {0, 1, 0.1f});
  eng::Engine::StepFixed();
  EXPECT_EQ(b->base_rideOnChara, charas->useChara[1]->object());
}

TEST_F(BlockProtocol, NearCallOrder) {
  MakeBlock("test/block", {0, 0, 0}, [](pointBase& p) {
    p.Active_CheckNearChara(1.2f, {0, -0.3f, 0});
  });
  // From (0,-0.3,0) to (1,0,0) is about 1.044, inside 1.2; the move to x = 3 below is well
  // outside.
  Place(0, {1, 0, 0});
  EXPECT_EQ(Frame(), (Calls{"b.NearStart", "b.NearStay"}));
  EXPECT_EQ(Frame(), Calls{"b.NearStay"});
  Place(0, {3, 0, 0});
  EXPECT_EQ(Frame(), Calls{"b.NearEnd"});
}

TEST_F(BlockProtocol, ColourCheckOrderAndAlreadyOnAtStart) {
  // Red is on before the block exists, and the block must still report it as a start in its first
  // frame.
  controller->isOnSwitchGimmick_Red = true;
  MakeBlock("test/block", {0, 0, 0},
            [](pointBase& p) { p.Active_CheckSwitchGimmick(puzzleManager::red); });
  MakeBlock(
      "test/block", {1, 0, 0},
      [](pointBase& p) { p.Active_CheckSwitchGimmick(puzzleManager::blue); }, "blue");
  // Change comes between Start and Stay. The blue block logs nothing, because its own colour is
  // off.
  EXPECT_EQ(Frame(), (Calls{"b.SwStart", "b.SwChange", "b.SwStay"}));
  EXPECT_EQ(Frame(), Calls{"b.SwStay"});
  // Both colours flip before the same frame. The blocks are handled one after the other in the
  // order they were made, so all hooks of the red block come before those of the blue one.
  // Switching off gives End and Change but no Stay.
  controller->isOnSwitchGimmick_Red = false;
  controller->isOnSwitchGimmick_Blue = true;
  EXPECT_EQ(Frame(),
            (Calls{"b.SwEnd", "b.SwChange", "blue.SwStart", "blue.SwChange", "blue.SwStay"}));
  EXPECT_EQ(Frame(), Calls{"blue.SwStay"});
}

TEST_F(BlockProtocol, ResetComesFirstThenThePolledStatesFollow) {
  controller->isOnSwitchGimmick_Green = true;
  MakeBlock("test/block", {0, 0, 0}, [](pointBase& p) {
    p.Active_CheckSwitchGimmick(puzzleManager::green);
    p.Active_CheckRideOnChara({0, 1, 0}, 0.5f);
  });
  Place(0, {0, 1, 0});
  // Lets the block start and enter both the ridden and the switched state, so that there is
  // something to end after the reset.
  eng::Engine::RunFrames(2);
  // Without this the registry's arrays are empty and Reset would reach no block.
  registry->ReloadBlockBase();
  // The controller's reset clears the circuits and moves the characters, then
  // the registry resets the blocks; End and Change arrive on the next frame.
  controller->isOnSwitchGimmick_Green = false;
  Place(0, {4, 1, 4});
  calls.clear();
  registry->Reset();
  EXPECT_EQ(calls, Calls{"b.Reset"});
  // The ride check runs before the colour check, so its End is logged first.
  EXPECT_EQ(Frame(), (Calls{"b.OnEnd", "b.SwEnd", "b.SwChange"}));
}

TEST_F(BlockProtocol, NoChecksNoPolledHooks) {
  blockBase* b = MakeBlock("test/block", {0, 0, 0}, [](pointBase&) {});
  // The character stands on the block's own cell and a colour is on, yet no hook may come, because
  // the point asked for no checks.
  Place(0, {0, 0, 0});
  controller->isOnSwitchGimmick_Green = true;
  EXPECT_EQ(Frame(), Calls{});
  EXPECT_EQ(Frame(), Calls{});
  EXPECT_FALSE(b->isOnChara);
  EXPECT_FALSE(b->isOnGimmick);
}

TEST_F(BlockProtocol, RegistryArraysAndBroadcasts) {
  MakeBlock(
      "test/block", {0, 0, 0},
      [](pointBase& p) {
        p.Active_CheckTurnStart();
        p.Active_CheckHandleGimmick(puzzleManager::pink);
      },
      "a");
  MakeBlock(
      "test/button", {1, 0, 0}, [](pointBase& p) { p.Active_CheckTurnEnd(); }, "btn1");
  MakeBlock(
      "test/lockBox", {2, 0, 0}, [](pointBase&) {}, "lock");
  MakeBlock(
      "test/water", {3, 0, 0}, [](pointBase& p) { p.Active_EventTrigger(); }, "water");
  MakeBlock(
      "test/button", {4, 0, 0},
      [](pointBase& p) {
        p.Active_CheckTurnEnd();
        p.Active_CheckTurnStart();
      },
      "btn2");

  // Before the registry is filled a broadcast reaches nobody.
  registry->Reset();
  EXPECT_EQ(calls, Calls{});
  // Runs the start of the blocks before the registry is filled, so the flags copied from their
  // points are in place for the broadcasts below.
  eng::Engine::StepFixed();
  registry->ReloadBlockBase();
  // The arrays keep the order in which the blocks were made, which is why fixed indexes can be
  // used from here on.
  ASSERT_EQ(registry->stageBlockBase.size(), 5u);
  EXPECT_EQ(registry->stageBlockBase[2]->object()->name(), "lock");
  ASSERT_EQ(registry->block_button.size(), 2u);
  EXPECT_EQ(registry->block_button[1]->object()->name(), "btn2");
  ASSERT_EQ(registry->block_lockBox.size(), 1u);
  ASSERT_EQ(registry->block_water.size(), 1u);
  // This array is filled by the flag set on the point and not by the class of the block: the water
  // block is in it because its setup called Active_EventTrigger.
  ASSERT_EQ(registry->block_eventTrigger.size(), 1u);
  EXPECT_EQ(registry->block_eventTrigger[0]->object()->name(), "water");

  calls.clear();
  registry->BlockBaseAction_TurnStart();
  // Each turn broadcast goes only to blocks that asked for it: "a" asked for the start, "btn1" for
  // the end and "btn2" for both.
  EXPECT_EQ(calls, (Calls{"a.TurnStart", "btn2.TurnStart"}));
  calls.clear();
  registry->BlockBaseAction_TurnEnd();
  EXPECT_EQ(calls, (Calls{"btn1.TurnEnd", "btn2.TurnEnd"}));
  calls.clear();
  // The first argument is the direction and reaches the hook unchanged, as "Handle+" or "Handle-".
  // The colour selects the receivers.
  registry->HandleGimmick_Rotate(true, puzzleManager::pink);
  registry->HandleGimmick_Rotate(false, puzzleManager::green);  // another colour: nobody
  registry->HandleGimmick_Rotate(false, puzzleManager::pink);
  EXPECT_EQ(calls, (Calls{"a.Handle+", "a.Handle-"}));
  calls.clear();
  registry->Reset();
  // The lock box and the water are missing from the list because they are not recording blocks, so
  // this says nothing about whether they were reset.
  EXPECT_EQ(calls, (Calls{"a.Reset", "btn1.Reset", "btn2.Reset"}));

  EXPECT_FALSE(registry->block_lockBox[0]->canPass);
  registry->BlockAction_OpenLock();
  EXPECT_TRUE(registry->block_lockBox[0]->canPass);
  EXPECT_FALSE(registry->block_water[0]->isRunning_ChangeWaterLevel);
  // The flag is checked right after the call with no frame in between, so the call itself must
  // start the change.
  registry->BlockAction_ChangeWaterLevel(4);
  EXPECT_TRUE(registry->block_water[0]->isRunning_ChangeWaterLevel);

  // Two red buttons: the colour is held while either is pushed.
  registry->block_button[0]->color = puzzleManager::red;
  registry->block_button[1]->color = puzzleManager::red;
  EXPECT_FALSE(registry->IsPushAnotherGimmickButton(puzzleManager::red));
  registry->block_button[0]->isPush = true;
  registry->block_button[1]->isPush = true;
  registry->block_button[1]->isPush = false;  // one released
  // The second button was pushed and released, but the first is still down, so red stays held.
  // Blue has no button and is not.
  EXPECT_TRUE(registry->IsPushAnotherGimmickButton(puzzleManager::red));
  EXPECT_FALSE(registry->IsPushAnotherGimmickButton(puzzleManager::blue));
}

TEST_F(BlockProtocol, EventTriggerReachesOnlyFlaggedBlocks) {
  MakeBlock(
      "test/block", {0, 0, 0}, [](pointBase& p) { p.Active_EventTrigger(); }, "launcher");
  MakeBlock(
      "test/block", {1, 0, 0}, [](pointBase&) {}, "plain");
  // No frame has run yet, so the event flag must be usable as soon as the block is created,
  // without its start.
  registry->ReloadBlockBase();
  calls.clear();
  registry->BlockAction_EventTriggerPlay();
  EXPECT_EQ(calls, Calls{"launcher.Event"});
}

TEST_F(BlockProtocol, EmptyStageGivesEmptyArrays) {
  registry->ReloadBlockBase();
  EXPECT_TRUE(registry->stageBlockBase.empty());
  EXPECT_TRUE(registry->block_button.empty());
  EXPECT_TRUE(registry->block_water.empty());
  // A broadcast over empty arrays must simply do nothing, and the button question must answer
  // false.
  registry->BlockAction_ChangeWaterLevel(3);
  registry->Reset();
  EXPECT_FALSE(registry->IsPushAnotherGimmickButton(puzzleManager::green));
}

}  // namespace
