#pragma once
// Fades the ropes and the corner posts while the fight camera stands outside them, so that nothing of
// the ring stands between the viewer and the fighters; inside the ropes they are solid again.
#include <vector>

#include "platform/scene/component.h"

namespace zub {

class Arena_Script;
class CameraScript;
class MeshRenderer;

inline constexpr float kFadedRopes = 0.25f;  // the ropes' opacity seen from outside
inline constexpr float kFadeRate = 4;        // opacity a second, either way

class RingFade : public Component {
 public:
  CameraScript* camera = nullptr;
  Arena_Script* arena = nullptr;  // its venue's "Ropes" and "CornerPosts" fade
  float alpha = 1;

  void Start() override;
  void LateUpdate() override;

 private:
  std::vector<MeshRenderer*> parts_;
};

}  // namespace zub
