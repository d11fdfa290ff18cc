#pragma once
// A control that touches reach: the topmost graphic that takes touches under a finger that goes down
// belongs to it or to one of its children. The control keeps that finger until it lifts.
#include <glm/glm.hpp>

#include <string>

#include "platform/input/touch.h"
#include "platform/scene/component.h"

namespace zub {

class Graphic;
class RectTransform;

class Selectable : public Component {
 public:
  bool interactable = true;
  // Tinted to show the state; the object's own graphic unless set.
  Graphic* target = nullptr;
  glm::vec4 normal_tint{1, 1, 1, 1};
  glm::vec4 pressed_tint{0.8f, 0.8f, 0.8f, 1};
  glm::vec4 disabled_tint{0.55f, 0.55f, 0.55f, 0.7f};

  // Interactable, enabled and shown.
  bool usable() const;
  bool pressed() const { return held_; }
  RectTransform* rect() const;

  // Registers it as the control of a role that the keyboard presses ("special1", "ground strike", ...).
  void set_role(std::string role);

  // Called by the screen toolkit's touch pass, in window pixels.
  void press(const Touch& touch);
  void drag(const Touch& touch);
  void release(const Touch& touch, bool still_over);
  void cancel() { held_ = false; }

  void Update() override;
  void OnDestroy() override;

 protected:
  virtual void on_press(const Touch&) {}
  virtual void on_drag(const Touch&) {}
  virtual void on_release(const Touch&, bool /*still_over*/) {}

 private:
  bool held_ = false;
  int role_handle_ = 0;
};

}  // namespace zub
