#pragma once
// A button: named actions run, in order, when a finger that went down on it lifts over it. It dips
// and tints while held and plays its sound on release; both keep working at time scale 0.
//
// An action's name is the operation it is bound to, with its argument: ZUB_ACTION binds and names it
// in one step, so that the two cannot differ:
//   ZUB_ACTION(buy, Store_Fighter, store, BuyFighter);             // "Store_Fighter.BuyFighter"
//   ZUB_ACTION(go, CareerStageSwiping, stages, StartFight, 0);     // "CareerStageSwiping.StartFight(0)"
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/selectable.h"

namespace zub {

// The press sound of buttons that name none of their own.
inline constexpr const char* click_sound = "Sounds/Click";

struct ButtonAction {
  std::string name;
  std::function<void()> run;
};

class Button : public Selectable {
 public:
  std::vector<ButtonAction> actions;
  std::string sound = click_sound;  // played through the toolkit's sound player; empty: silent
  float press_scale = 0.94f;        // the dip while held
  bool closes_notice = false;       // it closes a notice (welcome, hint, reward banner)
  bool leaves_game = false;         // it quits or opens an outside link; the driver's monkey passes it by

  Button& add_action(std::string name, std::function<void()> run);
  bool has_action(std::string_view name) const;
  // Runs the actions as a release over it does.
  void click();

  void Start() override;
  void Update() override;

 protected:
  void on_release(const Touch& touch, bool still_over) override;

 private:
  glm::vec2 rest_scale_{1};  // the object's own scale, which the dip multiplies
  float dip_ = 1;
};

// "Type.Method" or "Type.Method(argument)"; quotes around a text argument are dropped.
std::string action_name(std::string_view type, std::string_view method, std::string_view argument = {});
// An argument known only when the scene runs (a loop's index, a name from a list), as it is written.
inline std::string action_argument(int value) { return std::to_string(value); }
inline std::string action_argument(std::string_view value) { return std::string(value); }
// Whether a name matches a pattern; a pattern without brackets matches any argument.
bool action_matches(std::string_view name, std::string_view pattern);

}  // namespace zub

// Like ZUB_ACTION, for an argument that is a value, named by what it holds: ZUB_ACTION_WITH(tab, Tabs, t,
// Select, i)
// names "Tabs.Select(2)" for i = 2.
#define ZUB_ACTION_WITH(button, Type, target, Method, value)             \
  (button)->add_action(                                                  \
      ::zub::action_name(#Type, #Method, ::zub::action_argument(value)), \
      [zub_target = static_cast<Type*>(target), zub_value = (value)] { zub_target->Method(zub_value); })

#define ZUB_ACTION(button, Type, target, Method, ...)                                 \
  (button)->add_action(::zub::action_name(#Type, #Method __VA_OPT__(, #__VA_ARGS__)), \
                       [zub_target = static_cast<Type*>(target)] { zub_target->Method(__VA_ARGS__); })
