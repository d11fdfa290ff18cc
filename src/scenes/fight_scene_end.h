#pragma once
// The end of a fight in the fight scene: the finale with its cameras and marks, the results board
// over the final view, and the pause with its options, wired to the round flow and the fighters.
#include <glm/vec3.hpp>

#include "scenes/fight_scene_parts.h"

namespace zub {

void build_fight_end(FightParts& parts);

}  // namespace zub
