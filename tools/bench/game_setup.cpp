/*
 * Prepares the process and the engine for benchmarks of the real game. boot_game does the part
 * shared by the whole process; a DrawnGame then puts its own memory stores in place before its
 * engine and renderer are made, and connects input and screen toolkit to them. Boot first, since
 * the scenes a DrawnGame loads are registered there.
 */
#include "game_setup.h"

#include <sys/resource.h>

#include <algorithm>
#include <cstdlib>

#include "fight/move_catalogue.h"
#include "fighter/templates.h"
#include "platform/input/input.h"
#include "platform/resources/resources.h"
#include "platform/ui/ui_system.h"
#include "scenes/scenes.h"

namespace zub::bench {

std::filesystem::path program_folder() { return std::filesystem::canonical("/proc/self/exe").parent_path(); }

bool boot_game() {
  // The static runs this once and remembers the answer, a false one included.
  static const bool booted = [] {
    const auto assets = program_folder() / "assets";
    if (!std::filesystem::exists(assets / "Venues" / "BigArena.glb")) return false;
    // The final 0 leaves a driver already set in the environment as it is.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    resources::set_root(assets);
    set_templates(load_templates(assets / "content"));
    set_move_catalogue(load_move_catalogue(assets / "content" / "moves"));
    register_scenes();
    return true;
  }();
  return booted;
}

DrawnGame::InUse::InUse() : stores(memory_stores()) { set_stores(stores.get()); }
DrawnGame::InUse::~InUse() { set_stores(nullptr); }

DrawnGame::DrawnGame(glm::ivec2 size) : view(engine, WindowOptions{"bench", size, false}) {
  input().attach(engine);
  input().set_screen_size(size);
  ui::attach(engine);
  ui::add_layers([this](float order, std::function<void(Canvas2D&)> draw) {
    return view.add_layer(order, std::move(draw));
  });
}

double processor_seconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
         double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) * 1e-6;
}

double median(std::vector<double> samples) {
  if (samples.empty()) return 0;
  // With an even count this is the upper of the two middle samples: 3 for 1, 2, 3, 4.
  std::nth_element(samples.begin(), samples.begin() + static_cast<long>(samples.size() / 2), samples.end());
  return samples[samples.size() / 2];
}

}  // namespace zub::bench
