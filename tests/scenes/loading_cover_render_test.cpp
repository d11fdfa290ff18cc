// The loading screen through the renderer, as the game shows it. The picture goes to
// $ZUB_GALLERY_DIR (or zub-gallery in the temporary folder).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "platform/input/input.h"
#include "platform/render/renderer.h"
#include "platform/scene/engine.h"
#include "platform/storage/stores.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"
#include "scenes/loading_cover.h"
#include "shell/loading_screen.h"

namespace zub {
namespace {

TEST(LoadingCoverPicture, ArrowsLightRedOneByOne) {
  auto stores = memory_stores();
  set_stores(stores.get());
  Engine engine;
  input().attach(engine);
  ui::attach(engine);
  input().set_screen_size({1280, 720});
  Renderer view(engine, WindowOptions{"cover", {1280, 720}, false});
  ui::add_layers(
      [&](float order, std::function<void(Canvas2D&)> draw) { return view.add_layer(order, draw); });
  Engine::register_scene("CoverPicture", [](Scene&) {});
  engine.load_scene_now("CoverPicture");
  LoadingCover cover = add_loading_cover(*engine.active_scene());
  cover.screen->set_active(true);
  for (int i = 0; i < 91; ++i) engine.frame(false);  // three arrows lit

  const char* dir = std::getenv("ZUB_GALLERY_DIR");
  const std::filesystem::path folder = dir ? dir : std::filesystem::temp_directory_path() / "zub-gallery";
  std::filesystem::create_directories(folder);
  ASSERT_TRUE(view.shot(folder / "loading_screen_rendered.png"));
  const auto picture = view.capture();
  // The reddest pixel in an arrow's box: how far red stands above green.
  const auto redness = [&](Object* arrow) {
    const Rect r = arrow->get<RectTransform>()->screen_rect();
    int most = -255;
    for (int y = int(r.y); y < int(r.y + r.h); ++y)
      for (int x = int(r.x); x < int(r.x + r.w); ++x) {
        const std::uint8_t* p = &picture.rgba[std::size_t(y * picture.width + x) * 4];
        most = std::max(most, int(p[0]) - int(p[1]));
      }
    return most;
  };
  auto* fill = cover.screen->get<LoadingScreen>();
  EXPECT_GT(redness(fill->LoadingArrows[2]->parent()), 120);  // the third is lit
  EXPECT_LT(redness(fill->LoadingArrows[4]->parent()), 60);   // the fifth waits, dim
  set_stores(nullptr);
}

}  // namespace
}  // namespace zub
