// "demoScene" (kolu --demo): a small garden of bevelled blocks with a
// character, texts in three scripts and a button that makes it hop.
#include <memory>

#include "engine/anim/animator.h"
#include "engine/audio/audioSource.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics/physics.h"
#include "engine/render/blobShadow.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/meshRenderer.h"
#include "engine/render/particleSystem.h"
#include "engine/render/postFilter.h"
#include "engine/render/primitives.h"
#include "engine/render/staticBatch.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/keyBinding.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/sprites.h"
#include "engine/ui/text.h"

namespace {

using namespace eng;

// The position is local to the parent; a null parent is allowed, as the water shows. Returning the
// object lets callers chain a collider or fetch the renderer.
Object* MeshObject(const std::string& name, Object* parent, std::shared_ptr<Mesh> mesh, Color color,
                   Vec3 position) {
  Object* o = Object::Create(name, parent);
  o->SetLocalPosition(position);
  o->AddComponent<MeshFilter>(std::move(mesh));
  o->AddComponent<MeshRenderer>()->SetColor(0, color);
  return o;
}

// Grass on top, earth on the sides: vertex colours by facing.
std::shared_ptr<Mesh> GardenBlock(Color top, Color side) {
  // A new mesh for each call, because the colours are written into its vertices and a shared mesh
  // would give every block the same ones.
  auto mesh = Primitives::BevelBox(Vec3(1), 0.08f);
  for (size_t i = 0; i < mesh->positions.size(); ++i) {
    // The 0.3 threshold takes in the upper bevels as well: a face tilted 45 degrees has a normal y
    // of about 0.71 and gets the top colour. The mesh must come with one normal and one colour per
    // position.
    mesh->colors[i] = mesh->normals[i].y > 0.3f ? top : side;
  }
  mesh->MarkChanged();
  return mesh;
}

// Builds everything under root, so that the caller can combine the whole garden in one go.
void BuildGarden(Object* root) {
  // Indexed [z][x]; a value is the y of the column's topmost block, not a count. heights[4][0] = 2
  // stacks three blocks, at y 0, 1 and 2.
  const int heights[6][5] = {{0, 0, 0, 1, 1}, {0, 0, 0, 0, 1}, {0, 0, 0, 0, 0},
                             {1, 0, 0, 0, 0}, {2, 1, 0, 0, 0}, {2, 2, 1, 0, 0}};
  const Color grass[3] = {{0.56f, 0.78f, 0.42f}, {0.66f, 0.83f, 0.45f}, {0.74f, 0.86f, 0.5f}};
  const Color earth(0.72f, 0.55f, 0.42f);
  for (int z = 0; z < 6; ++z) {
    for (int x = 0; x < 5; ++x) {
      for (int y = 0; y <= heights[z][x]; ++y) {
        const bool top = y == heights[z][x];
        // Only the topmost block gets grass, in a shade chosen by its level; covered ones are
        // earth all over. As grass has three entries, heights must stay within 0 to 2.
        Object* b = MeshObject("block", root, GardenBlock(top ? grass[y] : earth, earth), Color(),
                               Vec3(x, y, z));
        b->AddComponent<BoxCollider>();
      }
    }
  }
  // Coloured gimmick-like blocks.
  MeshObject("redBlock", root, Primitives::BevelBox(Vec3(0.9f), 0.12f), Color(0.93f, 0.42f, 0.38f),
             Vec3(3, 0.95f, 1))
      ->AddComponent<BoxCollider>();
  // Centred at 0.95, a 0.9 cube has its underside at 0.5, level with the top of a unit block at y
  // 0.
  MeshObject("blueBlock", root, Primitives::BevelBox(Vec3(0.9f), 0.12f), Color(0.4f, 0.6f, 0.95f),
             Vec3(1, 0.95f, 2))
      ->AddComponent<BoxCollider>();
  MeshObject("yellowBlock", root, Primitives::BevelBox(Vec3(0.9f, 0.5f, 0.9f), 0.1f),
             Color(0.97f, 0.84f, 0.35f), Vec3(4, 2.25f, 0))
      ->AddComponent<BoxCollider>();
  // A tree.
  MeshObject("trunk", root, Primitives::Cylinder(0.12f, 0.8f, 10), Color(0.55f, 0.38f, 0.28f),
             Vec3(0, 2.9f, 5));
  MeshObject("leaves", root, Primitives::Cone(0.55f, 1.1f, 12), Color(0.38f, 0.66f, 0.42f),
             Vec3(0, 3.6f, 5));
  MeshObject("leavesTop", root, Primitives::Cone(0.42f, 0.8f, 12), Color(0.45f, 0.74f, 0.46f),
             Vec3(0, 4.1f, 5));
  // A goal ring.
  MeshObject("goal", root, Primitives::Ring(0.28f, 0.4f, 32), Color(1, 0.85f, 0.35f),
             Vec3(2, 0.52f, 4));
}

// The clips move the child named "model", not the object that holds the Animator, so
// BuildCharacter must keep a child of that name.
std::shared_ptr<AnimatorController> CharacterController() {
  // The first and last keys are equal, so the loop restarts without a jump.
  auto idle = std::make_shared<AnimationClip>("idle", 1.2f, true);
  idle->Position("model", {{0, Vec3(0, 0, 0)},
                           {0.6f, Vec3(0, 0.05f, 0), Ease::smooth},
                           {1.2f, Vec3(0, 0, 0), Ease::smooth}});
  // One bounce: up 0.6 by 0.25 s, easing out, then back to the ground at 0.5 s.
  auto hop = std::make_shared<AnimationClip>("hop", 0.5f);
  hop->Position("model",
                {{0, Vec3(0)}, {0.25f, Vec3(0, 0.6f, 0), Ease::out}, {0.5f, Vec3(0), Ease::in}});
  // Squashed at take-off, stretched at 0.15 s, back to normal size at 0.45 s and squashed again on
  // landing.
  hop->Scale("model", {{0, Vec3(1.1f, 0.85f, 1.1f)},
                       {0.15f, Vec3(0.92f, 1.1f, 0.92f)},
                       {0.45f, Vec3(1)},
                       {0.5f, Vec3(1.1f, 0.88f, 1.1f)}});
  auto c = std::make_shared<AnimatorController>();
  c->AddState("idle", idle).AddState("hop", hop);
  // The trigger leads from idle to hop, and the end of the hop clip leads back, so nobody has to
  // reset the state.
  c->OnTrigger("idle", "hop", "hop").AtEnd("hop", "idle");
  return c;
}

// The outer object holds the place, the facing and the shadow, while the inner "model" carries the
// visible parts and is what the clips move. A hop therefore leaves the outer object where it
// stands.
Animator* BuildCharacter(Object* root) {
  Object* chara = Object::Create("kolu", root);
  chara->SetLocalPosition({2, 0.5f, 2});
  chara->SetLocalEulerAngles({0, 200, 0});
  Object* model = Object::Create("model", chara);
  MeshObject("body", model, Primitives::Capsule(0.24f, 0.7f, 20), Color(0.98f, 0.96f, 0.92f),
             Vec3(0, 0.35f, 0));
  MeshObject("hat", model, Primitives::Cone(0.22f, 0.3f, 16), Color(0.95f, 0.55f, 0.45f),
             Vec3(0, 0.78f, 0));
  for (float side : {-1.0f, 1.0f}) {
    // The eyes sit about 0.228 from the body's axis (0.09 sideways, 0.21 forward). With a radius
    // of 0.035 they poke out of the 0.24 body.
    MeshObject("eye", model, Primitives::Sphere(0.035f, 10), Color(0.2f, 0.16f, 0.2f),
               Vec3(side * 0.09f, 0.48f, 0.21f));
  }
  chara->AddComponent<BlobShadow>()->radius = 0.42f;
  return chara->AddComponent<Animator>(CharacterController());
}

// Takes the position before the box size, the reverse of Place, which wants the size first. The
// position is an offset from the parent's centre.
Object* UiText(const std::string& name, Object* parent, const std::string& text, float size,
               Color color, Vec2 position, Vec2 box) {
  Object* o = Object::Create(name, parent);
  auto* t = o->AddComponent<Text>();
  t->text = text;
  t->fontSize = size;
  t->color = color;
  t->alignment = TextAnchor::middleCenter;
  RectTransform::Of(o)->Place({0.5f, 0.5f}, box, position);
  return o;
}

// Needs the character and the click sound to exist already, since the button's listener uses both.
void BuildUi(Animator* chara, AudioSource* click) {
  Object* canvasObj = Object::Create("Canvas");
  canvasObj->AddComponent<Canvas>()->referenceResolution = {540, 960};
  RectTransform::Of(canvasObj);

  Object* panel = Object::Create("titlePanel", canvasObj);
  // Anchored to the top edge, so the negative y moves the panel down; the button below is anchored
  // to the bottom edge and moves up by 120.
  RectTransform::Of(panel)->Place({0.5f, 1}, {470, 190}, {0, -130});
  auto* bg = panel->AddComponent<Image>();
  bg->sprite = Sprites::Get("ui/roundRect");
  bg->type = Image::Type::sliced;
  bg->color = Color(1, 0.99f, 0.96f, 0.88f);
  const Color ink(0.25f, 0.22f, 0.3f);
  UiText("ja", panel, "コルとセフィの ちいさな庭", 34, ink, {0, 44}, {440, 50});
  UiText("en", panel, "Kolu: a tiny step puzzle", 26, Color(0.42f, 0.38f, 0.48f), {0, -4},
         {440, 40});
  UiText("zh", panel, "科鲁和塞菲的小花园", 26, Color(0.42f, 0.38f, 0.48f), {0, -48}, {440, 40});

  Object* button = Object::Create("startButton", canvasObj);
  RectTransform::Of(button)->Place({0.5f, 0}, {300, 96}, {0, 120});
  auto* img = button->AddComponent<Image>();
  img->sprite = Sprites::Get("ui/roundRect");
  img->type = Image::Type::sliced;
  img->color = Color(0.98f, 0.62f, 0.42f);
  auto* b = button->AddComponent<Button>();
  // Ties the keys to the same object as the button, so the hop can be started without a pointer.
  button->AddComponent<KeyBinding>(std::vector<Key>{Key::space, Key::enter, Key::gamepadA});
  // Copies the two raw pointers, so the character's Animator and the AudioSource must live as long
  // as the button can be pressed.
  b->onClick.AddListener([chara, click] {
    chara->SetTrigger("hop");
    click->Play();
  });
  Object* icon = Object::Create("icon", button);
  RectTransform::Of(icon)->Place({0, 0.5f}, {44, 44}, {52, 0});
  auto* iconImg = icon->AddComponent<Image>();
  iconImg->sprite = Sprites::Get("ui/icon/play");
  // The icon lies over the button; as no raycast target it does not take the pointer from it.
  iconImg->raycastTarget = false;
  UiText("label", button, "はじめる  Start", 32, Color(1, 1, 1), {22, 0}, {220, 60});
}

// The garden is filled before it is combined. The water and the character are made outside it, so
// the character can still move.
void BuildDemo() {
  Object* camObj = Object::Create("Main Camera");
  camObj->SetTag("MainCamera");
  camObj->SetPosition({9.5f, 11.5f, -7.0f});
  camObj->LookAt({2.0f, 0.4f, 2.6f});
  auto* cam = camObj->AddComponent<Camera>();
  cam->fieldOfView = 50;
  cam->clearColor = Color(0.68f, 0.84f, 0.93f);
  cam->fogDensity = 0.004f;
  auto* filters = camObj->AddComponent<PostFilterStack>();
  PostFilter water;
  water.strength = 0.7f;
  PostFilter tone;
  tone.kind = PostFilter::Kind::tone;
  // The water filter goes first and the tone filter second; water keeps the default kind.
  filters->filters = {water, tone};

  Object* sun = Object::Create("Directional Light");
  sun->SetEulerAngles({50, -30, 0});
  sun->AddComponent<Light>();

  Object* garden = Object::Create("garden");
  BuildGarden(garden);
  StaticBatch::Combine(garden);
  // Shallow water around the garden.
  auto* sea = MeshObject("water", nullptr, Primitives::Quad(80, 80), Color(), Vec3(2, -0.3f, 2.5f))
                  ->GetComponent<MeshRenderer>();
  // Turns the upright quad by 90 degrees about x so that it lies flat. At y -0.3 it cuts through
  // the lowest blocks, which reach from -0.5 to 0.5.
  sea->object()->SetLocalEulerAngles({90, 0, 0});
  sea->materials[0] = Material::Transparent(Color(0.3f, 0.62f, 0.8f, 0.6f));

  Object* sparkles = Object::Create("sparkles");
  // Same x and z as the goal ring, slightly above it.
  sparkles->SetPosition({2, 0.7f, 4});
  auto* ps = sparkles->AddComponent<ParticleSystem>();
  ps->startColor = Color(1, 0.95f, 0.6f, 0.9f);
  ps->endColor = Color(1, 0.9f, 0.5f, 0);
  ps->size = 0.12f;
  ps->speed = 0.35f;
  // Positive y, so the sparkles are drawn upwards while their alpha fades from 0.9 to 0.
  ps->gravity = {0, 0.4f, 0};
  ps->emissionRate = 14;
  ps->shapeRadius = 0.35f;
  ps->Play();

  Animator* chara = BuildCharacter(nullptr);

  Object* sound = Object::Create("sound");
  // The inner Create runs first, which gives the chain sound, BGM, demo; the hop sound hangs under
  // SE in the same way.
  auto* bgm = Object::Create("demo", Object::Create("BGM", sound))->AddComponent<AudioSource>();
  bgm->SetClip("sound/BGM/demo");
  bgm->loop = true;
  bgm->volume = 0.6f;
  bgm->playOnAwake = true;
  auto* click = Object::Create("demoHop", Object::Create("SE", sound))->AddComponent<AudioSource>();
  click->SetClip("sound/SE/demoHop");
  BuildUi(chara, click);
}

// The comma expression registers the scene as a side effect of initialising this constant, during
// static initialisation. RegisterScene must therefore work that early; the value true only gives
// the constant something to hold.
const bool kRegistered = (Engine::RegisterScene("demoScene", BuildDemo), true);

}  // namespace
