/*
 * Builds a small running puzzle for a test and steps it frame by frame. The constructor resets the
 * engine, then creates the controller, block registry, turn probe and character manager and links
 * them. A test adds blocks and places characters first, then calls Begin, because the registry
 * collects what exists at that moment. The probe stamps turns with the engine's frame counter,
 * which the stepping methods advance, so turn times and waits can be compared.
 */
#include "charaField.h"

#include "core/coreManager.h"
#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/platform/random.h"
#include "puzzle/block_charaStartPos.h"
#include "puzzle/puzzleCharaBase.h"
#include "puzzle/puzzleCharaManager.h"
#include "puzzle/puzzleManager.h"
#include "stage/blockManager.h"

void turnProbe::Base_TurnStart() {
  turnStartFrames.push_back(eng::Time::frameCount());
}
void turnProbe::Base_TurnEnd() {
  turnEndFrames.push_back(eng::Time::frameCount());
}

charaField::charaField(int charaCount) {
  eng::Engine::Reset();
  eng::Random::InitState(7);
  coreManager::ResetForTests();
  coreManager::SetIsRecordCount(true);
  eng::Object* pmObject = eng::Object::Create("puzzleManager");
  pm = pmObject->AddComponent<puzzleManager>();
  pm->SetEnabled(false);  // its opening would build a stage; the tests build their own
  pm->playCondition = puzzleManager::canAction;
  bm = eng::Object::Create("blockManager")->AddComponent<blockManager>();
  pm->blockManager = bm;
  // The probe is itself a blockBase, so it hangs under the block manager beside the real blocks.
  probe = eng::Object::Create("turnProbe", bm->object())->AddComponent<turnProbe>();
  cm = eng::Object::Create("puzzleCharaManager")->AddComponent<puzzleCharaManager>();
  pm->puzzleCharaManager = cm;
  cm->CreateChara(std::vector<int>(static_cast<size_t>(charaCount), 0));
}

charaField::~charaField() {
  eng::Engine::Reset();
}

blockBase* charaField::Block(eng::Vec3 cell, const std::string& name) {
  eng::Object* o = eng::Object::Create(name, bm->object());
  o->SetPosition(cell);
  o->AddComponent<eng::BoxCollider>();
  auto* b = o->AddComponent<blockBase>();
  b->blockName = name;
  return b;
}

void charaField::Floor(int x0, int z0, int x1, int z1) {
  for (int x = x0; x <= x1; ++x) {
    for (int z = z0; z <= z1; ++z) Block({x, 0, z});
  }
}

void charaField::Place(int id, eng::Vec3 cell) {
  eng::Object* chara = Chara(id)->object();
  chara->SetPosition(cell);
  // The target must match the position, or the character would begin with a move pending.
  Chara(id)->moveToPos = cell;
  eng::Object* start = eng::Object::Create("charaStartPos", bm->object());
  start->SetPosition(cell);
  start->AddComponent<block_charaStartPos>()->charaID = id;
}

void charaField::Begin() {
  bm->ReloadBlockBase();
  Frames(1);
}

puzzleCharaBase* charaField::Chara(int id) const {
  return cm->useChara.at(static_cast<size_t>(id));
}

eng::Animator* charaField::Animator(int id) const {
  return Chara(id)->aniCon;
}

eng::Vec3 charaField::Pos(int id) const {
  return Chara(id)->object()->position();
}

void charaField::Frames(int n) {
  for (int i = 0; i < n; ++i) eng::Engine::StepFixed();
}

// Steps before it checks, so the smallest result is 1 even if `done` already holds at the call.
int charaField::FramesUntil(const std::function<bool()>& done, int max) {
  for (int i = 1; i <= max; ++i) {
    eng::Engine::StepFixed();
    if (done()) return i;
  }
  return -1;
}

// Any running frame sets the count back to 0, so the quiet frames must be consecutive. The default
// of 12 outlasts the gap of up to ten frames between a run's end and the fall after it.
int charaField::Settle(int extra) {
  int quiet = 0;
  return FramesUntil([&] {
    quiet = cm->IsCharaRunning() ? 0 : quiet + 1;
    return quiet >= extra;
  });
}
