#pragma once
// A view that shows part of a larger content, moved by dragging. Its object is the viewport: give it
// a Mask and an Image so that it clips the content and takes the drags. A finger that goes down on a
// button inside and then moves hands the drag over to the view.
#include <glm/glm.hpp>

#include "platform/ui/selectable.h"

namespace zub {

class Scrollbar;

class ScrollView : public Selectable {
 public:
  RectTransform* content = nullptr;  // a child pivoted at its top left; position 0 shows its start
  bool vertical = true, horizontal = false;
  Scrollbar* vertical_bar = nullptr;
  Scrollbar* horizontal_bar = nullptr;
  float deceleration = 0.135f;  // the part of the fling speed left after one second

  // 0 at the start (top or left), 1 at the end.
  glm::vec2 scroll() const;
  void set_scroll(glm::vec2 normalized);

  void Update() override;

  // Pixels that a finger moves before a press inside becomes a drag of the view.
  static constexpr float drag_threshold = 12;

 protected:
  void on_press(const Touch& touch) override;
  void on_drag(const Touch& touch) override;

 private:
  glm::vec2 room() const;  // how far the content can move, in reference units
  void clamp();
  glm::vec2 velocity_{0};  // reference units per second
  bool dragging_ = false;
};

}  // namespace zub
