#pragma once
// Venue meshes assembled from boxes, cylinders and quads in the game's space (left-handed, y up,
// metres), written out in glTF's space (x mirrored) so that prints read the right way round in the game.
#include <glm/glm.hpp>

#include "mesh.h"

namespace zub::bake::venues {

// A rectangle of a texture: uv min and max, v growing down the image as glTF reads it.
struct UvRect {
  glm::vec2 min{0.0f};
  glm::vec2 max{1.0f};
};

class Builder {
 public:
  explicit Builder(int slots = 1) { mesh_.materials.resize(static_cast<size_t>(slots)); }

  // A quad a, b, c, d (clockwise as seen from the front) with uvs from rect: a top left, c bottom right.
  void quad(int slot, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, UvRect uv = {});
  // An axis-aligned box from low to high; bottom left out when open_bottom.
  void box(int slot, glm::vec3 low, glm::vec3 high, UvRect uv = {}, bool open_bottom = true);
  // A round bar from a to b, capped when asked.
  void tube(int slot, glm::vec3 a, glm::vec3 b, float radius, int segments, UvRect uv = {},
            bool caps = false);
  // A card standing upright at foot, facing the direction `facing` (horizontal).
  void card(int slot, glm::vec3 foot, glm::vec3 facing, glm::vec2 size, UvRect uv);

  size_t triangles() const { return mesh_.triangle_count(); }
  // The mesh in glTF space, with tangents for normal mapping.
  Mesh finish() const;

 private:
  uint32_t vertex(glm::vec3 p, glm::vec3 n, glm::vec2 uv);
  Mesh mesh_;
};

}  // namespace zub::bake::venues
