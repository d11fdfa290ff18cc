/*
 * Ends a fight in two stages. Win switches off the fight's scripts, starts the replay and hides
 * the borders. Update then stays idle until StartWinBoardBool is set from outside this class,
 * after which it counts up to the first win camera and starts a routine that brings in the second.
 */
#include "fightflow/win_script.h"

#include "fight/controller.h"
#include "fightflow/replay_script.h"
#include "fightflow/round_timer.h"
#include "fightflow/start_script.h"
#include "platform/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"

namespace zub {
namespace {

void show(Object* o, bool on) {
  if (o) o->set_active(on);
}

}  // namespace

void WinScript::borders(bool shown) {
  for (Object* o : {BigBorderGO, ButtonsGO, ButtonsGO1, ButtonsGO2, ButtonsGO3, KOBarBorder1, KOBarBorder2,
                    SuperPunchBorder})
    show(o, shown);
}

void WinScript::Win(bool Player1KO) {
  if (start) {
    start->DisableInputScript();
    start->set_enabled(false);
  }
  if (controller) controller->set_enabled(false);
  if (round_timer) round_timer->set_enabled(false);
  if (replay) replay->FirsCamStart(Player1KO);
  borders(false);
}

void WinScript::ActivaceWinAgain() {
  if (start) start->set_enabled(true);
  borders(true);
  fighters.computer_off();
  fighters.inputs_on(false);
}

void WinScript::Update() {
  if (!StartWinBoardBool) return;
  timer += time().delta_time;
  if (timer <= kWinCameraAfter) return;
  log::info("LastCAM!!!!");
  show(OldCarema, false);
  show(WinCamera1, true);
  show(HidePlayerBorder, false);
  // Cleared so that the routine starts once per countdown; left set, Update would count again and
  // start another.
  StartWinBoardBool = false;
  timer = 0;
  start_routine(StartWinCam2(kWinCamera2After));
}

Routine WinScript::StartWinCam2(float waitTime) {
  co_await seconds(waitTime);
  // The second camera goes on before the first goes off, so one of the two stays active throughout
  // the change.
  show(WinCamera2, true);
  show(WinCamera1, false);
}

}  // namespace zub
