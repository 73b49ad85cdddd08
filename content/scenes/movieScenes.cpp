// The ten movies: the story told in short cuts, from the shooting star that
// falls into kolu's garden to the two friends flying off together again.
#include <memory>

#include "core/sceneManager.h"
#include "engine/anim/animatedValues.h"
#include "engine/anim/animationClip.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "movieScene.h"
#include "story/storyChara.h"
#include "storySet.h"
#include "templates/block/deco/decoStyle.h"

namespace movieScene {

namespace {

using eng::AnimationClip;
using eng::Color;
using eng::Ease;
using eng::Object;
using eng::Vec3;
using storySet::Who;
using T = storyChara::AnimationType;

// Each pair is the lower and upper colour of a sky. The upper one is also what the cuts pass to
// Lens as the clear colour.
const Color kNightLow(0.22f, 0.24f, 0.5f), kNightHigh(0.03f, 0.04f, 0.16f);
const Color kSpaceLow(0.16f, 0.08f, 0.28f), kSpaceHigh(0.01f, 0.01f, 0.05f);
const Color kDawnLow(1.0f, 0.78f, 0.6f), kDawnHigh(0.38f, 0.55f, 0.88f);
const Color kGlow(1.0f, 0.86f, 0.35f);
const Color kSefiGlow(0.7f, 0.85f, 1.0f);
const Vec3 kShipAt(2, 0.65f, 0);  // the ship's place in the garden
const Vec3 kKoluSeat(-0.32f, 1.5f, 0.35f), kSefiSeat(0.32f, 1.5f, 0.35f);

// A character's timeline: states and the seconds each lasts.
struct Acting {
  // An empty list of types means that the character is not aboard: Ship tests this list and not
  // the times. A single state may come without a time, as in {{state}, {}}.
  std::vector<int> types;
  std::vector<float> times;
};

void Lamp(Object* cut, Color colour, Vec3 euler, float intensity, Color sky) {
  Object* o = Object::Create("light", cut);
  o->SetEulerAngles(euler);
  auto* light = o->AddComponent<eng::Light>();
  light->color = colour;
  light->intensity = intensity;
  light->skyColor = sky;
  // Light from below is the sky colour shaded by 0.6, so each set gives one ambient colour and the
  // two stay related.
  light->groundColor = decoStyle::Shade(sky, 0.6f);
}

// The night set for the garden cuts. It holds no ship and no characters, so each cut adds its own,
// and it must be given the cut as parent so that everything is hidden with it.
void NightGarden(Object* cut) {
  storySet::Sky(cut, kNightLow, kNightHigh, 220);
  storySet::Garden(cut);
  Lamp(cut, {0.75f, 0.8f, 1.0f}, {40, -40, 0}, 0.5f, {0.45f, 0.5f, 0.75f});
}

void DawnGarden(Object* cut) {
  storySet::Sky(cut, kDawnLow, kDawnHigh, 30);
  storySet::Garden(cut);
  Lamp(cut, {1.0f, 0.88f, 0.72f}, {25, 70, 0}, 0.6f, {0.7f, 0.68f, 0.85f});
}

// Two far planets, one low on the left and one high on the right, give the flights something to
// move against. They lie at z 140 and 160, far beyond the paths flown, the longest of which ends
// at z 30.
void Space(Object* cut) {
  storySet::Sky(cut, kSpaceLow, kSpaceHigh, 420);
  storySet::Planet(cut, {-60, -25, 140}, 18, {0.55f, 0.8f, 0.45f}, {0.3f, 0.5f, 0.9f}, false);
  storySet::Planet(cut, {90, 30, 160}, 10, {0.95f, 0.7f, 0.4f}, {0.85f, 0.45f, 0.35f}, true);
  Lamp(cut, {1.0f, 0.92f, 0.8f}, {30, -60, 0}, 0.65f, {0.45f, 0.4f, 0.65f});
}

// The ship with whoever is aboard; `flight` (may be empty) moves it.
Object* Ship(Object* cut, Vec3 at, float heading, const Acting& kolu, const Acting& sefi,
             float engine) {
  // The ship stands still until the caller passes the returned object to Fly. The characters are
  // its children and so travel with it.
  Object* ship = storySet::StarShip(cut, at, heading);
  // Sets a constant engine level. StarShip has to provide the AnimatedValues component, as the
  // result is used without a test. An engine track given to Fly drives this same value.
  ship->GetComponent<eng::AnimatedValues>()->Set("engineValue", engine);
  if (!kolu.types.empty()) {
    storySet::ActingChara(ship, Who::kolu, kKoluSeat, 0, kolu.types, kolu.times);
  }
  if (!sefi.types.empty()) {
    storySet::ActingChara(ship, Who::sefi, kSefiSeat, 0, sefi.types, sefi.times);
  }
  return ship;
}

// Plays a one-shot flight on an object. The path replaces the position the object was created
// with, so its first key should be where the cut is meant to open. The engine and turn tracks are
// added only when they have keys, which leaves a value set by Ship alone; they name values of the
// star ship, so plain objects are given a path only.
void Fly(Object* o, std::vector<eng::Keyframe> path, float seconds,
         std::vector<eng::Keyframe> engine = {}, std::vector<eng::Keyframe> turn = {}) {
  AnimationClip clip("flight", seconds);
  clip.Position("", std::move(path));
  // The test matters for calls that pass {} for the engine to reach the turn argument: the level
  // from Ship then stays as it was.
  if (!engine.empty()) clip.Value("", "engineValue", std::move(engine));
  if (!turn.empty()) clip.Value("", "curveValueR", std::move(turn));
  storySet::Play(o, clip);
}

// A shooting star: a small comet from `from` to `to`.
void ShootingStar(Object* cut, Vec3 from, Vec3 to, float delay, float seconds) {
  Object* star = storySet::Comet(cut, from, 0.35f);
  // Turned while the star is still at its starting point, so it faces along the whole path; the
  // clip moves and scales it but never turns it.
  star->LookAt(to);
  // Zero scale hides the star until its delay is over, also before the clip has written its first
  // key.
  star->SetLocalScale(Vec3(0));
  AnimationClip clip("fall", delay + seconds);
  // With a delay of 2.2 and 2.6 seconds of fall, the star waits unseen at its start until 2.2 s,
  // is at full size by 2.21 s and arrives at 4.8 s. The delay and the fall together must fit into
  // the cut.
  clip.Position("", {{0, from}, {delay, from}, {delay + seconds, to, Ease::in}});
  clip.Scale(
      "", {{0, Vec3(0)}, {delay, Vec3(0)}, {delay + 0.01f, Vec3(1)}, {delay + seconds, Vec3(1)}});
  storySet::Play(star, clip);
}

// Star pieces scattered about the garden, gently bobbing.
void ScatteredPieces(Object* cut, Color colour) {
  // Positions are spread around the garden by hand, all at height 1.3; the bob below lifts each
  // piece to 1.55 and back.
  const Vec3 kAt[] = {{-5, 1.3f, 3},  {6, 1.3f, 5},    {-2, 1.3f, -6}, {7, 1.3f, -4},
                      {-7, 1.3f, -3}, {0.5f, 1.3f, 6}, {4, 1.3f, -7}};
  int i = 0;
  for (const Vec3& p : kAt) {
    Object* piece = storySet::StarPiece(cut, p, 0.35f, colour);
    // Each loop is 0.3 s longer than the one before, from 2 s for the first piece to 3.8 s for the
    // seventh, so the pieces drift out of step instead of bobbing as one.
    AnimationClip bob("bob", 2 + 0.3f * static_cast<float>(i++), true);
    // The keys hold full positions, not offsets, so each one includes p; without it all the pieces
    // would gather at the origin.
    bob.Position("", {{0, p},
                      {bob.length() * 0.5f, p + Vec3(0, 0.25f, 0), Ease::smooth},
                      {bob.length(), p, Ease::smooth}});
    // One whole turn per loop, so the jump from 360 back to 0 does not show.
    bob.Rotation("", {{0, Vec3(0)}, {bob.length(), Vec3(0, 360, 0)}});
    storySet::Play(piece, bob);
  }
}

// The first argument is the parent whose space the positions are in: the cut for a view from a
// place in the set, the ship for a view that travels with it. The seconds are meant to match the
// cut's length, as the calls here do.
Object* Lens(Object* cut, Vec3 from, Vec3 to, Vec3 at, float seconds, Color clear) {
  return storySet::Lens(cut, from, to, at, seconds, clear)->object();
}

// Close on kolu aboard the ship, gazing up as a shooting star crosses the night
// sky (the opening, and the epilogue that echoes it).
void StarCrossesTheSky(Object* cut, float engine) {
  // The seat is added to the ship's place without the ship's turn of -20, giving about (1.68,
  // 2.15, 0.35). That is a point to frame the face by, not the exact seat.
  const Vec3 kolu = kShipAt + kKoluSeat;
  NightGarden(cut);
  // The first state lasts 2.2 s, the same as the star's delay below, so kolu looks up just as the
  // star appears. Change the two together.
  Ship(cut, kShipAt, -20,
       {{T::lookRight_onStarShip, T::lookRightUp_shootingStar_onStarShip}, {2.2f, 3}}, {}, engine);
  ShootingStar(cut, {-30, 28, 40}, {25, 16, 40}, 2.2f, 2.6f);
  Lens(cut, kolu + Vec3(2.4f, 0.6f, -3.2f), kolu + Vec3(2.0f, 0.5f, -2.7f), kolu + Vec3(0, 0.3f, 0),
       5, kNightHigh);
}

// From behind the ship: a shooting star falling towards the garden.
void StarFallsIntoTheGarden(Object* cut, T kolu, float delay, float seconds, float engine) {
  // The star's delay and fall are parameters because the two movies using this time it
  // differently: 0.3 + 3.2 ends at 3.5 s and 0.2 + 2.5 at 2.7 s, both inside the 4 second cut.
  NightGarden(cut);
  Ship(cut, kShipAt, -20, {{kolu}, {}}, {}, engine);
  ShootingStar(cut, {30, 40, 60}, {-3, 0.8f, 4}, delay, seconds);
  Lens(cut, {1, 1.5f, -4.5f}, {1, 1.7f, -5}, {-2, 6, 20}, 4, kNightHigh);
}

// The cuts start at 0, 5, 10, 14 and 18 s and end at 23.
Movie Opening() {
  Movie m;
  m.scene = sceneManager::SCENE_NAME_CODE_movieScene_movie0_opening;
  m.cuts = {
      {5,
       [](Object* cut) {
         NightGarden(cut);
         Ship(cut, kShipAt, -20, {{T::lookRight_onStarShip}, {}}, {}, 0.1f);
         Lens(cut, {-9, 9, -13}, {-6, 6, -11}, {1, 0.5f, 0}, 5, kNightHigh);
       },
       {"ちいさな星の、ちいさな庭。", "A tiny garden on a tiny planet.", "小小星球上的小小庭园。"}},
      {5,
       [](Object* cut) { StarCrossesTheSky(cut, 0.1f); },
       {"コルは今夜も、ひとりで空を見上げていた。", "Tonight again, Kolu sat gazing at the sky.",
        "今晚，科鲁也独自仰望着天空。"}},
      {4,
       [](Object* cut) {
         StarFallsIntoTheGarden(cut, T::lookRightUpStay_onStarShip, 0.3f, 3.2f, 0.1f);
       },
       {"そのとき――", "And then...", "就在这时——"}},
      {4,
       [](Object* cut) {
         NightGarden(cut);
         Ship(cut, kShipAt, -20, {{T::bikkuri_onStarShip}, {}}, {}, 0.1f);
         ScatteredPieces(cut, kGlow);
         Lens(cut, kShipAt + Vec3(-3.5f, 2.4f, 2.5f), kShipAt + Vec3(-3.2f, 2.3f, 2.2f),
              kShipAt + Vec3(-0.3f, 1.8f, 0), 4, kNightHigh);
       },
       {"流れ星が、庭に落ちてきた！", "A shooting star fell into the garden!",
        "一颗流星掉进了庭园！"}},
      {5,
       [](Object* cut) {
         NightGarden(cut);
         Ship(cut, kShipAt, -20, {{T::lookRight_onStarShip}, {}}, {}, 0.1f);
         ScatteredPieces(cut, kGlow);
         Lens(cut, {-2, 14, -16}, {0, 17, -18}, {1, 0, 0}, 5, kNightHigh);
       },
       {"光るかけらが、庭じゅうに散らばっている……", "Glowing pieces lay scattered all over...",
        "发光的碎片散落在庭园各处……"}},
  };
  // Sound times count from the start of the movie, not of a cut, so a change in a cut's length
  // shifts what they fall on. The fall sound at 12.2 is 2.2 s into the third cut, while the star
  // is on its way down. The music's stop and fade-out, 21.5 + 1.5, come to the full 23 seconds.
  m.sounds = {{"sound/BGM/movie_night", 0, 21.5f, 1.5f, 1.5f, 0.9f}, {"sound/SE/starFall", 12.2f}};
  return m;
}

Movie EncountGirl() {
  Movie m;
  m.scene = sceneManager::SCENE_NAME_CODE_movieScene_movie1_encountGirl;
  // The lambdas below copy this point instead of referring to it: they are stored in the Movie and
  // run when the scene is built, long after this function has returned.
  const Vec3 crater(-3, 1.15f, 4);
  // Shared by two cuts so that sefi sits in the same place and pose in both. The star piece is her
  // child, so its offset follows her turn of 200 degrees.
  auto girl = [crater](Object* cut, bool glowing) {
    Object* sefi = storySet::Chara(cut, Who::sefi, crater, 200);
    if (glowing) storySet::StarPiece(sefi, {0.7f, 0.1f, 0.3f}, 0.3f, kGlow);
    return sefi;
  };
  m.cuts = {
      {4,
       [](Object* cut) {
         NightGarden(cut);
         storySet::ActingChara(cut, Who::kolu, {5, 1.15f, -2}, -60, {T::chara_run}, {});
         // The lookup relies on the name ActingChara gives its object. The run covers 7.5 units in
         // the 4 seconds of the cut, a little under 2 units a second.
         Object* runner = cut->FindChild("kolu_actor");
         Fly(runner, {{0, Vec3(5, 1.15f, -2)}, {4, Vec3(-1, 1.15f, 2.5f)}}, 4);
         Lens(cut, {8, 2.5f, -6}, {3, 2.2f, -4}, {1, 1, 1}, 4, kNightHigh);
       },
       {"かけらの光を追いかけて……", "Following the glow of the pieces...", "追寻着碎片的光芒……"}},
      {5,
       [girl, crater](Object* cut) {
         NightGarden(cut);
         girl(cut, true);
         storySet::Chara(cut, Who::kolu, crater + Vec3(1.6f, 0, -1.4f), -50);
         Lens(cut, crater + Vec3(3.5f, 1.4f, -4.5f), crater + Vec3(2.6f, 1.0f, -3.6f),
              crater + Vec3(0.5f, 0.1f, 0), 5, kNightHigh);
       },
       {"光の中にいたのは、ひとりの女の子。", "In the light sat a girl.",
        "光芒之中，坐着一个女孩。"}},
      {5,
       [girl, crater](Object* cut) {
         NightGarden(cut);
         girl(cut, true);
         storySet::Chara(cut, Who::kolu, crater + Vec3(1.2f, 0, -1.0f), -50);
         Lens(cut, crater + Vec3(-2.5f, 0.9f, -2.2f), crater + Vec3(-2.2f, 0.8f, -1.8f),
              crater + Vec3(0.6f, 0.3f, -0.5f), 5, kNightHigh);
       },
       {"彼女はセフィ。彗星から落ちてきた、星の子。",
        "Her name was Sefi, a star child who fell from a comet.",
        "她叫塞菲，是从彗星上掉下来的星之子。"}},
      {5,
       [crater](Object* cut) {
         NightGarden(cut);
         storySet::Chara(cut, Who::sefi, crater, 20);
         storySet::Chara(cut, Who::kolu, crater + Vec3(1.0f, 0, -0.2f), 10);
         storySet::Comet(cut, {40, 45, 120}, 3);
         Lens(cut, crater + Vec3(-1.5f, 1.1f, -5.5f), crater + Vec3(-1.3f, 1.0f, -5),
              crater + Vec3(2, 1.5f, 6), 5, kNightHigh);
       },
       {"かけらを集めれば、船は飛び、セフィは帰れる。",
        "Gather the pieces, and the ship will fly and Sefi can go home.",
        "收集碎片，船就能飞，塞菲也能回家。"}},
      {4,
       [crater](Object* cut) {
         NightGarden(cut);
         storySet::Chara(cut, Who::sefi, crater, 160);
         storySet::Chara(cut, Who::kolu, crater + Vec3(1.0f, 0, -0.2f), 160);
         ScatteredPieces(cut, kGlow);
         Lens(cut, {-4, 6, 14}, {-4, 9, 17}, crater, 4, kNightHigh);
       },
       {"ふたりの冒険が、はじまる。", "Their adventure begins.", "两个人的冒险开始了。"}},
  };
  // The sparkle at 4.3 comes 0.3 s after the second cut opens at 4, when the girl is first seen.
  m.sounds = {{"sound/BGM/remember", 0, 21.5f, 1, 1.5f, 0.9f}, {"sound/SE/movie_sparkle", 4.3f}};
  return m;
}

Movie NextPlanet() {
  Movie m;
  m.scene = sceneManager::SCENE_NAME_CODE_movieScene_movie2_nextPlanet;
  // The two characters use the same two states in opposite order and with different times, so they
  // do not move in unison. They are copied into the first cut's lambda.
  const Acting koluLook{{T::bikkuri_onStarShip, T::lookRight_onStarShip}, {0.8f, 4}};
  const Acting sefiLook{{T::lookRight_onStarShip, T::bikkuri_onStarShip}, {1.0f, 3}};
  m.cuts = {
      {4,
       [koluLook, sefiLook](Object* cut) {
         DawnGarden(cut);
         Object* ship = Ship(cut, kShipAt, -20, koluLook, sefiLook, 0);
         // Fly needs a path, so two equal keys hold the ship in place while only the engine
         // changes: off until 1.5 s, then up to full at 4 s. The engine sound starts shortly
         // before, at 1.2 s.
         Fly(ship, {{0, kShipAt}, {4, kShipAt}}, 4, {{0, 0.0f}, {1.5f, 0.0f}, {4, 1.0f, Ease::in}});
         Lens(cut, kShipAt + Vec3(5.5f, 2.6f, -4.5f), kShipAt + Vec3(4.8f, 2.3f, -4),
              kShipAt + Vec3(0, 1.1f, 0), 4, kDawnHigh);
       },
       {"集めたかけらで、エンジンが目をさました！", "The gathered pieces woke the engine!",
        "收集来的碎片唤醒了引擎！"}},
      {5,
       [](Object* cut) {
         DawnGarden(cut);
         Object* ship = Ship(cut, kShipAt, -20, {{T::swingShip_onStarShip}, {}},
                             {{T::swingShip_onStarShip}, {}}, 1);
         // Lifts 0.3 in the first second, then climbs away with an ease that gathers speed. The
         // first key repeats kShipAt, so the ship leaves from where it was standing.
         Fly(ship,
             {{0, kShipAt},
              {1, kShipAt + Vec3(0, 0.3f, 0)},
              {5, kShipAt + Vec3(2, 14, 6), Ease::in}},
             5);
         Lens(cut, {-5, 1.5f, -7}, {-5, 2.5f, -7}, kShipAt + Vec3(0.5f, 4, 1), 5, kDawnHigh);
       },
       {"星の船、はじめての飛行。", "The star ship's very first flight.", "星之船的第一次飞行。"}},
      {5,
       [](Object* cut) {
         Space(cut);
         Object* ship = Ship(cut, {0, 0, 0}, 0, {{T::swingShip_onStarShip}, {}},
                             {{T::lookRight_onStarShip}, {}}, 1);
         // The empty engine argument keeps the level of 1 set by Ship. The turn value leans to 0.6
         // halfway and returns to 0, so the flight ends straight.
         Fly(ship, {{0, Vec3(0, 0, -4)}, {5, Vec3(0, 0.5f, 6)}}, 5, {},
             {{0, 0.0f}, {2.5f, 0.6f, Ease::smooth}, {5, 0.0f, Ease::smooth}});
         // The lens rides along with the ship.
         Lens(ship, {5.5f, 3, -5.5f}, {5, 2.6f, 1.5f}, {0, 0.8f, 1}, 5, kSpaceHigh);
       },
       {"となりの星まで、ひとっとび！", "Off to the next planet in one hop!",
        "一口气飞向邻近的星球！"}},
      {5,
       [](Object* cut) {
         Space(cut);
         // With its centre at y -14 and a radius of 14, the new planet reaches up to y 0. Its near
         // side is at z 26, so the ship, which stops at z 14, approaches without touching it.
         storySet::Planet(cut, {0, -14, 40}, 14, {0.95f, 0.85f, 0.55f}, {0.35f, 0.65f, 0.95f},
                          false);
         Object* ship = Ship(cut, {0, 0, 0}, 0, {{T::lookRight_onStarShip}, {}},
                             {{T::lookRight_onStarShip}, {}}, 1);
         Fly(ship, {{0, Vec3(0, 2, 0)}, {5, Vec3(0, 0.5f, 14), Ease::out}}, 5);
         Lens(cut, {-3, 4, -8}, {-2, 3.5f, -4}, {0, -4, 30}, 5, kSpaceHigh);
       },
       {"新しいプラネットが見えてきた。", "A new planet comes into view.", "新的星球出现在眼前。"}},
  };
  m.sounds = {{"sound/SE/movie_engine", 1.2f},
              {"sound/BGM/movie_flight", 3.5f, 18, 0.5f, 1.5f, 0.9f}};
  return m;
}

// The ground is the top of a planet of radius 40 centred 40 below the origin, so the surface is at
// y 0 in the middle. The characters in these cuts are placed at y 0.5.
void WaterPlanet(Object* cut) {
  storySet::Sky(cut, {0.65f, 0.85f, 0.98f}, {0.3f, 0.55f, 0.9f}, 0);
  Lamp(cut, {1, 0.96f, 0.88f}, {45, -30, 0}, 0.6f, {0.6f, 0.75f, 0.9f});
  storySet::Planet(cut, {0, -40, 0}, 40, {0.6f, 0.85f, 0.5f}, {0.3f, 0.6f, 0.95f}, false);
  // Nine bubbles stand from x -6 to 6, 1.5 apart. The remainders vary depth (3, 4.3, 5.6), size
  // (0.25 to 0.4) and loop time (6 to 8 s), so the row does not look regular.
  for (int i = 0; i < 9; ++i) {
    const Vec3 p(-6 + 1.5f * static_cast<float>(i), 0.2f, 3 + 1.3f * static_cast<float>(i % 3));
    Object* b = storySet::Bubble(cut, p, 0.25f + 0.05f * static_cast<float>(i % 4));
    AnimationClip rise("rise", 6 + static_cast<float>(i % 3), true);
    // The end differs from the start, so a bubble drops back to p when its loop restarts. The
    // shortest loop is 6 s and the longest cut on this planet is 5 s, which keeps that jump out of
    // the picture.
    rise.Position("", {{0, p}, {rise.length(), p + Vec3(0.4f, 7, 0)}});
    storySet::Play(b, rise);
  }
}

Movie BubbleChallenge() {
  Movie m;
  m.scene = sceneManager::SCENE_NAME_CODE_movieScene_movie3_bubbleChallenge;
  m.cuts = {
      {4,
       [](Object* cut) {
         WaterPlanet(cut);
         storySet::Chara(cut, Who::kolu, {-0.8f, 0.5f, 0}, 20);
         storySet::Chara(cut, Who::sefi, {0.8f, 0.5f, 0}, -20);
         Lens(cut, {0, 1.8f, -6}, {0, 1.5f, -5}, {0, 1.5f, 3}, 4, kDawnHigh);
       },
       {"しゃぼん玉の浮かぶ、水の星。", "A planet of water, where bubbles float.",
        "漂浮着泡泡的水之星。"}},
      {5,
       [](Object* cut) {
         WaterPlanet(cut);
         storySet::ActingChara(cut, Who::kolu, {-0.8f, 0.5f, 0}, -40,
                               {T::bikkuri_onStarShip, T::lookRightUp_shootingStar_onStarShip},
                               {0.8f, 4});
         // An empty parent lets one clip lift both sefi and the bubble around her. Their own
         // positions are relative to it, so they start at its origin.
         Object* carrier = Object::Create("carrier", cut);
         storySet::Chara(carrier, Who::sefi, {0, 0, 0}, -20);
         storySet::Bubble(carrier, {0, 0.1f, 0}, 0.75f);
         Fly(carrier, {{0, Vec3(0.8f, 0.5f, 0)}, {5, Vec3(1.3f, 3.2f, 0.5f), Ease::out}}, 5);
         Lens(cut, {-1.5f, 1.2f, -5}, {-1.5f, 2.2f, -5}, {0.5f, 2, 0}, 5, kDawnHigh);
       },
       {"セフィがしゃぼん玉に包まれて、ふわり！",
        "Sefi is wrapped in a bubble - and up she floats!", "塞菲被泡泡包住，轻飘飘地浮了起来！"}},
      {4,
       [](Object* cut) {
         WaterPlanet(cut);
         Object* ledge = storySet::Planet(cut, {1.5f, 1.3f, 1}, 0.9f, {0.6f, 0.85f, 0.5f},
                                          {0.55f, 0.75f, 0.5f}, false);
         // Flattens the small planet into a ledge. Its radius of 0.9 becomes 0.54 in height,
         // putting the top at about 1.84; sefi at 2.35 is then about 0.5 above it, the same as the
         // figures on the ground at y 0.
         ledge->SetLocalScale({1.6f, 0.6f, 1.6f});
         storySet::Chara(cut, Who::sefi, {1.5f, 2.35f, 1}, -30);
         storySet::StarPiece(cut, {2.3f, 2.4f, 1.4f}, 0.35f, kGlow);
         storySet::Chara(cut, Who::kolu, {-0.8f, 0.5f, 0}, 40);
         Lens(cut, {-2.5f, 2.2f, -4.5f}, {-2, 2.4f, -4}, {1, 1.8f, 1}, 4, kDawnHigh);
       },
       {"泡にのれば、高いところにも届く！", "Riding a bubble, you can reach high places!",
        "乘着泡泡，高处也能到达！"}},
      {4,
       [](Object* cut) {
         WaterPlanet(cut);
         storySet::ActingChara(cut, Who::kolu, {-0.6f, 0.5f, 0}, 0,
                               {T::bikkuri_onStarShip, T::bikkuri_onStarShip}, {1.2f, 2});
         storySet::ActingChara(cut, Who::sefi, {0.6f, 0.5f, 0}, 0,
                               {T::chara_run, T::bikkuri_onStarShip}, {0.6f, 2});
         storySet::StarPiece(cut, {0, 2.0f, 0.3f}, 0.4f, kGlow);
         Lens(cut, {0, 1.8f, -4.5f}, {0, 1.6f, -3.8f}, {0, 1.2f, 0}, 4, kDawnHigh);
       },
       {"ふたりの、新しい作戦だ。", "A new plan for the two of them.", "两个人的新作战！"}},
  };
  // The cuts start at 0, 4, 9 and 13 s. The bubble sound falls 0.5 s into the second cut and the
  // break 0.1 s into the third. The slow motion from 5.0 to 6.6 lies within the second, and its
  // closing entry of scale 1 is needed to bring back normal speed.
  m.sounds = {{"sound/BGM/movie_flight", 0, 15.5f, 1, 1.5f, 0.8f},
              {"sound/SE/bubble", 4.5f},
              {"sound/SE/bubbleBreak", 9.1f}};
  // The bubble's lift-off in slow motion.
  m.slowMotion = {{5.0f, 0.35f}, {6.6f, 1}};
  return m;
}

// The space set with a comet added. Place and size are left to the cut, so the comet can look
// nearer from one cut to the next: size 5 at z 80, then size 9 at z 50.
void CometSky(Object* cut, Vec3 at, float size) {
  Space(cut);
  storySet::Comet(cut, at, size);
}

Movie GoToComet() {
  Movie m;
  m.scene = sceneManager::SCENE_NAME_CODE_movieScene_movie4_goToComet;
  m.cuts = {
      {5,
       [](Object* cut) {
         NightGarden(cut);
         Ship(cut, kShipAt, -20,
              {{T::lookRight_onStarShip, T::lookRightUp_shootingStar_onStarShip}, {1, 4}},
              {{T::lookRightUp_shootingStar_onStarShip}, {}}, 0.3f);
         Object* comet = storySet::Comet(cut, {-30, 40, 90}, 4);
         comet->SetEulerAngles({-20, 120, 0});
         Lens(cut, kShipAt + Vec3(1, 1.6f, -4), kShipAt + Vec3(0.5f, 1.3f, -3.5f), {-20, 30, 80}, 5,
              kNightHigh);
       },
       {"すべてのプラネットをめぐり、彗星がすぐそこまで来た。",
        "Every planet visited - and now the comet is close.",
        "走遍所有星球之后，彗星已经近在眼前。"}},
      {5,
       [](Object* cut) {
         CometSky(cut, {10, 10, 80}, 5);
         Object* ship =
             Ship(cut, {0, 0, 0}, 0, {{T::shakeStarShip}, {}}, {{T::shakeStarShip}, {}}, 1);
         // The ship moves forward 1 unit a second while x swings 0.1 to either side and the turn
         // value changes sign at each key, which gives a shaky flight. Both tracks return to a
         // level course at 5 s.
         Fly(ship,
             {{0, Vec3(0, 0, 0)},
              {1, Vec3(0.1f, 0.1f, 1)},
              {2, Vec3(-0.1f, 0, 2)},
              {3, Vec3(0.1f, 0.15f, 3)},
              {4, Vec3(-0.1f, 0, 4)},
              {5, Vec3(0, 0.1f, 5)}},
             5, {}, {{0, 0.0f}, {1, 0.8f}, {2, -0.6f}, {3, 0.7f}, {4, -0.5f}, {5, 0.0f}});
         Lens(ship, {3.5f, 2.4f, -5}, {3, 2.2f, -4.5f}, {0, 1, 4}, 5, kSpaceHigh);
       },
       {"めざすは、セフィのふるさと――彗星！", "Next stop: Sefi's home - the comet!",
        "目标是塞菲的故乡——彗星！"}},
      {5,
       [](Object* cut) {
         CometSky(cut, {0, 4, 50}, 9);
         Object* ship = Ship(cut, {0, 0, 0}, 0, {{T::lookRight_onStarShip}, {}},
                             {{T::lookRight_onStarShip}, {}}, 1);
         Fly(ship, {{0, Vec3(-3, -2, 0)}, {5, Vec3(0, 2, 30), Ease::smooth}}, 5);
         Lens(cut, {-4, 1, -8}, {-3, 2, -2}, {0, 3, 40}, 5, kSpaceHigh);
       },
       {"ほうき星の尾が、もう手のとどきそうなところに。",
        "The comet's tail is almost close enough to touch.", "彗星的尾巴仿佛伸手可及。"}},
      {4,
       [](Object* cut) {
         Space(cut);
         // The same ball of ice that CometGround uses: radius 30, centred 30 below the origin, so
         // its surface is at y 0 where the ship comes down.
         Object* ice = storySet::Planet(cut, {0, -30, 0}, 30, {0.85f, 0.92f, 1.0f},
                                        {0.6f, 0.75f, 0.95f}, false);
         ice->SetName("cometSurface");
         Object* ship = Ship(cut, {0, 0, 0}, 0, {{T::bikkuri_onStarShip}, {3}},
                             {{T::bikkuri_onStarShip}, {3}}, 0.4f);
         // Touches down at 3 s, 0.1 above the surface, and the last key holds it there for the
         // final second. The engine track falls from 1 to 0.3 over the same 3 seconds and takes
         // the place of the 0.4 given to Ship.
         Fly(ship, {{0, Vec3(0, 4, -3)}, {3, Vec3(0, 0.1f, 0), Ease::out}, {4, Vec3(0, 0.1f, 0)}},
             4, {{0, 1.0f}, {3, 0.3f}});
         Lens(cut, {5, 2.5f, -6}, {4.5f, 2, -5}, {0, 1, 0}, 4, kSpaceHigh);
       },
       {"ついに、彗星にたどりついた。", "At last, they reached the comet.", "终于抵达了彗星。"}},
  };
  m.sounds = {{"sound/BGM/movie_flight", 0, 17.5f, 1, 1.5f, 0.9f}, {"sound/SE/movie_engine", 5}};
  return m;
}

// Ground for the cuts set on the comet, with the surface at y 0 below the origin. The far planet
// has the colours of the first one in Space, so the view agrees with the flights before.
void CometGround(Object* cut) {
  storySet::Sky(cut, kSpaceLow, kSpaceHigh, 420);
  Lamp(cut, {0.85f, 0.92f, 1.0f}, {35, -40, 0}, 0.6f, {0.55f, 0.6f, 0.85f});
  storySet::Planet(cut, {0, -30, 0}, 30, {0.85f, 0.92f, 1.0f}, {0.6f, 0.75f, 0.95f}, false);
  storySet::Planet(cut, {70, 20, 150}, 12, {0.55f, 0.8f, 0.45f}, {0.3f, 0.5f, 0.9f}, false);
}

Movie StarGirlPiece() {
  Movie m;
  m.scene = sceneManager::SCENE_NAME_CODE_movieScene_movie5_starGirlPiece;
  // The place of the last piece, around which all three cuts are laid out. Sefi's offset of (0,
  // -0.8, -0.8) puts her at (0, 0.5, 2.2), at standing height just in front of it.
  const Vec3 heart(0, 1.3f, 3);
  m.cuts = {
      {5,
       [heart](Object* cut) {
         CometGround(cut);
         storySet::StarPiece(cut, heart + Vec3(0, 0.5f, 0), 0.6f, kSefiGlow);
         storySet::Chara(cut, Who::kolu, {-0.8f, 0.5f, -1}, 20);
         storySet::Chara(cut, Who::sefi, {0.8f, 0.5f, -1}, -20);
         Lens(cut, {0, 2.2f, -6}, {0, 1.8f, -4.5f}, heart, 5, kSpaceHigh);
       },
       {"彗星のまんなかに、最後のかけらがあった。", "At the comet's heart lay the last piece.",
        "彗星的中心，有着最后一块碎片。"}},
      {5,
       [heart](Object* cut) {
         CometGround(cut);
         Object* sefi = storySet::Chara(cut, Who::sefi, heart + Vec3(0, -0.8f, -0.8f), 0);
         Object* aura = storySet::Aura(sefi, {0, 0, 0}, 1.2f, kSefiGlow);
         AnimationClip grow("grow", 5);
         // The aura has no size for 1.5 s, then grows to full by the end of the cut. This cut
         // opens at 5 s, so the sparkle sound at 6.5 falls on the moment the growth begins.
         grow.Scale("", {{0, Vec3(0)}, {1.5f, Vec3(0)}, {5, Vec3(1), Ease::out}});
         storySet::Play(aura, grow);
         storySet::ActingChara(cut, Who::kolu, {-1.4f, 0.5f, 0.8f}, 40,
                               {T::lookRight_onStarShip, T::bikkuri_onStarShip}, {2, 3});
         Lens(cut, {-3, 1.6f, -1.5f}, {-2.5f, 1.5f, -0.8f}, heart + Vec3(-0.5f, -0.5f, -0.8f), 5,
              kSpaceHigh);
       },
       {"かけらにふれると、セフィの体が光りだした。", "As Sefi touched it, she began to shine.",
        "塞菲一碰到碎片，身体就发出了光芒。"}},
      {5,
       [heart](Object* cut) {
         CometGround(cut);
         Object* sefi = storySet::Chara(cut, Who::sefi, heart + Vec3(0, -0.8f, -0.8f), 180);
         // No clip here: the aura is at full size from the first frame, carrying on from where the
         // cut before left it.
         storySet::Aura(sefi, {0, 0, 0}, 1.2f, kSefiGlow);
         Lens(cut, heart + Vec3(0.3f, -0.4f, -3.6f), heart + Vec3(0.2f, -0.4f, -2.8f),
              heart + Vec3(0, -0.5f, -0.8f), 5, kSpaceHigh);
       },
       {"「わたしも……星のかけら、だったんだね。」", "\"So I... was a star piece too.\"",
        "「原来我……也是一块星星碎片啊。」"}},
  };
  m.sounds = {{"sound/BGM/remember", 0, 13.5f, 1.5f, 1.5f, 0.9f}, {"sound/SE/movie_sparkle", 6.5f}};
  return m;
}

Movie StarPieceGoToComet() {
  Movie m;
  m.scene = sceneManager::SCENE_NAME_CODE_movieScene_movie6_starPieceGoToComet;
  m.cuts = {
      {5,
       [](Object* cut) {
         CometGround(cut);
         Ship(cut, {0, 0.1f, 0}, 30, {{T::lookRightUp_shootingStar_onStarShip}, {}},
              {{T::lookRightUp_shootingStar_onStarShip}, {}}, 0.2f);
         // Seven pieces in a row from x -3 to 3, every other one 0.2 higher. Piece i waits 0.3 * i
         // seconds, up to 1.8 for the last, yet all arrive at 5 s, so the later ones climb faster.
         // For the first piece the two opening keys share time 0 and the same value.
         for (int i = 0; i < 7; ++i) {
           const Vec3 from(-3 + static_cast<float>(i), 1 + 0.2f * static_cast<float>(i % 2), 2);
           Object* piece = storySet::StarPiece(cut, from, 0.3f, kGlow);
           Fly(piece,
               {{0, from},
                {0.3f * static_cast<float>(i), from},
                {5, from + Vec3(0, 12, 6), Ease::in}},
               5);
         }
         Lens(cut, {-5, 2, -7}, {-5, 2.6f, -7}, {0, 3.5f, 3}, 5, kSpaceHigh);
       },
       {"集めたかけらが、空へのぼっていく。", "The gathered pieces rise into the sky.",
        "收集来的碎片向天空升去。"}},
      {6,
       [](Object* cut) {
         CometGround(cut);
         // Kolu looks up after 1.5 s, when sefi begins to rise below; the two states together fill
         // the 6 seconds of the cut.
         storySet::ActingChara(cut, Who::kolu, {-0.8f, 0.5f, 0}, 20,
                               {T::lookRight_onStarShip, T::lookRightUp_shootingStar_onStarShip},
                               {1.5f, 4.5f});
         // Moving an empty parent carries sefi and her aura with a single clip, and their own
         // offsets stay at zero.
         Object* riser = Object::Create("riser", cut);
         storySet::Chara(riser, Who::sefi, {0, 0, 0}, 200);
         storySet::Aura(riser, {0, 0, 0}, 1.1f, kSefiGlow);
         Fly(riser,
             {{0, Vec3(0.8f, 0.5f, 0.5f)},
              {1.5f, Vec3(0.8f, 0.5f, 0.5f)},
              {6, Vec3(1.5f, 7, 3), Ease::in}},
             6);
         Lens(cut, {-2.5f, 1, -4}, {-2.5f, 1.2f, -4.2f}, {0.8f, 2.5f, 1}, 6, kSpaceHigh);
       },
       {"セフィも、彗星へ帰る時が来た。", "The time had come for Sefi to return to the comet.",
        "塞菲也到了回彗星的时候。"}},
      {5,
       [](Object* cut) {
         CometGround(cut);
         Ship(cut, {0, 0.1f, 0}, 30, {{T::lookRightUpStay_onStarShip}, {}}, {}, 0.2f);
         Object* comet = storySet::Comet(cut, {20, 35, 70}, 5);
         comet->SetEulerAngles({-15, 230, 0});
         Lens(cut, {1.5f, 1.2f, -4.5f}, {1.8f, 1.0f, -5.5f}, {8, 12, 30}, 5, kSpaceHigh);
       },
       {"「ありがとう、コル。ずっと、わすれないよ。」",
        "\"Thank you, Kolu. I will never forget you.\"", "「谢谢你，科鲁。我永远不会忘记你。」"}},
  };
  // The second sparkle at 6.5 is 1.5 s into the cut that opens at 5 s, in time with the start of
  // the rise.
  m.sounds = {{"sound/BGM/movie_farewell", 0, 15, 1.5f, 1, 0.9f},
              {"sound/SE/movie_sparkle", 0.5f},
              {"sound/SE/movie_sparkle", 6.5f}};
  return m;
}

Movie StaffCredits() {
  Movie m;
  m.scene = sceneManager::SCENE_NAME_CODE_movieScene_movie7_staffCredits;
  // Makes Build add the rolling list and give it the length of the whole movie, here 4 * 15 = 60
  // seconds.
  m.credits = true;
  // Returns a build function for one view of the same slow drift. The inner lambda copies the view
  // and heading, since the arguments are gone by the time the cut is built.
  auto cruise = [](Vec3 eye, Vec3 eyeTo, float heading) {
    return [eye, eyeTo, heading](Object* cut) {
      Space(cut);
      Object* ship = Ship(cut, {0, 0, 0}, heading, {{T::lookRight_onStarShip}, {}}, {}, 0.6f);
      Fly(ship, {{0, Vec3(0)}, {15, Vec3(0, 0.6f, 0), Ease::smooth}}, 15);
      // Aims 4 units above the ship's starting point, which keeps the ship low in the picture and
      // leaves the middle to the names.
      Lens(cut, eye, eyeTo, {0, 4, 0}, 15, kSpaceHigh);
    };
  };
  // Far off, low in the picture: the names roll over the stars.
  m.cuts = {{15, cruise({-8, 6, -12}, {-10, 6.5f, -7}, 20), {}},
            {15, cruise({10, 5, 5}, {8, 5.5f, 11}, -40), {}},
            {15, cruise({0, 14, -8}, {4, 15, -4}, 90), {}},
            {15, cruise({-6, 5, 10}, {-13, 6.5f, 16}, 160), {}}};
  // Stops at 57 with a fade-out of 3, which comes to the 60 seconds of the four cuts.
  m.sounds = {{"sound/BGM/staffRoll", 0, 57, 1, 3, 0.9f}};
  return m;
}

// Mirrors the opening through the two shared cuts, with the engine value lowered from 0.1 to 0.05.
// In the last cut kolu is in the bikkuri state from the start, where the opening shows the upward
// look.
Movie Epilogue() {
  Movie m;
  m.scene = sceneManager::SCENE_NAME_CODE_movieScene_movie8_epilogue;
  m.cuts = {
      {5,
       [](Object* cut) {
         DawnGarden(cut);
         Ship(cut, kShipAt, -20, {{T::lookRight_onStarShip}, {}}, {}, 0.05f);
         Lens(cut, {-8, 5, -10}, {-6, 4, -9}, kShipAt, 5, kDawnHigh);
       },
       {"それから、いくつもの夜がすぎた。", "Many nights went by.", "之后，过了许多个夜晚。"}},
      {5,
       [](Object* cut) { StarCrossesTheSky(cut, 0.05f); },
       {"ある夜、ひとすじの流れ星が――", "Then one night, a single shooting star...",
        "某个夜晚，一颗流星——"}},
      {4,
       [](Object* cut) { StarFallsIntoTheGarden(cut, T::bikkuri_onStarShip, 0.2f, 2.5f, 0.05f); },
       {"庭のまんなかに、落ちてきた。", "...fell right into the middle of the garden.",
        "落在了庭园的正中央。"}},
  };
  // The third cut opens at 10 s and its star starts to fall 0.2 s later, so the sound at 10.3
  // comes just after the star appears.
  m.sounds = {{"sound/BGM/remember", 0, 12.5f, 1.5f, 1.5f, 0.8f}, {"sound/SE/starFall", 10.3f}};
  return m;
}

Movie HappyEnd() {
  Movie m;
  m.scene = sceneManager::SCENE_NAME_CODE_movieScene_movie9_happyEnd;
  // The same point as in EncountGirl, so the return takes place where the two first met. The
  // values are written out in both, so move them together.
  const Vec3 crater(-3, 1.15f, 4);
  m.cuts = {
      {5,
       [crater](Object* cut) {
         NightGarden(cut);
         storySet::Chara(cut, Who::sefi, crater, 120);
         storySet::StarPiece(cut, crater + Vec3(0.6f, 0.2f, 0.4f), 0.3f, kGlow);
         storySet::ActingChara(cut, Who::kolu, {4, 1.15f, 1}, -70, {T::chara_run}, {});
         // The run ends at 4 s, one second before the cut does, 1.3 units to the side of sefi. As
         // in EncountGirl, the child's name comes from ActingChara.
         Fly(cut->FindChild("kolu_actor"),
             {{0, Vec3(4, 1.15f, 1)}, {4, crater + Vec3(1.3f, 0, -0.3f)}}, 4);
         Lens(cut, crater + Vec3(1.5f, 2.2f, -7.5f), crater + Vec3(1.2f, 1.8f, -6.5f),
              crater + Vec3(0.8f, 0.2f, 0), 5, kNightHigh);
       },
       {"「ただいま、コル！」", "\"I'm home, Kolu!\"", "「我回来了，科鲁！」"}},
      {5,
       [](Object* cut) {
         DawnGarden(cut);
         Object* ship = Ship(cut, kShipAt, -20, {{T::swingShip_onStarShip}, {}},
                             {{T::swingShip_onStarShip}, {}}, 1);
         // The same keys as the first take-off in NextPlanet, and the lens below repeats that view
         // too; a change to one has to be made in both for the scenes to stay alike.
         Fly(ship,
             {{0, kShipAt},
              {1, kShipAt + Vec3(0, 0.3f, 0)},
              {5, kShipAt + Vec3(2, 14, 6), Ease::in}},
             5);
         Lens(cut, {-5, 1.5f, -7}, {-5, 2.5f, -7}, kShipAt + Vec3(0.5f, 4, 1), 5, kDawnHigh);
       },
       {"ふたりを乗せて、星の船はまた飛びたつ。",
        "With the two aboard, the star ship takes off once more.", "载着两个人，星之船再次起飞。"}},
      {6,
       [](Object* cut) {
         CometSky(cut, {-30, 10, 90}, 6);
         Object* ship = Ship(cut, {0, 0, 0}, 0, {{T::lookRight_onStarShip}, {}},
                             {{T::lookRight_onStarShip}, {}}, 1);
         // The turn value goes to -0.5 and back, the opposite way to the 0.6 of the flight in
         // NextPlanet.
         Fly(ship, {{0, Vec3(0, 0, -3)}, {6, Vec3(1, 1, 10)}}, 6, {},
             {{0, 0.0f}, {3, -0.5f, Ease::smooth}, {6, 0.0f, Ease::smooth}});
         Lens(ship, {5.5f, 2.6f, -7.5f}, {4.5f, 3.5f, -4}, {0, 1, 3}, 6, kSpaceHigh);
       },
       {"こんどは、どこへ行こう？", "Where shall we go next?", "下一次，去哪里呢？"}},
      {4,
       [](Object* cut) {
         Space(cut);
         Object* ship = Ship(cut, {0, 0, 0}, 0, {{T::lookRight_onStarShip}, {}},
                             {{T::lookRight_onStarShip}, {}}, 1);
         // Flies 30 units away from the lens in 4 seconds, gathering speed, while the lens itself
         // draws back slightly.
         Fly(ship, {{0, Vec3(0, 0, 0)}, {4, Vec3(0, 3, 30), Ease::in}}, 4);
         Lens(cut, {0, 2, -7}, {0, 2.2f, -7.5f}, {0, 1, 6}, 4, kSpaceHigh);
       },
       {"おしまい", "The End", "完"}},
  };
  m.sounds = {{"sound/BGM/movie_flight", 0, 18, 1, 2, 0.9f}};
  return m;
}

}  // namespace

// The list is made on the first call and kept for the rest of the run, so the returned reference
// stays valid. The order is what ties a movie to its scene: the registration below uses the
// position and does not read the scene field.
const std::vector<Movie>& Movies() {
  static const std::vector<Movie> movies = {
      Opening(),       EncountGirl(),        NextPlanet(),   BubbleChallenge(), GoToComet(),
      StarGirlPiece(), StarPieceGoToComet(), StaffCredits(), Epilogue(),        HappyEnd()};
  return movies;
}

namespace {

struct Registrar {
  Registrar() {
    // Runs at program start but registers names only. The movies are made when one of these scenes
    // is first built, and the index is captured by value because the loop variable is gone by
    // then. MOVIE_SCENE_NAMES must have the order of the list in Movies() and no more entries than
    // it.
    for (size_t i = 0; i < sceneManager::MOVIE_SCENE_NAMES.size(); ++i) {
      eng::Engine::RegisterScene(*sceneManager::MOVIE_SCENE_NAMES[i], [i] { Build(Movies()[i]); });
    }
  }
} reg;

}  // namespace

}  // namespace movieScene
