// Each world event in the real puzzle scene on its fixture stage (the shooting
// star also on its catalogue stage), played from its trigger and drawn under
// Xvfb into a 640 x 480 target at a telling moment, written to the build
// folder (event-<name>.png): not flat, and the event's own colours show.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "blocks/gimmick/block_flowerPot.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "glSession.h"
#include "puzzle/puzzleHeadlessPlayer.h"
#include "puzzle/puzzleManager.h"
#include "tests/support/pictureCheck.h"

namespace {

using eng::Vec3;

// One row of the table below. It is an aggregate filled in declaration order, so a field added in
// the middle would shift the values of every row after it; a new one belongs at the end with a
// default, as `bloom` has, which lets the other rows leave it out.
struct Moment {
  const char* name;
  const char* stage;  // under the source folder
  bool trigger;       // play the event, then wait `seconds`
  // Turned into frames at 60 a second, with the fraction cut off: 1.45 gives 87 frames, 0.3 gives
  // 18. The half second spent opening pots comes before this wait and is not part of it.
  float seconds;
  Vec3 eye, target;
  // Each colour is looked for separately and must pass a share of 0.002; of the 640 x 480 =
  // 307,200 pixels that is about 614. One missing colour fails the row even when the others show.
  std::vector<eng::Color> colours;  // each must cover a share of the picture
  bool bloom = false;               // open every flower pot before the trigger
};

// GoogleTest finds this through the namespace of Moment, so the two must stay together; without it
// a failing row would be printed as raw bytes.
void PrintTo(const Moment& m, std::ostream* out) {
  *out << m.name;
}

// `player` is a member, so it is built before SetUp and destroyed only after TearDown: the engine
// is reset while the player still exists.
class EventPicture : public ::testing::TestWithParam<Moment> {
 protected:
  void SetUp() override {
    std::string why;
    // The GL session has to be there before the test body opens a stage. A skip here leaves out
    // the body, but GoogleTest still calls TearDown, so the reset also runs on a machine without
    // GL.
    if (!kolu_test::GlSession::Ensure(&why)) GTEST_SKIP() << "no GL: " << why;
  }
  void TearDown() override { eng::Engine::Reset(); }
  puzzleHeadlessPlayer player;
};

// Opens the stage, waits until it accepts input, opens the pots if asked, triggers the event and
// runs the wait. Only then are a light and a camera added and a single frame drawn, so they are
// absent from all the frames that bring the event to its moment.
TEST_P(EventPicture, TheEventReadsInThePuzzleScene) {
  const Moment& m = GetParam();
  puzzleHeadlessPlayer::Options options;
  options.layoutFile = std::string(KOLU_SOURCE_DIR) + "/" + m.stage;
  options.seed = 3;
  std::string error;
  ASSERT_TRUE(player.Open(options, &error)) << error;
  ASSERT_TRUE(player.WaitForPlay()) << m.stage << " never accepted input";
  // The pots are looked for among the direct children of the block registry; one nested deeper
  // would not be opened.
  if (m.bloom) {
    eng::Object* registry = eng::Scene::Find("blockManager");
    ASSERT_NE(registry, nullptr);
    int pots = 0;
    for (eng::Object* block : registry->children()) {
      if (auto* pot = block->GetComponent<block_flowerPot>()) {
        pot->OpenFlower();
        ++pots;
      }
    }
    // Stops a row whose stage holds no pot right here, instead of letting it fail later as a
    // puzzling lack of petal colour.
    ASSERT_GT(pots, 0) << m.stage << " has no flower pot";
    // Half a second at 60 frames a second between opening the pots and the trigger.
    player.RunFrames(30);
  }
  if (m.trigger) player.manager()->PlayPuzzleEventAction();
  player.RunFrames(static_cast<int>(m.seconds * 60));

  eng::Object* sun = eng::Object::Create("event picture light");
  sun->SetEulerAngles({50, -35, 0});
  sun->AddComponent<eng::Light>();
  eng::Object* eye = eng::Object::Create("event picture camera");
  eye->SetPosition(m.eye);
  eye->LookAt(m.target);
  auto* camera = eye->AddComponent<eng::Camera>();
  camera->fieldOfView = 45;
  camera->clearColor = {0.78f, 0.86f, 0.96f};
  // The camera draws into its own texture, which is what ReadTexture reads back below. The size is
  // fixed, so the pictures of different runs can be laid side by side.
  camera->targetTexture = eng::Texture::CreateRenderTarget(640, 480);
  eng::Renderer::RenderFrame();
  const eng::Bitmap image = eng::Renderer::ReadTexture(*camera->targetTexture);
  ASSERT_EQ(image.width(), 640);
  const std::string file = std::string(KOLU_BINARY_DIR) + "/event-" + m.name + ".png";
  // Written before the colour checks, and with EXPECT rather than ASSERT, so a picture that fails
  // them is still on disk to look at, and a failed write does not hide their results.
  EXPECT_TRUE(image.WritePng(file, &error)) << error;

  EXPECT_GT(DistinctColours(image), 150u) << file << " looks flat";
  for (const eng::Color& c : m.colours) {
    EXPECT_GT(ShareOf(image, c), 0.002f) << file << " lacks " << c.r << " " << c.g << " " << c.b;
  }
}

// The colours the rows look for. They repeat the looks by value, so recolouring an event's look
// means changing its constant here too.
const eng::Color kStar{1.0f, 0.97f, 0.72f}, kMark{1.0f, 0.36f, 0.34f};
const eng::Color kBall{0.93f, 0.36f, 0.32f}, kBarrel{0.36f, 0.58f, 0.86f};
const eng::Color kWindArrow{0.5f, 0.78f, 0.96f}, kWarning{1.0f, 0.42f, 0.36f};
const eng::Color kDust{0.88f, 0.82f, 0.72f}, kLava{1.0f, 0.4f, 0.14f};
const eng::Color kShell{0.52f, 0.3f, 0.72f}, kPetal{1.0f, 0.6f, 0.75f};
const eng::Color kOcean{0.24f, 0.62f, 0.92f};

// The row name serves as both test name and picture file name, so it must be unique and hold only
// letters, digits and underscores. The swarm has two rows on one fixture: 1.5 s falls between the
// circling and the leaving that bugFlowerBreaker_test checks at 1 s and 2.2 s, while 3.3 s comes
// after the attack has begun, which needs `bloom`.
INSTANTIATE_TEST_SUITE_P(Events, EventPicture,
                         ::testing::Values(
                             // Just after the stars strike: on the terraces, and beside the roof.
                             Moment{"shootingStar_stage",
                                    "content/stages/a10_EVENT.stage",
                                    true,
                                    1.45f,
                                    {-1, 7, -11},
                                    {-2.5f, 2, -4},
                                    {kStar, kMark}},
                             Moment{"shootingStar",
                                    "tests/fixtures/event_shootingStar.stage",
                                    true,
                                    2.4f,
                                    {0, 5, -6.5f},
                                    {0.5f, 1, 0.5f},
                                    {kStar, kMark}},
                             Moment{"rollingBall",
                                    "tests/fixtures/event_rollingBall.stage",
                                    true,
                                    0.6f,
                                    {-1, 5, -8},
                                    {-1, 1, -1},
                                    {kBall, kBarrel}},
                             Moment{"overWind",
                                    "tests/fixtures/event_overWind.stage",
                                    true,
                                    0.3f,
                                    {0, 6, -10},
                                    {0, 2.5f, 0},
                                    {kWindArrow}},
                             Moment{"moveTornado",
                                    "tests/fixtures/event_moveTornado.stage",
                                    false,
                                    0.5f,
                                    {0, 5, -7},
                                    {0, 1.5f, 1},
                                    {kDust, kWarning}},
                             Moment{"fireFloor",
                                    "tests/fixtures/event_fireFloor.stage",
                                    false,
                                    0.5f,
                                    {0, 5, -7},
                                    {0, 0.5f, 0.5f},
                                    {kLava}},
                             Moment{"bugFlowerBreaker",
                                    "tests/fixtures/event_bugFlowerBreaker.stage",
                                    true,
                                    1.5f,
                                    {0, 8, -17},
                                    {0, 6, 0},
                                    {kShell}},
                             // The swarm diving onto two bloomed pots, one burst of petals each.
                             Moment{"bugFlowerBreaker_attack",
                                    "tests/fixtures/event_bugFlowerBreaker.stage",
                                    true,
                                    3.3f,
                                    {0, 5, -7},
                                    {0, 1.5f, 1},
                                    {kShell, kPetal},
                                    true},
                             Moment{"autoOcean",
                                    "tests/fixtures/event_autoOcean.stage",
                                    false,
                                    0.5f,
                                    {-2, 5, -8},
                                    {-3, 3, 0},
                                    {kOcean}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
