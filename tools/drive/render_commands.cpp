// Pictures in the driver: frames are drawn only inside `shot` and `draw` (or always, with a window),
// and graphics start at the first picture, so a script that never draws opens no window.
#include <fmt/format.h>
#include <cstdlib>
#include <memory>

#include "drive/driver.h"
#include "platform/render/renderer.h"
#include "platform/ui/ui_system.h"

namespace zub::drive {
namespace {

struct Graphics {
  std::unique_ptr<Renderer> renderer;
};

Renderer& renderer_of(Driver& driver) { return *driver.state<Graphics>().renderer; }

Json shot(Driver& driver, const Args& args) {
  args.expect(1);
  if (!renderer_of(driver).shot(args.word(0)))
    throw CommandError(fmt::format("the picture could not be written to {}", args.word(0)));
  return Json::object();
}

Json draw(Driver& driver, const Args& args) {
  args.expect(1);
  const long frames = Driver::frames_in(args.number(0));
  Renderer& renderer = renderer_of(driver);
  renderer.times().clear();
  const bool was_drawing = driver.drawing();
  driver.set_drawing(true);
  driver.run_frames(frames);
  driver.set_drawing(was_drawing);
  return Json{{"median_ms", renderer.times().median()}, {"p99_ms", renderer.times().p99()}};
}

}  // namespace

ZUB_DRIVE_COMMANDS(render) {
  table.setup("render", [](Driver& driver) {
    // Without a window the picture lives in memory, and no display is needed.
    if (!driver.options().window) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    auto& renderer = driver.state<Graphics>().renderer;
    renderer = std::make_unique<Renderer>(
        driver.engine(), WindowOptions{.size = {driver.options().width, driver.options().height}});
    ui::add_layers([&renderer](float order, std::function<void(Canvas2D&)> draw) {
      return renderer->add_layer(order, std::move(draw));
    });
    driver.set_drawing(driver.options().window);
  });
  table.command("shot", "shot FILE", shot);
  table.command("draw", "draw SECONDS", draw);
}

}  // namespace zub::drive
