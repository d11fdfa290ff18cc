/*
 * Loads settings.yaml into a Settings and keeps the running game's copy. load_settings writes the
 * delivered file when there is none, or else has read_file pass each entry to read_setting, which
 * finds the member through the tables of settings_fields.h. Faults travel as exceptions up to
 * load_settings, which turns them into one line of text. use_server comes last, because it fills
 * just the endpoints that the file left empty. The result takes effect for the game once it is
 * given to set_settings.
 */
#include "platform/device/settings.h"

#include <yaml-cpp/yaml.h>

#include <fmt/format.h>

#include <fstream>
#include <set>

#include "platform/device/settings_fields.h"

namespace zub {
namespace {

// A fault in the file, at a line counted from 1.
struct Fault {
  int line;
  std::string what;
};

bool is_web_address(std::string_view text) {
  return text.starts_with("http://") || text.starts_with("https://");
}

std::string text_of(const YAML::Node& value, const char* name) {
  // A name with nothing after the colon is null in YAML and reads as empty text, so "ads_game_id:"
  // replaces the default "house" with an empty string.
  if (value.IsNull()) return "";
  if (!value.IsScalar()) throw Fault{value.Mark().line + 1, fmt::format("{} must be one line of text", name)};
  return value.Scalar();
}

void read_setting(Settings& settings, const std::string& name, const YAML::Node& value) {
  // yaml-cpp counts lines from 0, people from 1.
  int line = value.Mark().line + 1;
  for (const TextSetting& field : text_settings()) {
    if (name != field.name) continue;
    std::string text = text_of(value, field.name);
    // An empty address is accepted: it means that the endpoint is not set.
    if (field.web_address && !text.empty() && !is_web_address(text)) {
      throw Fault{line, fmt::format("{} must be an http:// or https:// address, not \"{}\"", name, text)};
    }
    settings.*field.field = std::move(text);
    return;
  }
  for (const IdListSetting& field : id_list_settings()) {
    if (name != field.name) continue;
    // The count must match exactly, so a shorter list is a fault and is not filled up with
    // defaults.
    if (!value.IsSequence() || value.size() != field.count) {
      throw Fault{line, fmt::format("{} must be a list of {} ids", name, field.count)};
    }
    std::vector<std::string> ids;
    for (const YAML::Node& id : value) ids.push_back(text_of(id, field.name));
    settings.*field.field = std::move(ids);
    return;
  }
  if (name == "developer_keys") {
    bool on = false;
    if (!value.IsScalar() || !YAML::convert<bool>::decode(value, on)) {
      throw Fault{line, "developer_keys must be true or false"};
    }
    settings.developer_keys = on;
    return;
  }
  // A misspelled name stops the load instead of being ignored.
  throw Fault{line, fmt::format("unknown setting \"{}\"", name)};
}

Settings read_file(const std::filesystem::path& file) {
  Settings settings;
  YAML::Node root;
  try {
    root = YAML::LoadFile(file.string());
  } catch (const YAML::ParserException& e) {
    // Syntax errors become a Fault here to carry their line; other yaml-cpp errors, such as a file
    // that cannot be opened, go on to load_settings.
    throw Fault{e.mark.line + 1, e.msg};
  }
  // An empty file, or one with nothing but comments, is valid and gives the defaults.
  if (root.IsNull()) return settings;
  if (!root.IsMap()) throw Fault{root.Mark().line + 1, "the settings must be lines of \"name: value\""};
  std::set<std::string> seen;
  for (const auto& entry : root) {
    int line = entry.first.Mark().line + 1;
    if (!entry.first.IsScalar()) throw Fault{line, "a setting's name must be a word"};
    const std::string& name = entry.first.Scalar();
    // Walking the map yields both entries of a repeated name, so the repetition has to be caught
    // here.
    if (!seen.insert(name).second) throw Fault{line, fmt::format("{} is set twice", name)};
    read_setting(settings, name, entry.second);
  }
  return settings;
}

Settings& current() {
  static Settings settings;
  return settings;
}

}  // namespace

std::vector<std::string> Settings::default_ids(const std::string& prefix, int count) {
  std::vector<std::string> ids;
  for (int n = 1; n <= count; ++n) ids.push_back(prefix + std::to_string(n));
  return ids;
}

LoadedSettings load_settings(const std::filesystem::path& data_folder,
                             const std::optional<std::string>& server) {
  LoadedSettings loaded;
  std::filesystem::path file = data_folder / "settings.yaml";
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) {
    // Not being able to write it changes nothing: the defaults are the delivered file.
    std::ofstream(file) << delivered_settings_text();
  } else {
    try {
      loaded.settings = read_file(file);
    } catch (const Fault& fault) {
      // read_file threw before its result was assigned, so the settings returned beside this error
      // are the defaults, not a half-read file.
      loaded.error = fmt::format("{}:{}: {}", file.string(), fault.line, fault.what);
      return loaded;
    } catch (const YAML::Exception& e) {
      loaded.error = fmt::format("{}: {}", file.string(), e.what());
      return loaded;
    }
  }
  if (server && !is_web_address(*server)) {
    loaded.error = fmt::format("--server must be an http:// or https:// address, not \"{}\"", *server);
    return loaded;
  }
  // The command line's server wins over the file's, but endpoints that the file sets keep their
  // own addresses.
  use_server(loaded.settings, server.value_or(loaded.settings.server));
  return loaded;
}

void use_server(Settings& settings, std::string_view server) {
  settings.server = std::string(server);
  if (server.empty()) return;
  while (server.ends_with('/')) server.remove_suffix(1);
  for (const TextSetting& field : text_settings()) {
    std::string& value = settings.*field.field;
    // An endpoint that already has a value is left alone, so a second call with another server
    // does not move the ones filled by the first.
    if (field.server_path && value.empty()) value = std::string(server) + field.server_path;
  }
}

const Settings& settings() { return current(); }

void set_settings(Settings settings) { current() = std::move(settings); }

}  // namespace zub
