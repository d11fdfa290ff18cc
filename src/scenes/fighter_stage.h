#pragma once
// The 3D stage of a menu that shows fighters (its frame draws the backdrop behind): a camera, the key
// and rim lights, and spots that keep a fighter's feet at a point of the screen whatever its shape.
#include <glm/glm.hpp>

#include "platform/scene/scene.h"

namespace zub {

class Camera;

struct FighterStage {
  Camera* camera = nullptr;
};
FighterStage fighter_stage(Scene& scene);

// An anchor for a fighter whose feet stay at `screen_point` (fractions of the screen from the bottom
// left), turned by `yaw` degrees from facing the camera.
Object* fighter_spot(Scene& scene, const FighterStage& stage, glm::vec2 screen_point, float yaw = 0);

}  // namespace zub
