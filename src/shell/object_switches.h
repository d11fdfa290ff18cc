#pragma once
// Buttons and events that show and hide objects: a panel swap, one object hidden, or the caller's own.
#include <vector>

#include "platform/scene/component.h"

namespace zub {

class ShowGameObject : public Component {
 public:
  std::vector<Object*> ShowGameObjectGO;
  std::vector<Object*> HideGameObjectsGO;
  // Hides every object of the one list, in order, then shows every one of the other.
  void Show();
};

class HideGameObject : public Component {
 public:
  Object* GameObjectToHide = nullptr;
  void HideThisGO();
};

class DisableGameObject : public Component {
 public:
  // Deactivates its own object.
  void DisableGOFunc();
};

}  // namespace zub
