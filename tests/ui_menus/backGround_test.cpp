// The background: "default" and the stage's world set are switched on, the
// rain of world 2 is off on stage 29, an unknown name switches on only "default".
#include "menusTestSupport.h"
#include "stage/puzzleData.h"
#include "ui/puzzle/puzzleBackGround.h"

namespace testing_menus {
namespace {

class BackGroundTest : public MenusTest {
 protected:
  eng::Object* Set(const std::string& path) {
    return eng::Scene::Find("puzzleBackGround")->FindChild(path);
  }
};

TEST_F(BackGroundTest, StageShowsItsWorldSet) {
  struct Case {
    int stage;
    int world;
    bool rain;
  };
  for (const Case& c :
       {Case{0, 0, true}, Case{20, 2, true}, Case{29, 2, false}, Case{70, 7, true}}) {
    SCOPED_TRACE("stage " + std::to_string(c.stage));
    ASSERT_TRUE(Open(c.stage));
    player.RunFrames(2);
    EXPECT_TRUE(Set("default")->activeSelf());
    for (int w = 0; w < puzzleData::kWorldCount; ++w) {
      EXPECT_EQ(Set("world" + std::to_string(w))->activeSelf(), w == c.world) << w;
    }
    EXPECT_EQ(Set("world2/rain")->activeSelf(), c.rain);
    EXPECT_GT(Set("world" + std::to_string(c.world))->children().size(), 0u);
  }
}

TEST_F(BackGroundTest, UnknownDesignShowsOnlyTheDefault) {
  ASSERT_TRUE(Open(0));
  player.RunFrames(2);
  auto* bg = Find<puzzleBackGround>("puzzleBackGround");
  Set("world0")->SetActive(false);
  bg->SetBackGround("world9");
  EXPECT_TRUE(Set("default")->activeSelf());
  for (int w = 0; w < puzzleData::kWorldCount; ++w) {
    EXPECT_FALSE(Set("world" + std::to_string(w))->activeSelf()) << w;
  }
}

}  // namespace
}  // namespace testing_menus
