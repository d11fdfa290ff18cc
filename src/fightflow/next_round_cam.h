#pragma once
// The camera behind the results board: an animation event of its clip can bring the board up, the same
// board that the finale shows.
#include "platform/scene/component.h"

namespace zub {

class Object;

class NextRoundCam : public Component {
 public:
  Object* WinBoardGO = nullptr;  // the results board

  NextRoundCam();
  void WinBoardShow();
};

}  // namespace zub
