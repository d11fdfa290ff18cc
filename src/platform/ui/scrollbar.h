#pragma once
// A bar whose handle shows and sets how far a view is scrolled: value 0 at the start (left or top),
// 1 at the end; size is the part of the content on show.
#include <functional>

#include "platform/ui/selectable.h"

namespace zub {

class Scrollbar : public Selectable {
 public:
  bool vertical = true;
  RectTransform* handle = nullptr;  // anchored to cover its part of the bar
  float size = 0.2f;                // 0 to 1
  std::function<void(float)> on_changed;

  float value() const { return value_; }
  void set_value(float value, bool notify = true);

  void Update() override;

 protected:
  void on_press(const Touch& touch) override;
  void on_drag(const Touch& touch) override;

 private:
  float along(glm::vec2 point) const;  // 0 to 1 along the bar from its start
  float value_ = 0;
  float grab_ = 0;  // where on the handle the finger holds it, as a value offset
};

}  // namespace zub
