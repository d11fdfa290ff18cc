/*
 * Sets up the state that the rest of the game reads through globals, each step resting on earlier
 * ones. The first failure fills booted.error and returns at once, leaving later globals unset, so
 * a caller must test error before touching the stores. The returned Booted owns the stores while a
 * raw pointer to them is published, so it must outlive their use.
 */
#include "app/boot.h"

#include <chrono>
#include <system_error>

#include "fight/move_catalogue.h"
#include "fighter/templates.h"
#include "platform/device/data_folder.h"
#include "platform/device/device_id.h"
#include "platform/device/network.h"
#include "platform/device/settings.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/resources/resources.h"

namespace zub {

std::filesystem::path default_asset_folder() {
  // The error_code overload does not throw; if the link cannot be read, the folder is sought
  // relative to the working directory.
  std::error_code ec;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path("assets") : self.parent_path() / "assets";
}

Booted boot(const BootOptions& options) {
  Booted booted;
  const auto folder = options.data_folder.empty() ? default_data_folder() : options.data_folder;
  if (auto error = make_data_folder(folder); !error.empty()) {
    booted.error = error;
    return booted;
  }
  set_data_folder(folder);
  log::open_file((folder / "zub.log").string());

  auto loaded = load_settings(folder, options.server);
  if (!loaded.error.empty()) {
    booted.error = loaded.error;
    return booted;
  }
  set_network_unreachable(options.offline);
  // Offline drops every loaded setting for the defaults, a server given on the command line
  // included. Loading still comes first, so a fault in the settings stops an offline start too.
  if (options.offline) loaded.settings = Settings{};
  // Without a server of its own the daily reward dates itself by a public page's Date header.
  else if (loaded.settings.date_page.empty())
    loaded.settings.date_page = std::string(kPublicDatePage);
  set_settings(std::move(loaded.settings));
  load_or_make_device_id(folder);

  const auto assets = options.assets.empty() ? default_asset_folder() : options.assets;
  std::error_code ec;
  if (!std::filesystem::is_directory(assets, ec)) {
    booted.error =
        "the game's assets are missing: no folder " + assets.string() + " (run ./play to bake them)";
    return booted;
  }
  resources::set_root(assets);
  try {
    set_templates(load_templates(assets / "content"));
    set_move_catalogue(load_move_catalogue(assets / "content" / "moves"));
  } catch (const std::exception& e) {
    booted.error = e.what();  // names the file and line
    return booted;
  }

  auto opened = open_stores(folder);
  if (opened.problem != StoreProblem::none) {
    booted.error = opened.message;
    return booted;
  }
  booted.notice = opened.message;
  booted.stores = std::move(opened.stores);
  // Moving a unique_ptr keeps the address of what it owns, so this pointer stays right when booted
  // is returned.
  set_stores(booted.stores.get());

  // Zero means "from the clock", so a fixed seed must be another number.
  const auto seed =
      options.seed != 0
          ? options.seed
          : static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  random().reseed(seed);
  return booted;
}

}  // namespace zub
