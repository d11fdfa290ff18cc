#pragma once
// Where the life model reaches fight components that stand beside it: the finale, the cameras, the
// controls, the grappling game, the special buttons, the computer opponent and the tutorial. Each is
// set by the component that answers it; an empty one does nothing.
#include <functional>
#include <utility>

#include "fight/fight_decision.h"

namespace zub {

struct HealthSeams {
  // The finale: its flags, and the end scene unless the decision says otherwise.
  std::function<void(const FightDecision&)> decide_fight;
  std::function<void()> hide_round_clock;
  // Cameras: one shake; a new drift on the ground; the stun's colour effect and turn (on or off).
  std::function<void()> camera_shake;
  std::function<void()> camera_ground_drift;
  std::function<void(bool on, bool player_stunned)> camera_stun;
  // Controls: the player's controller and touch input off; every input script off (round flow).
  std::function<void()> disable_player_controls;
  std::function<void()> disable_input_scripts;
  // A dazed fighter cannot attack for a while: locked or freed; critical locks the controller too.
  std::function<void(bool locked, bool critical)> lock_attacks;
  // The computer opponent: stop it after a finish (its movement reset and switched off; after a
  // ground finish its combat too), drop its guard (and its guard timer), counter with an attack id,
  // push it away after a stun, count a ground blow on the player.
  std::function<void(bool ground)> stop_computer;
  std::function<void(bool reset_timer)> computer_guard_broken;
  std::function<void(int attack)> computer_counter;
  std::function<void()> computer_stunned;
  std::function<void()> computer_ground_blow_taken;
  // The grappling game.
  std::function<bool()> player_lies_at_bottom;
  std::function<bool()> submission_on_bar;
  std::function<bool()> struggle_bar_showing;
  std::function<void()> end_ground_from_top;  // the top fighter gets up
  std::function<void()> end_ground_phase;     // both back to their feet at a finish
  // The tutorial.
  std::function<void()> tutorial_blocks;
  std::function<void()> tutorial_critical_end;
};

// Calls a seam when it is set; ask() answers fallback for an unset one.
template <class... Params, class... Args>
void call(const std::function<void(Params...)>& seam, Args&&... args) {
  if (seam) seam(std::forward<Args>(args)...);
}
inline bool ask(const std::function<bool()>& seam, bool fallback = false) { return seam ? seam() : fallback; }

}  // namespace zub
