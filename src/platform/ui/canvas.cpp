/*
 * Flattens the object tree into a list of nodes and draws from it. layout() rebuilds the list with
 * parents before their children, and draw() walks it in that order, so it shows the rectangles of
 * the last layout. visit() also writes its results back into each RectTransform. Canvases join a
 * shared registry in Awake and leave it in OnDestroy, and sorted() picks from it.
 */
#include "platform/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/painter.h"
#include "platform/ui/rect_transform.h"

namespace zub {
namespace {

std::vector<Canvas*>& registry() {
  static std::vector<Canvas*> canvases;
  return canvases;
}

}  // namespace

float Canvas::scale_for(glm::ivec2 screen) const {
  const float by_width = std::log2(static_cast<float>(screen.x) / reference.x);
  const float by_height = std::log2(static_cast<float>(screen.y) / reference.y);
  return std::exp2(by_width + (by_height - by_width) * match);
}

void Canvas::layout(glm::ivec2 screen) {
  nodes_.clear();
  const float s = scale_for(screen);
  const Rect whole{0, 0, static_cast<float>(screen.x), static_cast<float>(screen.y)};
  for (Object* child : object().children())
    if (child->active_self()) visit(*child, whole, whole, glm::vec2(s), 1);
}

void Canvas::visit(Object& object, const Rect& parent, const Rect& clip, glm::vec2 scale, float alpha) {
  UiNode node;
  node.object = &object;
  node.rect = object.get<RectTransform>();
  node.graphic = object.get<Graphic>();
  node.screen = node.rect ? node.rect->layout(parent, scale) : parent;
  node.scale = scale * glm::vec2(object.local_scale());
  node.alpha = alpha * (node.rect ? node.rect->alpha : 1);
  node.clip = clip;
  if (node.rect) {
    node.rect->screen_rect_ = node.screen;
    node.rect->total_scale_ = node.scale;
    node.rect->total_alpha_ = node.alpha;
  }
  const std::size_t index = nodes_.size();
  nodes_.push_back(node);
  // A mask narrows the clip for the children only; its own object keeps the clip from above.
  const Rect inner = object.get<Mask>() ? clip.intersect(node.screen) : clip;
  for (Object* child : object.children())
    if (child->active_self()) visit(*child, node.screen, inner, node.scale, node.alpha);
  // Goes through the index because the visits may have reallocated nodes_. A node at index 3 with
  // two descendants gets end 6.
  nodes_[index].end = static_cast<int>(nodes_.size());
}

void Canvas::draw(Painter& painter) {
  for (auto& n : nodes_) {
    if (n.alpha <= 0 || !n.graphic || !n.graphic->enabled()) continue;
    if (n.clip.intersect(n.screen).w <= 0 && n.screen.w > 0) continue;
    painter.set_clip(n.clip);
    n.graphic->draw(painter, {n.screen, n.scale, n.alpha});
  }
}

std::vector<Canvas*> Canvas::sorted() {
  std::vector<Canvas*> out;
  for (Canvas* c : registry())
    if (c->active_and_enabled()) out.push_back(c);
  // The stable sort keeps canvases of equal order in the order they awoke.
  std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) {
    if (a->behind_3d != b->behind_3d) return a->behind_3d;
    return a->sort_order < b->sort_order;
  });
  return out;
}

void Canvas::Awake() { registry().push_back(this); }

void Canvas::OnDestroy() { std::erase(registry(), this); }

}  // namespace zub
