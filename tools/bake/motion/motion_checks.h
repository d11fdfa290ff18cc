#pragma once
// What the bake refuses in a clip, each with the file and line of the key or event at fault.
#include <optional>
#include <vector>

#include "body_pose.h"
#include "key_pose.h"

namespace zub::bake {

// The end that an attack id arms: 0 left hand, 1 right hand, 2 left foot, 3 right foot; none for an id
// that arms no limb.
std::optional<int> strike_limb(int attack_id);

// A clip sampled for checking and writing: one frame per step, the last at the clip's end.
struct SampledClip {
  std::vector<float> times;  // seconds
  std::vector<BodyFrame> frames;
};
SampledClip sample_clip(const KeyClip& clip, const BodySolver& solver, float rate);

// The distance from a fist or foot's surface to the standard target's head or trunk, metres: negative
// inside it. The target is a body in the pose stance, standing distance ahead on +z and facing back.
float target_gap(const BodySolver& solver, const BodyFrame& stance, const StrikeTarget& target,
                 const glm::vec3& end);

// Throws ContentError when an elbow or knee bends backwards, the body goes under the canvas, a planted
// foot slides, a strike's event arms another limb than the fastest-moving one, or a strike does not arrive
// at its target.
void check_clip(const KeyClip& clip, const BodySolver& solver, const BodyFrame& stance,
                const SampledClip& samples);

// A near and a far version of a strike, blended by distance between their targets' distances and held
// beyond them, arrive at every distance from the near one to the far one.
void check_reach(const KeyClip& near, const KeyClip& far, const BodySolver& solver, const BodyFrame& stance);

// The two fighters of a paired move, the partner's root standing lead.partner_distance ahead and facing
// back: throws when their bodies pass through one another deeper than flesh gives.
void check_pair(const KeyClip& lead, const KeyClip& partner, const BodySolver& solver);

}  // namespace zub::bake
