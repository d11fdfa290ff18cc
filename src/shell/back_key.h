#pragma once
// The back key presses the screen's way back, as a finger would, unless something covers the screen
// (a box being opened, a dialog): then it does nothing.
#include <functional>

#include "platform/scene/component.h"

namespace zub {

class Button;

class BackKey : public Component {
 public:
  Button* back = nullptr;
  std::function<bool()> covered;  // optional: true while the way back is covered
  void Update() override;
};

}  // namespace zub
