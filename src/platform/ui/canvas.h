#pragma once
// The root of a screen: lays out the rectangles under it and draws their graphics, in hierarchy order
// (a later sibling lies on top). Its units are the pixels of a 1280 x 720 reference screen, scaled to
// the window by its height, by its width, or between the two (`match`).
#include <glm/glm.hpp>

#include <vector>

#include "platform/render/canvas.h"
#include "platform/scene/component.h"

namespace zub {

class Object;
class Painter;
class RectTransform;
class Graphic;

// One laid-out object, in drawing order.
struct UiNode {
  Object* object = nullptr;
  RectTransform* rect = nullptr;
  Graphic* graphic = nullptr;  // the first graphic of the object, if any
  Rect screen;                 // window pixels
  Rect clip;                   // what masks above leave visible, window pixels
  glm::vec2 scale{1};
  float alpha = 1;
  int end = 0;  // index past the last node of its subtree
};

// Children of an object with a mask are drawn and touched only inside its rectangle.
class Mask : public Component {};

class Canvas : public Component {
 public:
  int sort_order = 0;      // higher lies in front
  bool behind_3d = false;  // drawn before the 3D view (a backdrop) rather than over it
  glm::vec2 reference{1280, 720};
  float match = 1;  // 0: scale by the width, 1: by the height

  // Reference units to window pixels for a window of that size.
  float scale_for(glm::ivec2 screen) const;
  // Lays out every active object under the canvas.
  void layout(glm::ivec2 screen);
  const std::vector<UiNode>& nodes() const { return nodes_; }
  void draw(Painter& painter);

  // Every awake canvas, back to front: behind the 3D view first, then by sort order.
  static std::vector<Canvas*> sorted();

  void Awake() override;
  void OnDestroy() override;

 private:
  void visit(Object& object, const Rect& parent, const Rect& clip, glm::vec2 scale, float alpha);
  std::vector<UiNode> nodes_;
};

}  // namespace zub
