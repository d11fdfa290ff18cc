#pragma once
// What the benchmarks of the real game share: the baked assets and content, every scene, the stores in
// memory, and an engine that draws as the game does, the screen toolkit's layers included.
#include <glm/glm.hpp>

#include <filesystem>
#include <memory>

#include "platform/render/renderer.h"
#include "platform/scene/engine.h"
#include "platform/storage/stores.h"

namespace zub::bench {

// The folder of zub-bench, which the build's other programs and the baked assets share.
std::filesystem::path program_folder();

// Points the resources at the baked assets, reads the content and registers the scenes; false when
// nothing is baked. Once a run is enough.
bool boot_game();

// The game's frame with its picture at a size: input, the screen toolkit and the renderer, on stores of
// its own. The window opens at the first picture.
struct DrawnGame {
  // The game's stores from first to last: they outlive the engine, whose scenes write them as they end.
  struct InUse {
    InUse();
    ~InUse();
    std::unique_ptr<Stores> stores;
  };
  explicit DrawnGame(glm::ivec2 size = {1280, 720});
  InUse stores;
  Engine engine;
  Renderer view;
};

// Processor time of all this program's threads: it tells a picture's work apart from other programs'
// load, which stretches the wall-clock figures on a busy machine.
double processor_seconds();

// The median of a run of samples; 0 for none.
double median(std::vector<double> samples);

}  // namespace zub::bench
