#pragma once
// What the program and the driver do before the first frame: the data folder, the log file, the
// settings, the device id, the stores and the assets. Each failure is one clear line.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/storage/stores.h"

namespace zub {

// Any page whose answers carry a Date header dates the daily reward when no server does.
inline constexpr std::string_view kPublicDatePage = "https://www.wikipedia.org/";

struct BootOptions {
  std::filesystem::path data_folder;  // empty: the user's data folder
  std::optional<std::string> server;  // --server URL
  bool offline = false;               // no address at all, the date page included
  std::uint64_t seed = 0;             // 0: from the clock
  std::filesystem::path assets;       // empty: next to the program
};

struct Booted {
  std::unique_ptr<Stores> stores;
  std::string error;   // empty when the game can start
  std::string notice;  // a repair the player should know of, or empty
};

Booted boot(const BootOptions& options);
// The baked assets' folder: "assets" next to the program.
std::filesystem::path default_asset_folder();

}  // namespace zub
