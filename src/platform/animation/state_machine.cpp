/*
 * Plays a controller's layers as plain numbers. bind() indexes the parameters and reset() builds
 * one value per parameter and one playback per layer, in the controller's order, so the same index
 * serves both sides. Each frame advance() moves the playbacks and collects events, then evaluate()
 * tests transitions against the times just moved and starts fades through cross_fade(). The const
 * methods share mutable scratch vectors, so one machine must not be used from two threads at once,
 * even for reading.
 */
#include "platform/animation/state_machine.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/sampling.h"

namespace zub {

float LayerPlayback::current_share() const {
  // No fade means the current state has the whole layer; the test also keeps a zero duration out
  // of the division.
  if (fading.state < 0 || fade_duration <= 0) return 1;
  // 0.1 s into a 0.4 s fade gives 0.25.
  return std::clamp(fade_elapsed / fade_duration, 0.0f, 1.0f);
}

void StateMachine::bind(const Controller* controller) {
  controller_ = controller;
  parameter_index_.clear();
  // emplace() keeps the first entry, so of two parameters with the same name the lookup finds the
  // earlier one.
  if (controller_)
    for (std::size_t i = 0; i < controller_->parameters.size(); ++i)
      parameter_index_.emplace(controller_->parameters[i].name, static_cast<int>(i));
  reset();
}

void StateMachine::reset() {
  values_.clear();
  layers_.clear();
  if (!controller_) return;
  // A trigger starts unset even when its default is true; otherwise it would fire a transition on
  // the first evaluate().
  for (const Parameter& p : controller_->parameters)
    values_.push_back({p.default_float, p.default_int, p.default_bool && p.type != ParameterType::trigger});
  for (std::size_t i = 0; i < controller_->layers.size(); ++i) {
    LayerPlayback layer;
    layer.current.state = 0;
    // The first layer is the base and gets full weight, whatever the controller says.
    layer.weight = i == 0 ? 1.0f : controller_->layers[i].weight;
    layers_.push_back(layer);
  }
}

int StateMachine::parameter(std::string_view name) const {
  auto it = parameter_index_.find(name);
  return it == parameter_index_.end() ? -1 : it->second;
}

void StateMachine::play(int layer, int state, float normalized_time) {
  LayerPlayback& l = layers_[layer];
  // previous equals time, so the next advance() looks for events from the start point on, and
  // entered lets those exactly at it fire.
  l.current = Playback{state, normalized_time, normalized_time, true};
  l.fading.state = -1;
}

void StateMachine::cross_fade(int layer, int state, float duration, float normalized_time) {
  LayerPlayback& l = layers_[layer];
  if (duration > 0) {
    // Copied before current is overwritten below. The source keeps its time and plays on from
    // there; a state already fading out is lost here.
    l.fading = l.current;
    l.fade_elapsed = 0;
    l.fade_duration = duration;
  } else {
    l.fading.state = -1;
  }
  l.current = Playback{state, normalized_time, normalized_time, true};
}

// The result is never below 1e-4 s, because advance() divides by it. Two clips of 1 s and 2 s
// weighted 0.25 and 0.75 give 1.75 s.
float StateMachine::length(const State& state) const {
  if (state.motions.empty()) return std::max(state.duration, 1e-4f);
  if (state.motions.size() == 1) return std::max(state.motions[0].clip->duration, 1e-4f);
  motion_weights(state, weights_);
  float total = 0;
  for (std::size_t i = 0; i < state.motions.size(); ++i)
    total += weights_[i] * state.motions[i].clip->duration;
  return std::max(total, 1e-4f);
}

// Fills one weight per motion: none for an empty state, 1 for a single motion, else a blend over
// the thresholds at the parameter's float value, or at 0 when the state names no parameter.
void StateMachine::motion_weights(const State& state, std::vector<float>& out) const {
  out.assign(state.motions.size(), 0.0f);
  if (state.motions.size() == 1) out[0] = 1;
  if (state.motions.size() < 2) return;
  thresholds_.clear();
  for (const Motion& m : state.motions) thresholds_.push_back(m.threshold);
  const float p = state.blend_parameter >= 0 ? values_[state.blend_parameter].f : 0.0f;
  blend_weights_1d(thresholds_, p, out);
}

float StateMachine::clip_time(const State& state, float normalized_time) {
  // Looping, 2.5 gives 0.5 and exactly 1 gives 0; without looping both give 1.
  if (state.loop) return normalized_time - std::floor(normalized_time);
  return std::clamp(normalized_time, 0.0f, 1.0f);
}

void StateMachine::advance(int layer, Playback& p, float dt, std::vector<PassedEvent>& events) const {
  const State& state = controller_->layers[layer].states[p.state];
  float rate = state.speed;
  if (state.speed_parameter >= 0) rate *= values_[state.speed_parameter].f;
  p.previous = p.time;
  // Seconds become passes: 0.5 s at rate 2 in a 4 s state adds 0.25. A negative rate holds the
  // state still, so time never falls below previous.
  p.time += std::max(0.0f, dt * rate) / length(state);
  // Stops at the end of the pass. A state started beyond it, say at 1.2, stays at 1.2 and is not
  // pulled back to 1.
  if (!state.loop) p.time = std::min(p.time, std::max(p.previous, 1.0f));
  if (!state.motions.empty()) {
    // A blend tree's events come from its heaviest child, so that they are not doubled.
    motion_weights(state, weights_);
    // On equal weights the earlier motion wins.
    const std::size_t heaviest =
        static_cast<std::size_t>(std::max_element(weights_.begin(), weights_.end()) - weights_.begin());
    passed_.clear();
    passed_events(*state.motions[heaviest].clip, p.previous, p.time, state.loop, p.entered, passed_);
    for (const ClipEvent* e : passed_) events.push_back({e, layer});
  }
  // Cleared only after passed_events() has read it, so events at the start time fire once.
  p.entered = false;
}

void StateMachine::advance(float dt, std::vector<PassedEvent>& events) {
  if (!controller_) return;
  for (std::size_t i = 0; i < layers_.size(); ++i) {
    LayerPlayback& l = layers_[i];
    // The state fading out plays on, events and all, until its fade ends.
    if (l.fading.state >= 0) {
      advance(static_cast<int>(i), l.fading, dt, events);
      // Fades run in plain seconds, unaffected by the speed of either state.
      l.fade_elapsed += dt;
      if (l.fade_elapsed >= l.fade_duration) l.fading.state = -1;
    }
    advance(static_cast<int>(i), l.current, dt, events);
  }
}

bool StateMachine::holds(const Condition& c) const {
  const Parameter& p = controller_->parameters[c.parameter];
  const ParameterValue& v = values_[c.parameter];
  // Ints are compared as floats, since thresholds are floats.
  const float number = p.type == ParameterType::int_value ? static_cast<float>(v.i) : v.f;
  switch (c.mode) {
    case ConditionMode::if_true:
      return v.b;
    case ConditionMode::if_false:
      return !v.b;
    case ConditionMode::greater:
      return number > c.threshold;
    case ConditionMode::less:
      return number < c.threshold;
    case ConditionMode::equals:
      return number == c.threshold;
    case ConditionMode::not_equals:
      return number != c.threshold;
  }
  return false;
}

// Tests the exit time first, then requires every condition to hold; a transition without
// conditions needs only its exit time.
bool StateMachine::can_leave(const Transition& t, const Playback& p, const State& from) const {
  if (t.has_exit_time) {
    // Here time is compared unwrapped and stays passed once reached: an exit time of 2.5 on a
    // looping state means after two and a half loops.
    if (!from.loop || t.exit_time >= 1) {
      if (p.time < t.exit_time) return false;
    } else {
      // A looping state may leave each time it passes the exit time.
      const float k = std::floor(p.time - t.exit_time);
      if (k < 0 || t.exit_time + k <= p.previous) return false;
    }
  }
  for (const Condition& c : t.conditions)
    if (!holds(c)) return false;
  return true;
}

void StateMachine::evaluate() {
  if (!controller_) return;
  for (std::size_t i = 0; i < layers_.size(); ++i) {
    const Layer& layer = controller_->layers[i];
    LayerPlayback& l = layers_[i];
    const State& from = layer.states[l.current.state];
    const Transition* chosen = nullptr;
    // Transitions from any state come first, in order, then those of the current state.
    for (int pass = 0; pass < 2 && !chosen; ++pass) {
      for (const Transition& t : layer.transitions) {
        if ((pass == 0) != (t.from < 0)) continue;
        if (pass == 1 && t.from != l.current.state) continue;
        // Without this, an any-state transition whose conditions stay true would restart its own
        // target every frame.
        if (pass == 0 && t.to == l.current.state && !t.can_transition_to_self) continue;
        if (!can_leave(t, l.current, from)) continue;
        chosen = &t;
        break;
      }
    }
    if (!chosen) continue;
    // Triggers are used up only by a transition that is taken; until then they stay set. Layers
    // run in order, so a later layer no longer sees a trigger used by an earlier one.
    for (const Condition& c : chosen->conditions)
      if (controller_->parameters[c.parameter].type == ParameterType::trigger) values_[c.parameter].b = false;
    cross_fade(static_cast<int>(i), chosen->to, chosen->duration, chosen->offset);
  }
}

}  // namespace zub
