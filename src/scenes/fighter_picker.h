#pragma once
// The choice of one of the player's own fighters: the weight-class tabs, the fighter's full card
// between two arrows, and a line that says why a class (or a challenge group) shows no one.
#include "platform/scene/object.h"

namespace zub {

class Button;
class Career;
class FighterCarousel;

struct PickerParts {
  Object* root = nullptr;
  Button* classes[2] = {};  // lightweight, middleweight: no heavyweight fights a career
  Button* left = nullptr;
  Button* right = nullptr;
};

// Fills `parent` and hands the card's labels (and the class tabs' look) to the carousel; the caller
// binds the buttons. Without class tabs the top is left for the screen's own.
PickerParts picker_parts(Object& parent, FighterCarousel& carousel, bool class_tabs = true);

// The career scene's picker over the map, hidden, with its DONE button.
Object* fighter_picker(Object& parent, Career& career);

}  // namespace zub
