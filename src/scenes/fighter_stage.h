#pragma once
// The 3D stage of a menu that shows fighters (its frame draws the backdrop behind): a camera, the key
// and rim lights, and spots that keep a fighter's feet at a point of the screen whatever its shape.
#include <glm/glm.hpp>

#include <optional>

#include "platform/scene/scene.h"

namespace zub {

class Camera;

struct FighterStage {
  Camera* camera = nullptr;
};
FighterStage fighter_stage(Scene& scene);

// Below this width over height a screen is narrow (4:3), and menus draw their side panels smaller.
inline constexpr float kNarrowAspect = 1.5f;
// The screen's width over height now; 16:9 before there is a window.
float screen_shape();

// A display size for a fighter beside a fixed panel: the body grows with the screen's width, and this
// keeps it from growing past its size at 16:9.
float side_display_size(float size);

// An anchor for a fighter whose feet stay at `screen_point` (fractions of the screen from the bottom
// left), turned by `yaw` degrees from facing the camera; on a narrow screen at `narrow_point` when
// one is given.
Object* fighter_spot(Scene& scene, const FighterStage& stage, glm::vec2 screen_point, float yaw = 0,
                     std::optional<glm::vec2> narrow_point = std::nullopt);

}  // namespace zub
