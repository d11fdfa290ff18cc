#pragma once
// What a fight leaves on a fighter that the life model only counts: the cuts on his face as they
// open, and a fresh take of each impact sound for every strike he throws, so that a series of blows
// never repeats one sample.
#include <memory>
#include <vector>

#include "platform/audio/clip.h"
#include "platform/scene/component.h"

namespace zub {

class HealthScript;
class InputScript;
class SkinnedMeshRenderer;

class FighterMarks : public Component {
 public:
  HealthScript* health = nullptr;       // whose cuts are shown
  InputScript* input = nullptr;         // whose strikes get fresh sounds
  SkinnedMeshRenderer* body = nullptr;  // its first material takes the cuts; the "Mesh" below unless set
  // The takes of each impact sound: punch, body punch, kick, heavy kick.
  std::vector<std::shared_ptr<AudioClip>> punch, body_punch, kick, heavy_kick;

  void LateUpdate() override;

 private:
  int shown_cuts_ = 0;
  int strikes_ = 0;
};

}  // namespace zub
