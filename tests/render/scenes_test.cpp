// Fixed scenes drawn and compared with the reference pictures.
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics/physics.h"
#include "engine/render/blobShadow.h"
#include "engine/render/meshRenderer.h"
#include "engine/render/postFilter.h"
#include "engine/render/primitives.h"
#include "engine/ui/button.h"
#include "engine/ui/canvasGroup.h"
#include "engine/ui/font.h"
#include "engine/ui/image.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/sprites.h"
#include "engine/ui/text.h"
#include "referencePicture.h"
#include "renderFixture.h"

namespace kolu_test {
namespace {

using namespace eng;

class SceneTest : public RenderFixture {
 protected:
  // Lines up one of each primitive along x on a shared ground, for the tests that need a full
  // scene. The camera it adds is the one that can later be found as "Main Camera".
  void BuildPrimitives() {
    AddCamera({0, 3.2f, -6.5f}, {0, 0.2f, 0}, 40);
    AddLight();
    // The ground is 0.4 high with its centre at -0.2, which puts its top at y = 0. The box,
    // cylinder, cone and capsule then stand on it with y at half their height, such as 0.4 for the
    // 0.8 box.
    AddMesh("ground", Primitives::BevelBox({7, 0.4f, 3}, 0.1f), Color(0.6f, 0.8f, 0.45f),
            {0, -0.2f, 0})
        ->AddComponent<BoxCollider>();
    AddMesh("box", Primitives::BevelBox(Vec3(0.8f), 0.12f), Color(0.95f, 0.45f, 0.4f),
            {-2.4f, 0.4f, 0});
    AddMesh("cylinder", Primitives::Cylinder(0.35f, 0.8f), Color(0.4f, 0.6f, 0.95f),
            {-1.4f, 0.4f, 0});
    AddMesh("cone", Primitives::Cone(0.4f, 0.9f), Color(0.95f, 0.8f, 0.3f), {-0.45f, 0.45f, 0});
    // With radius 0.4 and its centre at 0.8, the ball floats 0.4 above the ground, so its shadow
    // lies apart from it.
    Object* ball =
        AddMesh("sphere", Primitives::Sphere(0.4f), Color(0.7f, 0.5f, 0.9f), {0.5f, 0.8f, 0});
    ball->AddComponent<BlobShadow>();
    AddMesh("capsule", Primitives::Capsule(0.25f, 0.9f), Color(0.98f, 0.96f, 0.92f),
            {1.45f, 0.45f, 0});
    AddMesh("ring", Primitives::Ring(0.2f, 0.38f), Color(1, 0.85f, 0.3f), {2.4f, 0.02f, 0});
  }
};

TEST_F(SceneTest, PrimitivesWithToonLightAndBlobShadow) {
  BuildPrimitives();
  EXPECT_TRUE(MatchesReference(Draw(), "primitives"));
}

TEST_F(SceneTest, ScreenFiltersChangeThePictureButKeepItsLayout) {
  BuildPrimitives();
  // The plain picture has to be drawn before the filter stack is added to the camera, as the same
  // scene is used for both.
  const Bitmap plain = Draw();
  // This one keeps the default kind; only the second filter has its kind set.
  PostFilter water;
  PostFilter tone;
  tone.kind = PostFilter::Kind::tone;
  Scene::Find("Main Camera")->AddComponent<PostFilterStack>()->filters = {water, tone};
  const Bitmap filtered = Draw();
  EXPECT_TRUE(MatchesReference(filtered, "postFilters"));
  // Filtered, yet the same scene: the sky corner stays sky-like.
  const uint8_t* a = plain.at(4, 250);
  const uint8_t* b = filtered.at(4, 250);
  // Only the third channel, blue, is compared here, and loosely, since the filters are meant to
  // shift colours.
  EXPECT_NEAR(a[2], b[2], 40);
  // Guards against filters that do nothing, which the loose corner check alone would let through.
  EXPECT_NE(0, std::memcmp(plain.data(), filtered.data(), 256 * 256 * 4));
}

TEST_F(SceneTest, VertexColoursAndMaterialSlots) {
  AddCamera({0, 0, -3}, {0, 0, 0}, 45);
  AddLight();
  auto quad = Primitives::Quad(1.4f, 1.4f);
  // One colour for each of the quad's four corners, blended across its surface.
  quad->colors = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 0}};
  Object* q = AddMesh("quad", quad, Color(), {-0.8f, 0, 0});
  // Unlit shading keeps the directional light out of the vertex colours.
  q->GetComponent<MeshRenderer>()->materials[0].shading = Material::Shading::unlit;
  // Two slots: the top faces in slot 1 get their own colour.
  auto box = Primitives::BevelBox(Vec3(0.9f), 0.1f);
  // The second slot must exist before the loop takes references to the slots, because a resize may
  // move them.
  box->submeshes.resize(2);
  // Triangles that stay in slot 0 are gathered apart, so that slot 0 is not changed while it is
  // being read.
  std::vector<uint32_t> rest;
  // Takes three indices at a time. Adding 2 to i, rather than subtracting from the unsigned size,
  // keeps an empty list from wrapping round.
  for (size_t i = 0; i + 2 < box->submeshes[0].size(); i += 3) {
    const uint32_t a = box->submeshes[0][i];
    // The normal of a triangle's first vertex sorts it. For a unit normal, y above 0.5 means less
    // than 60 degrees from straight up, so bevel triangles that point mostly upwards move to slot
    // 1 as well.
    auto& dst = box->normals[a].y > 0.5f ? box->submeshes[1] : rest;
    dst.insert(dst.end(), box->submeshes[0].begin() + i, box->submeshes[0].begin() + i + 3);
  }
  box->submeshes[0] = rest;
  Object* b = AddMesh("box", box, Color(0.5f, 0.5f, 0.55f), {0.8f, -0.1f, 0});
  b->SetLocalEulerAngles({-30, 30, 0});
  // AddMesh coloured slot 0 only, so slot 1 gets its colour here.
  b->GetComponent<MeshRenderer>()->SetColor(1, Color(0.3f, 0.85f, 0.4f));
  EXPECT_TRUE(MatchesReference(Draw(), "vertexColors"));
}

// Each language's text in its own font: Japanese and Chinese in the Noto
// faces of their own forms (the last line's 直 and 骨 differ between them, as
// do the places of their commas), English in DejaVu Sans.
TEST_F(SceneTest, TextInThreeLanguagesWithAlignmentAndWrapping) {
  // In the same order as the languages below; within a list the first family is the preferred one
  // and the others follow as fallbacks.
  const std::vector<std::string> families[] = {
      {"DejaVu Sans", "Noto Sans CJK JP", "Droid Sans Fallback"},
      {"Noto Sans CJK JP", "Droid Sans Fallback", "DejaVu Sans"},
      {"Noto Sans CJK SC", "Droid Sans Fallback", "DejaVu Sans"}};
  const char* const languages[] = {"en", "ja", "zh"};
  for (int i = 0; i < 3; ++i) {
    // Other fonts would draw other glyph shapes, so the test stops here with a clear reason
    // instead of failing on the picture.
    ASSERT_EQ(families[i], Font::ForLanguage(languages[i])->families())
        << languages[i] << ": the fonts of tools/install-deps.sh are missing";
  }
  Object* canvas = AddCanvas();
  struct Line {
    const char* language;
    const char* text;
    TextAnchor anchor;
    float x, y, size;
  };
  const Line lines[] = {
      {"en", "Hello, Kolu!", TextAnchor::middleLeft, 0, 100, 24},
      {"ja", "こんにちは、世界", TextAnchor::middleCenter, 0, 66, 24},
      {"zh", "你好，世界", TextAnchor::middleRight, 0, 32, 24},
      {"en", "A longer line that wraps inside its box, 改行も入ります。", TextAnchor::upperLeft, 0,
       -22, 18},
      {"ja", "直骨、", TextAnchor::middleCenter, -60, -104, 28},
      {"zh", "直骨，", TextAnchor::middleCenter, 60, -104, 28},
  };
  for (const Line& l : lines) {
    Object* o = Object::Create("text", canvas);
    // Lines with x = 0 get a box 236 wide, the others 100. The pair at -60 and 60 thus spans -110
    // to -10 and 10 to 110, with a gap of 20. The size 18 line gets a height of 80 instead of 36,
    // which leaves room for its wrapped rows.
    RectTransform::Of(o)->Place({0.5f, 0.5f}, {l.x == 0 ? 236.0f : 100.0f, l.size > 20 ? 36 : 80},
                                {l.x, l.y});
    auto* t = o->AddComponent<Text>();
    t->font = Font::ForLanguage(l.language);
    t->text = l.text;
    t->fontSize = l.size;
    t->alignment = l.anchor;
    t->color = Color(0.15f, 0.12f, 0.2f);
  }
  Object* bg = Object::Create("background", canvas);
  // The background is created last, so it has to move to the front of the sibling order to be
  // drawn behind the text.
  bg->SetAsFirstSibling();
  RectTransform::Of(bg)->Stretch();
  bg->AddComponent<Image>()->color = Color(0.98f, 0.96f, 0.9f);
  EXPECT_TRUE(MatchesReference(Draw(), "text"));
}

TEST_F(SceneTest, UiPanelWithSlicedFilledIconsGroupAndButton) {
  Object* canvas = AddCanvas();
  Object* back = Object::Create("back", canvas);
  RectTransform::Of(back)->Stretch();
  back->AddComponent<Image>()->color = Color(0.55f, 0.75f, 0.85f);
  Object* panel = Object::Create("panel", canvas);
  RectTransform::Of(panel)->Place({0.5f, 0.5f}, {220, 220});
  auto* img = panel->AddComponent<Image>();
  img->sprite = Sprites::Get("ui/roundRect");
  img->type = Image::Type::sliced;
  img->color = Color(1, 0.98f, 0.94f);
  Object* bar = Object::Create("bar", panel);
  // Anchored to the middle of the panel's top edge, with its centre 30 below it.
  RectTransform::Of(bar)->Place({0.5f, 1}, {180, 22}, {0, -30});
  auto* fill = bar->AddComponent<Image>();
  fill->type = Image::Type::filled;
  fill->fillAmount = 0.6f;
  fill->color = Color(0.95f, 0.55f, 0.35f);
  Object* dial = Object::Create("dial", panel);
  RectTransform::Of(dial)->Place({0.25f, 0.5f}, {70, 70}, {0, 5});
  auto* radial = dial->AddComponent<Image>();
  radial->sprite = Sprites::Get("ui/circle");
  radial->type = Image::Type::filled;
  radial->fillMethod = Image::FillMethod::radial360;
  radial->fillOrigin = 2;
  // 0.7 of a full turn is 252 degrees.
  radial->fillAmount = 0.7f;
  radial->color = Color(0.4f, 0.7f, 0.45f);
  const char* icons[] = {"ui/icon/star", "ui/icon/gear", "ui/icon/home"};
  for (int i = 0; i < 3; ++i) {
    Object* icon = Object::Create("icon", panel);
    // The icons' centres are 38 apart and each is 34 wide, which leaves gaps of 4. The anchor is
    // 132 from the panel's left edge, so the last centre is at 132 + 66 = 198 and that icon ends
    // at 215, inside the 220 panel.
    RectTransform::Of(icon)->Place({0.6f, 0.5f}, {34, 34}, {-10.0f + 38 * i, 5});
    auto* ii = icon->AddComponent<Image>();
    ii->sprite = Sprites::Get(icons[i]);
    ii->color = Color(0.35f, 0.3f, 0.45f);
  }
  Object* faded = Object::Create("faded", panel);
  RectTransform::Of(faded)->Place({0.5f, 0}, {180, 44}, {0, 34});
  // The group's alpha applies on top of the image's own opaque colour, so the panel should show
  // through the button.
  faded->AddComponent<CanvasGroup>()->alpha = 0.5f;
  auto* fimg = faded->AddComponent<Image>();
  fimg->sprite = Sprites::Get("ui/roundRectSmall");
  fimg->type = Image::Type::sliced;
  fimg->color = Color(0.3f, 0.45f, 0.9f);
  faded->AddComponent<Button>();
  EXPECT_TRUE(MatchesReference(Draw(), "uiPanel"));
}

}  // namespace
}  // namespace kolu_test
