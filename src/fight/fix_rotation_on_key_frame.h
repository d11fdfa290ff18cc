#pragma once
// Events of the knockout and celebration clips: a knocked-out body is laid straight on the canvas,
// and a shirt can be torn off.
#include <string>
#include <string_view>

#include "platform/scene/component.h"

namespace zub {

class AudioSource;

class FixRotationOnKeyFrame : public Component {
 public:
  FixRotationOnKeyFrame();

  AudioSource* ScreamSoundGO = nullptr;

  // Plays the face's knockout look, and for the knockout clips stops the turning and lays the body
  // at its resting tilt.
  void Rotation_TO_Fix(const std::string& AnimationString);
  // Tears off the "RippedShirt" under the body, if it wears one, and screams.
  void RipOffShirt();

 private:
  Routine drop_shirt(Object* shirt);
};

// The resting tilt of a knocked-out body, by its clip: Euler x and z in degrees, and the root's
// height, where the clip sets one.
struct RestingPose {
  float x = 0;
  float z = 0;
  float height = 0;
  bool sets_height = false;
};
const RestingPose* resting_pose(std::string_view clip);

}  // namespace zub
