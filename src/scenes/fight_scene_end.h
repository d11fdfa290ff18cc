#pragma once
// The end of a fight in the fight scene: the finale with its cameras and marks, the results board
// over the final view, and the pause with its options, wired to the round flow and the fighters.
#include <glm/vec3.hpp>

#include "scenes/fight_scene_parts.h"

namespace zub {

class Ending;

void build_fight_end(FightParts& parts);
// The older end path beside the finale, ready but hidden: nothing in the game starts it.
void build_old_end(FightParts& parts, Ending& ending);

// A camera of the end, hidden; a graded one is drained of colour like a replay.
Object* finale_camera(Scene& scene, const char* name, float fov, bool graded);
void aim(Object* camera, glm::vec3 from, glm::vec3 at);

}  // namespace zub
