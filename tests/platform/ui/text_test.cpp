/*
 * Checks how text is fitted, clipped and wrapped in its box, and how UTF-8 is counted and cut. The
 * fitting tests place Text objects on the canvas and call ui::visible_texts, which lays them out,
 * before they read clipped or drawn_pixel_size. The wrapping test calls layout_text directly, and
 * the UTF-8 test needs no engine.
 */
#include <gtest/gtest.h>

#include "platform/ui/query.h"
#include "platform/ui/utf8.h"
#include "support/ui_fixture.h"

namespace zub::testing {
namespace {

class TextTest : public UiFixture {
 protected:
  // Style fields can still be changed on the returned object, as long as that happens before the
  // query that lays it out.
  Text* text(std::string s, glm::vec2 at, glm::vec2 size, FontFace face = FontFace::heading) {
    auto* r = box(nullptr, {0.5f, 0.5f}, at, size);
    auto* t = r->object().add<Text>();
    t->text = std::move(s);
    t->style.face = face;
    t->style.size = 40;
    return t;
  }
};

// Names in several alphabets, in a box too small for them at 40 units: best fit shrinks them until
// they fit; without it they are reported clipped.
TEST_F(TextTest, BestFitShrinksNamesOfEveryAlphabetUntilTheyFit) {
  for (const char* name : {"Ruvenhal Okonkwo-Lindqvist", "Александр Ковальчук", "Γιώργος Παπαδόπουλος",
                           "Nguyễn Thị Minh Khai"}) {
    SCOPED_TRACE(name);
    // Each face is tried with each name. The two texts differ only in best_fit and position, so
    // the plain one shows that the name really is too wide at 40.
    for (FontFace face : {FontFace::heading, FontFace::text}) {
      Text* fitted = text(name, {0, 100}, {220, 48}, face);
      fitted->style.best_fit = true;
      Text* plain = text(name, {0, -100}, {220, 48}, face);
      ui::visible_texts();  // lays them out
      EXPECT_FALSE(fitted->clipped());
      EXPECT_LT(fitted->drawn_pixel_size(), 40);
      EXPECT_GE(fitted->drawn_pixel_size(), 12);
      EXPECT_TRUE(plain->clipped());
      EXPECT_EQ(plain->drawn_pixel_size(), 40);
      // Switched off so that the texts of earlier rounds no longer take part in later layouts.
      fitted->object().set_active(false);
      plain->object().set_active(false);
    }
  }
}

TEST_F(TextTest, ClippedWhenItCannotShrinkFarEnoughOrLiesOffTheScreen) {
  Text* tiny = text("A very long line that no box this small can hold", {0, 0}, {60, 20});
  tiny->style.best_fit = true;
  // Shrinking stops at 14, where the line is still far too long for a box 60 wide.
  tiny->style.min_size = 14;
  // Its centre is at x = 640 + 700 = 1340, so it spans 1240 to 1440 on a screen 1280 wide. The box
  // is large enough for the word; only the screen edge clips it.
  Text* off = text("RESULTS", {700, 0}, {200, 60});  // its right part lies past the right edge
  Text* fits = text("RESULTS", {0, 200}, {200, 60});
  const auto shown = ui::visible_texts();
  EXPECT_TRUE(tiny->clipped());
  EXPECT_TRUE(off->clipped());
  EXPECT_FALSE(fits->clipped());
  // Clipped texts stay in the list and are marked there. Entries come in the order of creation, so
  // index 2 is the one that fits.
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[2].text, "RESULTS");
  EXPECT_FALSE(shown[2].clipped);
}

TEST_F(TextTest, WrappedTextBreaksAtBlanksAndGrowsDown) {
  Text* t = text("Win three fights in a row without losing a round", {0, 0}, {300, 200}, FontFace::text);
  t->style.size = 24;
  t->style.wrap = true;
  // The last argument, 1, keeps units equal to pixels, so line widths compare directly with the
  // box's 300. The check below allows half a pixel more.
  const auto layout = layout_text(t->text, t->style, {300, 200}, 1);
  EXPECT_GE(layout.lines.size(), 2u);
  for (auto& line : layout.lines) EXPECT_LE(line.width, 300.5f);
  EXPECT_TRUE(layout.fits);
}

// Lengths count characters, not bytes: the nine Cyrillic letters take 18 bytes and the three
// Japanese ones 9. The emoji is one character of four bytes, so a prefix of six ends after it, and
// drop_last removes both bytes of the accented letter.
TEST(Utf8Test, CountsAndCutsByCharacters) {
  EXPECT_EQ(utf8::length("Ковальчук"), 9u);
  EXPECT_EQ(utf8::length("日本語"), 3u);
  EXPECT_EQ(utf8::prefix("Ñandú😀x", 6), "Ñandú😀");
  EXPECT_EQ(utf8::drop_last("Jó"), "J");
  EXPECT_EQ(utf8::decode("\xC3"), std::vector<char32_t>{0xFFFD});  // a cut-off sequence
}

}  // namespace
}  // namespace zub::testing
