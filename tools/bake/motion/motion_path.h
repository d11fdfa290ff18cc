#pragma once
// The way a clip moves between its keys: eased in time, and along curves through the keys in space, so a
// hook's glove travels an arc and a planted foot, keyed in the same place, stays put.
#include "key_pose.h"

namespace zub::bake {

// The pose at t seconds. Positions come back in the clip's space (the root's place at the start), so that
// a foot planted there while the root moves stays still; the root channel is the root's own place.
PoseValues pose_at(const KeyClip& clip, float t);

// The key whose motion is under way at t: the one that the segment holding t arrives at.
const Key& key_at(const KeyClip& clip, float t);

bool is_position(Channel c);

}  // namespace zub::bake
