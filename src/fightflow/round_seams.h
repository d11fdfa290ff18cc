#pragma once
// Where the round clock and the decision reach the parts of the fight scene that stand beside them:
// the round break, the ring sounds, the computer opponent, the grappling game, the results board and
// the finale. Each is set by the component that answers it; an empty one does nothing (see call()).
#include <functional>

#include "fight/health_seams.h"

namespace zub {

struct RoundSeams {
  // The round break: the end of a round, and the fighters handed back to their fight controller.
  std::function<void()> next_round;
  std::function<void()> restore_fight_animations;
  std::function<void()> stop_round_break;  // the break component itself switched off
  // The ring sounds.
  std::function<void()> tapping;
  std::function<void()> bell;
  std::function<void()> logo_sound;
  std::function<void()> win_sound;
  // The computer opponent: its last-seconds flag; whether it is on the ground; it switched off.
  std::function<void(bool near_end)> computer_near_round_end;
  std::function<bool()> computer_on_ground;
  std::function<void()> stop_computer;
  // The grappling game: both fighters back on their feet.
  std::function<void()> end_ground_phase;
  // The results board: the two point sums, shown as a decision.
  std::function<void(int player_points, int opponent_points)> points_to_board;
  // The finale, with its winner.
  std::function<void(bool player_wins)> decision_finale;
};

}  // namespace zub
