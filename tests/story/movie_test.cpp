// The movies: every one ends with the right jump, the staff credits go to
// the title only on their first showing, skip acts once, the cut timeline
// and timed sounds keep their times, the captions and credits exist in three
// languages, and playback is the same on every run.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "core/sceneManager.h"
#include "engine/audio/audioLibrary.h"
#include "engine/audio/audioSource.h"
#include "engine/resources/embedded.h"
#include "engine/ui/canvasGroup.h"
#include "engine/ui/text.h"
#include "scenes/movieCredits.h"
#include "scenes/movieScene.h"
#include "scenes/sceneManagerObject.h"
#include "story/movieCastManager.h"
#include "story/movieManager.h"
#include "story/movieSound.h"
#include "story/storyManager.h"
#include "storyTestSupport.h"

namespace {

using eng::Object;

// The fixture plays a movie without a window system of its own: a movie asks for its next scene by
// writing a name into coreManager::jumpScene_To, and an empty string means that nothing has been
// asked for yet. The value is shared static state, so a test that wants to see a further request
// has to clear it first.
class MovieTest : public storyTest::StoryTest {
 protected:
  // Opens the movie as a jump would and plays it until it asks for a scene.
  std::string PlayToEnd(const movieScene::Movie& movie) {
    // The movie's own name stands in jumpScene_To while the scene loads, as after a real jump, and
    // is cleared straight afterwards. Left in place it would end the loop below before the first
    // frame and be returned as the movie's answer.
    coreManager::jumpScene_To = movie.scene;
    EXPECT_TRUE(eng::Engine::LoadSceneNow(movie.scene));
    coreManager::jumpScene_To.clear();
    const float length = movieScene::Length(movie);
    // The clock t counts movie time: each frame adds its fixed length times the time scale, so a
    // slow-motion stretch simply takes more frames. One second past the length is allowed; a movie
    // that has asked for nothing by then yields an empty string, which fails the caller's
    // comparison.
    for (float t = 0; t < length + 1 && coreManager::jumpScene_To.empty();
         t += eng::Time::FixedFrameTime() * eng::Time::timeScale()) {
      Frame();
    }
    return coreManager::jumpScene_To;
  }
};

TEST_F(MovieTest, EveryMovieEndsWithItsJump) {
  const std::string select = sceneManager::SCENE_NAME_CODE_stageSelectScene;
  const std::string title = sceneManager::SCENE_NAME_CODE_titleScene;
  struct Case {
    const std::string* scene;
    bool firstStaffRoll;
    const std::string* to;
  };
  // The staff credits appear twice, so eleven rows cover ten movies: with the first-showing flag
  // set they lead to the title, with it clear to stage select.
  const Case cases[] = {
      {&sceneManager::SCENE_NAME_CODE_movieScene_movie0_opening, false, &select},
      {&sceneManager::SCENE_NAME_CODE_movieScene_movie1_encountGirl, false, &select},
      {&sceneManager::SCENE_NAME_CODE_movieScene_movie2_nextPlanet, false, &select},
      {&sceneManager::SCENE_NAME_CODE_movieScene_movie3_bubbleChallenge, false, &select},
      {&sceneManager::SCENE_NAME_CODE_movieScene_movie4_goToComet, false, &select},
      {&sceneManager::SCENE_NAME_CODE_movieScene_movie5_starGirlPiece, false, &select},
      {&sceneManager::SCENE_NAME_CODE_movieScene_movie6_starPieceGoToComet, false, &select},
      {&sceneManager::SCENE_NAME_CODE_movieScene_movie7_staffCredits, true, &title},
      {&sceneManager::SCENE_NAME_CODE_movieScene_movie7_staffCredits, false, &select},
      {&sceneManager::SCENE_NAME_CODE_movieScene_movie8_epilogue, false, &select},
      {&sceneManager::SCENE_NAME_CODE_movieScene_movie9_happyEnd, false, &select},
  };
  const auto& movies = movieScene::Movies();
  ASSERT_EQ(movies.size(), 10u);
  for (const Case& c : cases) {
    SCOPED_TRACE(*c.scene + (c.firstStaffRoll ? " (first showing)" : ""));
    // The reset comes before the flag is set and the movie loaded, so each row starts afresh and
    // the flag holds the row's value when the scene starts.
    eng::Engine::Reset();
    coreManager::isFirstPlayMovie_staffRoll = c.firstStaffRoll;
    const movieScene::Movie* movie = nullptr;
    // The search runs through the whole table and keeps a match; if no scene name fits, the
    // pointer stays null and the next assertion stops the test before it is dereferenced.
    for (const auto& m : movies) movie = m.scene == *c.scene ? &m : movie;
    ASSERT_NE(movie, nullptr);
    EXPECT_GE(movieScene::Length(*movie), 12);
    EXPECT_EQ(PlayToEnd(*movie), *c.to);
    // This says most for the row that began with the flag set: playing the credits must clear it,
    // or the next showing would go to the title again.
    EXPECT_FALSE(coreManager::isFirstPlayMovie_staffRoll) << "the flag is used up";
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1);
  }
}

TEST_F(MovieTest, SkipEndsTheMovieOnceAndRestoresTheTimeScale) {
  const movieScene::Movie& bubble = movieScene::Movies()[3];
  // The next steps read slowMotion[0], so an empty list has to stop the test here. Index 3 is the
  // bubble challenge movie, and its table entry must keep a slow stretch for this test to work.
  ASSERT_FALSE(bubble.slowMotion.empty());
  ASSERT_TRUE(eng::Engine::LoadSceneNow(bubble.scene));
  Seconds(bubble.slowMotion[0].first + 0.2f);
  EXPECT_LT(eng::Time::timeScale(), 1) << "in the slow-motion stretch";
  Tap("skipButton");
  Frame();
  EXPECT_EQ(coreManager::jumpScene_To, sceneManager::SCENE_NAME_CODE_stageSelectScene);
  // The skip lands in the middle of a slow stretch, so nothing but the ending itself can have
  // brought the scale back to 1. A scale left below 1 would slow the scene that follows.
  EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1);
  // With the first request wiped, a second one becomes visible: the string stays empty unless the
  // skip or the ordinary end writes to it again. Both are called directly, since either may still
  // come after a skip.
  coreManager::jumpScene_To.clear();
  auto* manager = eng::Scene::FindComponentOn<movieManager>("movieManager");
  manager->PushSkipButton();
  manager->MovieEnd();
  EXPECT_EQ(coreManager::jumpScene_To, "") << "one jump only";
}

TEST_F(MovieTest, CutsShowOneAfterAnotherForTheirTimesThenTheMovieEnds) {
  BuildSceneManagerObject({}, {});
  auto* manager = Object::Create("movieManager")->AddComponent<movieManager>();
  auto* timeline = Object::Create("cuts")->AddComponent<movieCastManager>();
  for (int i = 0; i < 3; ++i) timeline->castObject.push_back(Object::Create("cut"));
  // Each time is how long a cut stays, not when it starts: the changes fall at 2 s and 2 + 3 = 5
  // s, and the end at 2 + 3 + 4 = 9 s.
  timeline->changeTime = {2, 3, 4};
  Object* extra = Object::Create("extra");
  extra->SetActive(false);
  // Entries go by cut index: null means that the first cut switches nothing on, and the second cut
  // brings in the extra object. The list may be shorter than the cuts, as here with two entries
  // for three.
  timeline->setActiveTrueObject = {nullptr, extra};
  Frame();
  // One digit per cut in timeline order, so "010" proves both that the second cut is on and that
  // its neighbours are off.
  auto shown = [&] {
    std::string s;
    for (Object* cut : timeline->castObject) s += cut->activeSelf() ? '1' : '0';
    return s;
  };
  EXPECT_EQ(shown(), "100");
  EXPECT_FALSE(extra->activeSelf());
  // The waits add up to 2.05, 5.05, 8.95 and 9.05 s, each just past or just short of a change,
  // which leaves room for a few frames of rounding.
  Seconds(2.05f);
  EXPECT_EQ(shown(), "010");
  EXPECT_TRUE(extra->activeSelf());
  Seconds(3);
  EXPECT_EQ(shown(), "001");
  EXPECT_FALSE(manager->isMoveEnd);
  Seconds(3.9f);
  EXPECT_FALSE(manager->isMoveEnd);
  Seconds(0.1f);
  EXPECT_TRUE(manager->isMoveEnd) << "the movie ends at 9 s";
}

TEST_F(MovieTest, TimedSoundsStartStopAndFadeOnTheMovieClock) {
  struct Case {
    const char* name;
    float start, stop;
    movieSound::FadeType startFade, stopFade;
    float startFadeTime, stopFadeTime;
    bool playingAt2, playingAt5;
    float volumeAt2;
  };
  using F = movieSound::FadeType;
  // Volumes at 2 s follow from the fades. Fading in from 1 s over 2 s gives (2 - 1) / 2 = 0.5;
  // fading out from 1 s over 2 s gives 1 - (2 - 1) / 2 = 0.5. That last row still counts as
  // playing at 5 s, because a fade-out lowers the volume without stopping the source. A stop time
  // of -1 means no stop, and a start type of _none keeps the sound from starting.
  const Case cases[] = {
      {"plays on", 1, -1, F::constant, F::constant, 0, 0, true, true, 1},
      {"never starts", 1, -1, F::_none, F::constant, 0.5f, 0, false, false, 1},
      {"fades in", 1, -1, F::fade, F::constant, 2, 0, true, true, 0.5f},
      {"stops", 1, 3, F::constant, F::constant, 0, 0, true, false, 1},
      {"fades out silent", 0, 1, F::constant, F::fade, 0, 2, true, true, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    eng::Engine::Reset();
    Object* holder = Object::Create("cut");
    Object* o = Object::Create("sound", holder);
    auto* source = o->AddComponent<eng::AudioSource>();
    ASSERT_TRUE(source->SetClip("sound/BGM/remember"));
    // Looping keeps the clip from running out, so a source that is no longer playing was stopped
    // by its timer.
    source->loop = true;
    auto* sound = o->AddComponent<movieSound>();
    sound->startTime = c.start;
    sound->stopTime = c.stop;
    sound->startFadeType = c.startFade;
    sound->stopFadeType = c.stopFade;
    sound->startFadeTime = c.startFadeTime;
    sound->stopFadeTime = c.stopFadeTime;
    Frame();
    EXPECT_EQ(o->parent(), nullptr) << "it leaves its cut";
    // A cut is switched off when the next one comes. The sound has left its parent by now, so it
    // must keep its times although the old holder is inactive.
    holder->SetActive(false);
    Seconds(2);
    EXPECT_EQ(source->isPlaying(), c.playingAt2);
    if (c.playingAt2) {
      // A two-second fade moves 0.5 a second, so 0.03 allows the clock to be about 0.06 s off.
      EXPECT_NEAR(source->volume, c.volumeAt2, 0.03f);
    }
    Seconds(3);
    EXPECT_EQ(source->isPlaying(), c.playingAt5);
  }
}

TEST(MovieContent, CaptionsAndSoundsAreComplete) {
  for (const std::string& error : eng::AudioLibrary::LoadContent()) ADD_FAILURE() << error;
  std::set<std::string> scenes;
  for (const movieScene::Movie& movie : movieScene::Movies()) {
    SCOPED_TRACE(movie.scene);
    scenes.insert(movie.scene);
    ASSERT_FALSE(movie.cuts.empty());
    for (const movieScene::Cut& cut : movie.cuts) {
      const movieScene::Caption& c = cut.caption;
      // Comparing emptiness makes the three languages stand or fall together, and the third check
      // ties them to the movie: captions are missing exactly in the credits.
      EXPECT_EQ(c.japanese.empty(), c.english.empty());
      EXPECT_EQ(c.japanese.empty(), c.chinese.empty());
      EXPECT_EQ(c.japanese.empty(), movie.credits) << "every cut but the credits' has a caption";
    }
    ASSERT_FALSE(movie.sounds.empty());
    for (const movieScene::Sound& s : movie.sounds) {
      eng::AudioSource probe;
      EXPECT_TRUE(probe.SetClip(s.clip)) << s.clip;
      // A sound that starts at or after the end of its movie would never be heard.
      EXPECT_LT(s.start, movieScene::Length(movie)) << s.clip;
    }
  }
  // The set drops repeats, so two table entries sharing one scene would leave fewer than ten
  // names.
  EXPECT_EQ(scenes.size(), 10u);
}

TEST(MovieContent, CreditsListRolesAndLibrariesInThreeLanguages) {
  const eng::EmbeddedFile* file = eng::Embedded::Find(movieCredits::kPath);
  ASSERT_NE(file, nullptr);
  const std::string_view text(file->data, file->size);
  size_t count = 0;
  for (const char* language : {"japanese", "english", "chinese"}) {
    SCOPED_TRACE(language);
    std::string error;
    const auto items = movieCredits::Parse(text, language, error);
    ASSERT_TRUE(error.empty()) << error;
    // The first language sets the number of items and the others are held to it, so a line added
    // to one section alone fails here.
    if (count == 0) count = items.size();
    EXPECT_EQ(items.size(), count);
    std::string all;
    // The line break between items keeps a library name from being found across the end of one
    // item and the start of the next.
    for (const auto& item : items) all += item.text + "\n";
    for (const char* library : {"GLFW", "OpenGL", "OpenAL", "SQLite", "libcurl", "nlohmann/json",
                                "cpp-httplib", "GLM", "stb", "Droid", "GoogleTest", "Emscripten"}) {
      EXPECT_NE(all.find(library), std::string::npos) << library;
    }
  }
  struct Case {
    const char* text;
    const char* error;
  };
  // English is asked for each time, yet the faults also sit in other sections, so the whole text
  // is checked whichever language is wanted. In the last case both sections have two lines, but
  // "## a" and "a" are different kinds of line, which is enough to refuse it.
  for (const Case& c : {Case{"hello\n[japanese]\na\n", "line 1: text before the first"},
                        Case{"[french]\na\n", "line 1: unknown section [french]"},
                        Case{"[japanese]\na\n[english]\nb\n", "the [chinese] section is missing"},
                        Case{"[japanese]\n## a\nb\n[english]\na\nb\n[chinese]\n## a\nb\n",
                             "the [english] section does not have the same"}}) {
    std::string error;
    EXPECT_TRUE(movieCredits::Parse(c.text, "english", error).empty());
    // rfind at position 0 returns 0 exactly when the message begins with the expected words, so
    // the rest of the message may change freely.
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
  }
}

TEST_F(MovieTest, CreditsRollUpAndFadeAwayFromTheCentre) {
  coreManager::ChangeLanguageType(coreManager::english);
  ASSERT_TRUE(
      eng::Engine::LoadSceneNow(sceneManager::SCENE_NAME_CODE_movieScene_movie7_staffCredits));
  Frame();
  Object* list = eng::Engine::scene().FindObject("staffCreditsManager")->FindChild("object");
  ASSERT_NE(list, nullptr);
  ASSERT_GT(list->childCount(), 25);
  auto alpha = [&](int i) { return list->GetChild(i)->GetComponent<eng::CanvasGroup>()->alpha; };
  EXPECT_EQ(list->GetChild(0)->GetComponent<eng::Text>()->text, "Kolu");
  EXPECT_FLOAT_EQ(alpha(0), 1) << "the title stands in the centre";
  EXPECT_FLOAT_EQ(alpha(list->childCount() - 1), 0) << "the end is far below";
  // The fade depends on where a line stands: by 40 s the list has moved up and the title is gone,
  // and by 60 s in all the last line has arrived and is fully visible.
  Seconds(40);
  EXPECT_GT(list->localPosition().y, 0);
  EXPECT_FLOAT_EQ(alpha(0), 0) << "long gone up";
  Seconds(20);
  EXPECT_FLOAT_EQ(alpha(list->childCount() - 1), 1) << "the last line stays";
  EXPECT_EQ(list->GetChild(list->childCount() - 1)->GetComponent<eng::Text>()->text,
            "Thank you for playing!");
}

// Positions of every object after `frames`, as text.
std::string Playback(const std::string& scene, int frames, const std::function<void()>& each) {
  eng::Engine::Reset();
  // The seed is set before the scene loads, so random numbers drawn while objects are being set up
  // repeat as well.
  eng::Random::InitState(11);
  EXPECT_TRUE(eng::Engine::LoadSceneNow(scene));
  std::string trace;
  for (int f = 0; f < frames; ++f) {
    eng::Engine::StepFixed();
    if (each) each();
    // Frames 29, 59, 89 and so on are recorded, which makes 20 lines for 600 frames.
    if (f % 30 != 29) continue;
    for (Object* root : eng::Engine::scene().roots()) {
      const eng::Vec3 p = root->position();
      // The weights 1, 3 and 7 fold a position into one number in which swapped axes normally
      // show. Six decimals are kept, and the walk covers roots and their direct children.
      trace +=
          root->name() + std::to_string(p.x + p.y * 3 + p.z * 7) + (root->activeSelf() ? "+" : "-");
      for (Object* child : root->children()) {
        const eng::Vec3 q = child->position();
        trace += std::to_string(q.x + q.y * 3 + q.z * 7);
      }
    }
    trace += "\n";
  }
  return trace;
}

TEST_F(MovieTest, HeadlessPlaybackIsTheSameOnEveryRun) {
  for (const std::string* scene :
       {&sceneManager::SCENE_NAME_CODE_movieScene_movie0_opening,
        &sceneManager::SCENE_NAME_CODE_movieScene_movie3_bubbleChallenge}) {
    EXPECT_EQ(Playback(*scene, 600, nullptr), Playback(*scene, 600, nullptr)) << *scene;
  }
  int frame = 0;
  auto taps = [&frame] {
    // A tap every two seconds through the whole story.
    if (++frame % 120 == 0) {
      if (auto* m = eng::Scene::FindComponentOn<storyManager>("storyManager")) m->Next();
    }
  };
  const std::string first = Playback("storyScene", 3000, taps);
  // The lambda holds the counter by reference, so it goes back to 0 for the second run. Both runs
  // then tap on frames 120, 240 and so on up to 3000, 25 times in all.
  frame = 0;
  EXPECT_EQ(first, Playback("storyScene", 3000, taps));
}

}  // namespace
