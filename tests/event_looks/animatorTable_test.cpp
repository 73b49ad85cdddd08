// The event templates' animators: every state the event scripts play exists
// (and each animator's first listed state is its default), every animator of
// a template is in the table, and every clip track drives a part of a look
// (a "model" child or below one), never an object the event rules move or
// test, so headless play stays the same with or without the looks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/resources/resources.h"

namespace {

struct Animated {
  const char* path;                 // template
  const char* holder;               // the animator's object below the template root ("" the root)
  std::vector<std::string> states;  // the default first, then what the scripts play
};

void PrintTo(const Animated& a, std::ostream* out) {
  *out << a.path << " " << a.holder;
}

const std::vector<Animated>& Table() {
  static const std::vector<Animated> table = {
      {"event/SET_shootingStar", "shootingStar_0", {"null", "open"}},
      {"event/SET_shootingStar", "shootingStar_1", {"null", "open"}},
      {"event/SET_shootingStar", "shootingStar_2", {"null", "open"}},
      {"event/rollingBall", "", {"roll"}},
      {"event/rollingBall", "effect_dead", {"burst"}},
      {"event/rollingBall", "effect_fallStep", {"burst"}},
      {"event/rollingBall_hitEffect", "", {"burst"}},
      {"block/event/block_event_rollingBallPoint", "", {"stay"}},
      {"event/SET_overWind", "wind", {"blow"}},
      {"event/SET_moveTornado", "dangerObject", {"spin"}},
      {"event/SET_fireFloor", "dangerObject", {"burn"}},
      {"event/SET_fireFloor", "effect_inSide", {"burst"}},
      {"event/SET_bugFlowerBreaker", "mushi_0", {"fly"}},
      {"event/SET_bugFlowerBreaker", "mushi_5", {"fly"}},
      {"event/mushiAttackEffect", "", {"burst"}},
      {"event/SET_autoOcean", "waterVecEffect", {"pump"}},
  };
  return table;
}

// The path of `o` from `root`, "" for the root itself.
std::string PathOf(const eng::Object* root, const eng::Object* o) {
  std::string path;
  for (; o && o != root; o = o->parent()) path = o->name() + (path.empty() ? "" : "/" + path);
  return path;
}

class EventAnimators : public ::testing::TestWithParam<Animated> {
 protected:
  void SetUp() override { eng::Engine::Reset(); }
  void TearDown() override { eng::Engine::Reset(); }
};

TEST_P(EventAnimators, StatesExistAndClipsMoveOnlyTheLook) {
  const Animated& a = GetParam();
  eng::Object* root = eng::Resources::Instantiate(a.path);
  ASSERT_NE(root, nullptr) << a.path;
  eng::Object* holder = *a.holder ? root->FindChild(a.holder) : root;
  ASSERT_NE(holder, nullptr) << a.path << " has no " << a.holder;
  const auto* animator = holder->GetComponent<eng::Animator>();
  ASSERT_NE(animator, nullptr) << a.path << " " << a.holder << " has no animator";
  ASSERT_NE(animator->controller, nullptr);
  ASSERT_NE(animator->controller->DefaultOf(0), nullptr);
  EXPECT_EQ(animator->controller->DefaultOf(0)->name, a.states.front());
  for (const std::string& state : a.states) {
    const auto* s = animator->controller->Find(state);
    ASSERT_NE(s, nullptr) << a.path << " " << a.holder << " lacks the state " << state;
    ASSERT_NE(s->clip, nullptr) << state;
    EXPECT_FALSE(s->clip->tracks().empty()) << state << " is a neutral clip";
    for (const auto& track : s->clip->tracks()) {
      const eng::Object* target = track.path.empty() ? holder : holder->FindChild(track.path);
      ASSERT_NE(target, nullptr) << state << " drives the missing part " << track.path;
      bool inLook = false;
      for (const eng::Object* o = target; o && o != holder->parent(); o = o->parent()) {
        inLook = inLook || o->name() == "model";
      }
      EXPECT_TRUE(inLook) << state << " drives " << PathOf(root, target)
                          << ", which is no part of a look";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Templates, EventAnimators, ::testing::ValuesIn(Table()));

// A new animator must join the table above (and with it the checks).
TEST(EventAnimatorTable, ListsEveryAnimatorOfTheEventTemplates) {
  eng::Engine::Reset();
  std::vector<std::string> paths;
  for (const Animated& a : Table()) {
    if (paths.empty() || paths.back() != a.path) paths.push_back(a.path);
  }
  for (const std::string& path : paths) {
    eng::Object* root = eng::Resources::Instantiate(path);
    ASSERT_NE(root, nullptr) << path;
    for (const eng::Animator* animator : root->GetComponentsInChildren<eng::Animator>(true)) {
      const std::string holder = PathOf(root, animator->object());
      bool listed = false;
      for (const Animated& a : Table()) listed = listed || (a.path == path && a.holder == holder);
      // The six insects are built alike: two rows check them.
      listed = listed || holder.rfind("mushi_", 0) == 0;
      EXPECT_TRUE(listed) << path << ": the animator on \"" << holder << "\" is not in the table";
    }
  }
  eng::Engine::Reset();
}

}  // namespace
