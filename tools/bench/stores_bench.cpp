// The stores on disk: opening a grown save, and committing a frame of a few changes or of many.
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "bench.h"
#include "platform/storage/stores.h"

namespace {

using Clock = std::chrono::steady_clock;

double ms_since(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A save as it looks after many hours: fighters, items and moves in files, a wallet of protected values.
void fill(zub::Stores& stores, int round) {
  for (int file = 0; file < 60; ++file) {
    for (int tag = 0; tag < 50; ++tag) {
      stores.saves().save("Fighter" + std::to_string(file) + ".txt?tag=Tag" + std::to_string(tag),
                          tag + round);
    }
  }
  for (int key = 0; key < 200; ++key)
    stores.protected_prefs().set_int("Key" + std::to_string(key), key + round);
}

}  // namespace

ZUB_BENCH("stores") {
  std::string pattern = (std::filesystem::temp_directory_path() / "zub-bench-XXXXXX").string();
  std::filesystem::path folder = mkdtemp(pattern.data());
  std::vector<zub::bench::Figure> figures;
  {
    auto stores = std::move(zub::open_stores(folder).stores);
    fill(*stores, 0);
    auto start = Clock::now();
    stores->commit();
    figures.push_back({"commit of 3,200 changes", ms_since(start), "ms", 50});
  }
  auto start = Clock::now();
  auto stores = std::move(zub::open_stores(folder).stores);
  figures.push_back({"start on a save of 3,200 values", ms_since(start), "ms", 100});

  constexpr int kFrames = 600;
  start = Clock::now();
  for (int frame = 1; frame <= kFrames; ++frame) {
    stores->protected_prefs().set_int("Gold", frame);
    stores->protected_prefs().set_int("Diamonds", frame);
    stores->saves().save("Fighter1.txt?tag=Tag1", frame);
    stores->saves().save("Career.txt?tag=Stage", frame);
    stores->plain_prefs().set_string("MenuScene", frame % 2 ? "Main" : "Fight");
    stores->commit();
  }
  figures.push_back({"commit of a frame of 5 changes", ms_since(start) / kFrames, "ms", 1});
  stores.reset();
  std::filesystem::remove_all(folder);
  return figures;
}
