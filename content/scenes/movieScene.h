// The movie scenes: each movie is a list of cuts (a set built for the cut,
// its length and a caption in three languages), its timed sounds and slow
// motion; one builder turns any of them into a scene with the cut timeline,
// a letterbox, the skip button and, for the credits, the rolling list.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace eng {
class Object;
}

namespace movieScene {

struct Caption {
  std::string japanese, english, chinese;
};

struct Cut {
  float seconds = 1;
  std::function<void(eng::Object* cut)> build;
  Caption caption;
};

struct Sound {
  Sound(std::string clip_, float start_, float stop_ = -1, float fadeIn_ = 0, float fadeOut_ = 0,
        float volume_ = 1)
      : clip(std::move(clip_)),
        start(start_),
        stop(stop_),
        fadeIn(fadeIn_),
        fadeOut(fadeOut_),
        volume(volume_) {}
  std::string clip;  // "sound/BGM/..." or "sound/SE/..."
  float start;
  float stop;  // -1: plays on
  float fadeIn, fadeOut;
  float volume;
};

struct Movie {
  std::string scene;  // the scene name
  int targetFPS = 60;
  std::vector<Cut> cuts;
  std::vector<Sound> sounds;
  std::vector<std::pair<float, float>> slowMotion;  // movie time, time scale
  bool credits = false;
};

// The ten movies, in movie id order.
const std::vector<Movie>& Movies();
float Length(const Movie& movie);
// Builds the current scene from `movie`.
void Build(const Movie& movie);

}  // namespace movieScene
