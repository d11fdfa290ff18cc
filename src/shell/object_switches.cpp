/*
 * Switches objects on and off on request, skipping references that are not set.
 */
#include "shell/object_switches.h"

#include "platform/scene/object.h"

namespace zub {

// An object in both lists ends up shown, because the showing loop runs last.
void ShowGameObject::Show() {
  for (Object* o : HideGameObjectsGO)
    if (o) o->set_active(false);
  for (Object* o : ShowGameObjectGO)
    if (o) o->set_active(true);
}

void HideGameObject::HideThisGO() {
  if (GameObjectToHide) GameObjectToHide->set_active(false);
}

void DisableGameObject::DisableGOFunc() { object().set_active(false); }

}  // namespace zub
