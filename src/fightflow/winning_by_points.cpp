/*
 * Ends a fight on the card sums in two stages. WinPoints stops both fighters, the input and the
 * round's components at once, then DelayLogo waits and hands the winner to the finale. Everything
 * outside this component is reached through the seams.
 */
#include "fightflow/winning_by_points.h"

#include "fight/controller.h"
#include "fight/health_script.h"
#include "fight/input_script.h"
#include "fight/touch_script.h"
#include "fightflow/round_timer.h"
#include "platform/animation/animator.h"
#include "platform/scene/object.h"

namespace zub {
namespace {

void stop_fighter(Object* root) {
  if (!root) return;
  // The fight is decided on the cards: a blow still under way costs nothing and finishes no one.
  if (auto* health = root->get<HealthScript>()) health->decide();
  if (auto* input = root->get<InputScript>()) {
    // The reset has to run before the component is disabled, while it is still in use.
    input->ResetInputScript();
    input->set_enabled(false);
  }
  if (auto* animator = root->get<Animator>()) animator->set_bool("StopFightBool", true);
}

template <class T>
void disable_beside(Object& object) {
  if (auto* component = object.get<T>()) component->set_enabled(false);
}

}  // namespace

void WinningByPoints::WinPoints() {
  stop_fighter(Player1);
  stop_fighter(Player2);
  if (MiniGameGO) MiniGameGO->set_active(false);
  if (ask(seams.computer_on_ground)) call(seams.end_ground_phase);
  call(seams.points_to_board, Player1Points, Player2Points);
  if (JoyStickGO) JoyStickGO->set_active(false);
  disable_beside<fight::Controller>(object());
  disable_beside<RoundTimer>(object());
  disable_beside<TouchScript>(object());
  call(seams.stop_round_break);
  call(seams.stop_computer);
  // The logo sound waits behind the routine's first delay, so the bell below is heard before it.
  start_routine(DelayLogo());
  call(seams.bell);
}

Routine WinningByPoints::DelayLogo() {
  co_await seconds(kLogoDelay);
  call(seams.logo_sound);
  co_await seconds(kWinnerDelay);
  call(seams.restore_fight_animations);
  call(seams.win_sound);
  // The winner is worked out here, 3 seconds after WinPoints, so both sums must stay unchanged
  // until then. 27 against 27 goes to the player.
  call(seams.decision_finale, player_wins());
}

}  // namespace zub
