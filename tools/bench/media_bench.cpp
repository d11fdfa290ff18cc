// Media at start-up: a frame of the baked intro video (when it has been baked), and unpacking a
// content archive, which the game does within one frame.
#include <stdlib.h>
#include <zip.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "bench.h"
#include "platform/net/zip_archive.h"
#include "platform/scene/engine.h"
#include "platform/video/player.h"

namespace {

using Clock = std::chrono::steady_clock;

double ms_since(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// 100 entries of 100 kB each, in 10 folders.
void write_archive(const std::filesystem::path& file) {
  int error = 0;
  zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  std::string data(100000, 0);
  // Varied bytes, since a block of zeros would shrink to almost nothing and leave little to
  // unpack.
  for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<char>((i * 2654435761u) >> 13);
  for (int i = 0; i < 100; ++i) {
    // Entry 37 becomes Seq3/Seq7.jpg.
    const std::string name = "Seq" + std::to_string(i / 10) + "/Seq" + std::to_string(i % 10) + ".jpg";
    // libzip does not copy the buffer here, and reads it only in zip_close. data must therefore
    // stay alive and unchanged until then; all the entries share it.
    zip_file_add(archive, name.c_str(), zip_source_buffer(archive, data.data(), data.size(), 0), 0);
  }
  zip_close(archive);
}

}  // namespace

ZUB_BENCH("media") {
  std::vector<zub::bench::Figure> figures;
  {
    zub::Engine engine;
    zub::VideoPlayer intro = zub::VideoPlayer::open_resource("Intro");
    long frame = 0;
    const auto start = Clock::now();
    while (!intro.finished() && frame < 600) intro.update({0, zub::frame_seconds, ++frame});
    // With no picture shown there is no figure, which also keeps the division below from a frame
    // count of 0. The time covers the updates, not the opening of the video.
    if (intro.frames_shown() > 0)
      figures.push_back({"intro video frame (" + std::to_string(intro.width()) + " x " +
                             std::to_string(intro.height()) + ")",
                         ms_since(start) / frame, "ms", 4});
  }
  // mkdtemp writes the folder's real name over the six X's, so it needs a string it may change.
  std::string pattern = (std::filesystem::temp_directory_path() / "zub-bench-XXXXXX").string();
  const std::filesystem::path folder = mkdtemp(pattern.data());
  write_archive(folder / "Content.zip");
  // The clock starts after the archive is written, so the figure holds opening it, reading its
  // entries and writing them out.
  const auto start = Clock::now();
  auto archive = zub::net::ZipArchive::open(folder / "Content.zip");
  for (const auto& entry : archive->entries()) archive->extract(entry, folder / "out");
  figures.push_back({"unpacking 100 entries of 100 kB", ms_since(start), "ms", 100});
  std::filesystem::remove_all(folder);
  return figures;
}
