#pragma once
// Controllers from JSON, as the bake writes them:
//   {
//     "name": "Boxer", "root_bone": "Hips",
//     "parameters": [{"name": "Attack", "type": "int", "default": 0},
//                    {"name": "Speed", "type": "float", "default": 1},
//                    {"name": "BlockUp", "type": "bool"}, {"name": "SlamAttacker", "type": "trigger"}],
//     "layers": [{
//       "name": "Strikes", "weight": 1, "blending": "override" | "additive",
//       "mask": ["L UpperArm", ...],
//       "states": [{"name": "NoAttack"},                                 // no pose; "duration" in s
//                  {"name": "LeftJab", "clip": "Clips/LeftJab", "speed": 1, "speed_parameter": "Speed",
//                   "loop": false, "mirror": false},
//                  {"name": "Stance", "loop": true, "blend": {"parameter": "IdleFloat",
//                   "motions": [{"clip": "Clips/StanceLow", "threshold": 0}, ...]}}],
//       "transitions": [{"from": "*" | "NoAttack", "to": "LeftJab",
//                        "conditions": [{"parameter": "Attack", "mode": "equals", "threshold": 1}],
//                        "exit_time": 0.9, "duration": 0.1, "offset": 0, "can_transition_to_self": false}]
//     }]
//   }
// Condition modes: "if", "if_not" (bools and triggers), "greater", "less", "equals", "not_equals".
// A transition without "exit_time" leaves as soon as its conditions hold; "duration" is in seconds.
// Clips are asset names as load_clip takes them.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/animation/controller.h"

namespace zub {

using ClipSource = std::function<std::shared_ptr<const Clip>(std::string_view name)>;

// The controller, or null with the reason in error. A clip that the source cannot give is an error.
std::shared_ptr<Controller> parse_controller_json(std::string_view text, const ClipSource& clips,
                                                  std::string& error);

}  // namespace zub
