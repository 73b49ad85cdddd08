// Rect placement, resizing, hit testing, image geometry and text layout, headless.
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/sprites.h"
#include "engine/ui/text.h"
#include "engine/ui/textLayout.h"

namespace {

using namespace eng;

// Fixture for layout tests. Rects are computed from the screen size and the canvas, so the canvas
// is laid out once here before a test adds elements, and a test that changes the screen or the
// canvas scaling has to call Canvas::LayoutAll again.
class LayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Reset();
    Screen::SetSize(540, 960);
    canvas = Object::Create("Canvas");
    canvas->AddComponent<Canvas>();
    Canvas::LayoutAll(Engine::scene());
  }
  // The screen size is static and some tests change it, so it is put back for whatever runs next.
  void TearDown() override {
    Screen::SetSize(540, 960);
    Engine::Reset();
  }
  Object* canvas = nullptr;
};

// The position is the offset from the anchor point to the pivot, with y upwards. For the third
// case the top right corner sits at 540 - 5 and 960 - 5, and taking off the size 100 x 50 gives
// {435, 905}.
TEST_F(LayoutTest, AnchorsPivotAndPositionPlaceTheRectInScreenPixels) {
  struct Case {
    Vec2 anchor, pivot, size, position;
    Vec2 expectMin;  // screen bottom-left corner
  };
  const Case cases[] = {
      {{0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {220, 455}},
      {{0, 0}, {0, 0}, {100, 50}, {10, 20}, {10, 20}},
      {{1, 1}, {1, 1}, {100, 50}, {-5, -5}, {435, 905}},
      {{0.5f, 1}, {0.5f, 1}, {200, 80}, {0, -30}, {170, 850}},
  };
  for (const Case& c : cases) {
    Object* o = Object::Create("e", canvas);
    auto* rt = RectTransform::Of(o);
    // The pivot is set before Place, so that the position given there is applied to the intended
    // point of the rect.
    rt->pivot = c.pivot;
    rt->Place(c.anchor, c.size, c.position);
    EXPECT_EQ(c.expectMin, rt->LocalToScreen(rt->rectMin()));
    EXPECT_EQ(c.position, rt->anchoredPosition());
    EXPECT_TRUE(rt->Contains(c.expectMin + c.size * 0.5f));
    // One pixel outside the corner on both axes, while the check above uses the centre.
    EXPECT_FALSE(rt->Contains(c.expectMin - Vec2(1)));
  }
}

// The corner keeps its 10 pixel distance from the top right: 1080 - 10 and 720 - 10. The stretched
// rect keeps its margins and changes size instead: 1080 - 40 and 720 - 60.
TEST_F(LayoutTest, ChildrenFollowTheirAnchorsWhenTheScreenChanges) {
  Object* corner = Object::Create("corner", canvas);
  RectTransform::Of(corner)->pivot = {1, 1};
  RectTransform::Of(corner)->Place({1, 1}, {80, 80}, {-10, -10});
  Object* full = Object::Create("full", canvas);
  RectTransform::Of(full)->Stretch({20, 30}, {20, 30});
  Screen::SetSize(1080, 720);
  Canvas::LayoutAll(Engine::scene());
  auto* c = RectTransform::Of(corner);
  EXPECT_EQ(Vec2(1070, 710), c->LocalToScreen(c->rectMin() + c->size()));
  auto* f = RectTransform::Of(full);
  EXPECT_EQ(Vec2(1040, 660), f->size());
  EXPECT_EQ(Vec2(20, 30), f->LocalToScreen(f->rectMin()));
}

// The screen is twice the reference on both axes, so one canvas unit is two pixels. The element
// covers 0 to 100 in canvas units and therefore 0 to 200 on screen.
TEST_F(LayoutTest, ReferenceResolutionScalesTheCanvas) {
  canvas->GetComponent<Canvas>()->referenceResolution = {540, 960};
  Screen::SetSize(1080, 1920);
  Canvas::LayoutAll(Engine::scene());
  Object* o = Object::Create("e", canvas);
  RectTransform::Of(o)->Place({0, 0}, {100, 100}, {50, 50});
  auto* rt = RectTransform::Of(o);
  EXPECT_EQ(Vec2(0, 0), rt->LocalToScreen(rt->rectMin()));
  EXPECT_EQ(Vec2(200, 200), rt->LocalToScreen(rt->rectMin() + rt->size()));
}

TEST_F(LayoutTest, HorizontalFillAndNineSliceGeometry) {
  Object* o = Object::Create("bar", canvas);
  // Centred at {100, 20}, so the bar's lower left corner is the origin and vertex positions can be
  // read as distances along it.
  RectTransform::Of(o)->Place({0, 0}, {200, 40}, {100, 20});
  auto* img = o->AddComponent<Image>();
  img->type = Image::Type::filled;
  img->fillAmount = 0.25f;
  UiDrawList list;
  img->Build(list, 1);
  // A filled image is one quad. Vertex 0 is its lower left corner and vertex 2 the opposite one,
  // so a quarter of 200 ends at x = 50.
  ASSERT_EQ(4u, list.vertices.size());
  EXPECT_EQ(Vec2(0, 0), list.vertices[0].position);
  EXPECT_EQ(Vec2(50, 40), list.vertices[2].position);
  img->fillOrigin = 1;  // from the right
  // Cleared before each rebuild so that the indices below refer to the new geometry.
  list.Clear();
  img->Build(list, 1);
  // Filled from the right, the same quarter starts at 200 - 50 = 150.
  EXPECT_EQ(Vec2(150, 0), list.vertices[0].position);
  img->fillAmount = 0;
  list.Clear();
  img->Build(list, 1);
  // An empty bar adds no quad at all, not one of zero width.
  EXPECT_TRUE(list.vertices.empty());

  // Nine slices: the borders keep the sprite's border width, the middle stretches.
  img->type = Image::Type::sliced;
  img->sprite = Sprites::RoundedRect(64, 18);
  RectTransform::Of(o)->sizeDelta = {300, 100};
  list.Clear();
  img->Build(list, 0.5f);
  ASSERT_EQ(9u * 4, list.vertices.size());
  const float border = img->sprite->border.x;
  // Makes sure there is a real border to measure, since the width checks below would say little
  // with a border near zero.
  ASSERT_GT(border, 10);
  EXPECT_FLOAT_EQ(border, list.vertices[2].position.x - list.vertices[0].position.x);
  // Vertices 0 to 3 are the corner slice and 4 to 7 the one beside it, which takes the width left
  // between the two borders.
  EXPECT_FLOAT_EQ(300 - 2 * border, list.vertices[6].position.x - list.vertices[4].position.x);
  // The second argument of Build is an opacity that ends up in the vertex alpha.
  EXPECT_FLOAT_EQ(0.5f, list.vertices[0].color.a);
}

// Decoding never fails. A sequence cut off by the end of the text and a stray continuation byte
// each become U+FFFD, and valid characters around them survive. A carriage return before a newline
// is dropped.
TEST_F(LayoutTest, Utf8DecodingKeepsCharactersAndMarksBadBytes) {
  struct Case {
    std::string text;
    std::vector<uint32_t> expect;
  };
  const Case cases[] = {
      {"Ab", {'A', 'b'}},           {"日本", {0x65E5, 0x672C}},
      {"a\r\nb", {'a', '\n', 'b'}}, {"\xF0\x9F\x8C\x9F", {0x1F31F}},
      {"x\xC3", {'x', 0xFFFD}},     {"\x80y", {0xFFFD, 'y'}},
  };
  for (const Case& c : cases) EXPECT_EQ(c.expect, DecodeUtf8(c.text)) << c.text;
}

// Characters of each laid-out line (left aligned: a line starts where the
// pen goes back to the left), as text.
std::vector<std::u32string> Lines(const TextLayout& l) {
  std::vector<std::u32string> out;
  float lastX = 1e9f;
  for (const auto& g : l.glyphs) {
    // A blank line has no glyphs and so gives no entry here. Tests that care about blank lines
    // must look at TextLayout::lines.
    if (out.empty() || g.min.x < lastX) out.emplace_back();
    lastX = g.min.x;
    out.back() += static_cast<char32_t>(g.codepoint);
  }
  return out;
}

TEST_F(LayoutTest, WrappingBreaksWordsAndCjkButNotBeforeClosingPunctuation) {
  auto font = Font::Default();
  if (!font->hasOutlines()) GTEST_SKIP() << "no font files installed";
  TextSettings st;
  st.fontSize = 20;
  // Roughly eight CJK characters per line.
  st.box = {165, 200};
  // At size 20 about 8 full-width characters fit into 165. The break would fall right before the
  // full stop, so the character ahead of it moves down too, leaving 7 and 4.
  TextLayout cjk = TextLayout::Build(*font, "あいうえおかきく。けこ", st);
  auto lines = Lines(cjk);
  ASSERT_EQ(2u, lines.size());
  EXPECT_EQ(U"あいうえおかき", lines[0]);  // "く" moves down with the "。" it holds
  EXPECT_EQ(U"く。けこ", lines[1]);
  st.box = {120, 200};
  TextLayout latin = TextLayout::Build(*font, "one two three four", st);
  lines = Lines(latin);
  ASSERT_GE(lines.size(), 2u);
  // The space at a break must not open the next line, and a line holding the start of "three" must
  // hold all of it.
  for (const auto& line : lines) {
    EXPECT_NE(U' ', line.front());
    EXPECT_TRUE(line.find(U"thr") == std::u32string::npos ||
                line.find(U"three") != std::u32string::npos)
        << "a word was split";
  }
  TextLayout nl = TextLayout::Build(*font, "a\n\nb", st);
  // The empty line between the two newlines counts.
  EXPECT_EQ(3, nl.lines);
}

TEST_F(LayoutTest, AlignmentPlacesTheBlockInTheBox) {
  auto font = Font::Default();
  if (!font->hasOutlines()) GTEST_SKIP() << "no font files installed";
  TextSettings st;
  st.fontSize = 20;
  st.box = {300, 100};
  float lefts[3], bottoms[3];
  for (int i = 0; i < 3; ++i) {
    // Steps of 4 through the anchors run along the diagonal: values 0, 4 and 8.
    st.anchor = static_cast<TextAnchor>(i * 4);  // upper left, middle centre, lower right
    const TextLayout l = TextLayout::Build(*font, "Kolu", st);
    lefts[i] = l.glyphs.front().min.x;
    bottoms[i] = l.glyphs.front().min.y;
  }
  EXPECT_LT(lefts[0], 5);
  // Centred text leaves half of the unused width on its left. The tolerance covers the gap between
  // the pen position and the glyph's own edge.
  EXPECT_NEAR(lefts[1], (300 - TextLayout::Build(*font, "Kolu", st).size.x) / 2, 3);
  EXPECT_GT(lefts[2], lefts[1]);
  // With y upwards, the upper anchor gives the largest value and the lower one the smallest.
  EXPECT_GT(bottoms[0], bottoms[1]);
  EXPECT_GT(bottoms[1], bottoms[2]);
}

// Measuring works without outlines: the text still wraps within the 100 wide box and reports its
// lines and size, though no glyphs come out.
TEST_F(LayoutTest, TextWithoutFontFilesStillLaysOut) {
  auto font = Font::MetricsOnly();
  TextSettings st;
  st.fontSize = 10;
  st.box = {100, 50};
  const TextLayout l = TextLayout::Build(*font, "abc def ghi jkl mno", st);
  EXPECT_TRUE(l.glyphs.empty());  // nothing to draw
  EXPECT_GE(l.lines, 2);
  EXPECT_LE(l.size.x, 100);
}

}  // namespace
