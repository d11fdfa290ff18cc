#pragma once
// Bars that show an amount: an attribute as a bar and its number, and a progress bar with a caption.
#include <string>

#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace zub::theme {

struct AttributeBar {
  RectTransform* rect = nullptr;
  Text* name = nullptr;
  Image* fill = nullptr;
  Text* value = nullptr;
  void set(long amount, long most);
};
// A row of the given width: the name, the bar, the figure. Red unless gold is asked for.
AttributeBar attribute_bar(Object& parent, std::string name, long amount, long most, float width = 520,
                           bool gold = false);

struct ProgressBar {
  RectTransform* rect = nullptr;
  Image* fill = nullptr;
  Text* caption = nullptr;
  void set(float fraction, std::string text);
};
ProgressBar progress_bar(Object& parent, float fraction, std::string caption, glm::vec2 size = {520, 36},
                         bool gold = false);

}  // namespace zub::theme
