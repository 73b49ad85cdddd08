// "block/gimmick/block_jumpSplash_whiteSalt": a white base with a coiled
// spring and a pad on top; animator states "stay" and "splash", the splash
// particles "effect_splash".
#include "blocks/gimmick/block_jumpSplash.h"

#include "core/soundSource.h"
#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/physics/physics.h"
#include "engine/resources/resources.h"
#include "gimmickClips.h"
#include "gimmickShapes.h"
#include "puzzle/effectParticles.h"

namespace {

// Assembles a new jump block on each call and registers itself under its template path. The root
// object carries the unit collider, the block component and the animator, while the visible mesh
// and the splash emitter with its sound hang below it as children.
eng::Object* Build(eng::Object* parent) {
  static const auto mesh = [] {
    auto m = std::make_shared<eng::Mesh>();
    gimmickShapes::AddBox(*m, 0, {0, -0.1f, 0}, {1, 0.8f, 1}, {0.96f, 0.95f, 0.90f});
    for (int i = 0; i < 3; ++i) {
      // Three thin rings read as a coil: their centres sit at y 0.34, 0.39 and 0.44, between the
      // base's top at 0.3 and the pad at 0.48.
      gimmickShapes::AddCylinder(*m, 1, {0, 0.34f + 0.05f * static_cast<float>(i), 0}, 0.25f, 0.03f,
                                 {0.55f, 0.58f, 0.62f});
    }
    gimmickShapes::AddCylinder(*m, 2, {0, 0.48f, 0}, 0.38f, 0.04f, {0.35f, 0.75f, 0.95f});
    return gimmickShapes::Finish(m);
  }();
  eng::Object* o = eng::Object::Create("block_jumpSplash_whiteSalt", parent);
  o->AddComponent<eng::BoxCollider>(eng::Vec3{0, 0, 0}, eng::Vec3{1, 1, 1});
  o->AddComponent<block_jumpSplash>();
  o->AddComponent<eng::Animator>(gimmickClips::Splash());
  gimmickShapes::Part(o, "model", mesh);
  eng::Object* splash = eng::Object::Create("effect_splash", o);
  // Height 0.5 is the pad's top face: 0.48 plus half of 0.04.
  splash->SetLocalPosition({0, 0.5f, 0});
  effectParticles::Add(splash);
  soundSource::Effect(eng::Object::Create("se", splash), "splash");
  return o;
}

eng::TemplateRegistrar reg("block/gimmick/block_jumpSplash_whiteSalt", Build);

}  // namespace
