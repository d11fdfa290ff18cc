/*
 * Relays step and punch events by name to the tutorial's callbacks, dropping them while
 * TutorialBool is off.
 */
#include "fight/tutorial_send.h"

namespace zub {

Tutorial_Send::Tutorial_Send() {
  ZUB_EVENT_STRING(Tutorial_Send_MoveString);
  ZUB_EVENT_STRING(Tutorial_Send_PunchString);
}

void Tutorial_Send::Tutorial_Send_MoveString(const std::string& MoveString) {
  // Calling an empty std::function would throw.
  if (TutorialBool && TutorialGO_steps) TutorialGO_steps(MoveString);
}

void Tutorial_Send::Tutorial_Send_PunchString(const std::string& PunchString) {
  if (TutorialBool && TutorialGO_punches) TutorialGO_punches(PunchString);
}

}  // namespace zub
