// The player's special buttons and the per-step upkeep of both fighters' strikes.
#include "fight/controller.h"
#include "fight/input_script.h"
#include "fight/look_at_script.h"
#include "platform/animation/animator.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/ui/button.h"

namespace zub {

// Spends one button. The index runs from 0 to 2, while the strike functions take 1 to 3, hence the
// added one. The kind is cleared last because it selects the case, and the button is used up even
// if no controller is there to act.
void InputScript::special_button(int index) {
  StandUpButton& b = buttons.stand_up[index];
  switch (b.kind) {
    case SpecialKind::punch:
      SuperPunchesFunc(index + 1);
      break;
    case SpecialKind::kick:
      SuperHardKicksFunc(index + 1);
      break;
    case SpecialKind::takedown:
      if (ControllerScript) ControllerScript->GroundTakeDowns();
      break;
    case SpecialKind::clinch:
      if (ControllerScript) ControllerScript->ClinchFunction();
      break;
    case SpecialKind::knee_clinch:
      if (ControllerScript) ControllerScript->Clinch_Knee_Kick();
      break;
    case SpecialKind::none:
      break;
  }
  b.grappling = false;
  b.kind = SpecialKind::none;
  b.shown = false;
}

// The button holds a position in ids, not an attack id: number 2 with a punch_id of 1 plays the
// second entry of SuperPunchesF. A number or position out of range starts no attack, though the
// guard has already been dropped.
void InputScript::special_strike(int number, const std::vector<int>& ids, bool punch) {
  if (AI_Bool && !PlayerAnimator->current_state(2).is_name("None")) {
    PlayerAnimator->set_integer("Attack", 0);
    if (PlayerAnimator->current_state(5).is_name("New State")) EndOfAttack();
  }
  PlayerAnimator->set_bool("BlockUp", false);
  if (number < 1 || number > 3) return;
  const StandUpButton& b = buttons.stand_up[number - 1];
  int at = punch ? b.punch_id : b.kick_id;
  if (at >= 0 && at < static_cast<int>(ids.size())) PlayerAnimator->set_integer("Attack", ids[at]);
}

void InputScript::SuperPunchesFunc(int btnPressed) { special_strike(btnPressed, SuperPunchesF, true); }
void InputScript::SuperHardKicksFunc(int BtnPressed) { special_strike(BtnPressed, SuperKicksF, false); }

void InputScript::FixedUpdate() {
  Animator* a = PlayerAnimator;
  if (!a) return;
  if (look && look->Distance > 1.25f && a->current_state(1).is_name("idle")) {
    IdleTimer += time().delta_time;
    // The timer is not cleared when the fighter closes in or leaves idle, so separate spells of
    // standing apart add up to the limit.
    if (IdleTimer > (AI_Bool ? 0.25f : 0.75f)) {
      a->set_integer("IdleInt", 1);
      IdleTimer = 0;
    }
  }
  int attack = a->get_integer("Attack");
  bool basic = attack >= 1 && attack <= 12;
  if (AI_Bool) {
    // The computer's basic punches are cut off by its own guard and by a blow.
    if (!a->current_state(6).is_name("NoBlock") && !a->current_state(2).is_name("NoAttack")) {
      // Raising the guard cuts off whatever plays on layer 2, but only ids 1 to 12 are cleared
      // from Attack; a higher id stays set. A blow taken, tested below, interrupts basic punches
      // alone.
      a->play("NoAttack", 2);
      if (basic) a->set_integer("Attack", 0);
    } else if (!a->current_state(4).is_name("NoPassiv") && basic) {
      a->set_integer("Attack", 0);
      a->play("NoAttack", 2);
    }
    return;
  }
  // The guard is tested as a parameter and as a state, so the buttons stay off while the animator
  // is still leaving the guard after BlockUp has dropped.
  bool free = a->current_state(5).is_name("New State") && !a->get_bool("BlockUp") &&
              a->current_state(6).is_name("NoBlock") && !NoEventBool;
  for (int i = 0; i < 3; ++i) {
    Button* b = SuperPunchBtn[i];
    if (!b || buttons.stand_up[i].grappling) continue;  // the controller looks after grappling buttons
    b->interactable = free;
  }
}

}  // namespace zub
