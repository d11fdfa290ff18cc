#pragma once
// The settings of an installation: addresses, ids and developer_keys, read from settings.yaml in the
// data folder. Every endpoint is its own setting and empty as delivered; `server` (or the --server
// option) fills the empty ones with that server's paths. An empty endpoint makes its requests fail at
// once, which the game treats as being offline.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zub {

struct Settings {
  // The game's server, "http://host:port" (no path); empty: none.
  std::string server;
  // Keys drive the components' own developer keys instead of the touch emulation, and the developer
  // buttons show.
  bool developer_keys = false;

  // Endpoints: complete http or https addresses.
  std::string backup_check, backup_upload, backup_register, backup_progress, backup_fighters, backup_moves;
  std::string online_max_id, online_fighter, online_register, online_update;
  std::string promo_campaign, promo_version, promo_installed, promo_received, promo_report;
  std::string version_report;    // where the installed version is reported
  std::string content_base;      // downloads: intro video, content archive, training frames; ends in "/"
  std::string geo_json;          // the IP-geolocation answer (JSON)
  std::string geo_country_code;  // the reverse geocoding by coordinates
  std::string date_page;         // a page whose Date header gives today's date

  // Addresses that no server fills.
  std::string support_mail;     // the support address, "name@host"
  std::string other_game_link;  // the store page of the promoted game ("market:" or https)
  std::string like_page;        // the game's page that the like button opens
  std::string rate_page;        // where the rate button sends the player
  // Where the device stands for its location service, "latitude,longitude" in degrees; empty: the
  // service is switched off.
  std::string location;

  // Ids with the ad and games services; the local services take any distinct names.
  std::string ads_game_id = "house";
  std::string ads_banner_unit = "house_banner";
  std::string ads_interstitial_unit = "house_interstitial";
  std::vector<std::string> achievement_ids = default_ids("achievement_", 15);
  std::vector<std::string> leaderboard_ids = default_ids("leaderboard_", 2);

  static std::vector<std::string> default_ids(const std::string& prefix, int count);
};

struct LoadedSettings {
  Settings settings;
  // One line naming the file and line of the first fault; empty when the file was good or absent.
  std::string error;
};

// Reads settings.yaml of the folder. When there is none, the delivered file is written there (every
// setting, endpoints empty) and its defaults hold. A given server replaces the file's.
LoadedSettings load_settings(const std::filesystem::path& data_folder,
                             const std::optional<std::string>& server = std::nullopt);
// The text of the delivered settings file.
std::string delivered_settings_text();
// Sets the server and fills every empty endpoint with its path on that server.
void use_server(Settings& settings, std::string_view server);

// The running game's settings (the defaults until set).
const Settings& settings();
void set_settings(Settings settings);

}  // namespace zub
