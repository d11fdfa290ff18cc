/*
 * Records each object's local pose by name at construction, then poses the instance by writing
 * sampled tracks back to the objects of the same names.
 */
#include "clip_pose.h"

#include "platform/animation/sampling.h"

namespace zub::sheet {

ClipPose::ClipPose(Object& instance) {
  std::vector<Object*> stack = {&instance};
  while (!stack.empty()) {
    Object* o = stack.back();
    stack.pop_back();
    // emplace keeps the first object reached under a name; a later namesake is never posed.
    bones_.emplace(o->name(), Rest{o, o->local_position(), o->local_rotation()});
    for (Object* c : o->children()) stack.push_back(c);
  }
}

void ClipPose::apply(const Clip& clip, float t, bool reset) {
  if (reset)
    for (auto& [name, rest] : bones_) rest.object->set_local(rest.position, rest.rotation);
  for (const BoneTrack& track : clip.bones) {
    const auto found = bones_.find(track.bone);
    // Tracks for bones the instance lacks are skipped.
    if (found == bones_.end()) continue;
    const Rest& rest = found->second;
    Object& o = *rest.object;
    o.set_local(sample(track.translation, t, o.local_position()),
                sample(track.rotation, t, o.local_rotation()));
  }
}

}  // namespace zub::sheet
