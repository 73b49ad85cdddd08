/*
 * Turns a Movie description into objects in the current scene. Build creates the manager first,
 * since the cut timeline and the skip button both point to it, then fills and hides the cuts one
 * by one and adds sounds, slow motion, letterbox and credits. Canvas order sets the layers:
 * credits at 5, bars and skip button at 10, captions at 20. All cuts exist from the start, so
 * nothing is built when the picture changes.
 */
#include "movieScene.h"

#include <memory>
#include <numeric>

#include "core/soundSource.h"
#include "engine/anim/animationClip.h"
#include "engine/audio/audioSource.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/input/key.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvasGroup.h"
#include "engine/ui/image.h"
#include "engine/ui/keyBinding.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"
#include "movieCredits.h"
#include "sceneManagerObject.h"
#include "story/movieCast.h"
#include "story/movieCastManager.h"
#include "story/movieManager.h"
#include "story/movieSound.h"
#include "storySet.h"
#include "templates/ui/uiKit.h"

namespace movieScene {

namespace {

using eng::Object;
using eng::Vec2;

constexpr float kBar = 112;  // letterbox height, canvas units

Object* NewCanvas(const std::string& name, Object* parent, int order) {
  Object* o = Object::Create(name, parent);
  auto* canvas = o->AddComponent<eng::Canvas>();
  canvas->referenceResolution = {540, 960};
  canvas->sortingOrder = order;
  eng::RectTransform::Of(o);
  return o;
}

// The cut's caption over the lower bar, fading in after the cut opens.
void AddCaption(Object* cut, const Caption& caption) {
  Object* canvas = NewCanvas("caption", cut, 20);
  eng::Text* text = uiKit::Label("Text", canvas, caption.japanese, {0.5f, 0}, {510, kBar - 8},
                                 {0, kBar * 0.5f}, 22, uiKit::kWhite);
  uiKit::Translated(text, caption.english, caption.chinese);
  text->object()->AddComponent<eng::CanvasGroup>()->blocksRaycasts = false;
  eng::AnimationClip fade("fadeIn", 1.2f);
  // Stays clear until 0.4 s and is opaque at 1.2 s, so the caption comes in after the picture has
  // changed, not together with it.
  fade.Alpha("", {{0, 0.0f}, {0.4f, 0.0f}, {1.2f, 1.0f, eng::Ease::smooth}});
  storySet::Play(text->object(), fade);
}

// Sounds are root objects, not children of a cut, so hiding a cut does not touch them. A fade
// length of 0 selects the constant type: a sound given only a clip and the start 12.2 gets no
// fades, volume 1 and stop time -1.
void AddSound(const Sound& s) {
  Object* o = Object::Create("sound");
  eng::AudioSource* source = soundSource::Add(o, s.clip);
  source->volume = s.volume;
  auto* timed = o->AddComponent<movieSound>();
  timed->startTime = s.start;
  timed->stopTime = s.stop;
  timed->startFadeType = s.fadeIn > 0 ? movieSound::FadeType::fade : movieSound::FadeType::constant;
  timed->stopFadeType = s.fadeOut > 0 ? movieSound::FadeType::fade : movieSound::FadeType::constant;
  timed->startFadeTime = s.fadeIn;
  timed->stopFadeTime = s.fadeOut;
}

void BuildFrame(movieManager* manager) {
  Object* canvas = NewCanvas("Canvas", nullptr, 10);
  for (bool top : {false, true}) {
    uiKit::Panel(top ? "barTop" : "barBottom", canvas, {0.5f, top ? 1.0f : 0.0f}, {600, kBar * 2},
                 {0, 0}, eng::Color(0.02f, 0.02f, 0.05f, 1), "ui/roundRectSmall")
        ->raycastTarget = false;
  }
  eng::Button* skip = uiKit::TextButton("skipButton", canvas, "スキップ", {1, 1}, {150, 52},
                                        {-90, -kBar * 0.5f}, eng::Color(1, 1, 1, 0.22f), 22);
  auto* label = skip->object()->FindChild("Text")->GetComponent<eng::Text>();
  label->color = uiKit::kWhite;
  uiKit::Translated(label, "Skip", "跳过");
  skip->object()->AddComponent<eng::KeyBinding>(std::vector<eng::Key>{eng::Key::escape});
  skip->onClick.AddListener([manager] { manager->PushSkipButton(); });
}

}  // namespace

// The start value must be 0.0f: a plain 0 would make the running sum an int and cut off fractions.
// Cuts of 5, 5, 4, 4 and 5 seconds give 23, and a movie without cuts gives 0.
float Length(const Movie& movie) {
  return std::accumulate(movie.cuts.begin(), movie.cuts.end(), 0.0f,
                         [](float sum, const Cut& c) { return sum + c.seconds; });
}

void Build(const Movie& movie) {
  BuildSceneManagerObject({}, {});
  auto* manager = Object::Create("movieManager")->AddComponent<movieManager>();
  manager->targetFPS = movie.targetFPS;
  auto* cuts = Object::Create("movieCastManager")->AddComponent<movieCastManager>();
  for (size_t i = 0; i < movie.cuts.size(); ++i) {
    const Cut& cut = movie.cuts[i];
    Object* o = Object::Create("cut" + std::to_string(i));
    // Called without a test, so each cut needs a build function; an empty std::function throws
    // here.
    cut.build(o);
    // The Japanese text alone decides whether there is a caption; the other two are not looked at
    // when it is empty.
    if (!cut.caption.japanese.empty()) AddCaption(o, cut.caption);
    // Hidden once its content is in place. The two lists below run in parallel, one entry per cut,
    // and changeTime takes the cut's own length, not the moment it starts.
    o->SetActive(false);
    cuts->castObject.push_back(o);
    cuts->changeTime.push_back(cut.seconds);
  }
  cuts->movieManager = manager;
  for (const Sound& s : movie.sounds) AddSound(s);
  if (!movie.slowMotion.empty()) {
    Object::Create("movieCast")->AddComponent<movieCast>()->slowEvents = movie.slowMotion;
  }
  BuildFrame(manager);
  if (movie.credits) movieCredits::Build(NewCanvas("staffCredits", nullptr, 5), Length(movie));
}

}  // namespace movieScene
