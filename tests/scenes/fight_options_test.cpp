// The fight's options panel at three shapes of window: it fits, it stops the fight while open, a lost
// focus opens it, its switches cycle and are kept, and leaving asks first.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "../platform/ui/support/soft_canvas.h"
#include "../platform/ui/support/ui_fixture.h"
#include "fighter/store_keys.h"
#include "platform/storage/stores.h"
#include "platform/ui/query.h"
#include "scenes/fight_options.h"

namespace zub::testing {
namespace {

// Opens the options panel by a lost focus and works through it with taps, once for each window
// shape. Each press is checked twice where it matters, in the text on the panel and in the
// in-memory prefs. The steps build on one another: the panel must be open before a switch can be
// pressed, and the leave question must be dismissed before the panel can be closed. The time scale
// shows whether the fight is stopped.
struct Shape {
  const char* name;
  glm::ivec2 size;
};

class FightPause : public UiFixture, public ::testing::WithParamInterface<Shape> {
 protected:
  // The stores are set before the panel is built, so what it reads and writes stays in memory.
  FightPause() : UiFixture(GetParam().size) {
    stores_ = memory_stores();
    set_stores(stores_.get());
    ui_ = fight_options(*root, *scene().create("GameLogic"));
    frames(2);
  }
  ~FightPause() override { set_stores(nullptr); }
  // Finds a button by its action, not its label, and refuses one that lies under something else. A
  // failed check leaves only this helper. The frames afterwards also run while the time scale is
  // 0, so the panel has to respond with game time stopped.
  void press(const std::string& action) {
    auto b = ui::find_button(action);
    ASSERT_TRUE(b) << action;
    ASSERT_FALSE(b->covered) << action;
    tap(centre(b->rect));
    frames(20);
  }
  std::unique_ptr<Stores> stores_;
  FightOptionsUi ui_;
};

TEST_P(FightPause, ALostFocusPausesAndThePanelFitsCyclesItsSwitchesAndAsksBeforeLeaving) {
  input().inject_focus_lost();
  frames(20);
  EXPECT_TRUE(ui_.options->open());
  EXPECT_FLOAT_EQ(engine.time().time_scale, 0);
  // No switch has been touched yet: high quality and the window's own width are the starting
  // values found in the prefs.
  EXPECT_EQ(stores_->protected_prefs().get_int(keys::QualitySetting), kQualityHigh);
  EXPECT_EQ(stores_->protected_prefs().get_int(keys::StartResultionX), GetParam().size.x);

  const char* dir = std::getenv("ZUB_GALLERY_DIR");
  const std::filesystem::path folder = dir ? dir : std::filesystem::temp_directory_path() / "zub-gallery";
  std::filesystem::create_directories(folder);
  SoftCanvas target(GetParam().size.x, GetParam().size.y);
  ui::draw(target, true);
  ui::draw(target, false);
  EXPECT_TRUE(target.save_png((folder / (std::string("pause_") + GetParam().name + ".png")).string()));
  for (auto& t : ui::visible_texts()) EXPECT_FALSE(t.clipped) << t.text;

  // The quality starts at high, so three presses go through the whole cycle and end where they
  // began.
  for (const char* expected : {"MEDIUM", "LOW", "HIGH"}) {
    press("AI_Options.SetQuality");
    EXPECT_EQ(ui_.options->QualityText->text, expected);
  }
  press("AI_Options.ShadowBtn");
  EXPECT_EQ(ui_.options->Shadow_Text->text, "OFF");
  EXPECT_EQ(stores_->protected_prefs().get_int(keys::ShadowSetting), kShadowsOff);
  press("AI_Options.CameraBtn");
  EXPECT_EQ(ui_.options->CameraText->text, "CORNER");
  EXPECT_EQ(stores_->protected_prefs().get_int(keys::CameraAngleSetting), 1);

  press("Dialog.Open");
  EXPECT_TRUE(ui::find_button("LoadLevel.Exit_InGame"));
  // The question lies over the panel, so its close button still exists but cannot be pressed until
  // STAY is chosen.
  EXPECT_TRUE(ui::find_button("AI_Options.CloseUI")->covered);
  // STAY is looked up by its label. If it were missing, nothing would be tapped and the press on
  // CloseUI below would fail as covered.
  for (auto& b : ui::visible_buttons())
    if (b.label == "STAY") tap(centre(b.rect));
  frames(20);
  press("AI_Options.CloseUI");
  EXPECT_FALSE(ui_.options->open());
  EXPECT_FLOAT_EQ(engine.time().time_scale, 1);
}

INSTANTIATE_TEST_SUITE_P(Shapes, FightPause,
                         ::testing::Values(Shape{"4x3", {1024, 768}}, Shape{"16x9", {1280, 720}},
                                           Shape{"21x9", {1680, 720}}),
                         [](const auto& info) { return std::string("w") + info.param.name; });

}  // namespace
}  // namespace zub::testing
