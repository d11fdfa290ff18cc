#pragma once
// Lays a clip's bone tracks at one time onto a model instance, over its rest pose.
#include <map>
#include <string>

#include "platform/animation/clip.h"
#include "platform/scene/object.h"

namespace zub::sheet {

class ClipPose {
 public:
  explicit ClipPose(Object& instance);  // remembers the rest pose of every object under it
  // Every keyed channel of the clip at t seconds, over the rest pose or (reset false) over what is there.
  void apply(const Clip& clip, float t, bool reset = true);

 private:
  struct Rest {
    Object* object;
    glm::vec3 position;
    glm::quat rotation;
  };
  std::map<std::string, Rest> bones_;
};

}  // namespace zub::sheet
