#pragma once
// Components that scenes carry and that do nothing of their own: they mark an object's role, or hold
// references for later screens.
#include <vector>

#include "platform/scene/component.h"

namespace zub {

class Animator;

class RepairScript : public Component {};
class ActivatePixelLightCount : public Component {};
class ChangeShader : public Component {};
class MyClipDistance : public Component {};
class OnExit : public Component {};

class DistanceCheck : public Component {
 public:
  Object* Player1Pos = nullptr;
  Object* Player2Pos = nullptr;
  Animator* Player1AnimC = nullptr;
  Animator* Player2AnimC = nullptr;
};

class PoolScript : public Component {
 public:
  std::vector<Object*> PooledGO;
};

}  // namespace zub
