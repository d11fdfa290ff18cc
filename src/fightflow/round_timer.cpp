/*
 * Runs the round clock frame by frame and turns its ticks into events: the last-seconds flag for
 * the controller and the computer, the tapping, the end of a round. After rounds one and two it
 * resets the clock and switches itself off until it is enabled again; after the third it hands
 * over to WinPoints.
 */
#include "fightflow/round_timer.h"

#include <fmt/format.h>

#include "fight/controller.h"
#include "fightflow/winning_by_points.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/ui/text.h"

namespace zub {

void RoundTimer::ResetTimer() {
  clock.timer = 0;
  clock.TimeInt = kRoundMinutes;
}

void RoundTimer::Start() {
  RoundsInt1 = 1;
  clock.start_round();
  if (RoundTimerText) RoundTimerText->text = clock.text;
  // Seams set beforehand are kept; otherwise the decision on this object lends its own.
  if (!seams)
    if (auto* decision = object().get<WinningByPoints>()) seams = &decision->seams;
}

void RoundTimer::Update() {
  ClockTick tick = clock.advance(time().delta_time);
  if (RoundTimerText) RoundTimerText->text = clock.text;
  if (controllerscript) controllerscript->NotCloseToTheEndOfTheRound = clock.near_end;
  if (seams) call(seams->computer_near_round_end, clock.near_end);
  if (tick.last_seconds_began && seams) call(seams->tapping);
  if (tick.round_over) end_round();
}

void RoundTimer::end_round() {
  // The count rises first: 2 and 3 lead into a new round, 4 goes to the decision.
  if (++RoundsInt1 > kRounds) {
    set_enabled(false);
    if (auto* decision = object().get<WinningByPoints>()) decision->WinPoints();
    return;
  }
  if (RoundsText) RoundsText->text = fmt::format("Round: {}", RoundsInt1);
  if (Object* marker = RoundsInt1 == 2 ? Round2ImageGO : Round3ImageGO) marker->set_active(true);
  if (seams) call(seams->next_round);
  clock.start_round();
  if (RoundTimerText) RoundTimerText->text = clock.text;
  // The next round starts without the last seconds' lock on grappling.
  if (controllerscript) controllerscript->NotCloseToTheEndOfTheRound = false;
  if (seams) call(seams->computer_near_round_end, false);
  set_enabled(false);
}

}  // namespace zub
