// The program around the driver: options, boot, and the loop over standard input.
#include "drive/program.h"

#include <unistd.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdio>
#include <iostream>
#include <optional>
#include <tuple>
#include <utility>

#include "app/animated_properties.h"
#include "app/boot.h"
#include "drive/driver.h"
#include "drive/local_settings.h"
#include "platform/log.h"

namespace zub::drive {
namespace {

// "1280x720" as width and height.
std::optional<std::pair<int, int>> parse_size(const std::string& text) {
  // For "1280x720" the first from_chars reads 1280 and stops at the x, and the second reads 720
  // and must stop at the very end. So "1280", "1280x" and "1280x720p" are all refused, as is
  // "0x720", whose width is not positive.
  int width = 0, height = 0;
  const char* end = text.data() + text.size();
  auto [x, ec1] = std::from_chars(text.data(), end, width);
  // The test for the end comes before *x, so that text such as "1280" is not read past its last
  // character.
  if (ec1 != std::errc{} || x == end || *x != 'x') return std::nullopt;
  auto [rest, ec2] = std::from_chars(x + 1, end, height);
  if (ec2 != std::errc{} || rest != end || width <= 0 || height <= 0) return std::nullopt;
  return std::pair{width, height};
}

}  // namespace

// Returns 1 when boot fails and 0 when standard input ends; CLI11_PARSE returns from here itself
// on bad options or a request for help. A command that fails shows in its answer, not in the exit
// code.
int run_program(int argc, char** argv, std::string_view start_scene) {
  Options options;
  options.start_scene = std::string(start_scene);
  std::string size = "1280x720";
  CLI::App app{
      "Plays the game from a script: one command a line on standard input, one line of JSON an answer"};
  app.add_option("--data", options.data, "The data folder (settings, stores, downloads)")->required();
  app.add_option("--seed", options.seed, "Seed of the game's random source");
  app.add_option("--size", size, "Screen size in pixels, WIDTHxHEIGHT")
      ->check(CLI::Validator(
          [](const std::string& text) {
            return parse_size(text) ? "" : "expected WIDTHxHEIGHT, as 1280x720";
          },
          "WIDTHxHEIGHT"));
  app.add_option("--server", options.server, "Address of the game server; without it every address is empty");
  app.add_flag("--offline", options.offline, "The network is unreachable");
  app.add_flag("--window", options.window, "Draw into a real window");
  std::filesystem::path assets;
  app.add_option("--assets", assets, "The baked assets; by default the folder beside the program");
  CLI11_PARSE(app, argc, argv);
  // The optional surely holds a value: the default is well formed, and the validator has refused
  // any other text during parsing.
  std::tie(options.width, options.height) = *parse_size(size);

  BootOptions boot_options{
      .data_folder = options.data, .offline = options.offline, .seed = options.seed, .assets = assets};
  if (!options.server.empty()) boot_options.server = options.server;
  Booted booted = boot(boot_options);
  if (!booted.error.empty()) {
    log::error("{}", booted.error);
    return 1;
  }
  if (!booted.notice.empty()) log::warn("{}", booted.notice);
  // Done after boot and before the driver exists, so no command runs while the addresses are still
  // set.
  if (options.server.empty()) set_settings(without_addresses(settings()));

  // Answers get a copy of standard output to themselves; anything else printed goes to the log.
  std::FILE* answers = fdopen(dup(STDOUT_FILENO), "w");
  // The dup above must come first: after this line descriptor 1 leads to the log, and the real
  // standard output is reached only through `answers`.
  dup2(STDERR_FILENO, STDOUT_FILENO);

  bind_animated_properties();
  Driver driver(options, *booted.stores);
  for (std::string line; std::getline(std::cin, line);) {
    // Blank lines and comments print nothing, so a reader must count answers by commands, not by
    // lines sent.
    if (auto answer = driver.run_line(line)) {
      // The indent of -1 keeps the answer on one line. The replace handler substitutes bytes that
      // are not valid UTF-8; the default one would throw and end the program.
      const std::string text = answer->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
      std::fprintf(answers, "%s\n", text.c_str());
      // Output to a pipe is buffered in blocks, so without the flush a caller that waits for each
      // answer before its next command would hang.
      std::fflush(answers);
    }
  }
  return 0;
}

}  // namespace zub::drive
