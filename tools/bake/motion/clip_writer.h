#pragma once
// A sampled clip in the animator's JSON form.
#include <nlohmann/json.hpp>

#include "body_pose.h"
#include "key_pose.h"
#include "motion_checks.h"

namespace zub::bake {

// Rotation tracks for every bone the pose drives, translation tracks for the root (root motion) and the
// pelvis (an upper-body clip keeps to the spine, head and arms); values in this system's space.
nlohmann::json clip_json(const KeyClip& clip, const BodySolver& solver, const SampledClip& samples);

}  // namespace zub::bake
