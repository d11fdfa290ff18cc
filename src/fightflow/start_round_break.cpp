// The break between two rounds: the fight stopped and scored, the music, the corners, the healing,
// and the views that lead back to the centre.
#include <algorithm>

#include "fight/controller.h"
#include "fight/health_script.h"
#include "fight/input_script.h"
#include "fight/look_at_script.h"
#include "fight/touch_script.h"
#include "fightflow/round_points.h"
#include "fightflow/round_timer.h"
#include "fightflow/sounds.h"
#include "fightflow/start_script.h"
#include "platform/animation/animator.h"
#include "platform/audio/clip.h"
#include "platform/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/object.h"

namespace zub {
namespace {

void show(Object* o, bool shown) {
  if (o) o->set_active(shown);
}

void enable(Component* c, bool on) {
  if (c) c->set_enabled(on);
}

// Clears the attack, guard and injured states so that a fighter does not carry an unfinished move
// into the break.
void stop_fighter(RoundFighter& f) {
  if (!f.animator) return;
  f.animator->set_integer("Attack", 0);
  f.animator->set_bool("BlockUp", false);
  f.animator->set_bool("Injured", false);
}

// The root's own capsule: a trigger while the fighter sits, so the stools do not push him.
void seated(RoundFighter& f, bool sitting) {
  if (!f.root) return;
  if (auto* capsule = f.root->get<CapsuleCollider>()) capsule->set_trigger(sitting);
  if (!f.body) return;
  // Kinematic and without gravity, the body stays where the stool puts it. Standing up hands it
  // back to physics with its rotation still frozen, so he cannot topple.
  f.body->set_kinematic(sitting);
  f.body->set_use_gravity(!sitting);
  f.body->set_constraints(sitting ? freeze_all : freeze_rotation);
}

// Gives back 15 % of the life left plus 10 % of the starting life: 40 of 100 gives 6 + 10 = 16.
// LifeFloat has to hold the amount before UpdateLife runs.
void heal(HealthScript* h, float& given) {
  if (!h) return;
  given = break_heal(h->life, h->StartLife);
  h->LifeFloat = given;
  h->UpdateLife();
  h->GetEnergy(200);
  // Raised after the refill, so the refill still works against the old ceiling; a ceiling of 100
  // becomes 105.
  h->StartEnergy = break_start_energy(h->StartEnergy);
}

}  // namespace

// Runs at the round's bell: stops and scores the round, then leaves the rest to StopFight. The
// flag set first makes phase() report the break until EnableALL clears it, unless the fight is
// decided or the board is up.
void StartScript::NextRound() {
  BetweenTheRoundBool = true;
  ResetBetweenRound();
  if (seams.computer_on_ground && seams.computer_on_ground()) {
    if (seams.end_ground_phase) seams.end_ground_phase();
    log::info("NEXT ROUND!");
    for (RoundFighter* f : {&player, &opponent})
      if (f->body) f->body->set_kinematic(true);
  }
  for (RoundFighter* f : {&player, &opponent})
    if (f->input) f->input->NotBetweenTheRounds = true;
  if (seams.computer_round_reset) seams.computer_round_reset();
  enable(touch, false);
  show(JoyStickGO, false);
  show(AttackBtnsGO, false);
  if (sounds) sounds->BoxingBell2();
  enable(Controller_Script, false);
  if (seams.computer_active) seams.computer_active(false);
  for (RoundFighter* f : {&player, &opponent}) {
    enable(f->input, false);
    if (f->animator) f->animator->set_bool("StopFightBool", true);
  }
  // Read before the tallies are zeroed below; a missing input script counts as 0 hits. Equal
  // counts, say 12 and 12, pass true to the card, just as a lead for the player does.
  const int p1 = player.input ? player.input->tally.RoundHits : 0;
  const int p2 = opponent.input ? opponent.input->tally.RoundHits : 0;
  if (points) points->CalcRoundText2(p1 >= p2, KOPlayer1ThisRound, KOPlayer2ThisRound);
  for (RoundFighter* f : {&player, &opponent})
    if (f->input) f->input->tally.RoundHits = 0;
  KOPlayer1ThisRound = KOPlayer2ThisRound = 0;
  DisableInputScript();
  for (RoundFighter* f : {&player, &opponent})
    if (f->animator) f->animator->set_integer("Attack", 0);
  // Passes 1 + 2 + 0.5 = 3.5 s; StopFight takes the 0.5 off again, so the corners come 3 s after
  // the bell.
  start_routine(StopFight(kMusicAfterBell + kCornersAfterMusic + 0.5f));
  for (RoundFighter* f : {&player, &opponent})
    if (f->health) f->health->BetweenTheRoundsRegen = true;
  if (seams.banner) seams.banner(true);
}

void StartScript::ResetBetweenRound() {
  if (Controller_Script) Controller_Script->ColliderOff();
  stop_fighter(player);
  stop_fighter(opponent);
}

// A decision does not cancel this routine, so it checks decided_ after each wait; otherwise the
// music or the corners would cut into the finale.
Routine StartScript::StopFight(float wait) {
  co_await seconds(kMusicAfterBell);
  if (decided_) co_return;
  if (sounds) sounds->MusicBetweenRounds2();
  co_await seconds(wait - 0.5f - kMusicAfterBell);
  if (!decided_) NextRound1();
}

// Opens the corners. Counted from here, the blue corner shows at 6 s, the red at 8 s, the centre
// at 11 s, and the next bell rings at about 13.75 s.
void StartScript::NextRound1() {
  log::info("NEXT ROUND 1");
  if (seams.camera_reset) seams.camera_reset();
  if (player.input) player.input->NoEventBool = false;
  if (seams.computer_active) seams.computer_active(false);
  // The bell delay is armed but does not run yet: Update skips it while StartGameBool is false,
  // and BackToOldCam sets that flag after the corner views.
  StartDelaybool = true;
  StartGameBool = false;
  ShowNextRoundQuipment();
  // Has to come before CoachBetweenRound, since changing the controller would drop the sitting
  // clips started there.
  DisableAnimations();
  for (RoundFighter* f : {&player, &opponent})
    if (f->animator) {
      f->animator->set_bool("BlockUp", false);
      f->animator->set_bool("StopFightBool", false);
      f->animator->set_bool("PlayerAhead", false);
    }
  to_start_places();
  show_only(NextRoundCamGO ? NextRoundCamGO : MainCamera);
  CoachBetweenRound();
  heal(player.health, addlife1);
  heal(opponent.health, addlife2);
  if (timer) timer->ResetTimer();
  // Arms the distance check in Update again, so that the next walk to the centre also ends at 3.25
  // m.
  StopBool = false;
}

void StartScript::ShowNextRoundQuipment() {
  if (SkipCornerBool) return;
  StartOutViewTimerBool = RedViewTimerBool = true;
  OutViewTimer = RedViewTimer = 0;
  start_routine(ShowCommercial());
}

Routine StartScript::ShowCommercial() {
  co_await seconds(1);
  AudioClip::release_unused();
}

void StartScript::CoachBetweenRound() {
  show(AttackBtnsGO, false);
  show(BetweenRoundAllGO, true);
  show(GlasGO, true);
  show(LogoTransitionGO, true);
  // The index picks the pose, so an empty slot still uses up its turn: 0 and 2 yell, 1 and 3
  // kneel.
  for (std::size_t i = 0; i < coaches.size(); ++i)
    if (coaches[i]) coaches[i]->play(i % 2 == 0 ? "Yelling" : "Kneeling");
  struct Seat {
    RoundFighter& f;
    Object* stool;
  };
  for (Seat s : {Seat{player, Player1SittingPos}, Seat{opponent, Player2SittingPos}}) {
    enable(s.f.look, false);
    // Made kinematic before the move, so that physics does not work against the placement on the
    // stool.
    seated(s.f, true);
    if (s.f.animator) s.f.animator->play("PlayerSitting");
    if (s.stool && s.f.root) {
      s.f.root->set_position(s.stool->position());
      s.f.root->set_rotation(s.stool->rotation());
    }
  }
}

void StartScript::OutsideViewNextRound() {
  show_only(BlueCornerCam ? BlueCornerCam : NextRoundCamGO);
  if (player.animator) player.animator->play("Drinking");
}

// Starts the last leg of the break: Update counts 3 s from here, then calls BackToOldCam.
void StartScript::RedConerView() {
  show_only(RedCornerCam ? RedCornerCam : NextRoundCamGO);
  if (opponent.animator) opponent.animator->play("Sitting2");
  StartNewRoundTimerBool = true;
  StartNewRoundTimer = 0;
}

void StartScript::CoachBetweenRoundReset() {
  for (RoundFighter* f : {&player, &opponent}) {
    enable(f->look, true);
    if (f->health) f->health->BetweenTheRoundsRegen = false;
  }
  show(BetweenRoundAllGO, false);
  show(GlasGO, false);
}

// The order matters: the bodies are freed before to_start_places clears their velocity, and
// StartFight is set after DisableAnimatorValues, whose rebind would put it back to its default.
void StartScript::BackToOldCam() {
  seated(player, false);
  seated(opponent, false);
  CoachBetweenRoundReset();
  show_only(MainCamera);
  to_start_places();
  DisableAnimatorValues(player);
  DisableAnimatorValues(opponent);
  for (RoundFighter* f : {&player, &opponent})
    if (f->animator) f->animator->set_bool("StartFight", true);
  StartGameBool = true;
  show(SkipBtn, false);
}

void StartScript::EndFight() {
  if (sounds) sounds->BoxingBell2();
  enable(Controller_Script, false);
  // The life left picks who jumps, and the player needs strictly more: at 50 to 50, or with a
  // health script missing, the opponent is chosen.
  const bool player_ahead = player.health && opponent.health && player.health->life > opponent.health->life;
  RoundFighter& winner = player_ahead ? player : opponent;
  if (winner.animator) {
    winner.animator->set_bool("StopFightBool", true);
    winner.animator->play("VictoryJump");
  }
  for (RoundFighter* f : {&player, &opponent})
    if (f->animator) f->animator->set_layer_weight(3, 1);
  DisableInputScript();
  if (seams.computer_active) seams.computer_active(false);
}

}  // namespace zub
