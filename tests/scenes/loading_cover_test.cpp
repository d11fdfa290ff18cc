// The loading cover on a menu: the hub shows it at a press, it hides the menu and takes its touches,
// and its tip fits. The pictures go to $ZUB_GALLERY_DIR (or zub-gallery in the temporary folder).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "../platform/ui/support/soft_canvas.h"
#include "../platform/ui/support/ui_fixture.h"
#include "fighter/store_keys.h"
#include "platform/storage/stores.h"
#include "platform/ui/query.h"
#include "scenes/empty_scene.h"
#include "scenes/loading_cover.h"
#include "scenes/theme/buttons.h"
#include "scenes/theme/screen_frame.h"
#include "shell/load_level.h"

namespace zub::testing {
namespace {

// Each test gets in-memory stores and scene builders that build nothing, so a load can end without
// a real fight being put together.
class Cover : public UiFixture {
 protected:
  // The stores are installed here, before a test body builds a menu or sets a preference through
  // them. The two scenes have empty builders, because the tests look only at the name of the scene
  // that was reached.
  Cover() {
    set_stores(stores_.get());
    root->set_active(false);
    Engine::register_scene("Zub_GameScene", [](Scene&) {});
    Engine::register_scene("Career", [](Scene&) {});
  }
  // This body runs before the members are destroyed, so the global pointer is cleared while
  // stores_ still exists and never points at freed stores.
  ~Cover() override { set_stores(nullptr); }

  void shoot(const std::string& name) {
    const char* dir = std::getenv("ZUB_GALLERY_DIR");
    const std::filesystem::path folder = dir ? dir : std::filesystem::temp_directory_path() / "zub-gallery";
    std::filesystem::create_directories(folder);
    SoftCanvas target(1280, 720);
    ui::draw(target, true);
    ui::draw(target, false);
    EXPECT_TRUE(target.save_png((folder / (name + ".png")).string()));
  }

  // It is initialised before the constructor body, which is why set_stores can already take its
  // pointer there.
  std::unique_ptr<Stores> stores_ = memory_stores();
};

TEST_F(Cover, APressCoversTheMenuAndTheLoadGoesOn) {
  theme::ScreenFrame frame = theme::screen_frame(scene(), "CAREER");
  LoadingCover cover = add_loading_cover(scene());
  auto* hub = frame.root->add<LoadLevel>();
  cover.attach(*hub);
  Button* fight = theme::button(frame.body->object(), theme::ButtonKind::primary, "FIGHT");
  ZUB_ACTION(fight, LoadLevel, hub, LoadLevelFunc, "Zub_GameScene");
  frames(1);
  auto shown = ui::find_button("LoadLevel.LoadLevelFunc(Zub_GameScene)");
  ASSERT_TRUE(shown);
  // This check before the press gives the later one its meaning: it is the tap that turns covered
  // from false to true.
  EXPECT_FALSE(shown->covered);

  tap(centre(fight->rect()->screen_rect()));
  EXPECT_TRUE(cover.screen->active_self());
  EXPECT_TRUE(ui::find_button("LoadLevel.LoadLevelFunc(Zub_GameScene)")->covered);
  // The load takes some frames. The loop stops at the new scene or after ten frames, so a stuck
  // load fails the next check and does not hang.
  for (int i = 0; i < 10 && scene().name() != "Zub_GameScene"; ++i) frames(1);
  EXPECT_EQ(scene().name(), "Zub_GameScene");
}

TEST_F(Cover, TheLoadingScreenShowsItsArrowsAndAWholeTip) {
  protected_prefs().set_int(keys::Tips, 5);  // the longest tip comes next
  theme::ScreenFrame frame = theme::screen_frame(scene(), "CAREER");
  // The button has to exist for the empty list below to prove that the cover hides it.
  theme::button(frame.body->object(), theme::ButtonKind::primary, "FIGHT")->add_action("Menu.Fight", [] {});
  LoadingCover cover = add_loading_cover(scene());
  // The cover is switched on by hand, so no load starts and the screen stays up for the picture.
  cover.screen->set_active(true);
  frames(91);  // three arrows lit
  shoot("loading_screen");
  EXPECT_TRUE(ui::visible_buttons().empty());  // the menu lies under it
  bool tip = false, title = false;
  for (const auto& t : ui::visible_texts()) {
    EXPECT_FALSE(t.clipped) << t.text;
    tip |= t.text.starts_with("Once you reach maximum power");
    title |= t.text == "LOADING";
  }
  EXPECT_TRUE(tip);
  EXPECT_TRUE(title);
}

TEST_F(Cover, TheEmptySceneGoesOnToTheFight) {
  register_empty_scene();
  engine.load_scene_now("EmptyScene");
  // It waits for any change of scene, up to 40 frames; the check after it then also fails if the
  // way led to another scene.
  for (int i = 0; i < 40 && scene().name() == "EmptyScene"; ++i) frames(1);
  EXPECT_EQ(scene().name(), "Zub_GameScene");
}

}  // namespace
}  // namespace zub::testing
