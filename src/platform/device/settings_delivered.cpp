// The settings file as delivered: every setting by name, endpoints empty, for the player to fill in.
#include <fmt/format.h>

#include "platform/device/settings_fields.h"

namespace zub {

std::string delivered_settings_text() {
  const Settings defaults;
  std::string text =
      "# Zub settings. `server: http://host:port` fills every empty endpoint with its path on that server.\n"
      "developer_keys: false\n";
  for (const TextSetting& field : text_settings()) {
    const std::string& value = defaults.*field.field;
    text += value.empty() ? fmt::format("{}:\n", field.name) : fmt::format("{}: {}\n", field.name, value);
  }
  for (const IdListSetting& field : id_list_settings()) {
    text += fmt::format("{}: [{}]\n", field.name, fmt::join(defaults.*field.field, ", "));
  }
  return text;
}

}  // namespace zub
