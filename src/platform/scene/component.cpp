/*
 * Runs a component's enable callbacks, routines and named events. Routines and callbacks may call
 * back into the component while it is working, so state is updated before a callback, and stopping
 * is put off while routines are being stepped.
 */
#include "platform/scene/component.h"

#include <algorithm>

#include "platform/scene/object.h"

namespace zub {

Component::~Component() = default;

Scene& Component::scene() const { return object_->scene(); }

void Component::set_enabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  const bool active = object_ && object_->active_in_hierarchy() && object_->alive();
  if (!active) return;
  if (enabled && !was_active_) {
    // Set before the callback, so that an OnEnable that disables the component again still gets
    // its OnDisable.
    was_active_ = true;
    OnEnable();
  } else if (!enabled && was_active_) {
    was_active_ = false;
    OnDisable();
  }
}

bool Component::active_and_enabled() const {
  return enabled_ && object_->alive() && object_->active_in_hierarchy();
}

void Component::start_routine(Routine routine) {
  if (routine.done()) return;
  // A routine cannot run on an inactive object; its first step has run, the rest is dropped.
  if (!object_->active_in_hierarchy() || !object_->alive()) return;
  routines_.push_back(std::move(routine));
}

void Component::stop_routines() {
  // Clearing now would empty the vector that step_routines is indexing; it clears the vector
  // itself once the pass ends.
  if (running_depth_ > 0) {
    stop_requested_ = true;
    return;
  }
  routines_.clear();
}

void Component::step_routines(const FrameClock& clock) {
  if (routines_.empty()) return;
  ++running_depth_;
  // Routines started during this pass wait for the next frame; they already ran their first step.
  const std::size_t count = routines_.size();
  for (std::size_t i = 0; i < count && !stop_requested_; ++i) {
    // The routine is moved out while it runs because its step may start another, and that
    // push_back can reallocate the vector.
    Routine routine = std::move(routines_[i]);
    routine.step(clock);
    routines_[i] = std::move(routine);
  }
  --running_depth_;
  if (stop_requested_) {
    stop_requested_ = false;
    // This also drops routines that were started during the pass.
    routines_.clear();
    return;
  }
  std::erase_if(routines_, [](const Routine& r) { return r.done(); });
}

void Component::on_event(std::string name, EventHandler handler) {
  // A second handler for the same name replaces the first.
  events_[std::move(name)] = std::move(handler);
}

bool Component::receive_event(std::string_view name, const EventArgs& args) {
  auto it = events_.find(name);
  if (it == events_.end()) return false;
  it->second(args);
  return true;
}

}  // namespace zub
