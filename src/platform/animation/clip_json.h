#pragma once
// Clips from the bake: JSON clips of this system's own form, and glTF animations.
//
// JSON clip (values already in this system's space; times in seconds):
//   {
//     "name": "LeftJab", "duration": 0.4,
//     "bones": [{"bone": "L UpperArm",
//                "translation": {"times": [0, 0.14], "values": [[0, 1, 0], [0.1, 1, 0.3]]},
//                "rotation": {"times": [...], "values": [[x, y, z, w], ...]},
//                "scale": {"times": [...], "values": [[1, 1, 1], ...]}}],
//     "properties": [{"path": "Camera/Lens", "property": "position.y", "times": [...], "values": [...]}],
//     "events": [{"time": 0.14, "function": "AttackFunction", "int": 1, "float": 0, "string": ""}]
//   }
// Every member but "bones" entries' "bone" and an event's "time" and "function" may be left out.
//
// glTF (.gltf or .glb): each animation is a clip named after it. glTF is right-handed, so x is mirrored
// as the models are: translations negate x, rotations negate y and z. Channels on node names are bone
// tracks; "weights" channels become "blend_shape.NAME" property tracks on the node's path, NAME from
// the mesh's extras.targetNames. Events come from the animation's extras.events, in the JSON form above.
// Cubic splines keep their values and lose their tangents; step keys are read as linear.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/clip.h"

namespace zub {

// The clip, or none with the reason in error.
std::optional<Clip> parse_clip_json(std::string_view text, std::string& error);
// The "events" of a JSON object (a glTF animation's extras); the reason in error when it is malformed.
std::vector<ClipEvent> parse_clip_events(std::string_view extras, std::string& error);
// Every animation of a glTF file, in file order; empty with the reason in error.
std::vector<Clip> load_gltf_clips(const std::filesystem::path& file, std::string& error);

}  // namespace zub
