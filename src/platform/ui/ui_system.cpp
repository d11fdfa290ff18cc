/*
 * Runs the toolkit's part of the frame and routes touches. Before each update it starts the
 * immediate layer, lays out the canvases and then passes on the fingers, in that order because
 * hit_test reads the rectangles of the laid out nodes. A finger is tied to the control it went
 * down on and keeps reporting to it wherever it moves, until it lifts, the control stops being
 * usable or a scroll view takes over. Captures, focus and the sound player live in one shared
 * State.
 */
#include "platform/ui/ui_system.h"

#include <map>

#include "platform/input/input.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/immediate.h"
#include "platform/ui/painter.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/selectable.h"

namespace zub::ui {
namespace {

struct State {
  std::map<int, Selectable*> captured;  // finger id -> the control it went down on
  Selectable* focused = nullptr;
  std::function<void(const std::string&)> sound;
};

State& state() {
  static State s;
  return s;
}

bool alive(Selectable* s) { return s && s->object().alive() && s->usable(); }

// A press inside a scroll view that moves far enough becomes a drag of the view.
ScrollView* drag_owner(Selectable& control, const Touch& t) {
  // Distance is measured from where the finger went down, so slow drags add up: from (100, 100) to
  // (109, 108) is about 12.04 and passes the threshold of 12.
  if (dynamic_cast<ScrollView*>(&control) || glm::length(t.position - t.start) < ScrollView::drag_threshold)
    return nullptr;
  for (Object* o = control.object().parent(); o; o = o->parent())
    if (auto* view = o->get<ScrollView>(); view && view->usable()) return view;
  return nullptr;
}

void touch_pass() {
  auto& st = state();
  for (const Touch& t : input().touches()) {
    if (t.phase == TouchPhase::began) {
      Selectable* control = hit_test(t.start).control;
      // A press anywhere but on the focused control drops the focus, even one that hits nothing.
      if (st.focused && control != st.focused) st.focused = nullptr;
      if (control) {
        st.captured[t.id] = control;
        control->press(t);
      }
      continue;
    }
    auto it = st.captured.find(t.id);
    if (it == st.captured.end()) continue;
    Selectable* control = it->second;
    if (!alive(control)) {
      // Clears the held state without a release, so on_release does not run for a control that was
      // hidden or disabled under the finger.
      if (control->object().alive()) control->cancel();
      st.captured.erase(it);
      continue;
    }
    if (t.ended()) {
      // The capture is erased before release runs the control's own code, after which the iterator
      // is not used again.
      st.captured.erase(it);
      control->release(t, hit_test(t.position).control == control);
    } else if (ScrollView* view = drag_owner(*control, t)) {
      // Cancelling instead of releasing keeps the control's on_release from running when the
      // finger turns out to be scrolling.
      control->cancel();
      it->second = view;
      view->press(t);
    } else {
      control->drag(t);
    }
  }
}

}  // namespace

void attach(Engine& engine) {
  // Resets the sound player too, so set_sound_player has to come after attach.
  state() = State{};
  engine.add_hook(EnginePhase::before_update, [] {
    immediate().begin_frame();
    layout_all();
    touch_pass();
  });
  // The captured and focused pointers belong to controls of the scene being left; the sound player
  // stays.
  engine.add_hook(EnginePhase::after_scene_change, [] {
    state().captured.clear();
    state().focused = nullptr;
  });
}

void layout_all() {
  const glm::ivec2 screen = input().screen_size();
  for (Canvas* c : Canvas::sorted()) c->layout(screen);
}

void draw(Canvas2D& target, bool behind_3d) {
  // Laid out again here, so that changes made during the update show in this picture.
  layout_all();
  Painter painter(target);
  for (Canvas* c : Canvas::sorted())
    if (c->behind_3d == behind_3d) c->draw(painter);
  if (!behind_3d) immediate().draw(painter);
}

void add_layers(const AddLayer& add_layer) {
  add_layer(back_layer_order, [](Canvas2D& target) { draw(target, true); });
  add_layer(front_layer_order, [](Canvas2D& target) { draw(target, false); });
}

Hit hit_test(glm::vec2 point) {
  const auto canvases = Canvas::sorted();
  // Canvases are drawn in sorted order, so going backwards meets the topmost one first.
  for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
    const auto& nodes = (*c)->nodes();
    for (auto n = nodes.rbegin(); n != nodes.rend(); ++n) {
      if (!n->graphic || !n->graphic->raycast_target || !n->graphic->enabled() || n->alpha <= 0.01f) continue;
      if (!n->screen.contains(point) || !n->clip.contains(point)) continue;
      Hit hit{*c, &*n, nullptr};
      // The nearest enabled control at or above the graphic owns the touch. If it is not usable
      // the hit still returns, without a control, so a greyed out button does not let the touch
      // through to what lies beneath.
      for (Object* o = n->object; o && o != &(*c)->object(); o = o->parent())
        if (auto* s = o->get<Selectable>(); s && s->enabled()) {
          hit.control = s->usable() ? s : nullptr;
          break;
        }
      return hit;
    }
  }
  return {};
}

Selectable* focused() { return state().focused; }
void set_focus(Selectable* control) { state().focused = control; }

void set_sound_player(std::function<void(const std::string&)> player) { state().sound = std::move(player); }

void play_sound(const std::string& name) {
  if (state().sound) state().sound(name);
}

}  // namespace zub::ui
