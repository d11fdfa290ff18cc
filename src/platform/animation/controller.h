#pragma once
// An animator controller: layered state machines given as data (the bake writes them as JSON, see
// controller_json.h). Names are resolved to indices when a controller is finished, so playback
// never compares strings.
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/clip.h"

namespace zub {

enum class ParameterType { float_value, int_value, bool_value, trigger };

struct Parameter {
  std::string name;
  ParameterType type = ParameterType::float_value;
  float default_float = 0;
  int default_int = 0;
  bool default_bool = false;  // bools and triggers
};

enum class ConditionMode { if_true, if_false, greater, less, equals, not_equals };

// One test on a parameter; a transition needs all of its conditions. A trigger passes with if_true
// and is consumed by the transition that it starts.
struct Condition {
  int parameter = -1;  // index into Controller::parameters
  ConditionMode mode = ConditionMode::if_true;
  float threshold = 0;  // compared with float and int parameters
};

// One child of a state: a clip, placed at threshold along the state's blend parameter.
struct Motion {
  std::shared_ptr<const Clip> clip;
  float threshold = 0;
};

struct State {
  std::string name;
  std::vector<Motion> motions;  // none: a state with no pose; one: a clip; more: a 1D blend tree
  int blend_parameter = -1;     // a float parameter choosing among the motions (blend trees only)
  float speed = 1;              // playback rate
  int speed_parameter = -1;     // a float parameter multiplying speed ("Speed"), or none
  bool loop = false;
  bool mirror = false;  // plays its clips left for right
  float duration = 1;   // seconds, for a state with no motion: how long it lasts for exit times
};

struct Transition {
  int from = -1;  // state index; -1 leaves from any state
  int to = 0;
  std::vector<Condition> conditions;
  bool has_exit_time = false;
  float exit_time = 0;  // normalised time of the source state (1 = its end) after which it may leave
  float duration = 0;   // seconds of cross-fade; 0 cuts
  float offset = 0;     // normalised time at which the target starts
  bool can_transition_to_self = false;  // for transitions from any state
};

struct Layer {
  std::string name;
  float weight = 1;  // the first layer always weighs 1
  bool additive = false;
  std::vector<std::string> mask;  // bone names the layer may move; empty: every bone
  std::vector<State> states;      // the first is the default state
  std::vector<Transition> transitions;
};

struct Controller {
  std::string name;
  std::vector<Parameter> parameters;
  std::vector<Layer> layers;
  std::string root_bone;  // the bone whose motion moves the animator's object; empty: no root motion

  int parameter_index(std::string_view name) const;
  int state_index(int layer, std::string_view name) const;
};

}  // namespace zub
