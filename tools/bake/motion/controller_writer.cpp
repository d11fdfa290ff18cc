/*
 * Checks the names in a controller's YAML against each other and against the baked clips, then
 * converts the whole tree to JSON node by node. Checking comes first because the YAML nodes still
 * know their place in the file, which the JSON values no longer do.
 */
#include "controller_writer.h"

#include <fmt/format.h>

#include "content_file.h"

namespace zub::bake {
namespace {

nlohmann::json convert(const YAML::Node& node) {
  if (node.IsMap()) {
    nlohmann::json out = nlohmann::json::object();
    for (const auto& e : node) out[e.first.as<std::string>()] = convert(e.second);
    return out;
  }
  if (node.IsSequence()) {
    nlohmann::json out = nlohmann::json::array();
    for (const auto& e : node) out.push_back(convert(e));
    return out;
  }
  if (node.IsNull()) return nullptr;
  // Quoted scalars stay text; plain ones become the numbers and bools that they spell.
  const std::string text = node.as<std::string>();
  // yaml-cpp tags a quoted scalar with "!", so "12" in quotes stays text while a plain 12 becomes
  // the number 12.
  if (node.Tag() != "!") {
    if (text == "true") return true;
    if (text == "false") return false;
    try {
      size_t used = 0;
      const double v = std::stod(text, &used);
      // The number must use up the whole text: 1.5 converts, but 1.5s stops after three characters
      // and stays text.
      if (used == text.size()) return v;
    } catch (const std::exception&) {
    }
  }
  return text;
}

}  // namespace

nlohmann::json controller_json(const std::filesystem::path& path, const std::set<std::string>& clips) {
  const ContentFile file(path);
  const YAML::Node& root = file.root();
  file.only_keys(root, {"name", "root_bone", "parameters", "layers"});
  for (const auto& layer : file.need(root, "layers")) {
    // State names are unique within a layer only, and a layer's transitions can reach only its own
    // states. The set is filled before the transitions are read, so they may name any state of the
    // layer.
    std::set<std::string> states;
    for (const auto& state : file.need(layer, "states")) {
      const std::string name = file.text(state, "name");
      if (!states.insert(name).second) file.fail(state, fmt::format("a second state \"{}\"", name));
      auto check = [&](const YAML::Node& at) {
        const std::string clip = at.as<std::string>();
        if (!clips.contains(clip)) file.fail(at, fmt::format("no baked clip \"{}\"", clip));
      };
      if (state["clip"]) check(state["clip"]);
      if (state["blend"])
        for (const auto& motion : file.need(state["blend"], "motions")) check(file.need(motion, "clip"));
    }
    if (!layer["transitions"]) continue;
    for (const auto& t : layer["transitions"])
      for (const char* end : {"from", "to"}) {
        const std::string name = file.text(t, end);
        // A "*" stands at either end without being a state's name.
        if (name != "*" && !states.contains(name))
          file.fail(t, fmt::format("no state \"{}\" in this layer", name));
      }
  }
  return convert(root);
}

}  // namespace zub::bake
