#pragma once
// A scrolling list of cards: a fighter, an item, a mission. A card is a button that shows a title, a
// line under it and a figure on the right (a price, a reward).
#include <string>

#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"

namespace zub::theme {

struct Card {
  Button* button = nullptr;
  Text* title = nullptr;
  Text* detail = nullptr;
  Text* figure = nullptr;
};

struct List {
  ScrollView* view = nullptr;
  RectTransform* content = nullptr;
  float spacing = 12;
  Card add(std::string title, std::string detail, std::string figure = {}, bool gold = false);
};

List list(Object& parent, glm::vec2 size);

}  // namespace zub::theme
