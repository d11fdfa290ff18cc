#pragma once
// What one picture draws: the cameras, lights, meshes and particles of the shown scenes, gathered
// once a picture from the active objects, with the bone matrices of each skinned mesh.
#include <glm/glm.hpp>

#include <vector>

#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particles.h"
#include "platform/render/shaders.h"

namespace zub {

class Scene;

struct DrawItem {
  MeshRenderer* renderer = nullptr;
  bool skinned = false;
  glm::mat4 model{1};
  std::size_t first_bone = 0;  // into DrawList::bones, for skinned items
  std::size_t bone_count = 0;
  Bounds bounds;
  unsigned layer = 1;
};

struct DrawList {
  std::vector<Camera*> cameras;  // by depth
  std::vector<Light*> lights;
  std::vector<DrawItem> items;
  std::vector<glm::mat4> bones;  // world matrix of each bone times its inverse bind matrix
  std::vector<ParticleSystem*> particles;
  RenderSettings settings;

  // Gathers from the scenes in order; the settings come from the last scene that has them.
  void gather(std::initializer_list<Scene*> scenes);
};

// Hands an item's placement to the bound program: its bone matrices, or its model matrix. Any program
// with "bones" and "model" uniforms will do.
template <class Program>
void upload_placement(const Program& program, const DrawItem& item, const DrawList& list) {
  if (item.skinned)
    glUniformMatrix4fv(program.bones, GLsizei(item.bone_count), GL_FALSE, &list.bones[item.first_bone][0][0]);
  else
    glUniformMatrix4fv(program.model, 1, GL_FALSE, &item.model[0][0]);
}

}  // namespace zub
