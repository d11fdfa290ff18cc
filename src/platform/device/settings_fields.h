#pragma once
// The settings by name, for reading the file and filling endpoints from the server.
#include <span>

#include "platform/device/settings.h"

namespace zub {

struct TextSetting {
  const char* name;
  std::string Settings::*field;
  const char* server_path;  // the endpoint's path on the game's server; null for settings of other kinds
  bool web_address;         // the value must be an http or https address
};
std::span<const TextSetting> text_settings();

struct IdListSetting {
  const char* name;
  std::vector<std::string> Settings::*field;
  size_t count;  // how many ids the game uses
};
std::span<const IdListSetting> id_list_settings();

}  // namespace zub
