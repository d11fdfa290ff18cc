// zub-bake-sound CONTENT OUT: bakes the sounds and music alone and prints what it measured.
#include <fmt/format.h>

#include <chrono>
#include <exception>

#include "sound/bake_sounds.h"

// Runs the whole bake, then prints a table with one row per file and a line of totals, in
// megabytes of a million bytes. The exit code is 2 for a wrong number of arguments and 1 for any
// standard exception, whose message goes to stderr. Failed checks throw too, so the table appears
// only after a bake that passed.
int main(int argc, char** argv) {
  if (argc != 3) {
    fmt::print(stderr, "usage: zub-bake-sound CONTENT_FOLDER ASSET_FOLDER\n");
    return 2;
  }
  try {
    const auto start = std::chrono::steady_clock::now();
    const auto report = zub::bake::sound::bake_sounds(argv[1], argv[2]);
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    fmt::print("{:<28} {:>7} {:>7} {:>7} {:>9}\n", "asset", "seconds", "peak", "rms", "loudness");
    for (const auto& m : report.files)
      fmt::print("{:<28} {:7.2f} {:7.1f} {:7.1f} {:9.1f}{}\n", m.asset, m.seconds, m.peak_db, m.rms_db,
                 m.loudness_db,
                 m.loop ? fmt::format("  loop join {:.1f}/{:.1f}", m.join_step, m.join_bend) : "");
    fmt::print("{} files, {:.2f} MB, {:.1f} s\n", report.files.size(),
               static_cast<double>(report.bytes) / 1e6, took);
  } catch (const std::exception& e) {
    fmt::print(stderr, "{}\n", e.what());
    return 1;
  }
  return 0;
}
