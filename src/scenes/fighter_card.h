#pragma once
// A fighter's card on a menu: name and surname, flag and country, style and weight class, then his
// five attributes and total. Returns the labels for the screen's component to fill.
#include <glm/glm.hpp>

#include "career/shown_fighter.h"
#include "platform/scene/object.h"
#include "platform/ui/rect_transform.h"

namespace zub {

struct CardOptions {
  glm::vec2 size{340, 380};
  bool attributes = true;
  bool right_aligned = false;  // the right-hand fighter of a versus screen
};

// The card fills the returned rectangle; place it with that.
ShownFighterLabels fighter_card(Object& parent, RectTransform*& placed, CardOptions options = {});

}  // namespace zub
