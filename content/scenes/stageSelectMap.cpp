/*
 * Builds the 3D side of the stage select out of generated meshes, with no model files involved.
 * BuildStageSelectMap sets up light and skies, hangs stars, planets and diorama under one
 * "worldMap" object, and returns pointers to the parts that other code drives. Small helpers do
 * the repeated work: MeshObject makes a drawable child, Unlit changes its material, Play attaches
 * a clip and Sparkles a particle source. Parts that react to play, such as a planet's selection
 * halo or its opening effect, are built switched off and start when their object is turned on.
 * Random-looking details come from fixed formulas and seeds, so they repeat on each run.
 */
#include "stageSelectMap.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "engine/anim/animation.h"
#include "engine/anim/animationClip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animatorController.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh.h"
#include "engine/render/meshRenderer.h"
#include "engine/render/particleSystem.h"
#include "engine/render/primitives.h"
#include "engine/render/staticBatch.h"
#include "stage/demoBlock.h"
#include "stage/demoStageManager.h"
#include "stage/puzzleData.h"
#include "stageSelectLook.h"
#include "templates/block/terrain/terrainPalette.h"
#include "templates/ui/uiKit.h"
#include "ui/select/stageIconStudio.h"
#include "ui/select/stageSelectCamera.h"
#include "ui/select/worldPlanet.h"

namespace {

using eng::AnimationClip;
using eng::Color;
using eng::Ease;
using eng::Object;
using eng::Vec3;

// Where the planets float: a ring around the map's middle, each a little
// higher the further back, so the viewed one shows above the buttons.
const Vec3 kPlanetAt[puzzleData::kWorldCount] = {
    {0.00f, 1.77f, -6.00f}, {2.12f, 2.04f, -4.24f}, {3.00f, 2.70f, 0.00f},  {2.12f, 3.36f, 4.24f},
    {0.00f, 3.63f, 6.00f},  {-2.12f, 3.36f, 4.24f}, {-3.00f, 2.70f, 0.00f}, {-2.12f, 2.04f, -4.24f},
};
// Trees, glow, crown and flash are measured from this radius, but the rings and halo have sizes of
// their own and would need changing by hand.
constexpr float kPlanetRadius = 1.0f;
// The studio sits far below, out of the map camera's reach.
const Vec3 kStudioAt{0, -3000, 0};

// Unlike the blend behind the selectLook colours, this one carries alpha along as well.
Color Mix(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

// A small deterministic hash for painting spots.
float Hash(const Vec3& p) {
  // Keeps the fractional part of a large sine, so nearby inputs give unrelated results between 0
  // and 1, and the same input gives the same result again.
  const float h = std::sin(p.x * 12.9898f + p.y * 78.233f + p.z * 37.719f) * 43758.5453f;
  return h - std::floor(h);
}

// A null parent makes a top-level object, which is how the skies are built. The mesh is shared,
// not copied, so changing its vertices changes every object that uses it.
Object* MeshObject(const std::string& name, Object* parent, std::shared_ptr<eng::Mesh> mesh,
                   const Vec3& at) {
  Object* o = Object::Create(name, parent);
  o->SetLocalPosition(at);
  o->AddComponent<eng::MeshFilter>(std::move(mesh));
  o->AddComponent<eng::MeshRenderer>();
  return o;
}

// Needs an object that already has a MeshRenderer with a first material, such as one from
// MeshObject.
Object* Unlit(Object* o, const Color& c, bool transparent = false) {
  auto* r = o->GetComponent<eng::MeshRenderer>();
  r->materials[0].shading = eng::Material::Shading::unlit;
  r->materials[0].color = c;
  if (transparent) r->materials[0].blend = eng::Material::Blend::alpha;
  return o;
}

// The planet body: low at the bottom, high at the top, with soft spots of
// the palette's tints.
std::shared_ptr<eng::Mesh> PlanetMesh(int world) {
  const terrainPalette& p = terrainPalette::Of(world);
  auto mesh = eng::Primitives::Sphere(kPlanetRadius, 28);
  for (size_t i = 0; i < mesh->positions.size(); ++i) {
    const Vec3 n = mesh->normals[i];
    // Turns the normal's height from -1..1 into 0..1. Squaring it below keeps the low tone
    // dominant: at the equator t is 0.5, but the blend is only 0.25.
    const float t = (n.y + 1) * 0.5f;
    Color c = Mix(selectLook::PlanetLow(world), selectLook::PlanetHigh(world), t * t);
    // Rounding puts neighbouring vertices into one cell with one hash, which makes patches instead
    // of single-vertex noise. A normal of (0.6, 0.75, 0.28) becomes (1.8, 2.25, 0.84) and then
    // cell (2, 2, 1).
    const float spot = Hash(glm::round(n * 3.0f));
    if (spot > 0.72f) c = Mix(c, p.randomTopA, 0.45f);
    if (spot < 0.18f) c = Mix(c, p.randomTopB, 0.4f);
    // Alpha is forced back to 1 because the blends above also mix the tints' alpha.
    mesh->colors[i] = Color(c.r, c.g, c.b, 1);
  }
  // The colours were written straight into the mesh, so it has to be told that they changed.
  mesh->MarkChanged();
  return mesh;
}

void AddTrees(Object* body, int world) {
  const terrainPalette& p = terrainPalette::Of(world);
  for (int i = 0; i < 11; ++i) {
    // Steps of 2.4 radians scatter the trees around the planet without lining them up, and adding
    // the world number turns the pattern from planet to planet. The latitude cycles through 0.45,
    // 0.57 and 0.69.
    const float a = i * 2.4f + world, lat = 0.45f + 0.12f * (i % 3);
    // The extra 0.25 pushes trees towards the top. For i = 0 on world 0 the vector (0.90, 0.68, 0)
    // normalizes to about (0.80, 0.61, 0), which is 37 degrees up instead of 26.
    const Vec3 n = glm::normalize(
        Vec3(std::cos(a) * std::cos(lat), std::sin(lat) + 0.25f, std::sin(a) * std::cos(lat)));
    Object* tree = Object::Create("tree", body);
    // Sunk by 0.02 so that the trunk does not hover over the flat facets of the sphere.
    tree->SetLocalPosition(n * (kPlanetRadius - 0.02f));
    // Up along the surface normal.
    const Vec3 side = glm::normalize(glm::cross(n, Vec3(0, 0, 1)));
    tree->SetLocalRotation(eng::LookRotation(glm::cross(side, n), n));
    MeshObject("trunk", tree, eng::Primitives::Cylinder(0.025f, 0.1f, 6, p.earth), {0, 0.05f, 0});
    const Color crown = i % 2 ? p.decoA : p.gradationCenter;
    // Crystal and star worlds grow points; the others round bushes.
    const bool pointed =
        p.up == terrainPalette::deco::crystals || p.up == terrainPalette::deco::stars;
    MeshObject("crown", tree,
               pointed ? eng::Primitives::Cone(0.08f, 0.18f, 6, crown)
                       : eng::Primitives::Sphere(0.1f, 7, crown),
               {0, pointed ? 0.16f : 0.14f, 0});
  }
}

// The first and last keys are the same pose, so the loop has no seam. Steps of 120 degrees stay
// under half a turn, which leaves no doubt about the direction.
std::shared_ptr<AnimationClip> Spin(const std::string& name, float seconds) {
  auto clip = std::make_shared<AnimationClip>(name, seconds, true);
  clip->Rotation("", {{0, Vec3(0, 0, 0)},
                      {seconds / 3, Vec3(0, 120, 0)},
                      {seconds * 2 / 3, Vec3(0, 240, 0)},
                      {seconds, Vec3(0, 360, 0)}});
  return clip;
}

eng::Animation* Play(Object* o, std::shared_ptr<AnimationClip> clip) {
  auto* a = o->AddComponent<eng::Animation>();
  a->AddClip(std::move(clip));
  return a;
}

// Sets the common values and returns the system so that the caller can override some, as the
// planet's burst does. Particles fade to the same colour at alpha 0, and emission starts once the
// object is active.
eng::ParticleSystem* Sparkles(Object* parent, const std::string& name, const Color& color,
                              float radius, float rate, uint32_t seed) {
  Object* o = Object::Create(name, parent);
  auto* ps = o->AddComponent<eng::ParticleSystem>();
  ps->startColor = color;
  ps->endColor = Color(color.r, color.g, color.b, 0);
  ps->size = 0.12f;
  ps->speed = 0.25f;
  ps->shapeRadius = radius;
  ps->emissionRate = rate;
  ps->lifetime = 1.6f;
  ps->seed = seed;
  ps->playOnAwake = true;
  return ps;
}

// The world number indexes kPlanetAt directly, so it must lie from 0 to kWorldCount - 1.
worldPlanet* BuildPlanet(Object* map, int world) {
  Object* root = Object::Create("worldPlanet_" + std::to_string(world), map);
  root->SetLocalPosition(kPlanetAt[world]);
  // Scaling the root enlarges everything attached to the planet, its halo and effects included.
  const float size = world == 7 ? 1.25f : 1.0f;
  root->SetLocalScale(Vec3(size));
  auto* planet = root->AddComponent<worldPlanet>();

  Object* body = Object::Create("object", root);
  // The tilt sits on the parent of "spin", so the planet turns around a leaning axis. The ring and
  // glow hang on the body and do not turn with the ground.
  body->SetLocalEulerAngles({12, 0, -8});
  Object* spin = Object::Create("spin", body);
  MeshObject("ground", spin, PlanetMesh(world), Vec3(0));
  AddTrees(spin, world);
  // One turn takes from 36 s on world 0 to 57 s on world 7, so the planets drift out of step.
  Play(spin, Spin("planetSpin", 36 + 3 * world));
  if (world == 2 || world == 5 || world == 7) {
    const Color ring = Mix(selectLook::PlanetHigh(world), Color(1, 1, 1), 0.4f);
    Object* r = MeshObject("ring", body, eng::Primitives::Ring(1.55f, 1.9f, 48, ring), Vec3(0));
    r->SetLocalEulerAngles({18, 0, 10});
  }
  const terrainPalette& p = terrainPalette::Of(world);
  Object* glow =
      MeshObject("glow", body, eng::Primitives::Sphere(kPlanetRadius * 1.18f, 20), Vec3(0));
  Unlit(glow, Color(p.gradationTop.r, p.gradationTop.g, p.gradationTop.b, 0.16f), true);

  // Under the root and not the body, so hiding the body leaves the selection halo alone.
  planet->selectObject = Object::Create("selectObject", root);
  Object* halo = MeshObject("halo", planet->selectObject,
                            eng::Primitives::Ring(1.7f, 1.78f, 64, Color(1, 0.95f, 0.7f)), Vec3(0));
  Unlit(halo, Color(1, 1, 1, 0.9f), true);
  halo->SetLocalEulerAngles({-70, 0, 0});
  Play(halo, Spin("haloSpin", 12));
  Sparkles(planet->selectObject, "sparkles", Color(1, 0.95f, 0.7f, 0.9f), 1.5f, 10, 7 + world);
  planet->selectObject->SetActive(false);

  // On the body, so an unopened planet hides its mark too.
  planet->clearObject = Object::Create("clearObject", body);
  // An empty node carries the height and the spin, and the star sits at its centre. As a child of
  // the body it follows the tilted pole.
  Object* crown = Object::Create("crown", planet->clearObject);
  crown->SetLocalPosition({0, kPlanetRadius + 0.35f, 0});
  MeshObject("star", crown, eng::Primitives::Sphere(0.16f, 12, uiKit::kGold), Vec3(0));
  Play(crown, Spin("crownSpin", 4));
  planet->clearObject->SetActive(false);

  Object* open = Object::Create("openEffect", root);
  open->SetActive(false);
  // At 160 particles a second for a quarter of a second, this throws out about 40 in one go.
  auto* burst = Sparkles(open, "burst", Color(1, 1, 0.85f, 1), 1.3f, 160, 40 + world);
  burst->loop = false;
  burst->duration = 0.25f;
  burst->speed = 1.6f;
  burst->size = 0.2f;
  Object* flash = MeshObject("flash", open, eng::Primitives::Sphere(kPlanetRadius, 20), Vec3(0));
  Unlit(flash, Color(1, 1, 1, 0.8f), true);
  auto pop = std::make_shared<AnimationClip>("openEffect", 1.2f);
  // The flash has faded completely at 1.0 s. Only then does it shrink to nothing, so the collapse
  // is not seen.
  pop->Scale("flash", {{0, Vec3(1)}, {1.0f, Vec3(2.2f), Ease::out}, {1.2f, Vec3(0)}})
      .Colour("flash", {{0, Color(1, 1, 1, 0.85f)}, {1.0f, Color(1, 1, 1, 0), Ease::out}});
  Play(open, pop);

  // Left at the root's origin, which is the centre of the planet.
  planet->lookAtPointObject = Object::Create("lookAtPoint", root);
  return planet;
}

// The gradient comes from vertex colours: those above the middle get the top colour, the rest the
// bottom one, and the surface blends between them. The white tint leaves them as they are.
Object* Sky(const std::string& name, const Color& top, const Color& bottom) {
  auto quad = eng::Primitives::Quad(160, 110);
  for (size_t i = 0; i < quad->positions.size(); ++i) {
    quad->colors[i] = quad->positions[i].y > 0 ? top : bottom;
  }
  quad->MarkChanged();
  Object* o = MeshObject(name, nullptr, quad, {0, 4, 45});
  return Unlit(o, Color(1, 1, 1, 1));
}

void BuildStars(Object* parent) {
  Object* stars = Object::Create("stars", parent);
  for (int i = 0; i < 140; ++i) {
    const Vec3 seed(i * 1.7f, i * 0.37f, i * 2.9f);
    // Shifting the seed by 3, 7 and 11 draws separate numbers for one star. They land in x -45 to
    // 45, y -21 to 39 and z 30 to 42, just in front of the sky at z 45.
    const Vec3 at((Hash(seed) - 0.5f) * 90, (Hash(seed + Vec3(3)) - 0.35f) * 60,
                  30 + Hash(seed + Vec3(7)) * 12);
    const float size = 0.06f + Hash(seed + Vec3(11)) * 0.12f;
    MeshObject("star", stars, eng::Primitives::Sphere(size, 6, Color(1, 0.97f, 0.88f)), at);
  }
  for (Object* s : stars->children()) Unlit(s, Color(1, 1, 1, 1));
  // The order matters: every child must be a star with its final material when the batch is made.
  // The twinkle particles are added afterwards, so they stay out of it and can still be moved.
  eng::StaticBatch::Combine(stars);
  Sparkles(stars, "twinkle", Color(1, 0.96f, 0.85f, 0.9f), 30, 6, 3)
      ->object()
      ->SetLocalPosition({0, 6, 32});
}

stageSelectCamera* BuildCameraRig() {
  Object* rig = Object::Create("stageSelectCamera");
  auto dust = std::make_shared<AnimationClip>("stageSelectCamera_toPuzzle", 1.0f);
  // The path must match the "starDust" child made at the end of this function. The first key
  // equals that child's resting place, and the move to z -10 brings the dust towards the lens at z
  // -20.
  dust->Position("starDust", {{0, Vec3(0, 1, 6)}, {1.0f, Vec3(0, 1, -10), Ease::in}});
  auto idle = std::make_shared<AnimationClip>("idle", 0.01f);
  auto controller = std::make_shared<eng::AnimatorController>();
  controller->AddState("idle", idle).AddState("stageSelectCamera_toPuzzle", dust);
  rig->AddComponent<eng::Animator>(controller);
  auto* component = rig->AddComponent<stageSelectCamera>();
  Object* lens = Object::Create("Main Camera", rig);
  lens->SetTag("MainCamera");
  lens->SetLocalPosition({0, 1.0f, -20});
  auto* camera = lens->AddComponent<eng::Camera>();
  camera->fieldOfView = 40;
  // The icon studio, 3000 units below, lies far beyond this distance.
  camera->farClip = 200;
  camera->clearColor = Color(0.16f, 0.16f, 0.34f);
  Object::Create("CameraLookAtPointLookAtPoint", rig);
  Sparkles(rig, "starDust", Color(1, 1, 1, 0.7f), 5, 8, 11)->object()->SetLocalPosition({0, 1, 6});
  return component;
}

stageIconStudio* BuildIconStudio() {
  Object* studio = Object::Create("stageIconStudio");
  studio->SetPosition(kStudioAt);
  auto* component = studio->AddComponent<stageIconStudio>();
  component->stageRoot = Object::Create("stage", studio);
  Object::Create("blockManager", component->stageRoot);
  Object* eye = Object::Create("iconCamera", studio);
  component->iconCamera = eye->AddComponent<eng::Camera>();
  component->iconCamera->fieldOfView = 30;
  component->iconCamera->depth = -10;
  // Kept disabled so that it does not draw by itself every frame.
  component->iconCamera->SetEnabled(false);
  for (int w = 0; w < puzzleData::kWorldCount; ++w) {
    // Pushed in world order, so the index is the world number.
    component->skyColor.push_back(selectLook::IconSky(w));
  }
  return component;
}

// The preview diorama: pools of small pieces that a stage's preview map
// places, each rising into place.
demoStageManager* BuildDiorama(Object* parent, Object*& aspect) {
  // Handed back through the reference so that it can be shifted for the screen's shape without
  // touching the scale and height set on "demoStage".
  aspect = Object::Create("demoAspectMove", parent);
  Object* root = Object::Create("demoStage", aspect);
  // On top of its planet, as if the chosen stage were built there.
  root->SetLocalScale(Vec3(0.085f));
  root->SetLocalPosition({0, 0.8f, 0});
  auto* manager = root->AddComponent<demoStageManager>();
  Object* cameraOrigin = Object::Create("demoCameraOrigin", root);
  auto zoom = std::make_shared<AnimationClip>("demoCamera_zoomFirst", 0.8f);
  zoom->Scale("", {{0, Vec3(0.7f)}, {0.8f, Vec3(1), Ease::outBack}});
  auto controller = std::make_shared<eng::AnimatorController>();
  controller->AddState("demoCamera_zoomFirst", zoom);
  Object* spin = Object::Create("demoCamera", cameraOrigin);
  // Two animations run on this one object without clashing: the zoom writes only its scale and the
  // spin only its rotation.
  spin->AddComponent<eng::Animator>(controller);
  Play(spin, Spin("dioramaSpin", 24));
  Object* area = Object::Create("demoBlockArea", spin);
  manager->demoBlockArea = area;
  struct Kind {
    const char* group;
    int count;
    std::shared_ptr<eng::Mesh> mesh;
    Vec3 offset;
  };
  // These counts are the pool sizes, 536 pieces in all. The pieces of a kind share one mesh.
  const Kind kinds[] = {
      {"stage", 480, eng::Primitives::BevelBox(Vec3(0.96f), 0.12f), {0, 0, 0}},
      {"coneTree", 24, eng::Primitives::Cone(0.4f, 1.1f, 8, Color(0.36f, 0.7f, 0.42f)), {0, 1, 0}},
      {"poleTree", 16, eng::Primitives::Cylinder(0.3f, 1, 8, Color(0.55f, 0.42f, 0.3f)), {0, 1, 0}},
      {"bridge",
       16,
       eng::Primitives::BevelBox({1, 0.2f, 0.5f}, 0.05f, Color(0.7f, 0.52f, 0.36f)),
       {0, 0.45f, 0}},
  };
  for (const Kind& k : kinds) {
    Object* group = Object::Create(k.group, area);
    for (int i = 0; i < k.count; ++i) {
      Object* piece = Object::Create(std::string(k.group) + "_" + std::to_string(i), group);
      Object* scale = Object::Create("scaleObject", piece);
      Object* model = MeshObject("model", scale, k.mesh, k.offset);
      auto* block = piece->AddComponent<demoBlock>();
      block->demoStageManager = manager;
      block->demoObject = model;
      // Repeats the model's local offset from MeshObject, so the block knows its resting position.
      block->firstPos = k.offset;
      block->timeScale = 6;
      // Pieces wait switched off in the pool until a preview needs them.
      piece->SetActive(false);
    }
  }
  for (int w = 0; w < puzzleData::kWorldCount; ++w) {
    eng::Material m;
    m.color = selectLook::WorldButton(w);
    manager->stageMaterial.push_back(m);
  }
  return manager;
}

}  // namespace

stageSelectMap BuildStageSelectMap() {
  stageSelectMap map;
  Object* sun = Object::Create("directionalLight");
  sun->SetEulerAngles({35, -40, 0});
  auto* light = sun->AddComponent<eng::Light>();
  light->intensity = 0.6f;
  light->skyColor = Color(0.78f, 0.78f, 0.92f);
  map.skyDefault = Sky("BG_default", Color(0.12f, 0.14f, 0.36f), Color(0.62f, 0.5f, 0.78f));
  map.skyPinch = Sky("BG_pinch", Color(0.16f, 0.06f, 0.16f), Color(0.78f, 0.3f, 0.28f));
  map.skyPinch->SetActive(false);
  Object* planets = Object::Create("worldMap");
  BuildStars(planets);
  for (int w = 0; w < puzzleData::kWorldCount; ++w) map.planets.push_back(BuildPlanet(planets, w));
  map.camera = BuildCameraRig();
  // Needs the planets' parent to exist, and fills in map.dioramaAspect as well as returning the
  // manager.
  map.diorama = BuildDiorama(planets, map.dioramaAspect);
  map.iconStudio = BuildIconStudio();
  return map;
}
