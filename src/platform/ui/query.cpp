/*
 * Answers what is on screen from the laid-out canvas nodes and the lists of the immediate-mode
 * calls. all_nodes() lays everything out and keeps the drawing order; shown() and covered() then
 * filter it. Immediate entries go last without a cover test, as they are drawn on top of the
 * canvases.
 */
#include "platform/ui/query.h"

#include "platform/input/input.h"
#include "platform/scene/object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/immediate.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"

namespace zub::ui {
namespace {

// Every laid-out node of every canvas, back to front.
std::vector<const UiNode*> all_nodes() {
  layout_all();
  std::vector<const UiNode*> out;
  for (Canvas* c : Canvas::sorted())
    for (auto& n : c->nodes()) out.push_back(&n);
  return out;
}

Rect screen() {
  const glm::ivec2 s = input().screen_size();
  return {0, 0, static_cast<float>(s.x), static_cast<float>(s.y)};
}

bool shown(const UiNode& n) {
  // A part inside both the clip and the window is enough to count as shown.
  const Rect seen = n.screen.intersect(n.clip).intersect(screen());
  return n.alpha > 0.01f && seen.w > 0 && seen.h > 0;
}

bool covered(const std::vector<const UiNode*>& nodes, std::size_t index) {
  const UiNode& n = *nodes[index];
  // Only the centre is tested: a panel over the left third of a button does not cover it.
  const glm::vec2 centre{n.screen.x + n.screen.w * 0.5f, n.screen.y + n.screen.h * 0.5f};
  for (std::size_t j = index + 1; j < nodes.size(); ++j) {
    const UiNode& o = *nodes[j];
    if (!o.graphic || !o.graphic->raycast_target || !o.graphic->enabled() || o.alpha <= 0.01f) continue;
    // The label inside a button is drawn after it but must not count as its cover.
    if (o.object == n.object || o.object->is_descendant_of(*n.object)) continue;
    if (o.screen.contains(centre) && o.clip.contains(centre)) return true;
  }
  return false;
}

}  // namespace

std::vector<ShownText> visible_texts() {
  const auto nodes = all_nodes();
  std::vector<ShownText> out;
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    const UiNode& n = *nodes[i];
    auto* text = dynamic_cast<Text*>(n.graphic);
    if (!text || !text->enabled() || text->text.empty() || !shown(n) || covered(nodes, i)) continue;
    if (text->style.face == FontFace::icons) continue;  // a picture, not words
    text->refresh(n.screen, n.scale.y, screen());
    out.push_back({text->text, n.screen, text->clipped()});
  }
  for (auto& l : immediate().labels()) out.push_back({l.text, l.rect, l.clipped});
  return out;
}

std::vector<ShownButton> visible_buttons(bool include_covered) {
  const auto nodes = all_nodes();
  std::vector<ShownButton> out;
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    const UiNode& n = *nodes[i];
    auto* b = n.object->get<Button>();
    if (!b || !b->enabled() || !shown(n)) continue;
    const bool under = covered(nodes, i);
    if (under && !include_covered) continue;
    ShownButton s;
    for (auto& a : b->actions) s.actions.push_back(a.name);
    // The first active child that yields a Text gives the label; later children are not asked, and
    // the label stays empty when none does.
    for (Object* child : n.object->children())
      if (auto* t = child->active_in_hierarchy() ? child->get_in_children<Text>() : nullptr) {
        s.label = t->text;
        break;
      }
    s.rect = n.screen;
    // A button that is not interactable is still listed, with enabled false; a disabled component
    // was skipped above.
    s.enabled = b->interactable;
    s.covered = under;
    s.closes_notice = b->closes_notice;
    s.leaves_game = b->leaves_game;
    s.button = b;
    out.push_back(std::move(s));
  }
  for (auto& ib : immediate().buttons())
    out.push_back({{ib.action}, ib.label, ib.rect, true, false, false, false, nullptr});
  return out;
}

std::optional<ShownButton> find_button(std::string_view action) {
  // Covered buttons are searched too, so the caller can tell a covered button from a missing one.
  // The walk from the back meets the immediate buttons first, then the canvas button drawn last.
  auto buttons = visible_buttons(true);
  for (auto it = buttons.rbegin(); it != buttons.rend(); ++it)
    for (auto& name : it->actions)
      if (action_matches(name, action)) return *it;
  return std::nullopt;
}

}  // namespace zub::ui
