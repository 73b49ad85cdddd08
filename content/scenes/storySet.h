// Set pieces of the story scene and the movies: sky, the garden planet,
// trees, the star ship, the two characters (from their templates), planets,
// the comet, star pieces and bubbles, and small one-clip animations.
#pragma once

#include <string>
#include <vector>

#include "engine/anim/animationClip.h"
#include "engine/core/math.h"

namespace eng {
class Animator;
class Camera;
class Object;
}  // namespace eng
class storyChara;

namespace storySet {

enum class Who { kolu, sefi };

// A dome of colour from the horizon up, with `stars` points of light.
eng::Object* Sky(eng::Object* parent, eng::Color horizon, eng::Color zenith, int stars);
// The home garden: terraced ground (with colliders), grass, flowers, rocks and trees.
eng::Object* Garden(eng::Object* parent, eng::Vec3 position = {0, 0, 0});
// A low-poly tree that settles on the ground below (storyObject_lowpolyTree).
eng::Object* Tree(eng::Object* parent, eng::Vec3 position, int kind);
// The star ship (component starShip): hull, wings, gear units and solar system.
eng::Object* StarShip(eng::Object* parent, eng::Vec3 position, float heading);
// A character from its "chara/..." template, without the puzzle rules.
eng::Object* Chara(eng::Object* parent, Who who, eng::Vec3 position, float heading);
// A character that plays a fixed animation timeline (storyChara).
storyChara* ActingChara(eng::Object* parent, Who who, eng::Vec3 position, float heading,
                        std::vector<int> types, std::vector<float> times);
// A round planet of two colours with a ring when `ring`.
eng::Object* Planet(eng::Object* parent, eng::Vec3 position, float radius, eng::Color land,
                    eng::Color sea, bool ring);
eng::Object* Comet(eng::Object* parent, eng::Vec3 position, float size);
eng::Object* StarPiece(eng::Object* parent, eng::Vec3 position, float size, eng::Color color);
// A soft additive glow around a piece or a character.
eng::Object* Aura(eng::Object* parent, eng::Vec3 position, float size, eng::Color color);
eng::Object* Bubble(eng::Object* parent, eng::Vec3 position, float radius);
// A lens of this cut (tagged "MainCamera") at `from` looking at `at`; when
// `to` differs it travels there, still looking at `at`, over `seconds`. All
// three points are in the parent's frame.
eng::Camera* Lens(eng::Object* parent, eng::Vec3 from, eng::Vec3 to, eng::Vec3 at, float seconds,
                  eng::Color clear);
// Plays one clip on `o` from its start (moves of pieces, flights).
eng::Animator* Play(eng::Object* o, const eng::AnimationClip& clip);

}  // namespace storySet
