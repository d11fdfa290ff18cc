/*
 * Turns the source human into the shared athlete: weighted morph rows are added to the base mesh,
 * the result is moved and scaled to metres, and the rig is folded from those final positions. The
 * blend shapes come last, because they need the scale and the head-only ones also need the rig's
 * skin weights.
 */
#include "athlete.h"

#include <algorithm>

namespace zub::bake {
namespace {

// Each named row must hold at least `count` offsets. An empty target list gives all zeros, which
// leaves the base mesh as it is.
std::vector<glm::vec3> sum_rows(const MorphRows& rows, const WeightedTargets& targets, size_t count) {
  std::vector<glm::vec3> sum(count, glm::vec3(0.0f));
  for (const auto& [name, weight] : targets) {
    const std::vector<glm::vec3> row = rows.row(name);
    for (size_t v = 0; v < count; ++v) sum[v] += row[v] * weight;
  }
  return sum;
}

}  // namespace

Athlete build_athlete(const HumanSource& human, const MorphRows& rows, const BodyRecipe& recipe) {
  const size_t count = human.positions.size();
  std::vector<glm::vec3> shaped = sum_rows(rows, recipe.athlete, count);
  for (size_t v = 0; v < count; ++v) shaped[v] += human.positions[v];

  float low = shaped[0].y, high = shaped[0].y;
  // The height is measured on the body's own vertices; the shells that follow them could otherwise
  // stretch it.
  for (size_t v = 0; v < kBodyVertices; ++v) {
    low = std::min(low, shaped[v].y);
    high = std::max(high, shaped[v].y);
  }
  glm::vec3 pelvis(0.0f);
  const auto& pelvis_vertices = human.joint_vertices.at("spine05____head");
  for (uint32_t v : pelvis_vertices) pelvis += shaped[v];
  pelvis /= static_cast<float>(pelvis_vertices.size());

  Athlete athlete;
  athlete.scale = recipe.height / (high - low);
  const glm::vec3 origin(pelvis.x, low, pelvis.z);
  athlete.positions.resize(count);
  for (size_t v = 0; v < count; ++v) athlete.positions[v] = (shaped[v] - origin) * athlete.scale;
  athlete.rig = fold_rig(human, athlete.positions);

  // Face shapes and expressions fade with the skin's weight on the head and neck, so the body keeps its own.
  const int head = athlete.rig.find("Bip001 Head"), neck = athlete.rig.find("Bip001 Neck");
  std::vector<float> head_mask(count, 0.0f);
  for (size_t v = 0; v < count; ++v)
    for (size_t k = 0; k < 4; ++k) {
      const int joint = athlete.rig.skin[v].joints[k];
      if (joint == head) head_mask[v] += athlete.rig.skin[v].weights[k];
      // Neck weight counts half, so a vertex bound equally to head and neck gets 0.5 + 0.25 = 0.75
      // of a face shape.
      if (joint == neck) head_mask[v] += 0.5f * athlete.rig.skin[v].weights[k];
    }

  for (const ShapeRecipe& recipe_shape : recipe.shapes) {
    MorphTarget shape{recipe_shape.name, sum_rows(rows, recipe_shape.targets, count), {}};
    // These are offsets, not positions, so they take the scale but not the shift of the origin.
    for (size_t v = 0; v < count; ++v)
      shape.positions[v] *= athlete.scale * (recipe_shape.head_only ? head_mask[v] : 1.0f);
    athlete.shapes.push_back(std::move(shape));
  }
  return athlete;
}

}  // namespace zub::bake
