#pragma once
// How a fight was decided, as the life model reports it to the finale.
namespace zub {

enum class FightEnd { knockout, technical_knockout, submission, decision };  // decision: on points

struct FightDecision {
  FightEnd end = FightEnd::knockout;
  bool on_ground = false;    // a ground stoppage, a submission or a knockout in the clinch hold
  bool player_wins = false;  // the computer's fighter was finished
  int key = 0;               // the finishing blow's attack id or ground key, for the replay
  bool start_finale = true;  // false in the tutorial, which ends its lesson itself
};

}  // namespace zub
