/*
 * Forwards button presses to the controller and switches groups of objects on and off.
 */
#include "fight/touch_panels.h"

#include "fight/controller.h"
#include "platform/scene/object.h"

namespace zub {

void SendInput::ZControllerP() {
  if (Controller) Controller->SendInput(SendEndInt);
}
void SendInput::ZControllerP2() {
  if (Controller) Controller->SendInput2(SendEndInt);
}

void JoyStickShow::Show() {
  // Hiding comes first, so an object in both lists ends up active. Entries must not be null.
  for (Object* o : HideGameObjectsGO) o->set_active(false);
  if (!Playing_Bool) return;
  for (Object* o : ShowGameObjectGO) o->set_active(true);
}

void ComboBarsScript::ShowComboBtns() {
  if (ComboBarGO) ComboBarGO->set_active(true);
}
void ComboBarsScript::HideComboBtns() {
  if (ComboBarGO) ComboBarGO->set_active(false);
}

}  // namespace zub
