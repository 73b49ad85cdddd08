// Template "chara/puzzleCharaEffect": the effect object that follows a
// character, with the particle and sound children its effects play by name.
#include "puzzle/puzzleCharaEffect.h"

#include "core/soundSource.h"
#include "engine/core/object.h"
#include "engine/render/particleSystem.h"
#include "engine/resources/resources.h"
#include "puzzle/effectParticles.h"

namespace {

// The looks below are filled by position, and the five floats in a row would swap unnoticed if
// reordered. An end colour with zero alpha lets particles fade out instead of vanishing.
struct Look {
  eng::Vec3 at;  // from the character's centre
  float duration, rate, lifetime, speed, size, radius;
  eng::Vec3 gravity;
  eng::Color start, end;
  bool loop;
};

// Dust at the feet for steps and landings, rising bubbles while floating,
// a sparkle when the bubble pops.
const Look kDust{{0, -0.45f, 0},
                 0.1f,
                 120,
                 0.5f,
                 1.2f,
                 0.2f,
                 0.3f,
                 {0, 0.4f, 0},
                 {0.96f, 0.92f, 0.84f, 0.8f},
                 {0.96f, 0.92f, 0.84f, 0},
                 false};
// Rate times duration gives the size of a burst: 80 * 0.05 is about 4 particles for a step,
// against 120 * 0.1, about 12, for a landing.
const Look kStepDust{{0, -0.45f, 0},
                     0.05f,
                     80,
                     0.4f,
                     0.6f,
                     0.13f,
                     0.15f,
                     {0, 0.3f, 0},
                     {0.96f, 0.92f, 0.84f, 0.7f},
                     {0.96f, 0.92f, 0.84f, 0},
                     false};
// The one look that loops: 6 a second living 1.2 seconds keeps about 7 bubbles in view. The upward
// gravity makes them rise.
const Look kBubbles{{0, 0, 0},
                    1,
                    6,
                    1.2f,
                    0.3f,
                    0.22f,
                    0.45f,
                    {0, 0.6f, 0},
                    {0.75f, 0.92f, 1.0f, 0.55f},
                    {0.9f, 0.98f, 1.0f, 0},
                    true};
// A very high rate over a very short time gives about 16 particles nearly at once, and gravity
// then pulls them down.
const Look kPop{{0, 0.1f, 0}, 0.05f, 320,        0.45f,           2.2f,
                0.15f,        0.35f, {0, -1, 0}, {1, 1, 1, 0.9f}, {0.7f, 0.92f, 1.0f, 0},
                false};

// `sound`: the clip of the set's "se" child, none without one.
void AddSet(eng::Object* root, const char* name, const Look* look, const char* sound) {
  // The set object is made even when it lacks particles or sound, so its name can still be found
  // under the root.
  eng::Object* set = eng::Object::Create(name, root);
  if (look) {
    eng::Object* particle = eng::Object::Create("particle", set);
    particle->SetLocalPosition(look->at);
    // Fields not assigned below keep the values this helper gives them.
    eng::ParticleSystem* p = effectParticles::Add(particle);
    p->duration = look->duration;
    p->emissionRate = look->rate;
    p->lifetime = look->lifetime;
    p->speed = look->speed;
    p->size = look->size;
    p->shapeRadius = look->radius;
    p->gravity = look->gravity;
    p->startColor = look->start;
    p->endColor = look->end;
    p->loop = look->loop;
  }
  if (sound) soundSource::Effect(eng::Object::Create("se", set), sound);
}

// Set names are the keys by which effects are played, so renaming one here has to be matched by
// its users. "bubble" is silent, and "crime" has sound but no particles.
eng::Object* Build(eng::Object* parent) {
  eng::Object* root = eng::Object::Create("puzzleCharaEffect", parent);
  root->AddComponent<puzzleCharaEffect>();
  AddSet(root, "fallStep", &kDust, "fallStep");
  AddSet(root, "bubble", &kBubbles, nullptr);
  AddSet(root, "bubble_break", &kPop, "bubbleBreak");
  AddSet(root, "run", &kStepDust, "step");
  AddSet(root, "crime", nullptr, "climb");
  return root;
}

const eng::TemplateRegistrar kEffect("chara/puzzleCharaEffect", Build);

}  // namespace
