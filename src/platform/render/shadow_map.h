#pragma once
// The key light's shadow map: one cascade, an orthographic view along the light that covers one sphere.
#include <glm/glm.hpp>

#include "platform/render/draw_list.h"
#include "platform/render/gl.h"

namespace zub {

class ShadowMap {
 public:
  ShadowMap() = default;
  ShadowMap(const ShadowMap&) = delete;
  ShadowMap& operator=(const ShadowMap&) = delete;
  ~ShadowMap();

  // Draws the casters for the key light, which the list puts first; false when no light casts shadows.
  bool render(DrawList& list);
  // World to shadow-map coordinates (0 to 1, depth included).
  const glm::mat4& matrix() const { return matrix_; }
  GLuint texture() const { return texture_; }
  // Whether a box reaches into the sphere the map covers.
  bool covers(const Bounds& b) const;

 private:
  void ensure(int size);
  GLuint texture_ = 0, fbo_ = 0;
  int size_ = 0;
  unsigned generation_ = 0;
  glm::mat4 matrix_{1};
  glm::vec3 center_{0};
  float radius_ = 0;
};

// Draws the items with a depth program into the bound target, culled to the planes of view_proj.
void draw_depth(DrawList& list, const glm::mat4& view_proj, bool shadow_casters_only);

// Tells whether a box lies at least partly inside the six planes of a view-projection matrix.
bool in_frustum(const glm::mat4& view_proj, const Bounds& b);

}  // namespace zub
