#pragma once
// A baked sound by its name: one take ("Sounds/Bell" holds takes 1, 2, 3 when the sound has
// variants) or the single file. The fight picks a take of each family so that a run of blows never
// repeats one sample.
#include <memory>
#include <string_view>
#include <vector>

#include "platform/audio/clip.h"

namespace zub {

// Every take of "Sounds/" + name, in content order; the single file where there is no folder.
std::vector<std::shared_ptr<AudioClip>> sound_takes(std::string_view name);
// One take of it, drawn from the game's random source; none when it is missing.
std::shared_ptr<AudioClip> sound_take(std::string_view name);

}  // namespace zub
