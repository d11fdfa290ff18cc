#pragma once
// A value between two bounds, set by dragging along the slider's width.
#include <functional>

#include "platform/ui/selectable.h"

namespace zub {

class Image;

class Slider : public Selectable {
 public:
  float min = 0, max = 1;
  bool whole_numbers = false;
  Image* fill = nullptr;            // its fill amount shows the value
  RectTransform* handle = nullptr;  // anchored along the width at the value
  std::function<void(float)> on_changed;

  float value() const { return value_; }
  float normalized() const { return max > min ? (value_ - min) / (max - min) : 0; }
  void set_value(float value, bool notify = true);

  void Update() override;

 protected:
  void on_press(const Touch& touch) override { follow(touch.position.x); }
  void on_drag(const Touch& touch) override { follow(touch.position.x); }

 private:
  void follow(float x);
  float value_ = 0;
};

}  // namespace zub
