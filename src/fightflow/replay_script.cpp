/*
 * Drives the older end by switching cameras and playing the fighters' last animations.
 * FirsCamStart records who was knocked out, and the celebration later reads that flag to choose
 * animations and camera. SecondCam, ThirdCam and LastCam are separate steps called from outside,
 * though the celebration also ends in LastCam. Waits run as routines, so the Start methods return
 * before their work is done.
 */
#include "fightflow/replay_script.h"

#include "fight/controller.h"
#include "fight/health_script.h"
#include "fight/touch_script.h"
#include "fightflow/replay_cams.h"
#include "fightflow/sounds.h"
#include "fightflow/start_script.h"
#include "fightflow/win_script.h"
#include "platform/animation/animator.h"
#include "platform/log.h"
#include "platform/scene/object.h"

namespace zub {
namespace {

void show(Object* o, bool on) {
  if (o) o->set_active(on);
}

constexpr float kFullEnergy = 100;  // stamina given to both fighters as the replays begin

}  // namespace

// Every fight animation put back and the fighters left to their input components, which play the
// end's animations, while the touch input and the computer stay off.
void ReplayScript::fight_frozen() {
  if (fighters.touch) fighters.touch->set_enabled(false);
  if (start) start->DisableAnimations();
  // Inputs go on for both fighters, so the computer's combat and movement are switched off
  // separately.
  fighters.inputs_on(true);
  fighters.computer_off();
}

void ReplayScript::logo() {
  if (WhooshSounds) WhooshSounds->BoxLogoSoundPlay();
  if (!BoxingLogo) return;
  BoxingLogo->set_active(true);
  if (auto* a = BoxingLogo->get<Animator>()) a->play("BoxingLogoAnim");
}

void ReplayScript::FirsCamStart(bool Player1Wins) {
  fight_frozen();
  for (HealthScript* h : fighters.healths)
    if (h) h->GetEnergy(kFullEnergy);
  Playerbool = Player1Wins;
  // Each camera gets the knockout flag under its own name: when set, it follows Player1Head, the
  // fallen fighter's.
  for (ReplayCams* cams : replay_cams)
    if (cams) cams->Player1WinsBool = Player1Wins;
  start_routine(StartFirstCam());
}

Routine ReplayScript::StartFirstCam() {
  co_await seconds(kFirstCamLog);
  log::info("FirstCam");
}

void ReplayScript::SecondCam() {
  show(ReplayCam[0], false);
  show(ReplayCam[1], true);
  CamCounter = 2;
}

void ReplayScript::ThirdCam() {
  show(ReplayCam[1], false);
  show(ReplayCam[2], true);
  CamCounter = 3;
}

void ReplayScript::LastCam() {
  // Clears every other camera this class holds, whichever step came before, so that the win camera
  // is left on.
  for (Object* o : {CelebrationCamPlayer1Loose, CelebrationCamPlayerWin, MainCamera}) show(o, false);
  for (Object* cam : ReplayCam) show(cam, false);
  show(WinCamera1, true);
  if (win) win->StartWinBoardBool = true;
}

void ReplayScript::StartCelebration() { start_routine(celebration()); }

Routine ReplayScript::celebration() {
  co_await seconds(kCelebrationAfter);
  // Tested after the wait, so a celebration that finished during those seconds also stops this
  // one.
  if (CelebrateOnce) co_return;
  fight_frozen();
  show(ParticlePapersGO, true);
  logo();
  co_await seconds(kWinSoundAfter);
  if (SoundsS) SoundsS->WinSoundFunc();
  // Playerbool: the player's fighter (the first) is the one knocked out.
  Animator* beaten = fighters.animators[Playerbool ? 0 : 1];
  Animator* winner = fighters.animators[Playerbool ? 1 : 0];
  if (beaten) beaten->play("DefeatCelebration");
  if (winner) winner->play("VictoryJump");
  // Only the third replay camera is hidden here; LastCam hides all three.
  show(ReplayCam[2], false);
  show(MainCamera, false);
  show(Playerbool ? CelebrationCamPlayer1Loose : CelebrationCamPlayerWin, true);
  co_await seconds(kCelebrationCamFor);
  LastCam();
  CelebrateOnce = true;
}

void ReplayScript::StartNextFight() { start_routine(next_fight()); }

Routine ReplayScript::next_fight() {
  auto everything_off = [this] {
    fighters.computer_off();
    if (controller) controller->set_enabled(false);
    if (fighters.touch) fighters.touch->set_enabled(false);
  };
  everything_off();
  co_await seconds(kNextFightAfter);
  // Repeated because other code may have switched something back on during the three seconds.
  everything_off();
  for (Object* cam : ReplayCam) show(cam, false);
  show(MainCamera, true);
  CamCounter = 0;
  if (win) win->ActivaceWinAgain();
  // Held only briefly: ReSetStayUp clears the flag after 0.15 s and then plays the logo.
  if (fighters.animators[1]) fighters.animators[1]->set_bool("StayUpKO", true);
  start_routine(ReSetStayUp());
}

Routine ReplayScript::ReSetStayUp() {
  co_await seconds(kStayUpFor);
  if (fighters.animators[1]) fighters.animators[1]->set_bool("StayUpKO", false);
  logo();
}

}  // namespace zub
