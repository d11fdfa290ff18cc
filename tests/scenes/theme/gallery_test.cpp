// Every widget of the theme on one menu screen, at three shapes of window: the pictures go to
// $ZUB_GALLERY_DIR (or zub-gallery in the temporary folder), and the checks hold for any screen built
// from these widgets.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "../../platform/ui/support/soft_canvas.h"
#include "../../platform/ui/support/ui_fixture.h"
#include "platform/ui/query.h"
#include "platform/ui/utf8.h"
#include "scenes/theme/bars.h"
#include "scenes/theme/buttons.h"
#include "scenes/theme/fight_controls.h"
#include "scenes/theme/icons.h"
#include "scenes/theme/list.h"
#include "scenes/theme/palette.h"
#include "scenes/theme/panels.h"
#include "scenes/theme/parts.h"
#include "scenes/theme/screen_frame.h"
#include "scenes/theme/tabs.h"
#include "scenes/theme/text_field.h"

namespace zub::testing {
namespace {

// The name ends up both in the picture's file name and in the test's name; the size is that of the
// window and of the canvas.
struct Shape {
  const char* name;
  glm::ivec2 size;
};

// Each test runs once for every Shape. Most start with build, which fills the menu and opens at
// most one overlay, and then query what the player can see.
class Gallery : public UiFixture, public ::testing::WithParamInterface<Shape> {
 protected:
  // GetParam is a static function of GoogleTest, so the window size can be read here, before the
  // WithParamInterface base is constructed.
  Gallery() : UiFixture(GetParam().size) { root->set_active(false); }

  enum class Overlay { none, notice, dialog };

  // Builds the whole menu first and the overlay last, then runs frames until everything rests, so
  // the tests measure final positions. The action names given here are the ones that
  // ui::find_button looks up later.
  void build(Overlay overlay) {
    using namespace theme;
    ScreenFrame frame = screen_frame(scene(), "FIGHTER");
    frame.wallet.set(12500, 340);
    Object& body = frame.body->object();

    // The column is anchored to the left half of the body. With a centred pivot, 12 less width and
    // a shift of 6 to the left keep its outer edge flush and leave 12 free at the middle.
    RectTransform* left = node(body, "Left");
    left->anchor_min = {0, 0};
    left->anchor_max = {0.5f, 1};
    left->size = {-12, 0};
    left->position = {-6, 0};
    Object& l = left->object();
    TabStrip* tabs = tab_strip(l, {"LIGHT", "MIDDLE", "HEAVY"}, 1);
    stretch_row(tabs->object().get<RectTransform>(), 0, 60);
    const char* names[] = {"HEALTH", "STAMINA", "POWER", "DEFENCE", "SPEED"};
    const long values[] = {1450, 1120, 1780, 960, 1300};
    // The rows start at 84, 134, 184, 234 and 284 and are 44 high, so the last ends at 328, above
    // the progress bar at 346. That bar ends at 380, above the text field at 402. A new row means
    // moving those below it.
    for (int i = 0; i < 5; ++i)
      stretch_row(attribute_bar(l, names[i], values[i], 2000).rect, 84 + i * 50, 44);
    stretch_row(progress_bar(l, 0.68f, "LEVEL 12  ·  3,400 / 5,000", {520, 34}, true).rect, 346, 34);
    stretch_row(text_field(l, "Fighter name", 10)->object().get<RectTransform>(), 402, 64);

    // The mirror of the left column: it gives up 12 on its inner side too, so the gap between the
    // two columns is 24.
    RectTransform* right = node(body, "Right");
    right->anchor_min = {0.5f, 0};
    right->anchor_max = {1, 1};
    right->size = {-12, 0};
    right->position = {6, 0};
    List roster = list(right->object(), {400, 300});
    roster.view->object().get<RectTransform>()->stretch({0, 96, 0, 0});
    roster.add("Vusk Marandi", "Lightweight  ·  Muay Thai", "3,200", true);
    roster.add("Amrado Keltz", "Lightweight  ·  Kickboxing", "3,450", true);
    roster.add("Kelvas Orun", "Middleweight  ·  Boss", "8,900", true);
    roster.add("Velkra Dain", "Middleweight  ·  Muay Thai", "6,100", true);

    // Both buttons hang on the bottom right corner. FIGHT is 260 wide and TRAIN is placed 276 from
    // the edge, which leaves 16 between them.
    Button* fight = button(right->object(), ButtonKind::primary, "FIGHT", {260, 72}, icon::versus);
    fight->object().get<RectTransform>()->place({1, 0}, {1, 0}, {0, 0}, {260, 72});
    fight->add_action("Gallery.Fight", [] {});
    Button* train = button(right->object(), ButtonKind::secondary, "TRAIN", {200, 72});
    train->object().get<RectTransform>()->place({1, 0}, {1, 0}, {-276, 0}, {200, 72});
    train->add_action("Gallery.Train", [] {});
    frame.back->add_action("Gallery.Back", [] {});

    // Overlays are added to the root of the frame and not to the body, as they have to lie over
    // the whole screen, header included.
    if (overlay == Overlay::notice)
      notice(*frame.root, NoticeKind::reward, "DAILY REWARD",
             "Come back tomorrow for 600 gold and a glove box.");
    if (overlay == Overlay::dialog)
      dialog(*frame.root, "BUY FIGHTER?", "Kelvas Orun joins your club for 8,900 gold.", "BUY", "CANCEL");
    frames(40);  // panels finish sliding in
  }

  // A child that spans its parent's width, a given distance down from its top.
  static void stretch_row(RectTransform* r, float from_top, float height) {
    // Both anchors lie on the parent's top edge, so a width of 0 means the parent's full width.
    // The pivot is at the top and y grows upwards, hence the minus: from_top 84 and height 44 fill
    // the strip from 84 to 128 below the top.
    r->anchor_min = {0, 1};
    r->anchor_max = {1, 1};
    r->pivot = {0.5f, 1};
    r->position = {0, -from_top};
    r->size = {0, height};
  }

  // The shape's name is added to the file name, as in gallery_4x3.png, so the runs for the other
  // shapes do not overwrite the picture.
  void shoot(const std::string& name) {
    const char* dir = std::getenv("ZUB_GALLERY_DIR");
    const std::filesystem::path folder = dir ? dir : std::filesystem::temp_directory_path() / "zub-gallery";
    std::filesystem::create_directories(folder);
    SoftCanvas target(GetParam().size.x, GetParam().size.y);
    ui::draw(target, true);
    ui::draw(target, false);
    EXPECT_TRUE(target.save_png((folder / (name + "_" + GetParam().name + ".png")).string()));
  }
};

TEST_P(Gallery, EveryTextFitsAndEveryControlIsLargeEnough) {
  build(Overlay::none);
  shoot("gallery");
  // Sizes in the theme are for a window 720 high, while the queried rectangles are in window
  // pixels. All present shapes are 720 high, which makes this 1; a taller shape would need the
  // factor.
  const float scale = static_cast<float>(GetParam().size.y) / 720;
  const auto texts = ui::visible_texts();
  // Without a lower bound the loop below would pass on an empty screen.
  EXPECT_GT(texts.size(), 20u);
  for (auto& t : texts) {
    EXPECT_FALSE(t.clipped) << t.text;
    // Code points from U+F0000 up are for private use, so a text that contains one holds an icon
    // glyph where only words belong.
    for (char32_t c : utf8::decode(t.text)) EXPECT_LT(c, 0xF0000u) << "an icon among the words";
  }
  const auto buttons = ui::visible_buttons();
  ASSERT_GE(buttons.size(), 8u);
  for (auto& b : buttons) {
    // The hundredth of a pixel absorbs float rounding in the layout.
    EXPECT_GE(b.rect.h + 0.01f, theme::min_control_height * scale) << b.label;
    EXPECT_FALSE(b.label.empty());
  }
  const auto back = ui::find_button("Gallery.Back");
  ASSERT_TRUE(back);
  // The back button has to start in the left tenth of the window, that is before 96, 128 or 168
  // pixels for the three shapes.
  EXPECT_LT(back->rect.x, GetParam().size.x * 0.1f);
}

// What `dismiss` relies on: an open notice shows its close button, and pressing it slides the notice
// away, at time scale 0 too.
TEST_P(Gallery, ANoticeClosesWithItsCloseButton) {
  build(Overlay::notice);
  shoot("notice");
  // It asks the screen afresh at each call, so the same lambda serves before and after the tap.
  const auto closers = [] {
    std::vector<ui::ShownButton> out;
    for (auto& b : ui::visible_buttons())
      if (b.closes_notice) out.push_back(b);
    return out;
  };
  const auto open = closers();
  // An assertion, because open[0] is read next and a missing close button must end the test here.
  ASSERT_EQ(open.size(), 1u);
  EXPECT_EQ(open[0].label, "CLOSE");
  EXPECT_EQ(open[0].actions, std::vector<std::string>{"Notice.Close"});
  engine.time().time_scale = 0;  // a paused game closes its notices all the same
  tap(centre(open[0].rect));
  // This gives the slide time to finish; until then the notice may still be on the screen.
  frames(30);
  EXPECT_TRUE(closers().empty());
  // The notice's title must be gone as well, not just its button.
  for (auto& t : ui::visible_texts()) EXPECT_NE(t.text, "DAILY REWARD");
}

TEST_P(Gallery, ADialogCoversTheScreenUnderIt) {
  build(Overlay::dialog);
  shoot("dialog");
  std::vector<std::string> labels;
  for (auto& b : ui::visible_buttons()) labels.push_back(b.label);
  // The dialog's own two buttons are the only visible ones, which shows that the menu's buttons no
  // longer count. The order is that of the query: CANCEL comes first although BUY is passed first.
  EXPECT_EQ(labels, (std::vector<std::string>{"CANCEL", "BUY"}));
  // Unlike visible_buttons, find_button also returns a button that lies under something, and says
  // so in covered.
  const auto fight = ui::find_button("Gallery.Fight");
  ASSERT_TRUE(fight);
  EXPECT_TRUE(fight->covered);
}

// The fight's controls: the stick and the special buttons answer the keys that stand for them.
TEST_P(Gallery, FightControlsAnswerTheirKeys) {
  using namespace theme;
  // This test does not call build: the controls get a canvas of their own, without the menu.
  Object* hud = scene().create("Hud");
  hud->add<Canvas>();
  backdrop(*hud);
  Joystick* movement = stick(*hud);
  int presses[3] = {0, 0, 0};
  const char32_t glyphs[3] = {icon::glove, icon::energy, icon::versus};
  const char* words[3] = {"SPIN KICK", "UPPERCUT", "KNEE"};
  for (int i = 0; i < 3; ++i) {
    const std::string n = std::to_string(i + 1);
    Button* b = action_button(*hud, glyphs[i], words[i], n, "special" + n);
    // The centres lie 110, 240 and 370 from the right edge and 110, 150 and 110 from the bottom.
    // At a width of 112, steps of 130 leave 18 between neighbours.
    b->object().get<RectTransform>()->place({1, 0}, {0.5f, 0.5f}, {-110.0f - 130 * i, 110.0f + 40 * (i % 2)},
                                            {112, 112});
    // The counters are shared by reference, but i is copied, since the loop variable is gone by
    // the time a button is pressed.
    b->add_action("Hud.Special(" + n + ")", [&presses, i] { ++presses[i]; });
  }
  frames(2);
  input().inject_key("D", true);
  frames(3);
  shoot("fight");
  // While D is held the stick stands fully to the right. The frames before this let the injected
  // key reach it.
  EXPECT_NEAR(movement->position().x, 1, 1e-3f);
  input().inject_key("D", false);
  // Down and up arrive with no frame between them; such a short tap must still count as exactly
  // one press.
  input().inject_key("2", true);
  input().inject_key("2", false);
  frames(3);
  EXPECT_EQ(presses[0], 0);
  EXPECT_EQ(presses[1], 1);
  for (auto& t : ui::visible_texts()) EXPECT_FALSE(t.clipped) << t.text;
}

// GoogleTest accepts only letters, digits and underscores in these names, so a Shape's name must
// keep to them. The first one gives r4x3.
INSTANTIATE_TEST_SUITE_P(Shapes, Gallery,
                         ::testing::Values(Shape{"4x3", {960, 720}}, Shape{"16x9", {1280, 720}},
                                           Shape{"21x9", {1680, 720}}),
                         [](const auto& info) { return std::string("r") + info.param.name; });

}  // namespace
}  // namespace zub::testing
