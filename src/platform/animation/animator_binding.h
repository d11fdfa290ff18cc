#pragma once
// What an animator found under its object for its controller: bones, float properties, and for each
// clip the slot of each of its tracks. Built by rebind, used every frame.
#include <map>
#include <unordered_map>
#include <vector>

#include "platform/animation/animator.h"

namespace zub {

struct ClipBinding {
  std::vector<int> bones;       // bone slot per bone track, -1 when absent
  std::vector<int> mirrored;    // the same with left and right swapped
  std::vector<int> properties;  // property slot per property track, -1 when absent
};

enum class PropertyKind { position, euler, scale, value };

struct PropertySlot {
  PropertyKind kind = PropertyKind::value;
  int axis = 0;            // x, y, z for transform kinds
  int target = -1;         // index into Binding::targets for transform kinds
  float* value = nullptr;  // for resolved values
  float rest = 0;
};

// A transform that float tracks drive, staged from its rest values and written once a frame.
struct TransformTarget {
  Object* object = nullptr;
  glm::vec3 rest[3];  // local position, Euler degrees, scale
  glm::vec3 staged[3];
  bool touched[3] = {false, false, false};
};

struct Animator::Binding {
  std::vector<Object*> bones;
  std::vector<Transform> rest;
  std::vector<std::vector<float>> masks;  // per layer, per bone; empty: every bone
  std::vector<PropertySlot> properties;
  std::vector<TransformTarget> targets;
  std::unordered_map<const Clip*, ClipBinding> clips;
  int root = -1;  // slot of the root bone
  Object* chest = nullptr;
  Object* head = nullptr;
  glm::vec3 chest_forward{0, 0, 1}, head_forward{0, 0, 1};  // in the bone's space, at rest
  // The local rotations before the last look-at, put back first, for bones that no clip keys.
  glm::quat chest_unaimed{1, 0, 0, 0}, head_unaimed{1, 0, 0, 0};
  bool aimed = false;
  std::map<const Object*, Transform> rest_of;  // kept across rebinds, so a rebind mid-pose keeps the rest

  // Scratch for the pose, sized to the slots.
  std::vector<Transform> pose;
  std::vector<BoneSum> sums;
  std::vector<char> touched;
  std::vector<float> values, value_sums, value_weights;
  std::vector<char> values_touched;
  std::vector<float> motion_weights;
};

}  // namespace zub
