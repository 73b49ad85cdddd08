// The object, component and frame-order contract of the engine.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"

using namespace eng;

namespace {

std::vector<std::string> events;

class Recorder : public Component {
 public:
  explicit Recorder(std::string n = "r") : name(std::move(n)) {}
  std::string name;
  void Awake() override { events.push_back(name + ".Awake"); }
  void OnEnable() override { events.push_back(name + ".OnEnable"); }
  void Start() override { events.push_back(name + ".Start"); }
  void Update() override { events.push_back(name + ".Update"); }
  void OnDisable() override { events.push_back(name + ".OnDisable"); }
  void OnDestroy() override { events.push_back(name + ".OnDestroy"); }
};

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Reset();
    events.clear();
  }
  void TearDown() override { Engine::Reset(); }
};

TEST_F(EngineTest, TransformLocalAndWorld) {
  Object* a = Object::Create("a");
  Object* b = Object::Create("b", a);
  a->SetLocalPosition({1, 2, 3});
  a->SetLocalEulerAngles({0, 90, 0});
  a->SetLocalScale({2, 2, 2});
  b->SetLocalPosition({0, 0, 1});
  // a's forward is +X after a yaw of 90; the child sits 2 units along it.
  EXPECT_NEAR(b->position().x, 3, 1e-5);
  EXPECT_NEAR(b->position().y, 2, 1e-5);
  EXPECT_NEAR(b->position().z, 3, 1e-5);
  EXPECT_NEAR(a->forward().x, 1, 1e-5);
  EXPECT_NEAR(a->right().z, -1, 1e-5);
  EXPECT_NEAR(a->up().y, 1, 1e-5);
  b->SetPosition({5, 5, 5});
  EXPECT_NEAR(glm::length(b->position() - Vec3(5, 5, 5)), 0, 1e-4);
  EXPECT_NEAR(b->localEulerAngles().y, 0, 1e-3);
}

TEST_F(EngineTest, EulerRoundTripAndLookAt) {
  const Vec3 cases[] = {{10, 20, 30}, {0, 270, 0}, {45, 0, 350}, {300, 100, 5}};
  for (const Vec3& e : cases) {
    const Vec3 back = QuatToEuler(EulerToQuat(e));
    const Quat q1 = EulerToQuat(e), q2 = EulerToQuat(back);
    EXPECT_NEAR(std::abs(glm::dot(q1, q2)), 1.0f, 1e-4) << e.x << "," << e.y << "," << e.z;
  }
  Object* o = Object::Create("o");
  o->SetPosition({1, 0, 1});
  o->LookAt({1, 0, 5});
  EXPECT_NEAR(o->forward().z, 1, 1e-5);
  o->LookAt({-3, 0, 1});
  EXPECT_NEAR(o->forward().x, -1, 1e-5);
  EXPECT_NEAR(o->eulerAngles().y, 270, 1e-3);
}

TEST_F(EngineTest, SetParentKeepsOrDropsWorldPose) {
  Object* p = Object::Create("p");
  p->SetPosition({10, 0, 0});
  p->SetLocalScale({2, 2, 2});
  Object* c = Object::Create("c");
  c->SetPosition({1, 1, 1});
  c->SetParent(p, true);
  EXPECT_NEAR(glm::length(c->position() - Vec3(1, 1, 1)), 0, 1e-5);
  EXPECT_NEAR(c->lossyScale().x, 1, 1e-5);
  Object* d = Object::Create("d");
  d->SetPosition({1, 1, 1});
  d->SetParent(p, false);
  EXPECT_NEAR(glm::length(d->position() - Vec3(12, 2, 2)), 0, 1e-5);
  // A parent cannot move under its own child.
  p->SetParent(c);
  EXPECT_EQ(p->parent(), nullptr);
}

TEST_F(EngineTest, ChildrenOrderAndLookup) {
  Object* root = Object::Create("root");
  Object* model = Object::Create("model", root);
  Object* plate = Object::Create("plate", model);
  Object* other = Object::Create("other", root);
  EXPECT_EQ(root->GetChild(0), model);
  EXPECT_EQ(root->GetChild(1), other);
  EXPECT_EQ(root->FindChild("model/plate"), plate);
  EXPECT_EQ(root->FindChild("model/none"), nullptr);
  EXPECT_EQ(root->FindChild("plate"), nullptr);
  other->SetAsFirstSibling();
  EXPECT_EQ(root->GetChild(0), other);
  EXPECT_EQ(Scene::Find("plate"), plate);
  model->SetActive(false);
  EXPECT_EQ(Scene::Find("plate"), nullptr);  // Find sees active objects only
  EXPECT_EQ(root->FindChild("model/plate"), plate);
  EXPECT_FALSE(plate->activeInHierarchy());
  EXPECT_TRUE(plate->activeSelf());
}

TEST_F(EngineTest, FrameOrderStartThenUpdateInCreationOrder) {
  Object* a = Object::Create("a");
  a->AddComponent<Recorder>("a");
  Object* b = Object::Create("b");
  b->AddComponent<Recorder>("b");
  EXPECT_EQ(events, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
  events.clear();
  Engine::StepFixed();
  EXPECT_EQ(events, (std::vector<std::string>{"a.Start", "b.Start", "a.Update", "b.Update"}));
}

TEST_F(EngineTest, StartWaitsForActivationAndEnable) {
  Object* a = Object::Create("a");
  a->SetActive(false);
  auto* r = a->AddComponent<Recorder>("a");
  Engine::StepFixed();
  EXPECT_TRUE(events.empty());
  a->SetActive(true);
  r->SetEnabled(false);
  Engine::StepFixed();
  EXPECT_EQ(events, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.OnDisable"}));
  events.clear();
  r->SetEnabled(true);
  Engine::StepFixed();
  EXPECT_EQ(events, (std::vector<std::string>{"a.OnEnable", "a.Start", "a.Update"}));
}

class Spawner : public Component {
 public:
  void Update() override {
    if (!spawned) {
      spawned = true;
      Object::Create("child")->AddComponent<Recorder>("late");
    }
  }
  bool spawned = false;
};

TEST_F(EngineTest, ComponentCreatedDuringUpdateStartsNextFrame) {
  Object::Create("s")->AddComponent<Spawner>();
  Engine::StepFixed();
  EXPECT_EQ(events, (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
  events.clear();
  Engine::StepFixed();
  EXPECT_EQ(events, (std::vector<std::string>{"late.Start", "late.Update"}));
}

TEST_F(EngineTest, DestroyTakesEffectAtFrameEnd) {
  Object* a = Object::Create("a");
  Object* child = Object::Create("c", a);
  child->AddComponent<Recorder>("c");
  Engine::StepFixed();
  events.clear();
  Destroy(a);
  EXPECT_TRUE(IsAlive(child) == false);
  EXPECT_EQ(Scene::Find("a"), nullptr);
  Engine::StepFixed();  // destroyed objects no longer update; OnDestroy at the end
  EXPECT_EQ(events, (std::vector<std::string>{"c.OnDisable", "c.OnDestroy"}));
  EXPECT_EQ(Engine::scene().objectCount(), 0u);
}

TEST_F(EngineTest, DestroyComponentKeepsObject) {
  Object* a = Object::Create("a");
  auto* r = a->AddComponent<Recorder>("a");
  Destroy(r);
  EXPECT_EQ(a->GetComponent<Recorder>(), nullptr);
  Engine::StepFixed();
  EXPECT_TRUE(IsAlive(a));
  EXPECT_TRUE(a->components().empty());
}

class Linked : public Component {
 public:
  Object* target = nullptr;
  int value = 0;
  void OnCloned(const CloneMap& map) override { map.Remap(target); }
};

TEST_F(EngineTest, InstantiateCopiesSubtreeAndRemapsReferences) {
  Object* src = Object::Create("rail");
  Object* piece = Object::Create("piece", src);
  piece->SetLocalPosition({0, 1, 0});
  auto* l = src->AddComponent<Linked>();
  l->target = piece;
  l->value = 7;
  Object* outside = Object::Create("outside");
  piece->AddComponent<Linked>()->target = outside;
  Object* holder = Object::Create("holder");
  holder->SetPosition({5, 0, 0});
  Object* copy = Instantiate(*src, holder);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->parent(), holder);
  Object* copyPiece = copy->FindChild("piece");
  ASSERT_NE(copyPiece, nullptr);
  EXPECT_NE(copyPiece, piece);
  EXPECT_NEAR(copyPiece->position().x, 5, 1e-5);
  EXPECT_EQ(copy->GetComponent<Linked>()->target, copyPiece);
  EXPECT_EQ(copy->GetComponent<Linked>()->value, 7);
  EXPECT_EQ(copyPiece->GetComponent<Linked>()->target, outside);
}

class Waiter : public Component {
 public:
  std::vector<int64_t> frames;
  float seconds = 0.5f;
  void Start() override { StartRoutine(Run()); }
  Routine Run() {
    co_await Wait(seconds);
    frames.push_back(Time::frameCount());
    co_await WaitFrames(3);
    frames.push_back(Time::frameCount());
    co_await NextFrame();
    frames.push_back(Time::frameCount());
  }
};

TEST_F(EngineTest, RoutineWaitTimingAtSeveralFrameRates) {
  struct Case {
    int fps;
    float seconds;
    int64_t firstResume;  // frame of the Start is 1
  };
  const Case cases[] = {
      {60, 0.5f, 31}, {30, 0.5f, 16}, {60, 0.0f, 2}, {60, 1.0f / 60, 2}, {30, 0.1f, 4}};
  for (const Case& c : cases) {
    Engine::Reset();
    Time::SetTargetFrameRate(c.fps);
    auto* w = Object::Create("w")->AddComponent<Waiter>();
    w->seconds = c.seconds;
    Engine::RunFrames(60);
    ASSERT_EQ(w->frames.size(), 3u) << c.fps << " " << c.seconds;
    EXPECT_EQ(w->frames[0], c.firstResume) << c.fps << " " << c.seconds;
    EXPECT_EQ(w->frames[1], c.firstResume + 3);
    EXPECT_EQ(w->frames[2], c.firstResume + 4);
  }
}

TEST_F(EngineTest, TimeScaleSlowsScaledWaitsOnly) {
  Time::SetTimeScale(0.1f);
  auto* w = Object::Create("w")->AddComponent<Waiter>();
  w->seconds = 0.1f;  // 1 s of real time at 0.1
  Engine::RunFrames(59);
  EXPECT_TRUE(w->frames.empty());
  Engine::RunFrames(2);
  ASSERT_FALSE(w->frames.empty());
  EXPECT_EQ(w->frames[0], 61);
  EXPECT_NEAR(Time::unscaledTime(), 61.0 / 60, 1e-6);
  EXPECT_NEAR(Time::time(), 6.1 / 60, 1e-6);
}

class Nested : public Component {
 public:
  std::vector<std::string> log;
  void Start() override { StartRoutine(Outer()); }
  Routine Inner(int n) {
    log.push_back("inner" + std::to_string(n));
    if (n > 0) co_await NextFrame();
    log.push_back("inner-end" + std::to_string(n));
  }
  Routine Outer() {
    co_await Inner(0);  // finishes without waiting
    log.push_back("after0@" + std::to_string(Time::frameCount()));
    co_await Inner(1);
    log.push_back("after1@" + std::to_string(Time::frameCount()));
    co_await WaitUntil([this] { return flag; });
    log.push_back("flag@" + std::to_string(Time::frameCount()));
  }
  bool flag = false;
};

TEST_F(EngineTest, NestedRoutinesAndWaitUntil) {
  auto* n = Object::Create("n")->AddComponent<Nested>();
  Engine::RunFrames(3);
  EXPECT_EQ(n->log, (std::vector<std::string>{"inner0", "inner-end0", "after0@1", "inner1",
                                              "inner-end1", "after1@2"}));
  n->flag = true;
  Engine::StepFixed();
  EXPECT_EQ(n->log.back(), "flag@4");
}

class Counter : public Component {
 public:
  int ticks = 0;
  void Start() override { StartRoutine(Run()); }
  Routine Run() {
    for (;;) {
      ++ticks;
      co_await NextFrame();
    }
  }
};

TEST_F(EngineTest, RoutinesEndWithDeactivationDestructionAndStop) {
  Object* a = Object::Create("a");
  auto* c = a->AddComponent<Counter>();
  Engine::RunFrames(3);
  EXPECT_EQ(c->ticks, 3);
  a->SetActive(false);
  Engine::RunFrames(3);
  a->SetActive(true);
  Engine::RunFrames(3);
  EXPECT_EQ(c->ticks, 3);  // ended with the deactivation, not resumed
  EXPECT_EQ(Engine::scene().routines().Count(), 0u);

  Object* b = Object::Create("b");
  auto* d = b->AddComponent<Counter>();
  Engine::RunFrames(2);
  d->SetEnabled(false);  // a disabled component's routines go on
  Engine::RunFrames(2);
  EXPECT_EQ(d->ticks, 4);
  d->StopAllRoutines();
  Engine::RunFrames(2);
  EXPECT_EQ(d->ticks, 4);
  d->SetEnabled(true);
  RoutineHandle h = d->StartRoutine(d->Run());
  EXPECT_TRUE(d->IsRoutineRunning(h));
  Destroy(b);
  Engine::RunFrames(2);
  EXPECT_EQ(Engine::scene().routines().Count(), 0u);
}

TEST_F(EngineTest, SceneLoadEndsOldObjectsAndRoutines) {
  Engine::RegisterScene("sceneA", [] { Object::Create("inA")->AddComponent<Counter>(); });
  Engine::RegisterScene("sceneB", [] { Object::Create("inB"); });
  ASSERT_TRUE(Engine::LoadSceneNow("sceneA"));
  Engine::RunFrames(2);
  EXPECT_EQ(Engine::scene().routines().Count(), 1u);
  Engine::LoadScene("sceneB");
  EXPECT_NE(Scene::Find("inA"), nullptr);  // until the end of the frame
  Engine::StepFixed();
  EXPECT_EQ(Engine::scene().name(), "sceneB");
  EXPECT_EQ(Scene::Find("inA"), nullptr);
  EXPECT_NE(Scene::Find("inB"), nullptr);
  EXPECT_EQ(Engine::scene().routines().Count(), 0u);
  EXPECT_FALSE(Engine::LoadSceneNow("noSuchScene"));
}

}  // namespace
