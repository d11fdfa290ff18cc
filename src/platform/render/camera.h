#pragma once
// A camera draws the 3D view from its object: it looks along the object's forward (+z), up its +y.
// Cameras and the screen toolkit's layers are drawn in the order of their depth (renderer.h).
#include <glm/glm.hpp>

#include <string_view>

#include "platform/render/canvas.h"
#include "platform/scene/component.h"

namespace zub {

enum class ClearMode {
  color,  // clear colour and depth: the first camera of a picture
  depth,  // keep what is drawn, clear depth: 3D in front of what came before
  none,   // draw over everything as it is
};

class Camera : public Component {
 public:
  float field_of_view = 60;  // vertical, degrees
  float near_clip = 0.1f;    // metres
  float far_clip = 300;      // metres
  float depth = 0;           // drawing order among cameras and screen layers; lower first
  ClearMode clear = ClearMode::color;
  glm::vec4 clear_color{0.015f, 0.016f, 0.022f, 1};  // sRGB
  Rect viewport{0, 0, 1, 1};    // the part of the 3D view it draws, as fractions from the bottom left
  unsigned culling_mask = ~0u;  // draws the objects whose layer shares a bit with it

  glm::mat4 view_matrix() const;
  glm::mat4 projection_matrix(float aspect) const;
  // The aspect (width / height) of its last picture; 16:9 before any.
  float aspect() const { return aspect_; }
  void set_aspect(float aspect) { aspect_ = aspect; }
  // A world point on the camera's viewport: x and y from 0 to 1 from the bottom left, z its distance
  // in front of the camera in metres (negative behind).
  glm::vec3 world_to_viewport(const glm::vec3& world) const;

 private:
  float aspect_ = 16.0f / 9.0f;
};

// The colour correction of one camera's picture, on while the component is enabled. Animators drive it by
// the property names "exposure" (stops), "contrast" and "saturation" (1 is unchanged) and "tint" (a
// colour the picture is multiplied by).
class ColorCorrection : public Component {
 public:
  float exposure = 0;
  float contrast = 1;
  float saturation = 1;
  glm::vec4 tint{1};

  // false when there is no such property.
  bool set_float(std::string_view property, float value);
  bool set_color(std::string_view property, glm::vec4 value);
};

}  // namespace zub
