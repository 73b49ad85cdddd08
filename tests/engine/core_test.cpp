// The object, component and frame-order contract of the engine.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/platform/random.h"

using namespace eng;

namespace {

// Drives the engine by hand, frame by frame, and compares what components, routines and transforms
// did with the expected order, frame numbers or values. Recorder and Waker append "name.Phase"
// strings to this one list, so order across objects is checked by comparing whole vectors, and
// tests clear it between steps. Other small components count ticks, note frame numbers or hold
// references to be remapped. The engine's scene and clock are shared state as well, so the fixture
// resets them around each test.
std::vector<std::string> events;

// Logs its lifecycle calls under its name. The name is a constructor argument because Awake
// already runs inside AddComponent on an active object, before a caller could assign it.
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
    // Cleared after the reset, so that events logged while old objects are torn down do not reach
    // the test.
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
  // The axes are left-handed: with forward turned from +Z to +X, right turns from +X to -Z.
  EXPECT_NEAR(a->right().z, -1, 1e-5);
  EXPECT_NEAR(a->up().y, 1, 1e-5);
  b->SetPosition({5, 5, 5});
  EXPECT_NEAR(glm::length(b->position() - Vec3(5, 5, 5)), 0, 1e-4);
  // Placing b in the world changes its local position alone; its local yaw stays 0 under the
  // turned parent.
  EXPECT_NEAR(b->localEulerAngles().y, 0, 1e-3);
}

TEST_F(EngineTest, EulerRoundTripAndLookAt) {
  const Vec3 cases[] = {{10, 20, 30}, {0, 270, 0}, {45, 0, 350}, {300, 100, 5}};
  for (const Vec3& e : cases) {
    const Vec3 back = QuatToEuler(EulerToQuat(e));
    const Quat q1 = EulerToQuat(e), q2 = EulerToQuat(back);
    // One rotation can have several sets of angles, so the quaternions are compared and not the
    // angles. The absolute value is needed because q and -q are the same rotation.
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
  // To keep the world pose under a parent of scale 2, the child's local scale becomes 0.5.
  EXPECT_NEAR(c->lossyScale().x, 1, 1e-5);
  Object* d = Object::Create("d");
  d->SetPosition({1, 1, 1});
  d->SetParent(p, false);
  // With false the local pose is kept and read in the parent's space: 10 + 2 * 1 = 12 along x, 2
  // along y and z.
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
  // FindChild follows a path from child to child, so a grandchild's bare name finds nothing, while
  // Scene::Find looks through the whole scene.
  EXPECT_EQ(root->FindChild("plate"), nullptr);
  other->SetAsFirstSibling();
  EXPECT_EQ(root->GetChild(0), other);
  EXPECT_EQ(Scene::Find("plate"), plate);
  model->SetActive(false);
  EXPECT_EQ(Scene::Find("plate"), nullptr);  // Find sees active objects only
  // Unlike Scene::Find, the path lookup also reaches objects under an inactive parent.
  EXPECT_EQ(root->FindChild("model/plate"), plate);
  EXPECT_FALSE(plate->activeInHierarchy());
  EXPECT_TRUE(plate->activeSelf());
}

TEST_F(EngineTest, FrameOrderStartThenUpdateInCreationOrder) {
  Object* a = Object::Create("a");
  a->AddComponent<Recorder>("a");
  Object* b = Object::Create("b");
  b->AddComponent<Recorder>("b");
  // Awake and OnEnable run within AddComponent, so a's pair is complete before b has its
  // component.
  EXPECT_EQ(events, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
  events.clear();
  Engine::StepFixed();
  // The phases run across the scene: every waiting Start comes before the first Update.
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
  // Activation brings the delayed Awake and OnEnable at once. Disabling the component before the
  // frame then holds back its Start.
  EXPECT_EQ(events, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.OnDisable"}));
  events.clear();
  r->SetEnabled(true);
  Engine::StepFixed();
  // Awake is not repeated, and the Start still owed comes ahead of the first Update.
  EXPECT_EQ(events, (std::vector<std::string>{"a.OnEnable", "a.Start", "a.Update"}));
}

// Creates a Recorder from within its own first Update, to show whether a newcomer joins the frame
// that is running.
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
  // The newcomer is awake at once, but this frame's Start phase is over and nothing updates before
  // it has started.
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
  // Destroying the parent marks the whole subtree at once, so the child counts as dead before the
  // frame that removes it.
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
  // The destroyed component is out of GetComponent's reach at once; the component list is checked
  // only after a frame has removed it.
  EXPECT_EQ(a->GetComponent<Recorder>(), nullptr);
  Engine::StepFixed();
  EXPECT_TRUE(IsAlive(a));
  EXPECT_TRUE(a->components().empty());
}

// Holds a reference and a plain value. A clone starts with the source's pointer, and Remap
// redirects it if its target was copied too, otherwise leaving it as it is.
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
  // This target lies outside the copied subtree, so the copy must go on pointing to the very same
  // object.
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

// Waits by scaled seconds, then three frames, then one, noting the frame number at each resume.
// The wait is read in Start, so a test can still set seconds after AddComponent.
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
  // Start runs in frame 1, so 0.5 s at 60 frames per second is 30 frames and resumes in frame 31;
  // 0.1 s at 30 is 3 frames, giving frame 4. A wait of 0 still costs one frame, like a wait of
  // 1/60 s at 60.
  const Case cases[] = {
      {60, 0.5f, 31}, {30, 0.5f, 16}, {60, 0.0f, 2}, {60, 1.0f / 60, 2}, {30, 0.1f, 4}};
  for (const Case& c : cases) {
    // The reset puts the frame count back, so each case has its Start in frame 1. The rate is set
    // afterwards, as part of the fresh state.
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
  // Scaled time moves by 0.1 / 60 s a frame, so 0.1 s takes 60 frames after the Start in frame 1.
  // After 59 frames nothing has resumed; the resume comes in frame 61.
  Engine::RunFrames(59);
  EXPECT_TRUE(w->frames.empty());
  Engine::RunFrames(2);
  ASSERT_FALSE(w->frames.empty());
  EXPECT_EQ(w->frames[0], 61);
  EXPECT_NEAR(Time::unscaledTime(), 61.0 / 60, 1e-6);
  EXPECT_NEAR(Time::time(), 6.1 / 60, 1e-6);
}

// One routine awaits another. Inner suspends only for n above 0, which separates a child that
// finishes at once from one that needs a frame.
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
  // Inner(0) costs no frame, so Outer goes on in frame 1. Inner(1) ends in frame 2 and Outer
  // resumes in that same frame: handing back control costs nothing.
  EXPECT_EQ(n->log, (std::vector<std::string>{"inner0", "inner-end0", "after0@1", "inner1",
                                              "inner-end1", "after1@2"}));
  n->flag = true;
  Engine::StepFixed();
  // The flag was set between frames 3 and 4, and the condition is tested again in frame 4.
  EXPECT_EQ(n->log.back(), "flag@4");
}

// Ticks in its Start and once in each later frame without end, so ticks equals the number of
// frames in which the routine ran.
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
  // Start has already run and does not run again, so nothing launches the routine a second time.
  a->SetActive(true);
  Engine::RunFrames(3);
  EXPECT_EQ(c->ticks, 3);  // ended with the deactivation, not resumed
  EXPECT_EQ(Engine::scene().routines().Count(), 0u);

  Object* b = Object::Create("b");
  auto* d = b->AddComponent<Counter>();
  Engine::RunFrames(2);
  d->SetEnabled(false);  // a disabled component's routines go on
  Engine::RunFrames(2);
  // Two frames enabled and two disabled: switching off the component stops its Update but not its
  // routines.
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
  // LoadSceneNow switches within the call, while LoadScene below leaves the old scene in place
  // until the frame ends.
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
  // A name that was not registered is reported by the return value.
  EXPECT_FALSE(Engine::LoadSceneNow("noSuchScene"));
}

// The plain computations the caches stand in for: up the parent chain every time.
Mat4 PlainLocalToWorld(const Object* o) {
  // Scale applies first, then rotation, then translation. The results are compared bit for bit, so
  // even the order of the float operations has to match the engine's.
  const Mat4 local = glm::translate(Mat4(1.0f), o->localPosition()) *
                     glm::mat4_cast(o->localRotation()) * glm::scale(Mat4(1.0f), o->localScale());
  return o->parent() ? PlainLocalToWorld(o->parent()) * local : local;
}
// Rotation is multiplied along the parents and not taken out of the matrix, which can hold shear
// once uneven scales and turns mix. PlainScale multiplies per axis for the same reason and ignores
// the turns between levels.
Quat PlainRotation(const Object* o) {
  return o->parent() ? PlainRotation(o->parent()) * o->localRotation() : o->localRotation();
}
Vec3 PlainScale(const Object* o) {
  return o->parent() ? PlainScale(o->parent()) * o->localScale() : o->localScale();
}
// A root gives back its local position untouched, with no matrix product that could alter a bit.
Vec3 PlainPosition(const Object* o) {
  return o->parent() ? Vec3(PlainLocalToWorld(o->parent()) * Vec4(o->localPosition(), 1.0f))
                     : o->localPosition();
}
bool PlainActive(const Object* o) {
  for (; o; o = o->parent()) {
    if (!o->activeSelf()) return false;
  }
  return true;
}
template <class T>
bool SameBits(const T& a, const T& b) {
  // Stricter than ==: 0 and -0 differ here, while a NaN equals a NaN of the same bits. It suits
  // only types without padding, whose bytes are all value.
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Random edits of a tree (local moves, world moves, re-parenting with and
// without keeping the pose, activation): after each, every object's cached
// world transform and active flag are bit for bit the plain computation's.
TEST_F(EngineTest, CachedWorldAndActiveFlagsAreThePlainComputation) {
  // The fixed seed repeats the same edits in each run, so the round named in a failure can be
  // reached again.
  Random::InitState(3);
  const auto r = [] { return Random::Range(-3.0f, 3.0f); };
  std::vector<Object*> all;
  for (int i = 0; i < 40; ++i) {
    // The upper bound is exclusive, so Range(0, i) picks an object that already exists. Indices
    // divisible by 4 become roots: 10 roots and 30 children at the start.
    Object* parent = i > 0 && i % 4 ? all[Random::Range(0, i)] : nullptr;
    all.push_back(Object::Create("o" + std::to_string(i), parent));
  }
  for (int round = 0; round < 400; ++round) {
    Object* o = all[Random::Range(0, 40)];
    switch (Random::Range(0, 8)) {
      case 0:
        o->SetLocalPosition({r(), r(), r()});
        break;
      case 1:
        o->SetLocalEulerAngles({r() * 60, r() * 60, r() * 60});
        break;
      case 2:
        // r() lies between -3 and 3, so each factor set here stays between 0.25 and 1.75. A factor
        // of 0 would leave the matrix without an inverse for the worldToLocal check.
        o->SetLocalScale({1 + r() / 4, 1 + r() / 4, 1 + r() / 4});
        break;
      case 3:
        o->SetPosition({r(), r(), r()});
        break;
      case 4:
        o->SetRotation(EulerToQuat({r() * 60, r() * 60, 0}));
        break;
      case 5:
        // The pick may be the object itself or one below it. The test relies on SetParent refusing
        // such loops, because the plain functions would otherwise climb the parents without end.
        o->SetParent(all[Random::Range(0, 40)], Random::Range(0, 2) == 0);
        break;
      case 6:
        o->SetParent(nullptr);
        break;
      case 7:
        o->SetActive(!o->activeSelf());
        break;
    }
    // Read a few first, so some caches are fresh and some stale when checked.
    for (int k = 0; k < 3; ++k) all[Random::Range(0, 40)]->position();
    for (const Object* x : all) {
      ASSERT_TRUE(SameBits(x->localToWorld(), PlainLocalToWorld(x))) << round << " " << x->name();
      ASSERT_TRUE(SameBits(x->position(), PlainPosition(x))) << round << " " << x->name();
      ASSERT_TRUE(SameBits(x->rotation(), PlainRotation(x))) << round << " " << x->name();
      ASSERT_TRUE(SameBits(x->lossyScale(), PlainScale(x))) << round << " " << x->name();
      ASSERT_TRUE(SameBits(x->worldToLocal(), glm::inverse(PlainLocalToWorld(x))));
      ASSERT_EQ(x->activeInHierarchy(), PlainActive(x)) << round << " " << x->name();
    }
  }
}

// Enables a component in its Start and activates an object in its Update
// (when set), so components wake one another during a phase.
class Waker : public Component {
 public:
  explicit Waker(std::string n) : name(std::move(n)) {}
  std::string name;
  Component* enableOnStart = nullptr;
  Object* activateOnUpdate = nullptr;
  void Start() override {
    events.push_back(name + ".Start");
    // Runs while the Start phase is still walking, so the result depends on whether the target
    // lies ahead of the walk or behind it.
    if (enableOnStart) enableOnStart->SetEnabled(true);
  }
  void Update() override {
    events.push_back(name + ".Update");
    if (activateOnUpdate) activateOnUpdate->SetActive(true);
  }
};

class Base : public Component {};
// The override is private and sits below an intermediate base, so outside code cannot name it,
// though the virtual call still reaches it.
class HiddenUpdate : public Base {
 public:
  int ticks = 0;

 private:
  void Update() override { ++ticks; }
};

// The Start and Update phases walk only the components that may start or
// update, and keep the order of a walk over all: a component woken behind the
// walk's position is still reached in the same phase, one before it waits.
TEST_F(EngineTest, ComponentsWokenDuringAPhaseKeepTheWalkOrder) {
  auto* a = Object::Create("a")->AddComponent<Waker>("a");
  auto* b = Object::Create("b")->AddComponent<Waker>("b");
  auto* c = Object::Create("c")->AddComponent<Waker>("c");
  Object* dObject = Object::Create("d");
  dObject->AddComponent<Waker>("d");
  b->SetEnabled(false);
  c->SetEnabled(false);
  dObject->SetActive(false);
  a->enableOnStart = c;  // behind a: starts in this phase
  c->enableOnStart = b;  // before c: waits for the next frame
  c->activateOnUpdate = dObject;
  Engine::StepFixed();
  // The walk goes from a to d. It has yet to reach c when a wakes it, but has passed b when c
  // does. d is activated in the Update phase, too late for this frame's Start.
  EXPECT_EQ(events, (std::vector<std::string>{"a.Start", "c.Start", "a.Update", "c.Update"}));
  events.clear();
  c->activateOnUpdate = nullptr;
  Engine::StepFixed();
  // b and d make up their Start first, then take their places by creation order and not by the
  // time they woke.
  EXPECT_EQ(events, (std::vector<std::string>{"b.Start", "d.Start", "a.Update", "b.Update",
                                              "c.Update", "d.Update"}));
  events.clear();
  // Put to sleep and woken again, a started component updates again.
  b->SetEnabled(false);
  dObject->SetActive(false);
  Engine::StepFixed();
  EXPECT_EQ(events, (std::vector<std::string>{"a.Update", "c.Update"}));
  events.clear();
  b->SetEnabled(true);
  dObject->SetActive(true);
  Engine::StepFixed();
  EXPECT_EQ(events, (std::vector<std::string>{"a.Update", "b.Update", "c.Update", "d.Update"}));
  // An override the engine cannot see from outside still runs, also in a copy.
  auto* hidden = Object::Create("h")->AddComponent<HiddenUpdate>();
  Object* copy = Instantiate(*hidden->object());
  Engine::RunFrames(2);
  EXPECT_EQ(hidden->ticks, 2);
  // The source was copied before any frame ran, so both begin at 0 and count the same two frames.
  EXPECT_EQ(copy->GetComponent<HiddenUpdate>()->ticks, 2);
}

// While nothing is drawn, looks-only components keep out of the Update walk
// (their routines go on, and so do the other components, in order); drawn
// again, they update again in their place, a copy and one woken meanwhile too.
TEST_F(EngineTest, LooksOnlyComponentsRestWhileNothingIsDrawn) {
  // The destructor turns drawing back on however the test's scope is left, so that later tests do
  // not run with it off.
  struct DrawnAgain {
    ~DrawnAgain() { Engine::SetDrawn(true); }
  } drawnAgain;
  Object::Create("a")->AddComponent<Recorder>("a");
  auto* looks = Object::Create("b")->AddComponent<Recorder>("b");
  looks->SetLooksOnly();
  Object::Create("c")->AddComponent<Recorder>("c");
  auto* ticking = Object::Create("t")->AddComponent<Counter>();
  ticking->SetLooksOnly();
  Engine::StepFixed();
  events.clear();
  Engine::SetDrawn(false);
  Engine::StepFixed();
  EXPECT_EQ(events, (std::vector<std::string>{"a.Update", "c.Update"}));
  // One tick came from the Start in the drawn frame and one from the undrawn frame: only the
  // Update walk is held back.
  EXPECT_EQ(ticking->ticks, 2);
  Object* copy = Instantiate(*looks->object());
  // The copy took over the name "b" with the other fields, so it needs its own name to be told
  // apart in the events.
  copy->GetComponent<Recorder>()->name = "copy";
  looks->SetEnabled(false);
  // Waking a component would normally put it back into the walk; while nothing is drawn it must
  // stay out.
  looks->SetEnabled(true);
  // This frame takes up the copy's Start, whose event is cleared, so the later checks see updates
  // alone.
  Engine::StepFixed();
  events.clear();
  Engine::StepFixed();
  EXPECT_EQ(events, (std::vector<std::string>{"a.Update", "c.Update"}));
  events.clear();
  Engine::SetDrawn(true);
  Engine::StepFixed();
  EXPECT_EQ(events, (std::vector<std::string>{"a.Update", "b.Update", "c.Update", "copy.Update"}));
}

// Lookups by name answer the first active object of that name in creation
// order, through renames, deactivation and destruction.
TEST_F(EngineTest, FindByNameKeepsCreationOrder) {
  Object* first = Object::Create("x");
  Object* second = Object::Create("y");
  second->SetName("x");
  EXPECT_EQ(Scene::Find("x"), first);
  EXPECT_EQ(Scene::Find("y"), nullptr);
  first->SetName("z");
  EXPECT_EQ(Scene::Find("x"), second);
  first->SetName("x");  // renamed later, still created first
  EXPECT_EQ(Scene::Find("x"), first);
  first->SetActive(false);
  EXPECT_EQ(Scene::Find("x"), second);
  // With true the search includes inactive objects, so the first one created wins again.
  EXPECT_EQ(Engine::scene().FindObject("x", true), first);
  Destroy(first);
  // The destroyed object is passed over at once, before the frame that removes it.
  EXPECT_EQ(Engine::scene().FindObject("x", true), second);
  Engine::StepFixed();
  EXPECT_EQ(Scene::Find("x"), second);
  EXPECT_EQ(Scene::Find("z"), nullptr);
}

// GetComponent remembers its answers per type: adding or destroying a
// component on the object gives the answer a fresh look would.
TEST_F(EngineTest, GetComponentFollowsAddsAndDestroys) {
  Object* o = Object::Create("o");
  EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
  auto* first = o->AddComponent<Recorder>("first");
  auto* second = o->AddComponent<Recorder>("second");
  // The lookup before the adds answered null; a remembered null must not outlive AddComponent.
  EXPECT_EQ(o->GetComponent<Recorder>(), first);
  // A lookup by base type matches derived components and gives the first one added.
  EXPECT_EQ(o->GetComponent<Component>(), first);
  auto* waker = o->AddComponent<Waker>("w");
  EXPECT_EQ(o->GetComponent<Waker>(), waker);
  Destroy(first);
  // The destroyed component may be remembered under its own type and under Component, so both
  // answers have to be renewed.
  EXPECT_EQ(o->GetComponent<Recorder>(), second);
  EXPECT_EQ(o->GetComponent<Component>(), second);
  Engine::StepFixed();  // first is gone
  EXPECT_EQ(o->GetComponent<Recorder>(), second);
  Destroy(o);
  // No frame has run since Destroy, so the pointer can still be asked; the dead object answers
  // null for types it held a moment ago.
  EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
  EXPECT_EQ(o->GetComponent<Waker>(), nullptr);
}

}  // namespace
