/*
 * Joins the booted state, input, interface, audio and renderer to one engine and runs it until it
 * quits. The order of the locals matters: booted owns the stores and is declared first, so it is
 * destroyed last, after the engine and the renderer.
 */
#include "app/game.h"

#include <fmt/format.h>

#include <exception>
#include <thread>

#include "app/animated_properties.h"
#include "app/frame_pacer.h"
#include "platform/audio/output.h"
#include "platform/device/settings.h"
#include "platform/input/input.h"
#include "platform/log.h"
#include "platform/render/renderer.h"
#include "platform/scene/engine.h"
#include "platform/storage/stores_commit_hook.h"
#include "platform/ui/ui_system.h"

namespace zub {

int run_game(const GameOptions& options) {
  Booted booted = boot(options.boot);
  if (!booted.error.empty()) {
    fmt::print(stderr, "zub: {}\n", booted.error);
    return 1;
  }
  if (!booted.notice.empty()) log::warn("{}", booted.notice);
  Engine engine;
  bind_animated_properties();
  commit_stores_each_frame(engine);
  input().attach(engine);
  input().set_developer_keys(settings().developer_keys);
  ui::attach(engine);
  audio::open(true);
  Renderer renderer(engine, options.window);
  try {
    renderer.start();
  } catch (const std::exception& e) {
    fmt::print(stderr, "zub: {}\n", e.what());
    return 1;
  }
  if (!Engine::has_scene(options.start_scene)) {
    fmt::print(stderr, "zub: the scene \"{}\" is not part of this build\n", options.start_scene);
    return 1;
  }
  ui::add_layers(
      [&](float order, std::function<void(Canvas2D&)> draw) { return renderer.add_layer(order, draw); });
  engine.load_scene_now(options.start_scene);

  FramePacer pacer;
  while (!engine.quitting()) {
    const int due = pacer.frames_due();
    // After the sleep the pacer is asked again, so waking early runs no frame too soon.
    if (due == 0) {
      std::this_thread::sleep_for(pacer.until_next());
      continue;
    }
    // Only the last due frame gets true: three due frames run as false, false, true and share one
    // picture. A quit during a frame skips the rest.
    for (int i = 0; i < due && !engine.quitting(); ++i) engine.frame(i == due - 1);
  }
  // Commits once more after the loop, for changes still pending when the game quits.
  stores().commit();
  return 0;
}

}  // namespace zub
