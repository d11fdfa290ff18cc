#pragma once
// The game's buttons. Each is at least 56 units high, says what it does in words, dips and tints when
// pressed and plays the press sound; bind its action with ZUB_ACTION.
//   primary    red, for the one thing the screen is for (FIGHT, BUY)
//   secondary  dark with an outline, for the others
//   reward     gold, for taking a reward
//   icon       an icon with a short word beside it (BACK), for the corners of a screen; a square one
//              shows the icon alone and keeps the word as its name
#include <glm/glm.hpp>

#include <string>

#include "platform/ui/button.h"

namespace zub::theme {

enum class ButtonKind { primary, secondary, reward };

// A button of that size (reference units) at the parent's centre; place it with its rectangle.
Button* button(Object& parent, ButtonKind kind, std::string text, glm::vec2 size = {280, 64},
               char32_t icon = 0);
Button* icon_button(Object& parent, char32_t icon, std::string word, glm::vec2 size = {148, 64});

// A button that steps while held: after a short hold it presses itself again and again, as a held
// arrow does, and the release after a hold adds no step.
class RepeatButton : public Button {
 public:
  static constexpr float kRepeatDelay = 0.4f;      // seconds held before the first repeat
  static constexpr float kRepeatInterval = 0.12f;  // seconds between repeats

  void Update() override;

 protected:
  void on_release(const Touch& touch, bool still_over) override;

 private:
  float held_ = 0;
  int repeats_ = 0;
};
// An icon button (square: the icon alone) that repeats while held.
Button* arrow_button(Object& parent, char32_t icon, std::string word, glm::vec2 size = {64, 64});

}  // namespace zub::theme
