// The animator's pose: every layer's states sampled into sums, laid over the rest pose, and written
// to the bones and properties that some layer moved this frame.
#include <cmath>

#include "platform/animation/animator_binding.h"
#include "platform/animation/ik.h"
#include "platform/scene/object.h"

namespace zub {
namespace {

// The root's travel between two playback times, counting whole loops.
glm::vec3 root_travel(const Keys<glm::vec3>& keys, float duration, float from, float to, bool loop) {
  if (keys.empty()) return glm::vec3(0);
  auto at = [&](float t) { return sample(keys, t * duration, glm::vec3(0)); };
  // A clip that does not loop adds no travel once both times are past its end, because both clamp
  // to 1.
  if (!loop) return at(std::clamp(to, 0.0f, 1.0f)) - at(std::clamp(from, 0.0f, 1.0f));
  // With a root moving evenly from 0 to 2 m, going from 0.9 to 1.2 crosses one loop: 0.4 - 1.8 + 1
  // * 2 = 0.6 m. Without the loop term the object would jump back 1.4 m.
  const float loops = std::floor(to) - std::floor(from);
  return at(to - std::floor(to)) - at(from - std::floor(from)) + loops * (at(1) - at(0));
}

// What one layer gathers before it is blended. The references point at the binding's scratch,
// while the root sums start from zero with each layer.
struct LayerSums {
  std::vector<BoneSum>& bones;
  std::vector<float>& values;
  std::vector<float>& value_weights;
  glm::vec3 root{0};
  float root_weight = 0;
};

}  // namespace

void Animator::pose() {
  Binding& b = *binding_;
  // Undoes the last look_at before anything is sampled. A bone that no layer writes would
  // otherwise keep its turn, and the next look_at would add to it.
  if (b.aimed) {
    if (b.chest) b.chest->set_local_rotation(b.chest_unaimed);
    if (b.head) b.head->set_local_rotation(b.head_unaimed);
    b.aimed = false;
  }
  const std::size_t bone_count = b.bones.size();
  const std::size_t value_count = b.properties.size();
  // Each frame starts from the rest pose, not from the last frame's result; each layer then blends
  // over what the layers before it left here.
  b.pose = b.rest;
  b.touched.assign(bone_count, 0);
  b.values.resize(value_count);
  for (std::size_t i = 0; i < value_count; ++i) b.values[i] = b.properties[i].rest;
  b.values_touched.assign(value_count, 0);
  glm::vec3 root_motion(0);
  const bool root_moves = apply_root_motion && b.root >= 0;

  for (std::size_t li = 0; li < controller_->layers.size(); ++li) {
    const Layer& layer = controller_->layers[li];
    const LayerPlayback& playback = machine_.layer(static_cast<int>(li));
    const float weight = li == 0 ? 1.0f : playback.weight;
    if (weight <= 0) continue;
    b.sums.assign(bone_count, BoneSum{});
    b.value_sums.assign(value_count, 0.0f);
    b.value_weights.assign(value_count, 0.0f);
    LayerSums sums{b.sums, b.value_sums, b.value_weights};

    auto add_state = [&](const Playback& p, float share) {
      if (p.state < 0 || share <= 0) return;
      const State& state = layer.states[p.state];
      machine_.motion_weights(state, b.motion_weights);
      const float clip_time = StateMachine::clip_time(state, p.time);
      for (std::size_t mi = 0; mi < state.motions.size(); ++mi) {
        // The cross-fade share and the blend weight multiply: a state at 0.25 whose motion weighs
        // 0.4 adds its clip with 0.1.
        const float w = share * b.motion_weights[mi];
        if (w <= 0) continue;
        const Clip& clip = *state.motions[mi].clip;
        const ClipBinding& cb = b.clips.at(&clip);
        // The state's time is a fraction that each clip scales by its own length, so blended clips
        // stay in step: at 0.5, a 0.4 s clip is read at 0.2 s and a 1 s clip at 0.5 s.
        const float t = clip_time * clip.duration;
        const std::vector<int>& slots = state.mirror ? cb.mirrored : cb.bones;
        for (std::size_t ti = 0; ti < clip.bones.size(); ++ti) {
          const int slot = slots[ti];
          if (slot < 0) continue;
          const BoneTrack& track = clip.bones[ti];
          add_track(sums.bones[slot], track, t, w, layer.additive, state.mirror);
          // Additive layers never add to the travel. It is measured between the playback's
          // previous and present times, not the wrapped clip time, so that whole loops count.
          if (slot == b.root && root_moves && !layer.additive && !track.translation.empty()) {
            glm::vec3 travel = root_travel(track.translation, clip.duration, p.previous, p.time, state.loop);
            if (state.mirror) travel.x = -travel.x;
            sums.root += travel * w;
            sums.root_weight += w;
          }
        }
        for (std::size_t ti = 0; ti < clip.properties.size(); ++ti) {
          const int slot = cb.properties[ti];
          if (slot >= 0)
            add_value(sums.values[slot], sums.value_weights[slot], clip.properties[ti].keys, t, w,
                      layer.additive);
        }
      }
    };
    // Without a cross-fade the share is 1 and the fading state returns at once with 0.
    const float share = playback.current_share();
    add_state(playback.fading, 1 - share);
    add_state(playback.current, share);

    const std::vector<float>& mask = b.masks[li];
    if (layer.additive) {
      apply_additive(b.pose, b.sums, mask, weight);
    } else {
      apply_override(b.pose, b.sums, mask, weight);
    }
    for (std::size_t i = 0; i < bone_count; ++i) {
      const BoneSum& s = b.sums[i];
      // Only bones that this layer both may move and has keys for are marked. Unmarked bones are
      // not written below, so a transform set on them elsewhere stays.
      if ((mask.empty() || mask[i] > 0) &&
          (s.translation_weight > 0 || s.rotation_weight > 0 || s.scale_weight > 0))
        b.touched[i] = 1;
    }
    for (std::size_t i = 0; i < value_count; ++i) {
      // No weight means that no playing clip of this layer keys the property, so the value from
      // the layers below stands. Bone masks do not apply to properties.
      if (b.value_weights[i] <= 0) continue;
      b.values[i] = layer.additive ? apply_additive(b.values[i], b.value_sums[i], weight)
                                   : apply_override(b.values[i], b.value_sums[i], b.value_weights[i], weight);
      b.values_touched[i] = 1;
    }
    if (sums.root_weight > 0) {
      // The layer's average travel replaces the travel so far by the share k. If only a state at
      // share 0.25 moves the root by 0.1 m, the average is 0.1 and k is 0.25, so the object moves
      // 0.025 m. The mask lookup is valid because a root weight exists only when the root has a
      // slot.
      const float k = weight * (mask.empty() ? 1.0f : mask[b.root]) * std::min(1.0f, sums.root_weight);
      root_motion += (sums.root / sums.root_weight - root_motion) * k;
    }
  }

  if (root_moves) {
    // The object travels; the root bone stays over it.
    b.pose[b.root].translation.x = b.rest[b.root].translation.x;
    // Only x and z return to rest, as the object takes over just those two; y keeps the animated
    // height.
    b.pose[b.root].translation.z = b.rest[b.root].translation.z;
  }
  for (std::size_t i = 0; i < bone_count; ++i) {
    if (!b.touched[i]) continue;
    Object& bone = *b.bones[i];
    const Transform& t = b.pose[i];
    bone.set_local(t.translation, t.rotation);
    if (t.scale != bone.local_scale()) bone.set_local_scale(t.scale);
  }
  // A target's three components are written together, so the axes that no track keys must hold
  // their rest values: with only position.y keyed, x and z come from rest.
  for (auto& target : b.targets)
    for (int k = 0; k < 3; ++k) {
      target.staged[k] = target.rest[k];
      target.touched[k] = false;
    }
  for (std::size_t i = 0; i < value_count; ++i) {
    if (!b.values_touched[i]) continue;
    const PropertySlot& slot = b.properties[i];
    if (slot.kind == PropertyKind::value) {
      *slot.value = b.values[i];
      continue;
    }
    TransformTarget& target = b.targets[slot.target];
    const int k = static_cast<int>(slot.kind);
    target.staged[k][slot.axis] = b.values[i];
    target.touched[k] = true;
  }
  // This runs after the bones are written, so on an object driven both ways the float tracks win
  // for the channels they touch.
  for (auto& target : b.targets) {
    if (target.touched[0]) target.object->set_local_position(target.staged[0]);
    if (target.touched[1]) target.object->set_local_euler_angles(target.staged[1]);
    if (target.touched[2]) target.object->set_local_scale(target.staged[2]);
  }

  if (root_moves && (root_motion.x != 0 || root_motion.z != 0)) {
    const Object* parent = b.bones[b.root]->parent();
    glm::vec3 world(root_motion.x, 0, root_motion.z);
    // The w of 0 applies the parent's rotation and scale to the travel but not its position.
    if (parent) world = glm::vec3(parent->world_matrix() * glm::vec4(world, 0));
    if (root_motion_handler) {
      root_motion_handler(world);
    } else {
      object().translate(world);
    }
  }
}

// Belongs after pose(), which restores the rotations saved here. A second call without a pose
// between them would save rotations that are already turned.
void Animator::look_at() {
  if (look_weight_ <= 0) return;
  Binding& b = *binding_;
  if (b.chest) b.chest_unaimed = b.chest->local_rotation();
  if (b.head) b.head_unaimed = b.head->local_rotation();
  b.aimed = true;
  // The chest turns first; the head then finds what is left of the turn.
  if (b.chest)
    aim_bone(*b.chest, b.chest_forward, look_target_, look_weight_ * chest_share_, look_max_angle_);
  if (b.head) aim_bone(*b.head, b.head_forward, look_target_, look_weight_ * head_share_, look_max_angle_);
}

}  // namespace zub
