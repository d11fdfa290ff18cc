/*
 * Loads a sound's takes from its folder, or the single file of that name when the folder yields
 * none, and can draw one at random.
 */
#include "fightflow/sound_takes.h"

#include <string>

#include "platform/random.h"
#include "platform/resources/resources.h"

namespace zub {

std::vector<std::shared_ptr<AudioClip>> sound_takes(std::string_view name) {
  const std::string folder = "Sounds/" + std::string(name);
  std::vector<std::shared_ptr<AudioClip>> takes;
  for (const std::string& take : resources::list(folder))
    if (auto clip = AudioClip::load(folder + "/" + take)) takes.push_back(std::move(clip));
  // Also reached when the folder has entries but none of them loads.
  if (takes.empty())
    if (auto clip = AudioClip::load(folder)) takes.push_back(std::move(clip));
  return takes;
}

std::shared_ptr<AudioClip> sound_take(std::string_view name) {
  auto takes = sound_takes(name);
  // An empty list has no index to draw.
  if (takes.empty()) return nullptr;
  return takes[static_cast<std::size_t>(random().range(0, static_cast<int>(takes.size())))];
}

}  // namespace zub
