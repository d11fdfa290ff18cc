#pragma once
// On the player's fighter: his clips' step and punch events, passed on to the tutorial while it runs.
// Elsewhere the fighter carries it too, with TutorialBool off, so that the events have their receiver.
#include <functional>
#include <string>

#include "platform/scene/component.h"

namespace zub {

class Tutorial_Send : public Component {
 public:
  Tutorial_Send();
  bool TutorialBool = false;
  // The tutorial's driver, told of each step ("Forward" ... "LeftBig") and punch ("Jab" ... "BodyPunch").
  std::function<void(const std::string&)> TutorialGO_steps, TutorialGO_punches;

  void Tutorial_Send_MoveString(const std::string& MoveString);
  void Tutorial_Send_PunchString(const std::string& PunchString);
};

}  // namespace zub
