#pragma once
// The tutorial's cards on the fight screen: a card for each lesson with its moving picture, its key
// and its start (and skip) button; the goals of a lesson across the top, which turn green one by one;
// the hints that freeze the game until they are read; and the closing cards with the reward.
namespace zub {

class Button;
class Object;
class TutorialScript;

// What the scene adds its own wiring to.
struct TutorialCards {
  Button* specials_start = nullptr;  // the special-move lesson's start
  Button* block_start = nullptr;     // the blocking lesson's
  Button *clinch_start = nullptr, *knee_start = nullptr, *takedown_start = nullptr;
};

TutorialCards build_tutorial_panels(Object& screen, TutorialScript& t);

}  // namespace zub
