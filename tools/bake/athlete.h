#pragma once
// The athlete that every fighter body starts from: the morph recipe, its scale, its rig and its blend shapes.
#include <string>
#include <utility>
#include <vector>

#include "mesh.h"
#include "rig.h"
#include "source_model.h"

namespace zub::bake {

using WeightedTargets = std::vector<std::pair<std::string, float>>;  // morph row name, weight

struct ShapeRecipe {
  std::string name;         // the blend shape's name in the baked model
  WeightedTargets targets;  // rows summed on top of the athlete
  bool head_only = false;   // fade the shape out below the head (face shapes, expressions)
};

struct BodyRecipe {
  float height = 1.825f;            // metres from the soles to the top of the head
  WeightedTargets athlete;          // rows applied to the base mesh
  std::vector<ShapeRecipe> shapes;  // in blend shape index order
};

struct Athlete {
  float scale = 0.1f;  // metres per source decimetre
  std::vector<glm::vec3>
      positions;  // every source vertex in metres: root at the soles, pelvis over the origin
  std::vector<MorphTarget> shapes;  // offsets of every source vertex (normals left empty)
  Rig rig;
};

constexpr size_t kBodyVertices = 13380;  // the base mesh's own vertices come first; its shells follow

Athlete build_athlete(const HumanSource& human, const MorphRows& rows, const BodyRecipe& recipe);

}  // namespace zub::bake
