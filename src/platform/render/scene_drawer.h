#pragma once
// Draws the 3D view of one camera into the bound framebuffer: opaque surfaces sorted by program and
// material, then transparent ones from far to near, then particles.
#include <glm/glm.hpp>

#include <memory>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/render/shadow_map.h"

namespace zub {

class SceneDrawer {
 public:
  SceneDrawer();
  ~SceneDrawer();
  SceneDrawer(const SceneDrawer&) = delete;
  SceneDrawer& operator=(const SceneDrawer&) = delete;

  // Once a picture, before the cameras: the key light's shadows.
  void prepare(DrawList& list);
  // viewport: pixels of the bound framebuffer (x, y, width, height).
  void draw(Camera& camera, DrawList& list, glm::ivec4 viewport);

 private:
  struct Grade {
    glm::vec4 params{1, 1, 1, 0};  // exposure factor, contrast, saturation, on
    glm::vec3 tint{1};
  };
  // What a camera's pass shares between its steps.
  struct Frame {
    Camera& camera;
    DrawList& list;
    glm::mat4 view_proj;
    glm::vec3 eye;
    glm::vec3 forward;
    Grade grade;
  };
  void draw_surfaces(Frame& frame, bool transparent);
  void draw_particles(Frame& frame);

  ShadowMap shadow_;
  bool has_shadow_ = false;
  std::shared_ptr<Texture> dot_;  // the particles' default sprite
  unsigned particle_vbo_ = 0, particle_vao_ = 0, generation_ = 0;
  std::vector<std::size_t> order_;
};

}  // namespace zub
