#pragma once
// A clip: keyed tracks over time, in this system's space (left-handed, y up, metres).
//
// Keys are sampled linearly (rotations by normalised lerp on the shorter arc) and held before the first
// and after the last key. A channel with no keys is not animated: the layer below shows through it.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace zub {

template <class T>
struct Keys {
  std::vector<float> times;  // seconds from the clip's start, ascending
  std::vector<T> values;     // one per time
  bool empty() const { return times.empty(); }
};

// The local transform of one bone, found by name under the animator's object.
struct BoneTrack {
  std::string bone;
  Keys<glm::vec3> translation;  // metres, in the parent's space
  Keys<glm::quat> rotation;     // relative to the parent
  Keys<glm::vec3> scale;        // factors
};

// A float of an object under the animator, by path and property name:
//   path      object names separated by '/', each found among the descendants of the previous one;
//             empty for the animator's own object
//   property  "position.x|y|z" (local, metres), "euler.x|y|z" (local, degrees), "scale.x|y|z", or a
//             name that a property resolver knows ("color.r", "alpha", "blend_shape.Angry" ...)
struct PropertyTrack {
  std::string path;
  std::string property;
  Keys<float> keys;
};

// A call made when playback passes its time: the components of the animator's object that handle
// the function's name receive the arguments.
struct ClipEvent {
  float time = 0;  // seconds from the clip's start
  std::string function;
  EventArgs args;
};

struct Clip {
  std::string name;
  float duration = 0;  // seconds; at least the last key's time
  std::vector<BoneTrack> bones;
  std::vector<PropertyTrack> properties;
  std::vector<ClipEvent> events;  // ascending by time
};

// Puts the events in time order and makes the duration cover every key.
void finish_clip(Clip& clip);

}  // namespace zub

namespace zub {

// Appends the events that playback passes going from normalised time from to to (1 = the clip's end;
// a looping clip's times run on past 1). from is excluded unless include_from. Each event is passed at
// most once per call, however long the step: a looping clip does not repeat its events within one frame.
void passed_events(const Clip& clip, float from, float to, bool loop, bool include_from,
                   std::vector<const ClipEvent*>& out);

}  // namespace zub
