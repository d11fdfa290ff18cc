#pragma once
// The fighters' skeleton: the source rig folded to the bones that the game animates, named as the game names
// them.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "mesh.h"
#include "source_model.h"

namespace zub::bake {

struct Bone {
  std::string name;    // "Bip001 L Calf"
  int parent = -1;     // index into Rig::bones, -1 for the root
  glm::vec3 position;  // joint in the model's space at rest, metres; every bone's rest rotation is identity
};

struct Rig {
  std::vector<Bone> bones;      // parents before children; bone 0 is the root "Bip001" at the soles
  std::vector<Influence> skin;  // per source vertex, folded onto the kept bones
  int find(const std::string& name) const;  // -1 when absent
};

// `positions` are the shaped source vertices in metres; joints are the means of their joint vertices.
Rig fold_rig(const HumanSource& human, const std::vector<glm::vec3>& positions);

}  // namespace zub::bake
