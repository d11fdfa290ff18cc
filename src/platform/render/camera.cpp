/*
 * Builds the camera's matrices from its object's pose and lens fields, and projects world points
 * through both. The object's scale is left out, so scaling it does not distort the view.
 */
#include "platform/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/scene/object.h"

namespace zub {

glm::mat4 Camera::view_matrix() const {
  const Object& o = object();
  const glm::mat4 pose = glm::translate(glm::mat4(1), o.position()) * glm::mat4_cast(o.rotation());
  return glm::inverse(pose);
}

glm::mat4 Camera::projection_matrix(float aspect) const {
  // Left-handed to match the +z forward, with depth from -1 to 1 as OpenGL clips it.
  return glm::perspectiveLH_NO(glm::radians(field_of_view), aspect, near_clip, far_clip);
}

glm::vec3 Camera::world_to_viewport(const glm::vec3& world) const {
  const glm::vec4 view = view_matrix() * glm::vec4(world, 1);
  const glm::vec4 clip = projection_matrix(aspect_) * view;
  // Avoids dividing by zero for a point level with the camera.
  const float w = std::abs(clip.w) > 1e-6f ? clip.w : 1e-6f;
  // Maps -1, 0 and 1 to 0, 0.5 and 1.
  return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, view.z};
}

bool ColorCorrection::set_float(std::string_view property, float value) {
  if (property == "exposure")
    exposure = value;
  else if (property == "contrast")
    contrast = value;
  else if (property == "saturation")
    saturation = value;
  else
    return false;
  return true;
}

bool ColorCorrection::set_color(std::string_view property, glm::vec4 value) {
  if (property != "tint") return false;
  tint = value;
  return true;
}

}  // namespace zub
