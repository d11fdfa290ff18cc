/*
 * Puts a front that works by name on StateMachine and runs one frame of it in update: find the
 * bones if needed, advance, evaluate, pose, look at, then send the events. Parameter and state
 * calls go to the machine, while the bones follow at the next update. A new controller, new
 * look-at bones or a rebind clear bound_, which makes that update find the bones again.
 * AnimationSystem drives the animators through raw pointers, entered in Awake and removed in
 * OnDestroy.
 */
#include "platform/animation/animator.h"

#include <algorithm>

#include "platform/animation/animator_binding.h"
#include "platform/log.h"
#include "platform/scene/engine.h"

namespace zub {

Animator::Animator(std::shared_ptr<const Controller> controller) : controller_(std::move(controller)) {
  // The machine gets a raw pointer, so controller_ has to keep the controller alive for as long as
  // it is bound.
  machine_.bind(controller_.get());
}

// Defined here and not in the header, where Binding is incomplete and unique_ptr could not delete
// it.
Animator::~Animator() = default;

void Animator::set_controller(std::shared_ptr<const Controller> controller) {
  controller_ = std::move(controller);
  machine_.bind(controller_.get());
  bound_ = false;
}

int Animator::parameter_or_warn(std::string_view name) const {
  const int index = machine_.parameter(name);
  // insert(...).second is true only for a name not yet in the set, so a name used every frame is
  // logged once. The set outlives a change of controller: a name logged under one is not logged
  // again under the next.
  if (index < 0 && controller_ && warned_.insert(std::string(name)).second)
    log::debug("animator of {}: controller {} has no parameter {}", object().name(), controller_->name, name);
  return index;
}

// Each setter writes its own field of the value; whether the parameter was declared with that type
// is not checked here.
void Animator::set_float(std::string_view name, float value) {
  if (int i = parameter_or_warn(name); i >= 0) machine_.value(i).f = value;
}
void Animator::set_integer(std::string_view name, int value) {
  if (int i = parameter_or_warn(name); i >= 0) machine_.value(i).i = value;
}
void Animator::set_bool(std::string_view name, bool value) {
  if (int i = parameter_or_warn(name); i >= 0) machine_.value(i).b = value;
}
// A trigger shares the field of a bool, so get_bool reads a pending one as true.
void Animator::set_trigger(std::string_view name) { set_bool(name, true); }
void Animator::reset_trigger(std::string_view name) { set_bool(name, false); }
float Animator::get_float(std::string_view name) const {
  const int i = parameter_or_warn(name);
  return i >= 0 ? machine_.value(i).f : 0.0f;
}
int Animator::get_integer(std::string_view name) const {
  const int i = parameter_or_warn(name);
  return i >= 0 ? machine_.value(i).i : 0;
}
bool Animator::get_bool(std::string_view name) const {
  const int i = parameter_or_warn(name);
  return i >= 0 && machine_.value(i).b;
}

StateInfo Animator::current_state(int layer) const {
  if (!controller_ || layer < 0 || layer >= layer_count()) return {};
  const Playback& p = machine_.layer(layer).current;
  const State& s = controller_->layers[layer].states[p.state];
  // The name is a view, so a caller that keeps it past a change of controller should copy it.
  return {s.name, p.time, machine_.length(s), s.loop};
}

bool Animator::in_transition(int layer) const {
  return layer >= 0 && layer < layer_count() && machine_.layer(layer).fading.state >= 0;
}

// Returns the layer and puts the state's index in state_index, which means something only when the
// result is not negative. With layer -1 the layers are tried from 0 up and the first match wins;
// with layer 1, only layer 1 is tried.
int Animator::find_layer(std::string_view state, int layer, int& state_index) const {
  if (!controller_) return -1;
  for (int i = 0; i < layer_count(); ++i) {
    if (layer >= 0 && i != layer) continue;
    state_index = controller_->state_index(i, state);
    if (state_index >= 0) return i;
  }
  log::warn("animator of {}: no state {} on layer {}", object().name(), state, layer);
  return -1;
}

void Animator::play(std::string_view state, int layer, float normalized_time) {
  int s = -1;
  if (int l = find_layer(state, layer, s); l >= 0) machine_.play(l, s, normalized_time);
}

void Animator::cross_fade(std::string_view state, float duration, int layer, float normalized_time) {
  int s = -1;
  if (int l = find_layer(state, layer, s); l >= 0) machine_.cross_fade(l, s, duration, normalized_time);
}

void Animator::rebind() {
  machine_.reset();
  bound_ = false;
}

float Animator::layer_weight(int layer) const {
  return layer >= 0 && layer < layer_count() ? machine_.layer(layer).weight : 0.0f;
}

void Animator::set_layer_weight(int layer, float weight) {
  // Layer 0 is turned away here, as is a layer that does not exist; a weight of 1.5 is stored as
  // 1.
  if (layer > 0 && layer < layer_count()) machine_.layer(layer).weight = std::clamp(weight, 0.0f, 1.0f);
}

void Animator::set_look_at_bones(std::string chest, std::string head) {
  chest_bone_ = std::move(chest);
  head_bone_ = std::move(head);
  bound_ = false;
}

void Animator::set_look_at(const glm::vec3& target, float weight, float chest_share, float head_share,
                           float max_angle) {
  look_target_ = target;
  look_weight_ = std::clamp(weight, 0.0f, 1.0f);
  chest_share_ = chest_share;
  head_share_ = head_share;
  look_max_angle_ = max_angle;
}

void Animator::Awake() { scene().extension<AnimationSystem>().add(this); }

void Animator::OnEnable() { rebind(); }

void Animator::OnDestroy() {
  // The system keeps raw pointers, so an animator left in its list would be updated after its end.
  if (auto* system = scene().find_extension<AnimationSystem>()) system->remove(this);
}

void Animator::update(float dt) {
  if (!controller_) return;
  // Real time replaces dt before speed is applied: at time scale 0, a real frame of 0.02 s with
  // speed 2 still advances 0.04 s.
  if (unscaled_time && has_engine()) dt = time().unscaled_delta_time;
  dt *= speed;
  if (!bound_) bind_objects();
  // Held for the frame, so that a handler swapping the controller leaves the events valid.
  const std::shared_ptr<const Controller> playing = controller_;
  events_.clear();
  machine_.advance(dt, events_);
  machine_.evaluate();
  pose();
  look_at();
  // Swapped rather than copied, so that both keep their room from frame to frame.
  std::swap(events_, delivering_);
  for (const PassedEvent& e : delivering_) {
    // A handler may destroy the object; the events left over are then dropped.
    if (!object().alive()) break;
    object().send_event(e.event->function, e.event->args);
  }
}

AnimationSystem::AnimationSystem(Scene& scene) {
  // The lambda captures this, so the system must stay at its address for as long as the scene may
  // call it.
  scene.add_system(ScenePhase::animation, [this](float dt) {
    // By index: an event may add or remove animators.
    for (std::size_t i = 0; i < animators_.size(); ++i)
      if (animators_[i]->active_and_enabled()) animators_[i]->update(dt);
  });
}

// size() is read on every pass of the loop, so an animator added by an event is reached in the
// same frame.
void AnimationSystem::add(Animator* animator) { animators_.push_back(animator); }

void AnimationSystem::remove(Animator* animator) { std::erase(animators_, animator); }

}  // namespace zub
