#pragma once
// Sampling and blending: small pure functions over spans.
//
// A pose is a span of Transforms, one per bound bone. A layer's clips are added into a span of
// BoneSums with their weights (a fade's two sides, a blend tree's children); the sums are then laid
// over the pose below, either overriding it or adding to it.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <span>

#include "platform/animation/clip.h"

namespace zub {

struct Transform {
  glm::vec3 translation{0};  // metres
  glm::quat rotation{1, 0, 0, 0};
  glm::vec3 scale{1};
};

// The value of keys at time t (seconds), held at both ends. Empty keys give the fallback.
float sample(const Keys<float>& keys, float t, float fallback = 0);
glm::vec3 sample(const Keys<glm::vec3>& keys, float t, const glm::vec3& fallback);
glm::quat sample(const Keys<glm::quat>& keys, float t, const glm::quat& fallback);

// Weighted sums of one layer for one bone. Each channel keeps its own total weight, so a clip that
// keys only rotations leaves the translation of the layer below alone.
struct BoneSum {
  glm::vec3 translation{0};
  glm::vec4 rotation{0};  // x, y, z, w summed on one hemisphere
  glm::vec3 scale{0};
  float translation_weight = 0;
  float rotation_weight = 0;
  float scale_weight = 0;
};

// Adds one bone track at time t (seconds) with weight w. An additive layer adds the track's change
// since its first key instead of its value. mirror reflects it across x, for the bone of the other side.
void add_track(BoneSum& sum, const BoneTrack& track, float t, float w, bool additive, bool mirror = false);
// The same for a float, where value_weight totals the weights.
void add_value(float& sum, float& value_weight, const Keys<float>& keys, float t, float w, bool additive);

// Lays one layer over the pose. weight: the layer's weight; mask: per bone, 0 to 1 (empty: all 1).
// Override: each channel moves toward the layer's mean by weight x mask x the channel's total weight
// (at most 1), so a fade into a state that keys nothing lets the pose below show through.
void apply_override(std::span<Transform> pose, std::span<const BoneSum> sums, std::span<const float> mask,
                    float weight);
// Additive: each channel's summed change is added, scaled by weight x mask.
void apply_additive(std::span<Transform> pose, std::span<const BoneSum> sums, std::span<const float> mask,
                    float weight);
// The same two for floats.
float apply_override(float below, float sum, float value_weight, float weight);
float apply_additive(float below, float sum, float weight);

// The weights of a 1D blend tree's children for parameter p. thresholds ascend; out has one slot
// per child and sums to 1.
void blend_weights_1d(std::span<const float> thresholds, float p, std::span<float> out);

}  // namespace zub
