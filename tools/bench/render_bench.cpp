// The fight picture's cost: the arena test scene at 1280 x 720 with shadows, 120 pictures. With
// ZUB_BENCH_PICTURE set to a file, the last picture is written there to be looked at.
#include <cstdlib>

#include "arena_scene.h"
#include "bench.h"
#include "game_setup.h"
#include "platform/render/particles.h"
#include "platform/render/renderer.h"
#include "platform/scene/engine.h"

ZUB_BENCH("render") {
  using namespace zub;
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  Engine engine;
  Renderer view(engine, WindowOptions{"bench", {1280, 720}, false});
  bench::Arena arena;
  Engine::register_scene("Arena", [&](Scene& s) { arena = bench::build_arena(s); });
  engine.load_scene_now("Arena");
  for (int i = 0; i < 10; ++i) {  // uploads and program compiles are not the picture's cost
    bench::pose_arena(arena, float(i) / 60.0f);
    engine.frame(true);
  }
  view.times().clear();
  const double cpu_before = zub::bench::processor_seconds();
  constexpr int pictures = 120;
  for (int i = 0; i < pictures; ++i) {
    bench::pose_arena(arena, float(i + 10) / 60.0f);
    if (i % 40 == 0) arena.bones[1][2]->get_in_children<ParticleSystem>()->emit(30);
    engine.frame(true);
  }
  const double cpu_ms = (zub::bench::processor_seconds() - cpu_before) * 1000 / pictures;
  if (const char* file = std::getenv("ZUB_BENCH_PICTURE")) view.shot(file);
  return {{"fight picture, 1280 x 720, median", view.times().median(), "ms", 14},
          {"fight picture, 1280 x 720, 99th percentile", view.times().p99(), "ms", 0},
          {"processor time a picture, all threads", cpu_ms, "ms", 0},
          {"triangles a picture", double(arena.triangles), "", 0}};
}
