/*
 * Turns a list of moves into an animation controller with one looping guard state and one state
 * for each move whose clip can be loaded. move_clip picks the clip name, and preview_controller
 * ties the state to the move's Attack_Int through the Attack parameter. Moves_Custom builds the
 * controller once and drives it by setting that parameter.
 */
#include "progression/move_preview.h"

#include <array>

#include "platform/animation/library.h"
#include "platform/resources/resources.h"

namespace zub {

namespace {
constexpr std::string_view kGuardClip = "Clips/Guard";
constexpr float kFadeIn = 0.08f;
constexpr float kFadeOut = 0.2f;
// The basic punches, by attack id 1 to 12, as the fight's strike layer names their clips.
constexpr std::array<std::string_view, 12> kPunchClips{
    "LeftJab",     "LeftHook",         "LeftUppercut", "RightJab",     "RightHook",         "RightUppercut",
    "LeftJabBody", "LeftUppercutBody", "LeftHookBody", "RightJabBody", "RightUppercutBody", "RightHookBody"};
constexpr int kFirstSpecialPunch = 100;
constexpr int kFirstClinch = 200;
constexpr std::string_view kSpecialPunchClip = "Clips/RightHook";

bool clip_exists(const std::string& name) {
  static constexpr std::string_view kinds[] = {".json", ".glb", ".gltf"};
  return resources::find(name, kinds, true).has_value();
}
}  // namespace

std::string move_clip(const MoveCard& move) {
  // Ids 1 to 12 index kPunchClips from 0, so id 4 gives Clips/RightJab. The body punches list the
  // uppercut before the hook, unlike the head punches, so the order must not be evened out.
  if (move.Attack_Int >= 1 && move.Attack_Int <= 12)
    return "Clips/" + std::string(kPunchClips[static_cast<std::size_t>(move.Attack_Int - 1)]);
  const std::string own = "Clips/" + move.template_name;
  if (clip_exists(own)) return own;
  // A special punch without a clip of its own shows the rear hook.
  if (move.Attack_Int >= kFirstSpecialPunch && move.Attack_Int < kFirstClinch)
    return std::string(kSpecialPunchClip);
  // May name a clip that does not exist; preview_controller checks again and skips the move.
  return own;
}

std::shared_ptr<const Controller> preview_controller(const std::vector<MoveCard>& moves) {
  auto c = std::make_shared<Controller>();
  c->name = "MovePreview";
  // Attack must stay the first parameter: the conditions below refer to it by index 0.
  c->parameters.push_back({.name = "Attack", .type = ParameterType::int_value});
  c->parameters.push_back({.name = "IdleFloat", .type = ParameterType::float_value});
  Layer layer;
  layer.name = "Preview";
  State guard{.name = "Guard", .loop = true};
  if (auto clip = load_clip(kGuardClip)) guard.motions.push_back({clip, 0});
  // Pushed even without a clip, so that state 0 is the guard the moves return to.
  layer.states.push_back(guard);
  for (const MoveCard& move : moves) {
    const std::string name = move_clip(move);
    if (!clip_exists(name)) continue;
    auto clip = load_clip(name);
    if (!clip) continue;
    const int index = static_cast<int>(layer.states.size());
    layer.states.push_back(State{.name = move.template_name, .motions = {{clip, 0}}});
    layer.transitions.push_back(
        Transition{.from = -1,
                   .to = index,
                   .conditions = {{0, ConditionMode::equals, static_cast<float>(move.Attack_Int)}},
                   .duration = kFadeIn});
    layer.transitions.push_back(
        Transition{.from = index, .to = 0, .has_exit_time = true, .exit_time = 1, .duration = kFadeOut});
  }
  c->layers.push_back(std::move(layer));
  return c;
}

}  // namespace zub
