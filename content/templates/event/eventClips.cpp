/*
 * Builds the motions of the event objects as keyframes on child objects addressed by path. Each
 * function of eventClips fills its clips on the first call, keeps the controller in a
 * function-local static and returns that same shared pointer from then on. Most loops are sines
 * that Sampled turns into keys, with whole cycles per clip so that the last key matches the first.
 * The paths must agree with the child names the templates create, and numbered parts follow the
 * counts in the header.
 */
#include "eventClips.h"

#include <cmath>
#include <functional>
#include <string>

namespace {

using eng::Ease;
using eng::Keyframe;
using eng::Vec3;

constexpr float kPi = 3.14159265358979f;

std::shared_ptr<eng::AnimationClip> Clip(const char* name, float length, bool loop = false) {
  return std::make_shared<eng::AnimationClip>(name, length, loop);
}

// The first clip is the default state.
std::shared_ptr<eng::AnimatorController> Make(
    std::initializer_list<std::shared_ptr<eng::AnimationClip>> clips) {
  auto c = std::make_shared<eng::AnimatorController>();
  for (const auto& clip : clips) c->AddState(clip->name(), clip);
  return c;
}

// Keys of a looping motion sampled from `f` over one period (u from 0 to 1).
template <class T>
std::vector<Keyframe> Sampled(float length, int samples, const std::function<T(float)>& f) {
  // Both ends get a key: 12 samples over 2.4 s make 13 keys, 0.2 s apart. `samples` is a divisor
  // and must be above zero. Callers spell out T because it cannot be deduced from a lambda.
  std::vector<Keyframe> keys;
  for (int i = 0; i <= samples; ++i) {
    const float u = static_cast<float>(i) / static_cast<float>(samples);
    keys.emplace_back(u * length, f(u));
  }
  return keys;
}

// `phase` is a fraction of a cycle, not radians. A whole factor on u, as in Wave(u * 2), still
// ends where it began and keeps a loop closed.
float Wave(float u, float phase = 0) {
  return std::sin(2 * kPi * (u + phase));
}

// Rounding down keeps negative input in range too: 1.236 gives 0.236 and -0.25 gives 0.75.
float Fract(float v) {
  return v - std::floor(v);
}

std::string Indexed(const char* path, int i) {
  return std::string(path) + std::to_string(i);
}

}  // namespace

std::shared_ptr<const eng::AnimatorController> eventClips::Star() {
  static const auto c = [] {
    // Has to stay first in Make to be the default. Trail and flash are zero from the first key, so
    // they are gone while the star is still shrinking.
    auto off = Clip("null", 0.35f);
    off->Scale("model/fall/star", {{0, Vec3(1)}, {0.25f, Vec3(0), Ease::in}});
    off->Scale("model/fall/trail", {{0, Vec3(0)}});
    off->Scale("model/mark", {{0, Vec3(1)}, {0.3f, Vec3(0), Ease::in}});
    off->Scale("model/flash", {{0, Vec3(0)}});
    auto open = Clip("open", 1.3f);
    // The star lands at 0.32 s, and its squash, the mark's squeeze and the flash are timed to that
    // moment, so move them together. It comes to rest at 0.65, the height at which BuildStar
    // places "effect_dead".
    open->Position("model/fall", {{0, Vec3(0, 14, 0)},
                                  {0.32f, Vec3(0, 0.55f, 0), Ease::in},
                                  {0.45f, Vec3(0, 0.85f, 0), Ease::out},
                                  {0.62f, Vec3(0, 0.65f, 0), Ease::smooth}});
    open->Scale("model/fall/star", {{0, Vec3(0.85f)},
                                    {0.32f, Vec3(1)},
                                    {0.36f, Vec3(1.35f, 0.7f, 1.35f), Ease::out},
                                    {0.62f, Vec3(1), Ease::outBack}});
    open->Rotation("model/fall/star", {{0, Vec3(0)}, {1.3f, Vec3(0, 720, 0), Ease::out}});
    open->Scale("model/fall/trail",
                {{0, Vec3(1)}, {0.3f, Vec3(1)}, {0.42f, Vec3(0.4f, 0, 0.4f), Ease::in}});
    open->Scale("model/mark", {{0, Vec3(0)},
                               {0.12f, Vec3(1.3f, 1, 1.3f), Ease::outBack},
                               {0.32f, Vec3(0.9f, 1, 0.9f), Ease::smooth},
                               {0.5f, Vec3(1.1f, 1, 1.1f), Ease::out}});
    open->Alpha("model/mark", {{0, 1}, {0.16f, 0.6f}, {0.32f, 1}, {1.3f, 0.75f}});
    open->Scale("model/flash",
                {{0, Vec3(0)}, {0.32f, Vec3(0.2f)}, {0.75f, Vec3(2.6f, 1, 2.6f), Ease::out}});
    open->Alpha("model/flash", {{0, 0}, {0.32f, 0.9f}, {0.75f, 0, Ease::in}});
    return Make({off, open});
  }();
  return c;
}

std::shared_ptr<const eng::AnimatorController> eventClips::Ball() {
  static const auto c = [] {
    // About 5 units a second on a ball of radius 0.42: a turn in half a second.
    auto roll = Clip("roll", 0.52f, true);
    // The clip length comes from the circumference: 2 * pi * 0.42 is about 2.64 units, or 0.53 s
    // at 5 units a second. At a very different speed the ball would seem to slide.
    roll->Rotation("model", {{0, Vec3(0)}, {0.52f, Vec3(360, 0, 0)}});
    return Make({roll});
  }();
  return c;
}

std::shared_ptr<const eng::AnimatorController> eventClips::Launcher() {
  static const auto c = [] {
    auto stay = Clip("stay", 2.4f, true);
    stay->Scale("model/mouth", Sampled<Vec3>(2.4f, 12, [](float u) {
                  return Vec3(1 + 0.08f * Wave(u), 1 + 0.08f * Wave(u), 1);
                }));
    return Make({stay});
  }();
  return c;
}

std::shared_ptr<const eng::AnimatorController> eventClips::Wind() {
  static const auto c = [] {
    constexpr float kLength = 1.6f, kReach = 4.5f;
    auto blow = Clip("blow", kLength, true);
    for (int i = 0; i < kWindStreaks; ++i) {
      const float k = static_cast<float>(i);
      // Steps of 0.618 scatter the streaks along their paths: the first four start at 0, 0.618,
      // 0.236 and 0.854, so they do not cross the field in a row.
      const float phase = Fract(0.618f * k);
      const std::string path = Indexed("model/streak_", i);
      // Lanes across the field below the arrow; each streak glides along the
      // wind and fades at both ends, so its jump back is unseen.
      const Vec3 lane(-3.5f + 7.0f * k / (kWindStreaks - 1), -2.9f + 0.7f * std::sin(1.7f * k), 0);
      // Eight streaks give lanes one unit apart, from x = -3.5 to 3.5. f carries a streak from z =
      // -4.5 to 4.5, and its wrap falls between two keys 0.05 s apart. The alpha below is under
      // 0.07 at both, which holds as long as the two tracks share phase and sample count.
      blow->Position(path, Sampled<Vec3>(kLength, 32, [=](float u) {
                       const float f = Fract(u + phase);
                       return lane + Vec3(0, 0.12f * Wave(f), kReach * (2 * f - 1));
                     }));
      blow->Alpha(path, Sampled<float>(kLength, 32, [=](float u) {
                    return 0.7f * std::sin(kPi * Fract(u + phase));
                  }));
    }
    blow->Position("model/arrow",
                   Sampled<Vec3>(kLength, 14, [](float u) { return Vec3(0, 0, 0.18f * Wave(u)); }));
    return Make({blow});
  }();
  return c;
}

std::shared_ptr<const eng::AnimatorController> eventClips::Tornado() {
  static const auto c = [] {
    constexpr float kLength = 1.2f;
    auto spin = Clip("spin", kLength, true);
    for (int i = 0; i < kTornadoFunnels; ++i) {
      // Whole turns close the loop. Funnel 1 makes two turns against three for the others, so the
      // layers slip past one another.
      const float turns = i == 1 ? 2.0f : 3.0f;
      spin->Rotation(Indexed("model/funnel_", i),
                     {{0, Vec3(0)}, {kLength, Vec3(0, -360 * turns, 0)}});
      spin->Scale(Indexed("model/funnel_", i), Sampled<Vec3>(kLength, 12, [=](float u) {
                    const float w = 1 + 0.06f * Wave(u, 0.3f * static_cast<float>(i));
                    return Vec3(w, 1, w);
                  }));
    }
    spin->Position("model/dust", Sampled<Vec3>(kLength, 12, [](float u) {
                     return Vec3(0.15f * Wave(u), 0.04f * Wave(u * 2), 0);
                   }));
    spin->Rotation("deadSpiral/model", {{0, Vec3(0)}, {kLength, Vec3(0, -720, 0)}});
    spin->Alpha("deadLine_next/model",
                Sampled<float>(kLength, 12, [](float u) { return 0.7f + 0.3f * Wave(u); }));
    return Make({spin});
  }();
  return c;
}

std::shared_ptr<const eng::AnimatorController> eventClips::Fire() {
  static const auto c = [] {
    constexpr float kLength = 1.6f;
    auto burn = Clip("burn", kLength, true);
    for (int i = 0; i < kFireFlames; ++i) {
      const float phase = 0.37f * static_cast<float>(i);
      burn->Scale(Indexed("model/flame_", i), Sampled<Vec3>(kLength, 16, [=](float u) {
                    // Two and three cycles per clip mix into an uneven flicker that still closes.
                    // Height stays within 0.6 to 1.4, and the width runs against the main wave, so
                    // a flame thins as it stretches.
                    const float h = 1 + 0.3f * Wave(u * 2, phase) + 0.1f * Wave(u * 3, phase);
                    const float w = 1 - 0.1f * Wave(u * 2, phase);
                    return Vec3(w, h, w);
                  }));
    }
    burn->Position("model/glow",
                   Sampled<Vec3>(kLength, 8, [](float u) { return Vec3(0, 0.03f * Wave(u), 0); }));
    burn->Alpha("deadLine_next/model",
                Sampled<float>(kLength, 12, [](float u) { return 0.75f + 0.25f * Wave(u); }));
    return Make({burn});
  }();
  return c;
}

std::shared_ptr<const eng::AnimatorController> eventClips::Insect() {
  static const auto c = [] {
    constexpr float kLength = 0.6f;
    auto fly = Clip("fly", kLength, true);
    // Five beats a cycle.
    fly->Rotation("model/wingL", Sampled<Vec3>(kLength, 20, [](float u) {
                    return Vec3(0, 0, 10 + 35 * Wave(u * 5));
                  }));
    fly->Rotation("model/wingR", Sampled<Vec3>(kLength, 20, [](float u) {
                    return Vec3(0, 0, -10 - 35 * Wave(u * 5));
                  }));
    fly->Position("model",
                  Sampled<Vec3>(kLength, 12, [](float u) { return Vec3(0, 0.08f * Wave(u), 0); }));
    return Make({fly});
  }();
  return c;
}

std::shared_ptr<const eng::AnimatorController> eventClips::OceanArrow() {
  static const auto c = [] {
    constexpr float kLength = 1.5f;
    auto pump = Clip("pump", kLength, true);
    // Cutting off the negative half of the sine makes the arrow push forward in the first half of
    // the clip and rest in the second.
    pump->Position("model", Sampled<Vec3>(kLength, 12, [](float u) {
                     return Vec3(0, 0, 0.22f * std::max(0.0f, Wave(u)));
                   }));
    // This scale does not close: it grows from 0.6 to 1.5 and snaps back. The alpha below reaches
    // 0 at that same key, which hides the snap.
    pump->Scale("model/ripple", Sampled<Vec3>(kLength, 12, [](float u) {
                  return Vec3(0.6f + 0.9f * u, 0.6f + 0.9f * u, 1);
                }));
    pump->Alpha("model/ripple",
                Sampled<float>(kLength, 12, [](float u) { return 0.8f * (1 - u); }));
    return Make({pump});
  }();
  return c;
}

std::shared_ptr<const eng::AnimatorController> eventClips::Burst() {
  static const auto c = [] {
    auto burst = Clip("burst", 0.7f);
    burst->Scale("model",
                 {{0, Vec3(0.2f)}, {0.7f, Vec3(1.8f), Ease::out}, {0.72f, Vec3(0), Ease::step}});
    burst->Alpha("model", {{0, 0.9f}, {0.7f, 0, Ease::in}});
    return Make({burst});
  }();
  return c;
}
