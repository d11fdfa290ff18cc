/*
 * Names and matches actions, runs them on a click and animates the dip. A release reaches click()
 * only over a usable button, while a direct call to click() skips that test. Start records the
 * resting scale, and Update sets x and y from it each frame, so a scale given to the object later
 * is overwritten.
 */
#include "platform/ui/button.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/ui/ui_system.h"

namespace zub {

std::string action_name(std::string_view type, std::string_view method, std::string_view argument) {
  std::string name = std::string(type) + "." + std::string(method);
  // The size test keeps a lone quote from counting as both ends.
  if (argument.size() >= 2 && argument.front() == '"' && argument.back() == '"')
    argument = argument.substr(1, argument.size() - 2);
  if (!argument.empty()) name += "(" + std::string(argument) + ")";
  return name;
}

bool action_matches(std::string_view name, std::string_view pattern) {
  if (name == pattern) return true;
  if (pattern.find('(') != std::string_view::npos) return false;
  // The bracket must follow directly, so "Tabs.Select" matches "Tabs.Select(2)" but not
  // "Tabs.SelectAll".
  return name.size() > pattern.size() && name.substr(0, pattern.size()) == pattern &&
         name[pattern.size()] == '(';
}

Button& Button::add_action(std::string name, std::function<void()> run) {
  actions.push_back({std::move(name), std::move(run)});
  return *this;
}

bool Button::has_action(std::string_view pattern) const {
  return std::any_of(actions.begin(), actions.end(),
                     [&](const ButtonAction& a) { return action_matches(a.name, pattern); });
}

void Button::click() {
  if (!sound.empty()) ui::play_sound(sound);
  // An action may load a scene or destroy this button; run the list as it was.
  const auto list = actions;
  for (auto& a : list)
    if (a.run) a.run();
}

void Button::on_release(const Touch&, bool still_over) {
  if (still_over && usable()) click();
}

void Button::Start() { rest_scale_ = glm::vec2(object().local_scale()); }

void Button::Update() {
  Selectable::Update();
  // The dip eases in and out over about 60 ms of real time.
  const float goal = pressed() ? press_scale : 1.0f;
  const glm::vec3 s = object().local_scale();
  // The exponential makes the easing independent of the frame rate. A frame of 0.03 s gives k =
  // 0.63, so a press takes dip_ from 1 to about 0.962.
  const float k = 1 - std::exp(-time().unscaled_delta_time / 0.03f);
  dip_ += (goal - dip_) * k;
  object().set_local_scale({rest_scale_.x * dip_, rest_scale_.y * dip_, s.z});
}

}  // namespace zub
