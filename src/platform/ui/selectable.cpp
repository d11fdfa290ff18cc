#include "platform/ui/selectable.h"

#include "platform/input/input.h"
#include "platform/scene/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

namespace zub {

bool Selectable::usable() const { return interactable && active_and_enabled(); }

RectTransform* Selectable::rect() const { return object().get<RectTransform>(); }

void Selectable::set_role(std::string role) {
  if (role_handle_) input().targets().remove(role_handle_);
  role_handle_ = input().targets().add(std::move(role), [this]() -> std::optional<TouchTarget> {
    const RectTransform* r = rect();
    if (!r || !usable()) return std::nullopt;
    const Rect& s = r->screen_rect();
    // A control shown this frame is laid out only after the input phase, and a faded one takes no
    // touch: a finger sent to either would land on nothing and never reach it.
    if (s.w <= 0 || s.h <= 0 || r->total_alpha() <= 0.01f) return std::nullopt;
    return TouchTarget{{s.x + s.w * 0.5f, s.y + s.h * 0.5f}, {s.w, s.h}};
  });
}

void Selectable::OnDestroy() {
  if (role_handle_) input().targets().remove(role_handle_);
  role_handle_ = 0;
}

void Selectable::press(const Touch& touch) {
  held_ = true;
  on_press(touch);
}

void Selectable::drag(const Touch& touch) { on_drag(touch); }

void Selectable::release(const Touch& touch, bool still_over) {
  held_ = false;
  on_release(touch, still_over);
}

void Selectable::Update() {
  Graphic* g = target ? target : object().get<Graphic>();
  if (g) g->tint = !interactable ? disabled_tint : pressed() ? pressed_tint : normal_tint;
}

}  // namespace zub
