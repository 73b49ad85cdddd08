// Every tutorial page has its text in the three languages and a picture that
// shows the rule; the pictures are written to the build folder for review.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <set>
#include <string>

#include "ui/puzzle/tutorialPicture.h"
#include "ui/puzzle/tutorialText.h"

namespace {

// The tests here check the tutorial texts and pictures directly, with no puzzle scene. The id list
// from tutorialText drives both the text check and the picture check, so a new id needs text in
// three languages and a drawing of its own. A table of small inputs pins down the parser's results
// and error messages. The picture test also writes each page and a contact sheet as PNG files,
// then compares the cached sprite with a fresh drawing.
TEST(TutorialText, EveryPageHasATitleAndTextInEachLanguage) {
  ASSERT_EQ(tutorialText::AllIDs().size(), 23u);
  for (int id : tutorialText::AllIDs()) {
    std::set<std::string> titles;
    for (auto lang : {coreManager::japanese, coreManager::english, coreManager::chinese}) {
      const tutorialText::Page page = tutorialText::Get(id, lang);
      EXPECT_FALSE(page.title.empty()) << "tutorial " << id << " language " << lang;
      EXPECT_FALSE(page.lines.empty()) << "tutorial " << id << " language " << lang;
      titles.insert(page.title);
    }
    // Three different titles: no language left as a copy of another.
    EXPECT_EQ(titles.size(), 3u) << "tutorial " << id;
  }
}

TEST(TutorialText, ParseNamesWhatIsWrong) {
  struct Case {
    const char* text;
    const char* error;  // empty: parses
  };
  const Case cases[] = {
      {"[japanese]\nT\nl\n[english]\nT\nl\n[chinese]\nT\nl\n", ""},
      {"# c\r\n[english]\r\nT\r\nl\r\n[japanese]\r\nT\r\nl\r\n[chinese]\r\nT\r\nl", ""},
      {"[japanese]\nT\nl\n[english]\nT\nl\n", "no [chinese] section"},
      {"[japanese]\nT\nl\n[japanese]\nT\nl\n", "line 4: [japanese] appears twice"},
      {"[french]\nT\n", "line 1: unknown section [french]"},
      {"T\n[japanese]\n", "line 1: text before the first section"},
      {"[japanese]\nT\n[english]\nT\nl\n[chinese]\nT\nl\n",
       "[japanese] needs a title and at least one line"},
  };
  for (const Case& c : cases) {
    tutorialText::Pages pages;
    std::string error;
    const bool ok = tutorialText::Parse(c.text, pages, &error);
    EXPECT_EQ(ok, std::string(c.error).empty()) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
  }
}

TEST(TutorialPicture, EveryPageHasAPictureWithItsOwnContent) {
  const std::filesystem::path dir = std::filesystem::path(KOLU_BINARY_DIR) / "tutorial-pictures";
  std::filesystem::create_directories(dir);
  std::set<std::string> seen;
  // A contact sheet of all pages at half size, four to a row.
  const int w = tutorialPicture::kWidth / 2, h = tutorialPicture::kHeight / 2;
  // Four columns by six rows hold 24 pages. A 25th would get a negative oy below, so the sheet
  // must grow with the id list.
  eng::Bitmap sheet(w * 4, h * 6);
  int index = 0;
  for (int id : tutorialText::AllIDs()) {
    const eng::Bitmap picture = tutorialPicture::Draw(id);
    ASSERT_EQ(picture.width(), tutorialPicture::kWidth) << id;
    ASSERT_EQ(picture.height(), tutorialPicture::kHeight) << id;
    // Characters (orange kolu or blue sefi) are in every picture.
    int chara = 0;
    for (int y = 0; y < picture.height(); ++y) {
      for (int x = 0; x < picture.width(); ++x) {
        const uint8_t* p = picture.at(x, y);
        if ((p[0] > 220 && p[1] > 130 && p[1] < 175 && p[2] < 90) ||
            (p[0] < 110 && p[1] > 140 && p[1] < 175 && p[2] > 220)) {
          ++chara;
        }
      }
    }
    EXPECT_GT(chara, 300) << "tutorial " << id << " shows no character";
    const std::string bytes(reinterpret_cast<const char*>(picture.data()),
                            static_cast<size_t>(picture.width()) * picture.height() * 4);
    // The set holds the raw pixels of each earlier page; insert reports false when an identical
    // picture is already there.
    EXPECT_TRUE(seen.insert(bytes).second) << "tutorial " << id << " repeats another picture";
    picture.WritePng((dir / ("tutorial_" + std::to_string(id) + ".png")).string());
    // Rows are filled from the highest y downwards: index 0 goes to (0, 5h) and index 5 to (w,
    // 4h).
    const int ox = (index % 4) * w, oy = (5 - index / 4) * h;
    ++index;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        // Halves the size by taking every second pixel in each direction, without averaging.
        for (int k = 0; k < 4; ++k) sheet.at(ox + x, oy + y)[k] = picture.at(x * 2, y * 2)[k];
      }
    }
  }
  sheet.WritePng((dir / "all.png").string());
  // 16 is not a page id, so drawing gives an empty bitmap and the sprite is null.
  EXPECT_TRUE(tutorialPicture::Draw(16).empty());
  EXPECT_EQ(tutorialPicture::Sprite(16), nullptr);
  ASSERT_NE(tutorialPicture::Sprite(3), nullptr);
  EXPECT_EQ(tutorialPicture::Sprite(3), tutorialPicture::Sprite(3));  // drawn once
  // The sprite paints its picture when its pixels are first read.
  const eng::Bitmap& shown = tutorialPicture::Sprite(3)->texture->pixels();
  const eng::Bitmap drawn = tutorialPicture::Draw(3);
  ASSERT_EQ(shown.width(), drawn.width());
  ASSERT_EQ(shown.height(), drawn.height());
  // The sizes are asserted first so that memcmp reads the same length from both bitmaps.
  EXPECT_EQ(0, std::memcmp(shown.data(), drawn.data(), size_t(drawn.width()) * drawn.height() * 4));
}

}  // namespace
