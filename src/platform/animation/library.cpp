/*
 * Finds clips and controllers by name, parses them and keeps them in two maps that last for the
 * whole program. Loading a controller passes load_clip as its clip source, so its clips land in
 * the same cache as those loaded directly. Only successes are stored, so a name that failed is
 * tried again on the next call.
 */
#include "platform/animation/library.h"

#include <map>

#include "platform/animation/clip_json.h"
#include "platform/animation/controller_json.h"
#include "platform/log.h"
#include "platform/resources/resources.h"

namespace zub {
namespace {

// std::less<> lets find take a string_view without building a std::string for each lookup.
std::map<std::string, std::shared_ptr<const Clip>, std::less<>>& clips() {
  static std::map<std::string, std::shared_ptr<const Clip>, std::less<>> all;
  return all;
}

std::map<std::string, std::shared_ptr<const Controller>, std::less<>>& controllers() {
  static std::map<std::string, std::shared_ptr<const Controller>, std::less<>> all;
  return all;
}

std::shared_ptr<const Clip> read_clip(std::string_view name) {
  const std::size_t hash = name.find('#');
  // "Animations/Boxer#LeftJab" splits into the file "Animations/Boxer" and the animation
  // "LeftJab". Without a '#', substr takes the whole name and the animation stays empty.
  const std::string_view file_name = name.substr(0, hash);
  const std::string_view animation =
      hash == std::string_view::npos ? std::string_view() : name.substr(hash + 1);
  static constexpr std::string_view extensions[] = {".json", ".glb", ".gltf"};
  const auto file = resources::find(file_name, extensions);
  if (!file) return nullptr;
  std::string error;
  if (file->extension() == ".json") {
    auto clip = parse_clip_json(resources::read_text(*file), error);
    if (!clip) {
      log::error("clip {}: {}", name, error);
      return nullptr;
    }
    return std::make_shared<const Clip>(std::move(*clip));
  }
  auto all = load_gltf_clips(*file, error);
  // An error text here is only a warning, since the clips that did load are still searched for the
  // wanted one.
  if (!error.empty()) log::warn("clip {}: {}", name, error);
  for (auto& clip : all)
    if (animation.empty() || clip.name == animation) return std::make_shared<const Clip>(std::move(clip));
  log::error("clip {}: no such animation", name);
  return nullptr;
}

}  // namespace

std::shared_ptr<const Clip> load_clip(std::string_view name) {
  auto& cache = clips();
  if (auto it = cache.find(name); it != cache.end()) return it->second;
  auto clip = read_clip(name);
  // The key is the full name, '#' part included, so two animations of one file are separate
  // entries.
  if (clip) cache.emplace(std::string(name), clip);
  return clip;
}

std::shared_ptr<const Controller> load_controller(std::string_view name) {
  auto& cache = controllers();
  if (auto it = cache.find(name); it != cache.end()) return it->second;
  static constexpr std::string_view extensions[] = {".json"};
  const auto file = resources::find(name, extensions);
  if (!file) return nullptr;
  std::string error;
  // A clip that load_clip cannot give fails the whole controller, and the reason arrives in error.
  std::shared_ptr<const Controller> controller =
      parse_controller_json(resources::read_text(*file), load_clip, error);
  if (!controller) {
    log::error("controller {}: {}", name, error);
    return nullptr;
  }
  cache.emplace(std::string(name), controller);
  return controller;
}

// Drops only the cache's own references; whoever still holds a clip or controller keeps the old
// one alive.
void clear_animation_assets() {
  clips().clear();
  controllers().clear();
}

}  // namespace zub
