/*
 * Carries a takedown from its frozen contest to the ground position, and supplies the pair-wide
 * helpers and delayed steps used on the way. RejectTacle slows both animators for the struggle
 * bar, and ContinueGround restores their speed and settles this fighter on the ground.
 * ActivateGroundLogic sets up the ground phase for both: panels, who lies at the bottom, bodies,
 * heights and the ground layer. The struggle bar reaches these steps through the functions that
 * serve installs. Roots are stored by absolute side but animators relative to the component, so
 * each helper must pick the matching pair.
 */
#include "fight/tackle.h"

#include "fight/controller.h"
#include "fight/corner_mini_game.h"
#include "fight/health_script.h"
#include "fight/health_seams.h"
#include "fight/input_script.h"
#include "fight/look_at_script.h"
#include "fight/touch_script.h"
#include "platform/animation/animator.h"
#include "platform/audio/source.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/object.h"
#include "platform/scene/routine.h"

namespace zub {
namespace {

constexpr float kGroundViewDelay = 2;
constexpr float kGroundBarDelay = 1.45f;
constexpr float kContinueGroundDelay = 1.25f;
constexpr float kEventLockDelay = 1.5f;
constexpr float kCorrectionDelay = 0.35f;
constexpr float kCorrectionBack = 0.1f;
constexpr float kForwardComputer = 0.4f, kForwardPlayer = 0.35f, kForwardTurn = 25;
constexpr float kFullBlockWeight = 1, kSoftBlockWeight = 0.65f;

// A missing marker leaves the fighter where he stands.
void place_at(Object& fighter, Object* marker, bool with_rotation) {
  if (!marker) return;
  fighter.set_position(marker->position());
  if (with_rotation) fighter.set_rotation(marker->rotation());
}

}  // namespace

Tackle::Tackle() {
  ZUB_EVENT(RejectTacle);
  ZUB_EVENT_INT(TakeDownDamage);
  ZUB_EVENT(ActivateGroundLogic);
  ZUB_EVENT(CorrectyMyPosB);
  ZUB_EVENT(StartFirstCorrectioN);
  ZUB_EVENT(ContinueGroundIdle);
  ZUB_EVENT(DelayShoBorder);
  ZUB_EVENT(ExtraDelayEndGround);
  ZUB_EVENT(ActivateRest);
  ZUB_EVENT(ActivateColliders);
  ZUB_EVENT(ActivatePhyisics);
  ZUB_EVENT(PlayGroundSound);
  ZUB_EVENT(PlayGrapSound);
  ZUB_EVENT(MoreIntensityBlock);
  ZUB_EVENT(LessIntensityBlock);
  ZUB_EVENT_INT(Player1GroundAttack);
  ZUB_EVENT(EndRegularAttack);
  ZUB_EVENT(EndGroundPunch);
  ZUB_EVENT(SubmissionEndOF);
  ZUB_EVENT(EndOFGroundSpecial);
}

Tackle* Tackle::other() const {
  Object* opponent = opponent_fighter();
  return opponent ? opponent->get<Tackle>() : nullptr;
}

Object* Tackle::own_fighter() const { return &object(); }

// The roots are absolute, so the computer's component must pick Player1GO; Player2AnimC, by
// contrast, is already the opponent's animator.
Object* Tackle::opponent_fighter() const { return AiBool ? Player1GO : Player2GO; }

HealthScript* Tackle::opponent_health() const {
  Object* opponent = opponent_fighter();
  return opponent ? opponent->get<HealthScript>() : nullptr;
}

bool Tackle::between_rounds() const { return seams.between_rounds && seams.between_rounds(); }

// Runs a step after a wait. Conditions are tested when the wait ends, not when it starts, so a
// round or fight that ends meanwhile still cancels the step. The flag governs only the
// between-rounds test; a decided fight stops the step either way.
Routine Tackle::after(float seconds, std::function<void()> step, bool unless_between_rounds) {
  co_await zub::seconds(seconds);
  if (unless_between_rounds && between_rounds()) co_return;
  // Once the fight is decided the finale places the fighters: no waiting grappling step goes on.
  if (auto* health = object().get<HealthScript>(); health && health->fight_decided()) co_return;
  step();
}

// Pair-wide settings.

void Tackle::set_lying(bool player_at_bottom) {
  Player1_LAY_On_Ground_Bool = player_at_bottom;
  if (Tackle* o = other()) o->Player1_LAY_On_Ground_Bool = player_at_bottom;
}

void Tackle::both_speeds_normal() {
  for (Animator* a : {Player1AnimC, Player2AnimC})
    if (a) a->speed = 1;
}

// Takes the animators from the roots, not from Player1AnimC and Player2AnimC: the speeds are
// stored by absolute side, and those two swap meaning on the computer's component.
void Tackle::both_ground_speeds() {
  for (Object* fighter : {Player1GO, Player2GO}) {
    if (!fighter) continue;
    if (auto* animator = fighter->get<Animator>())
      animator->set_float("Speed", fighter == Player1GO ? Player1SpeedF : Player2SpeedF);
  }
}

// A turning factor of 0 stops the ordinary turning in both cases; the argument only decides
// whether the smooth turn is running.
void Tackle::both_facing(bool smooth_off) {
  for (Object* fighter : {Player1GO, Player2GO}) {
    auto* look = fighter ? fighter->get<LookAtScript>() : nullptr;
    if (!look) continue;
    look->FacingSmmoth = !smooth_off;
    look->TimerFloat = 0;
  }
}

void Tackle::both_colliders(bool trigger) {
  for (Object* fighter : {Player1GO, Player2GO})
    if (auto* collider = fighter ? fighter->get<Collider>() : nullptr) collider->set_trigger(trigger);
}

// Physical bodies fall and can be pushed but cannot tip over, as rotation stays frozen. Otherwise
// they are kinematic and fully frozen, so gravity and contacts do not shift fighters that are
// placed by hand.
void Tackle::both_bodies(bool physical) {
  for (Object* fighter : {Player1GO, Player2GO}) {
    auto* body = fighter ? fighter->get<Rigidbody>() : nullptr;
    if (!body) continue;
    body->set_use_gravity(physical);
    body->set_kinematic(!physical);
    body->set_constraints(physical ? freeze_rotation : freeze_all);
  }
}

void Tackle::both_heights(float height) {
  for (Object* fighter : {Player1GO, Player2GO}) {
    if (!fighter) continue;
    glm::vec3 p = fighter->position();
    p.y = height;
    fighter->set_position(p);
  }
}

// Drops pitch and roll but keeps the yaw, so each fighter still faces the same way.
void Tackle::both_upright() {
  for (Object* fighter : {Player1GO, Player2GO}) {
    if (!fighter) continue;
    const glm::vec3 e = fighter->euler_angles();
    fighter->set_euler_angles({0, e.y, 0});
  }
}

void Tackle::both_ints(std::string_view name, int value) {
  for (Animator* a : {Player1AnimC, Player2AnimC})
    if (a) a->set_integer(name, value);
}

void Tackle::both_layer_weight(int layer, float weight) {
  // A body whose animator has fewer layers is skipped.
  for (Animator* a : {Player1AnimC, Player2AnimC})
    if (a && layer < a->layer_count()) a->set_layer_weight(layer, weight);
}

// Stance and speed are written after the rebind, so both fighters end with their own values
// whatever it did to the parameters.
void Tackle::both_rebound() {
  for (Object* fighter : {Player1GO, Player2GO}) {
    auto* animator = fighter ? fighter->get<Animator>() : nullptr;
    if (!animator) continue;
    animator->rebind();
    animator->set_float("IdleFloat", fighter == Player1GO ? Player1_IdleFloat : Player2_IdleFloat);
  }
  both_ground_speeds();
}

void Tackle::ground_views_off() {
  for (GroundView v : {GroundView::ground, GroundView::guillotine, GroundView::armbar, GroundView::kneebar})
    call(seams.camera_view, v, false);
}

// Takedowns.

void Tackle::RejectTacle() {
  set_shown(AllButtonsGO, false);
  if (MiniGame) MiniGame->object().set_active(true);
  both_facing(true);
  for (Animator* a : {Player1AnimC, Player2AnimC}) {
    if (!a) continue;
    a->set_bool("RejectTacle", false);
    a->speed = kFrozenTakedownSpeed;
  }
}

// Moves only this component's fighter, while speeds, colliders and bodies are set for both.
void Tackle::ContinueGround() {
  both_speeds_normal();
  // Passing false lets the ground view come on even between rounds; only a decided fight cancels
  // it.
  start_routine(after(
      kGroundViewDelay, [this] { call(seams.camera_view, GroundView::ground, true); }, false));
  set_shown(GroundBarGO, true);
  DelayShoBorder();
  both_colliders(false);
  both_bodies(false);
  place_at(object(), TackleFinalPos, true);
  glm::vec3 p = object().position();
  // The marker supplies the place and the turn, but its height is overridden, so this must follow
  // place_at.
  p.y = kGroundHeight;
  object().set_position(p);
}

void Tackle::ContinueGroundDelay() {
  start_routine(after(
      kContinueGroundDelay, [this] { ContinueGround(); }, true));
}

// The table holds positive amounts and life changes are signed, hence the minus. Both fields are
// set before GetLifeGround so that they are in place when it runs. An index outside 0 to 2, or no
// opponent, changes nothing.
void Tackle::TakeDownDamage(int TakeDownInt) {
  HealthScript* opponent = opponent_health();
  if (!opponent || TakeDownInt < 0 || TakeDownInt >= static_cast<int>(TakeDownDamageF.size())) return;
  opponent->LifeFloat = -TakeDownDamageF[TakeDownInt];
  opponent->DoNot_KO_HIM_Now = true;
  opponent->GetLifeGround(0);
}

// Called on the component of the fighter who ends on top: the computer's component puts the player
// at the bottom, the player's own puts the computer there.
void Tackle::ActivateGroundLogic() {
  if (TutorialBool) call(seams.tutorial_ground_hints);
  if (touchscript) touchscript->set_enabled(false);
  set_shown(JoyStickGO, false);
  // Both panels are hidden first, so that only the one matching the player's new position is shown
  // below.
  set_shown(Activ_Ground_Bar, false);
  set_shown(Passiv_Ground_Bar, false);
  call(seams.computer_grounded, AiBool);
  call(seams.camera_view, GroundView::ground, true);
  set_shown(AllButtonsGO, false);
  set_shown(GroundBarGO, true);
  if (HealthScript* own = object().get<HealthScript>()) own->ResetGroundBtns();
  if (AiBool) {
    set_shown(Passiv_Ground_Bar, true);
    set_lying(true);
  } else {
    set_lying(false);
    set_shown(Activ_Ground_Bar, true);
  }
  both_bodies(false);
  place_at(object(), TackleFinalPos, true);
  // Comes after the placement, which would otherwise leave this fighter at the marker's height.
  both_heights(kGroundHeight);
  both_layer_weight(kGroundLayer, kGroundLayerWeight);
}

void Tackle::Correcty_MY_POSITION() {
  // The backward direction is read when the wait ends, so a turn made in those 0.35 seconds
  // counts.
  start_routine(after(
      kCorrectionDelay, [this] { object().translate(-object().forward() * kCorrectionBack); }, false));
}

void Tackle::CorrectyMyPosB() {
  // The step comes before the turn: after it, forward would point 25 degrees aside and the fighter
  // would land elsewhere.
  object().translate(object().forward() * (AiBool ? kForwardComputer : kForwardPlayer));
  object().set_rotation(object().rotation() * glm::angleAxis(glm::radians(kForwardTurn), glm::vec3(0, 1, 0)));
}

// Leaves both fighters in the state that both_facing(false) sets.
void Tackle::StartFirstCorrectioN() {
  for (Object* fighter : {Player1GO, Player2GO}) {
    auto* look = fighter ? fighter->get<LookAtScript>() : nullptr;
    if (!look) continue;
    look->FacingSmmoth = true;
    look->TimerFloat = 0;
  }
}

void Tackle::ContinueGroundIdle() { place_at(object(), EndGroundPosIdleGround, true); }

void Tackle::DelayShoBorder() {
  // Skipped when the round has ended during the wait, so the ground bar does not appear between
  // rounds.
  start_routine(after(
      kGroundBarDelay, [this] { set_shown(GroundBarGO, true); }, true));
}

// Releases the event locks of both sides even between rounds, hence the false. If the fight is
// decided during the wait, this step does not run and the locks stay as they are.
void Tackle::ExtraDelayEndGround() {
  start_routine(after(
      kEventLockDelay,
      [this] {
        if (PlayerInput) PlayerInput->NoEventBool = false;
        call(seams.computer_events_free);
      },
      false));
}

void Tackle::ActivateRest() { both_colliders(false); }

void Tackle::ActivateColliders() {
  // The controller is optional; bodies and colliders are set for both fighters without it.
  if (ControllerScript) ControllerScript->ColliderON();
  both_bodies(true);
  both_colliders(false);
}

void Tackle::ActivatePhyisics() { both_bodies(true); }

void Tackle::PlayGroundSound() {
  if (Player1AudioSource && GroundSound) Player1AudioSource->play_one_shot(GroundSound);
}

void Tackle::PlayGrapSound() {
  if (Player2AudioSource && GrapSound) Player2AudioSource->play_one_shot(GrapSound);
}

// Changes only this fighter's guard layer, to full weight; LessIntensityBlock lowers it to 0.65.
void Tackle::MoreIntensityBlock() {
  if (Player1AnimC && kGuardLayer < Player1AnimC->layer_count())
    Player1AnimC->set_layer_weight(kGuardLayer, kFullBlockWeight);
}

void Tackle::LessIntensityBlock() {
  if (Player1AnimC && kGuardLayer < Player1AnimC->layer_count())
    Player1AnimC->set_layer_weight(kGuardLayer, kSoftBlockWeight);
}

// The installed functions keep plain copies of the two pointers, so both components must outlive
// the bar's use of them, or serve must be called again. A null side is accepted and its calls do
// nothing.
void Tackle::serve(StruggleSeams& bar, Tackle* player, Tackle* computer) {
  // Captured by copy in every function below, because this local is gone once serve returns.
  auto side = [player, computer](Side s) { return s == Side::player ? player : computer; };
  bar.continue_ground = [side](Side s) {
    if (Tackle* t = side(s)) t->ContinueGround();
  };
  bar.continue_ground_delay = [side](Side s) {
    if (Tackle* t = side(s)) t->ContinueGroundDelay();
  };
  bar.end_ground_delay = [side](Side s, float seconds) {
    if (Tackle* t = side(s)) t->EndGroundDelay(seconds);
  };
  bar.end_ground = [side](Side s) {
    if (Tackle* t = side(s)) t->EndGround();
  };
  bar.correct_position = [side](Side s) {
    if (Tackle* t = side(s)) t->Correcty_MY_POSITION();
  };
  bar.damage_factor = [side](Side s) {
    Tackle* t = side(s);
    // Without a component the factor is -1, the same as the default of MultiplyDmgValue, so the
    // sign stays negative.
    return t ? t->MultiplyDmgValue : -1.0f;
  };
}

}  // namespace zub
