#pragma once
// The small companions of the touch control: the four direction buttons, showing the fight's
// controls again when a panel closes, and the combo bar.
#include <vector>

#include "platform/scene/component.h"

namespace zub {

class Object;
namespace fight {
class Controller;
}

// A direction button (0 forward, 1 backward, 2 left, 3 right): a press sets the controller's
// direction, a release clears it.
class SendInput : public Component {
 public:
  fight::Controller* Controller = nullptr;
  int SendEndInt = 0;
  void ZControllerP();   // release
  void ZControllerP2();  // press
};

class JoyStickShow : public Component {
 public:
  std::vector<Object*> ShowGameObjectGO, HideGameObjectsGO;
  bool Playing_Bool = false;  // a fight is under way
  // Hides the panel's objects, then, during a fight, shows the controls again.
  void Show();
};

class ComboBarsScript : public Component {
 public:
  Object* ComboBarGO = nullptr;
  void ShowComboBtns();
  void HideComboBtns();
};

}  // namespace zub
