// The walk-in, the switching of the fight on and off, and the phase the fight is in.
#include "fightflow/start_script.h"

#include <algorithm>

#include "fight/controller.h"
#include "fight/health_script.h"
#include "fight/input_script.h"
#include "fight/look_at_script.h"
#include "fight/mid_position.h"
#include "fight/touch_panels.h"
#include "fight/touch_script.h"
#include "fightflow/round_timer.h"
#include "fightflow/sounds.h"
#include "fightflow/spawn_script.h"
#include "platform/animation/animator.h"
#include "platform/animation/library.h"
#include "platform/audio/clip.h"
#include "platform/log.h"
#include "platform/physics/rigidbody.h"
#include "platform/random.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"

namespace zub {

// Static, so the value outlives a scene; Start clears it before anything in the new fight can read
// an old break from it.
bool StartScript::BetweenTheRoundBool = false;

namespace {

constexpr const char* kFightController = "Controllers/NewBoxerAC 1";

void show(Object* o, bool shown) {
  if (o) o->set_active(shown);
}

void set_bool(RoundFighter& f, const char* name, bool value) {
  if (f.animator) f.animator->set_bool(name, value);
}

void enable(Component* c, bool on) {
  if (c) c->set_enabled(on);
}

}  // namespace

// Example: 60 of 100 gives 9 + 10 = 19. The second share does not depend on the life left, so even
// a fighter at 0 gets 10.
float break_heal(float life, float start_life) {
  return life * kBreakHealShare + start_life * kBreakHealStart;
}

// The rise compounds, because the corner writes the result back as the new ceiling: 100 becomes
// 105, then 110.25 after a second break.
float break_start_energy(float start_energy) { return start_energy * kBreakStaminaRise; }

// Sets the walk-in going as a chain of routines, each starting the next: the player's warm-up at 5
// s, the opponent's at 9 s, the walk at 13 s and the bell at about 15.75 s.
void StartScript::Start() {
  BetweenTheRoundBool = false;
  if (player.animator) player.animator->play("StartAnimation");
  if (opponent.animator) opponent.animator->play("WarmingUp2");
  if (sounds) sounds->StartingSoundFunc();
  // The places where the fighters stand now are kept for the whole fight; to_start_places returns
  // them here for each walk to the centre.
  if (player.root) {
    StartPosPlayer1 = player.root->position();
    StartRotationPlayer1 = player.root->euler_angles();
  }
  if (opponent.root) {
    StartPosPlayer2 = opponent.root->position();
    StartRotationPlayer2 = opponent.root->euler_angles();
  }
  show(BigPlayerBorderGO, false);
  start_routine(ResetMiddle());
  show_only(FirstStartCam);
  start_routine(StartRedCornerOn(kRedCornerAt));
  if (Crowd3D) {
    show(Crowd3D, true);
    show(Crowd2D, false);
  }
}

// Has no end condition: it repeats once per second of game time, through rounds and breaks alike.
Routine StartScript::ResetMiddle() {
  for (;;) {
    co_await seconds(1);
    ResetIt();
  }
}

void StartScript::ResetIt() {
  if (PlayerMId_Script) start_routine(PlayerMId_Script->ResetFunc());
}

// With a wait of 5 s the corner shot shows at 4.75 s and the warm-up starts at 5 s. Skipping does
// not cancel the routine, so the flag is checked again after each wait.
Routine StartScript::StartRedCornerOn(float wait) {
  co_await seconds(wait - kCornerShotLead);
  if (SkipStartBool) co_return;
  show_only(RedCornerStart ? RedCornerStart : FirstStartCam);
  co_await seconds(kCornerShotLead);
  if (!SkipStartBool) RedCornerOn();
}

void StartScript::RedCornerOn() {
  // An online fight ends its walk-in here: SkipIntro goes straight to the walk and sets
  // SkipStartBool, which makes the next line return.
  if (spawn && spawn->MultiplayerBool && !SkipStartBool) SkipIntro();
  if (SkipStartBool) return;
  set_bool(player, "ExitBool", true);
  if (player.animator) {
    if (Player1AnimationWarmUpString.empty() && WarmingUpList.size() >= 2) {
      const int i = random().range(0, static_cast<int>(WarmingUpList.size()) - 1);
      player.animator->play("WarmingUp" + std::to_string(WarmingUpList[i]));
      // Taking the drawn entry out keeps the opponent from getting the same one. A player with his
      // own warm-up leaves the list untouched.
      WarmingUpList.erase(WarmingUpList.begin() + i);
    } else if (!Player1AnimationWarmUpString.empty()) {
      player.animator->play(Player1AnimationWarmUpString);
    }
  }
  start_routine(StartBlueCornerOn(kBlueCornerAfter));
}

Routine StartScript::StartBlueCornerOn(float wait) {
  co_await seconds(wait - kCornerShotLead);
  if (SkipStartBool) co_return;
  show_only(BlueCornerStart ? BlueCornerStart : FirstStartCam);
  co_await seconds(kCornerShotLead);
  if (!SkipStartBool) BlueCornerOn();
}

void StartScript::BlueCornerOn() {
  show(SkipBtn, false);
  // Started before the animator check below, so the walk to the centre follows even when the
  // opponent has no animator.
  start_routine(StartFight(kWalkAfter));
  set_bool(opponent, "ExitBool", true);
  if (!opponent.animator) return;
  if (Player2AnimationWarmUpString.empty() && WarmingUpList.size() >= 2)
    opponent.animator->play("WarmingUp" + std::to_string(WarmingUpList[1]));
  else if (!Player2AnimationWarmUpString.empty())
    opponent.animator->play(Player2AnimationWarmUpString);
}

Routine StartScript::StartFight(float wait) {
  co_await seconds(wait);
  // After a skip the walk has already begun; a second FirstStartFight would put both fighters back
  // at their start places in the middle of it.
  if (!SkipStartBool) FirstStartFight();
}

// The flag is what stops the pending corner routines, each at its next check, and it makes a
// second press do nothing.
void StartScript::SkipIntro() {
  if (SkipStartBool) return;
  SkipStartBool = true;
  FirstStartFight();
  show(SkipBtn, false);
}

void StartScript::FirstStartFight() {
  for (RoundFighter* f : {&player, &opponent})
    if (f->root)
      if (Object* shirt = f->root->descendant("RippedShirt")) shirt->scene().destroy(shirt);
  show(LogoTransitionGO, true);
  if (Crowd3D) {
    show(Crowd2D, true);
    show(Crowd3D, false);
  }
  // StartGameBool opens the second half of Update, and StartDelaybool has it count the 2.75 s to
  // the bell from 0.
  StartDelaybool = StartGameBool = true;
  StartDelayTimer = 0;
  // Comes before the flags below, because the rebind in it resets the animator's parameters.
  DisableAnimations();
  for (RoundFighter* f : {&player, &opponent}) {
    set_bool(*f, "StartFight", false);
    set_bool(*f, "PlayerAhead", false);
  }
  show_only(MainCamera);
  to_start_places();
  for (RoundFighter* f : {&player, &opponent}) {
    if (f->body) f->body->set_kinematic(false);
    set_bool(*f, "StartFight", true);
    enable(f->look, true);
  }
  show(SkipBtn, false);
  show(ScoreGO, false);
  AudioClip::release_unused();
}

void StartScript::Update() {
  const float dt = time().delta_time;
  // The timer grows only while its flag is set, since && stops at a false flag. Flag and timer are
  // cleared before the call, so each view comes once per break.
  if (StartOutViewTimerBool && (OutViewTimer += dt) > kOutViewAfter) {
    OutViewTimer = 0, StartOutViewTimerBool = false;
    OutsideViewNextRound();
  }
  if (RedViewTimerBool && (RedViewTimer += dt) > kRedViewAfter) {
    RedViewTimer = 0, RedViewTimerBool = false;
    RedConerView();
  }
  if (StartNewRoundTimerBool && (StartNewRoundTimer += dt) > kBackAfter) {
    StartNewRoundTimer = 0, StartNewRoundTimerBool = false;
    BackToOldCam();
  }
  // The break timers above run while StartGameBool is false; from here on it is only the walk to
  // the centre and its bell.
  if (!StartGameBool || decided_) return;
  if (StartDelaybool && (StartDelayTimer += dt) > kBellDelay) {
    EnableALL();
    StartDelaybool = false;
    StartDelayTimer = 0;
    if (sounds) sounds->BoxingBell2();
    show(AttackBtnsGO, true);
    // Ends the watch on the walk from the next frame on. EnableALL has already cleared StartFight,
    // so a walk still going at the bell stops too.
    StartGameBool = false;
  }
  // Fighters who meet before the bell stand and wait for it. StopBool keeps this from repeating
  // while they stay close.
  if (!StopBool && player.root && opponent.root &&
      glm::distance(player.root->position(), opponent.root->position()) < kWalkStopsAt) {
    StopBool = true;
    set_bool(player, "StartFight", false);
    set_bool(opponent, "StartFight", false);
  }
}

// The bell's counterpart to DisableInputScript, used for the first round and after each break. The
// two flags set first move phase() on from the walk-in or the break.
void StartScript::EnableALL() {
  BetweenTheRoundBool = false;
  fight_on_once_ = true;
  if (player.input) player.input->NoEventBool = false;
  for (RoundFighter* f : {&player, &opponent}) {
    if (f->input) f->input->NotBetweenTheRounds = false;
    enable(f->health, true);
    if (f->animator) f->animator->set_layer_weight(3, 0);
    set_bool(*f, "StartFight", false);
    enable(f->input, true);
  }
  enable(timer, true);
  enable(Controller_Script, true);
  if (seams.computer_active) seams.computer_active(true);
  show(SkipBtn, false);
  show(ScoreGO, false);
  enable(touch, true);
  show(JoyStickGO, true);
  show(AttackBtnsGO, true);
  if (OptionsS) OptionsS->Playing_Bool = true;
  if (JoystickShowS) JoystickShowS->Playing_Bool = true;
  show(BigPlayerBorderGO, true);
  if (seams.banner) seams.banner(false);
}

void StartScript::DisableInputScript() {
  // In the tutorial the clock, the input scripts and the touch controls stay as they are; a caller
  // that wants them off has to do it itself, as NextRound does for most of them.
  if (TutorialBool) return;
  enable(touch, false);
  show(JoyStickGO, false);
  if (OptionsS) OptionsS->Playing_Bool = false;
  if (JoystickShowS) JoystickShowS->Playing_Bool = false;
  enable(timer, false);
  for (RoundFighter* f : {&player, &opponent}) {
    enable(f->input, false);
    if (f->input) f->input->ResetInputScript();
  }
}

void StartScript::DisableAnimatorValues(RoundFighter& f) {
  if (!f.animator) return;
  // Told apart by address, so callers must pass the member itself: a copy of the player would get
  // the opponent's stance and speed.
  const bool is_player = &f == &player;
  f.animator->set_controller(load_controller(kFightController));
  // Stance and speed are written after this, since rebinding returns the parameters to their
  // defaults. Callers set their own flags after the call for the same reason.
  f.animator->rebind();
  f.animator->set_float("IdleFloat", is_player ? Player1_IdleFloat : Player2_IdleFloat);
  f.animator->set_float("Speed", is_player ? Player1SpeedF : Player2SpeedF);
}

void StartScript::DisableAnimations() {
  DisableAnimatorValues(player);
  DisableAnimatorValues(opponent);
  // Also ends any slow motion or pause, which would otherwise stretch or hold the waits that
  // follow.
  time().time_scale = 1;
}

void StartScript::DisableAnimationPlayer1() {
  log::info("NO ANIMATOR PLAYER 1");
  if (player.animator) player.animator->set_controller(load_controller(kFightController));
}

void StartScript::DisableAnimationPlayer2() {
  log::info("NO ANIMATOR PLAYER 2");
  if (opponent.animator) opponent.animator->set_controller(load_controller(kFightController));
}

void StartScript::NextFight() {
  if (Crowd3D) {
    show(Crowd3D, true);
    show(Crowd2D, false);
  }
  if (player.animator) player.animator->play("WarmingUpP1");
  if (opponent.animator) opponent.animator->play("WarmingUpP2");
  if (sounds) sounds->StartingSoundFunc();
  show(BigPlayerBorderGO, false);
  show_only(FirstStartCam);
  start_routine(StartRedCornerOn(kNextFightCornerAt));
}

void StartScript::to_start_places() {
  if (player.root) {
    player.root->set_position(StartPosPlayer1);
    player.root->set_euler_angles(StartRotationPlayer1);
  }
  if (opponent.root) {
    opponent.root->set_position(StartPosPlayer2);
    opponent.root->set_euler_angles(StartRotationPlayer2);
  }
  // Without this, speed left from a walk or a blow would carry the fighter off his place.
  for (RoundFighter* f : {&player, &opponent})
    if (f->body) f->body->set_velocity(glm::vec3(0));
}

// A null camera leaves the current view on, so the screen is never without one through a missing
// camera. The chosen one is not switched off in between, even if it fills several slots.
void StartScript::show_only(Object* camera) {
  if (!camera) return;
  for (Object* c : {FirstStartCam, RedCornerStart, BlueCornerStart, MainCamera, NextRoundCamGO, RedCornerCam,
                    BlueCornerCam})
    if (c && c != camera) c->set_active(false);
  camera->set_active(true);
}

// The first decision stands and later ones are ignored. The outcome is stored and the fight
// stopped before the finale is called, so the finale finds both settled.
void StartScript::decided(const FightDecision& decision) {
  if (outcome) return;
  outcome = decision;
  fight_over();
  if (seams.finale && decision.start_finale) seams.finale(decision);
}

void StartScript::fight_over() {
  decided_ = true;
  show(AttackBtnsGO, false);  // nothing is left to press
  StartGameBool = StartDelaybool = false;
  // Update runs these three timers ahead of its decided_ check, so they must be cleared here or a
  // corner view could still break into the finale.
  StartOutViewTimerBool = RedViewTimerBool = StartNewRoundTimerBool = false;
}

// The order of the checks is the ranking: the board over the finale, the finale over the walk-in
// and the break, and the break over grappling.
FightPhase StartScript::phase() const {
  if (phases.board_shown && phases.board_shown()) return FightPhase::board;
  // A health script may know of the finish before decided() is called, so either fighter's word is
  // enough for the finale.
  const bool knocked = (player.health && player.health->fight_decided()) ||
                       (opponent.health && opponent.health->fight_decided());
  if (decided_ || knocked) return FightPhase::finale;
  if (!fight_on_once_) return FightPhase::walk_in;
  if (BetweenTheRoundBool) return FightPhase::round_break;
  // The grappling source may return nothing, which means that both are on their feet and the fight
  // is in its stand-up phase.
  if (phases.grappling)
    if (auto p = phases.grappling()) return *p;
  return FightPhase::stand_up;
}

}  // namespace zub
