/*
 * Sets up the camera and lights for fighters shown in a menu and converts screen points into
 * places on the plane z = 0. fighter_spot attaches a component that repeats the conversion each
 * frame, so a spot follows changes in the window's shape. The stage's camera must outlive its
 * spots.
 */
#include "scenes/fighter_stage.h"

#include <algorithm>
#include <cmath>

#include "fighter/fighter_display.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/renderer.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/ui/canvas.h"
#include "scenes/theme/screen_frame.h"

namespace zub {
namespace {

constexpr float kCameraDistance = 5;  // metres in front of the fighters' plane
constexpr float kCameraHeight = 1.0f;
constexpr float kFieldOfView = 40;

// Keeps its object where the camera sees the screen point, on the fighters' plane.
class ScreenSpot : public Component {
 public:
  glm::vec2 point{0.5f, 0.1f};
  std::optional<glm::vec2> narrow_point;
  Camera* camera = nullptr;
  void LateUpdate() override {
    const float aspect = screen_shape();
    const glm::vec2 point = narrow_point && aspect < kNarrowAspect ? *narrow_point : this->point;
    // Half the visible height at the fighters' plane: 5 * tan(20°) is about 1.82 for a field of
    // view of 40. The default point's y of 0.1 then gives 1 - 0.4 * 3.64, about -0.46.
    const float half = kCameraDistance * std::tan(glm::radians(camera->field_of_view) / 2);
    // The camera looks down -z, so the screen's left is +x.
    object().set_position(
        {-(point.x - 0.5f) * 2 * half * aspect, kCameraHeight + (point.y - 0.5f) * 2 * half, 0});
  }
};

}  // namespace

// Up to kDisplayAspect the size is unchanged; a screen twice that wide halves it.
float side_display_size(float size) { return size * std::min(1.0f, kDisplayAspect / screen_shape()); }

float screen_shape() {
  glm::vec2 size{16, 9};
  if (const Renderer* view = renderer()) size = glm::vec2(view->window_size());
  // A window with no height also gets 16:9, which avoids a division by zero.
  return size.y > 0 ? size.x / size.y : 16.0f / 9.0f;
}

FighterStage fighter_stage(Scene& scene) {
  Object* eye = scene.create("Camera");
  eye->set_position({0, kCameraHeight, kCameraDistance});
  eye->look_at({0, kCameraHeight, 0});
  auto* camera = eye->add<Camera>();
  camera->field_of_view = kFieldOfView;
  // Clearing only the depth keeps the backdrop that is already drawn.
  camera->clear = ClearMode::depth;

  Object* key = scene.create("Key light");
  key->set_position({2, 4, 4});
  key->look_at({0, 1, 0});
  auto* light = key->add<Light>();
  light->intensity = 1.2f;
  light->shadows = true;
  Object* rim = scene.create("Rim light");
  rim->set_position({-2, 3, -4});
  rim->look_at({0, 1, 0});
  rim->add<Light>()->color = {0.85f, 0.35f, 0.35f};
  return {camera};
}

Object* fighter_spot(Scene& scene, const FighterStage& stage, glm::vec2 screen_point, float yaw,
                     std::optional<glm::vec2> narrow_point) {
  Object* spot = scene.create("Fighter spot");
  spot->set_euler_angles({0, yaw, 0});
  auto* keeper = spot->add<ScreenSpot>();
  keeper->point = screen_point;
  keeper->narrow_point = narrow_point;
  keeper->camera = stage.camera;
  // Placing the spot now means its position is right before the first frame's update. The camera
  // must be set first, because the calculation reads its field of view.
  keeper->LateUpdate();
  return spot;
}

}  // namespace zub
