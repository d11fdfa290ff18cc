#pragma once
// Small screens for the driver's tests: boxes on a canvas, labels and buttons.
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace zub::testing {

inline Object* canvas(Scene& scene) {
  Object* root = scene.create("Canvas");
  root->add<Canvas>();
  return root;
}
// A box of that size, its pivot at the anchor of its parent.
inline Object* box(Object* parent, glm::vec2 anchor, glm::vec2 size) {
  Object* o = parent->scene().create("Box", parent);
  o->add<RectTransform>()->place(anchor, {0, 0}, size);
  return o;
}
inline void label(Object* o, const char* text) { o->add<Text>()->text = text; }
inline Button* button(Object* parent, glm::vec2 anchor, const char* text, glm::vec2 size = {240, 64}) {
  Object* o = box(parent, anchor, size);
  o->add<Image>();
  Button* b = o->add<Button>();
  label(box(o, {0.5f, 0.5f}, size), text);
  return b;
}

}  // namespace zub::testing
