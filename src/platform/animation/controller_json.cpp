/*
 * Turns JSON text into a Controller whose names are already resolved: transitions hold state
 * indices, conditions hold parameter indices and motions hold loaded clips. The parser fills the
 * parameters first, then for each layer its states and after them its transitions, because the
 * later steps look names up in what the earlier ones stored. Reader does those lookups against the
 * controller being built. Malformed JSON and failed lookups are thrown as exceptions, and the
 * single catch at the end turns them into the error text and a null result, so a half-built
 * controller is never returned.
 */
#include "platform/animation/controller_json.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

namespace zub {
namespace {

using nlohmann::json;

// Being [[noreturn]], a call to this can end a function that must return a value, as in the two
// name lookups below.
[[noreturn]] void fail(const std::string& what) { throw std::runtime_error(what); }

ParameterType parameter_type(const std::string& type) {
  if (type == "float") return ParameterType::float_value;
  if (type == "int") return ParameterType::int_value;
  if (type == "bool") return ParameterType::bool_value;
  if (type == "trigger") return ParameterType::trigger;
  fail("unknown parameter type \"" + type + "\"");
}

ConditionMode condition_mode(const std::string& mode) {
  static const std::pair<const char*, ConditionMode> modes[] = {
      {"if", ConditionMode::if_true},      {"if_not", ConditionMode::if_false},
      {"greater", ConditionMode::greater}, {"less", ConditionMode::less},
      {"equals", ConditionMode::equals},   {"not_equals", ConditionMode::not_equals}};
  for (auto& [name, value] : modes)
    if (mode == name) return value;
  fail("unknown condition mode \"" + mode + "\"");
}

// Keeps references only, so the controller and the clip source must outlive it; the parser uses it
// within one call.
class Reader {
 public:
  Reader(Controller& controller, const ClipSource& clips) : c_(controller), clips_(clips) {}

  // Absent and wrong are different cases: an optional member that is absent gives -1, but a name
  // that is present and unknown fails even when the member is optional.
  int parameter(const json& j, const char* member, bool required) {
    if (!j.contains(member)) {
      if (required) fail(std::string("missing \"") + member + "\"");
      return -1;
    }
    const std::string name = j.at(member).get<std::string>();
    const int index = c_.parameter_index(name);
    if (index < 0) fail("unknown parameter \"" + name + "\"");
    return index;
  }

  std::shared_ptr<const Clip> clip(const std::string& name) {
    auto clip = clips_(name);
    if (!clip) fail("no clip \"" + name + "\"");
    return clip;
  }

  State state(const json& j) {
    State s;
    s.name = j.at("name").get<std::string>();
    // value() falls back only when the key is absent. A value of the wrong type throws, so
    // "speed": "fast" rejects the whole controller.
    s.speed = j.value("speed", 1.0f);
    s.speed_parameter = parameter(j, "speed_parameter", false);
    s.loop = j.value("loop", false);
    s.mirror = j.value("mirror", false);
    s.duration = j.value("duration", 1.0f);
    // A single clip becomes one motion at threshold 0, the same form as a blend child. A state
    // with neither "clip" nor "blend" keeps no motions.
    if (j.contains("clip")) s.motions.push_back({clip(j.at("clip").get<std::string>()), 0});
    if (j.contains("blend")) {
      const json& blend = j.at("blend");
      s.blend_parameter = parameter(blend, "parameter", true);
      for (const json& m : blend.at("motions"))
        s.motions.push_back({clip(m.at("clip").get<std::string>()), m.value("threshold", 0.0f)});
      // blend_weights_1d needs ascending thresholds, but the file may list them in any order: 1,
      // 0, 0.5 becomes 0, 0.5, 1. The stable sort keeps file order among equal thresholds.
      std::stable_sort(s.motions.begin(), s.motions.end(),
                       [](const Motion& a, const Motion& b) { return a.threshold < b.threshold; });
    }
    return s;
  }

  Transition transition(const json& j, int layer) {
    Transition t;
    const std::string from = j.at("from").get<std::string>();
    // -1 is free to mean "from any state", because this class's state_index throws instead of
    // returning it.
    t.from = from == "*" ? -1 : state_index(layer, from);
    t.to = state_index(layer, j.at("to").get<std::string>());
    for (const json& cj : j.value("conditions", json::array())) {
      Condition cond;
      cond.parameter = parameter(cj, "parameter", true);
      cond.mode = condition_mode(cj.at("mode").get<std::string>());
      cond.threshold = cj.value("threshold", 0.0f);
      t.conditions.push_back(cond);
    }
    // Kept apart from the value, since an exit time of 0 in the file would otherwise look the same
    // as none.
    t.has_exit_time = j.contains("exit_time");
    t.exit_time = j.value("exit_time", 0.0f);
    t.duration = j.value("duration", 0.0f);
    t.offset = j.value("offset", 0.0f);
    t.can_transition_to_self = j.value("can_transition_to_self", false);
    return t;
  }

  int state_index(int layer, const std::string& name) {
    const int index = c_.state_index(layer, name);
    if (index < 0) fail("layer " + std::to_string(layer) + " has no state \"" + name + "\"");
    return index;
  }

 private:
  Controller& c_;
  const ClipSource& clips_;
};

}  // namespace

// A linear search where the first of several equal names wins. The result is a position, so
// reordering parameters after parsing would break the indices stored in states and conditions.
int Controller::parameter_index(std::string_view name) const {
  for (std::size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].name == name) return static_cast<int>(i);
  return -1;
}

int Controller::state_index(int layer, std::string_view name) const {
  // Checked before indexing, so a layer number out of range gives the same -1 as an unknown name.
  if (layer < 0 || layer >= static_cast<int>(layers.size())) return -1;
  const auto& states = layers[layer].states;
  for (std::size_t i = 0; i < states.size(); ++i)
    if (states[i].name == name) return static_cast<int>(i);
  return -1;
}

std::shared_ptr<Controller> parse_controller_json(std::string_view text, const ClipSource& clips,
                                                  std::string& error) {
  try {
    const json j = json::parse(text);
    auto c = std::make_shared<Controller>();
    c->name = j.value("name", std::string());
    c->root_bone = j.value("root_bone", std::string());
    for (const json& pj : j.value("parameters", json::array())) {
      Parameter p;
      p.name = pj.at("name").get<std::string>();
      p.type = parameter_type(pj.at("type").get<std::string>());
      // "default" is read only in the form that fits the type; for a trigger it is not read at
      // all.
      if (p.type == ParameterType::float_value) p.default_float = pj.value("default", 0.0f);
      if (p.type == ParameterType::int_value) p.default_int = pj.value("default", 0);
      if (p.type == ParameterType::bool_value) p.default_bool = pj.value("default", false);
      c->parameters.push_back(std::move(p));
    }
    Reader read(*c, clips);
    for (const json& lj : j.at("layers")) {
      Layer layer;
      layer.name = lj.value("name", std::string());
      layer.weight = lj.value("weight", 1.0f);
      layer.additive = lj.value("blending", std::string("override")) == "additive";
      layer.mask = lj.value("mask", std::vector<std::string>());
      for (const json& sj : lj.at("states")) layer.states.push_back(read.state(sj));
      if (layer.states.empty()) fail("layer \"" + layer.name + "\" has no state");
      // The layer must be in the controller before its transitions are read, because state_index
      // searches there. The local layer is moved from at this point, so transitions go to
      // layers.back(); for the second layer, size 2 gives index 1.
      c->layers.push_back(std::move(layer));
      const int index = static_cast<int>(c->layers.size()) - 1;
      for (const json& tj : lj.value("transitions", json::array()))
        c->layers.back().transitions.push_back(read.transition(tj, index));
    }
    return c;
  } catch (const std::exception& e) {
    error = e.what();
    return nullptr;
  }
}

}  // namespace zub
