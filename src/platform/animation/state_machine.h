#pragma once
// The playing side of a controller: parameter values, and per layer the current state, the state
// being faded out and the layer's weight. It knows no objects; the animator poses bones from it.
//
// A frame runs advance() (times, fades, passed events) then evaluate() (transitions). A state is
// current from the frame its transition starts: current_state() names the target at once, while the
// source keeps playing, fading out, for the transition's duration. A transition that starts during a
// fade drops the state that was fading out and fades out the current one.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/controller.h"

namespace zub {

struct ParameterValue {
  float f = 0;
  int i = 0;
  bool b = false;  // bools and triggers
};

struct Playback {
  int state = -1;       // index in the layer; -1: none
  float time = 0;       // normalised and unwrapped: 2.5 is half way through the third loop
  float previous = 0;   // time before this frame's advance
  bool entered = true;  // started since the last advance: its events at its start time still fire
};

struct LayerPlayback {
  Playback current;
  Playback fading;          // state -1 when no fade runs
  float fade_elapsed = 0;   // seconds
  float fade_duration = 0;  // seconds
  float weight = 1;
  // The current state's share of the layer, 0 to 1, rising over a fade.
  float current_share() const;
};

// What advance() found: an event and the state that passed it.
struct PassedEvent {
  const ClipEvent* event;
  int layer;
};

class StateMachine {
 public:
  // Binds a controller (or none) and restores its defaults.
  void bind(const Controller* controller);
  const Controller* controller() const { return controller_; }
  // Default states at time 0, default parameter values, the controller's layer weights.
  void reset();

  int parameter(std::string_view name) const;  // index, or -1
  ParameterValue& value(int parameter) { return values_[parameter]; }
  const ParameterValue& value(int parameter) const { return values_[parameter]; }

  std::size_t layer_count() const { return layers_.size(); }
  LayerPlayback& layer(int i) { return layers_[i]; }
  const LayerPlayback& layer(int i) const { return layers_[i]; }

  // Plays a state at once from a normalised time, ending any fade.
  void play(int layer, int state, float normalized_time);
  // Starts a fade of duration seconds into a state, as a transition would.
  void cross_fade(int layer, int state, float duration, float normalized_time);

  // Moves every playing state on by dt seconds and appends the events passed.
  void advance(float dt, std::vector<PassedEvent>& events);
  // Starts at most one transition per layer.
  void evaluate();

  // Seconds that one pass through a state takes (a blend tree's children averaged by weight).
  float length(const State& state) const;
  // The weights of a state's motions for the current parameters, one per motion.
  void motion_weights(const State& state, std::vector<float>& out) const;
  // The normalised time of a motion's clip at a playback time: wrapped when looping, else clamped.
  static float clip_time(const State& state, float normalized_time);

 private:
  bool holds(const Condition& condition) const;
  bool can_leave(const Transition& t, const Playback& p, const State& from) const;
  void advance(int layer, Playback& p, float dt, std::vector<PassedEvent>& events) const;

  const Controller* controller_ = nullptr;
  std::map<std::string, int, std::less<>> parameter_index_;
  std::vector<ParameterValue> values_;
  std::vector<LayerPlayback> layers_;
  // Scratch, kept to spare allocations.
  mutable std::vector<float> weights_;
  mutable std::vector<float> thresholds_;
  mutable std::vector<const ClipEvent*> passed_;
};

}  // namespace zub
