// The strike frame, the contact's reaction and the dodge.
#include "fight/health_script.h"
#include "fight/hit_script.h"
#include "fight/input_script.h"
#include "fight/look_at_script.h"
#include "platform/animation/animator.h"
#include "platform/random.h"
#include "platform/scene/object.h"

namespace zub {

namespace {

constexpr int kFirstSpecialPunch = 100;

struct Row {
  std::initializer_list<int> ids;
  StrikeLimb strike;
};
using enum Limb;
using enum ImpactSound;

// The columns are limb, the victim's reaction code, impact sound and extra. Id 25, for one, arms
// the left leg, asks for reaction 13 and adds the big signature kick. Keep an id in a single row,
// because the search stops at the first match.
const Row strike_table[] = {
    {{1}, {left_hand, 1, punch1}},
    {{2}, {left_hand, 2, punch1}},
    {{3}, {left_hand, 3, punch1}},
    {{4}, {right_hand, 1, punch1}},
    {{5}, {right_hand, 4, punch1}},
    {{6}, {right_hand, 3, punch1}},
    {{7, 9}, {left_hand, 40, punch2}},
    {{8}, {left_hand, 41, punch2}},
    {{10}, {right_hand, 40, punch2}},
    {{11, 12}, {right_hand, 42, punch2}},
    {{13, 36}, {right_leg, 9, kick1}},
    {{14, 19}, {right_leg, 7, kick1}},
    {{15, 20, 27, 39, 42}, {right_leg, 12, kick1}},
    {{16, 40}, {left_leg, 6, kick1}},
    {{17}, {right_leg, 8, kick1}},
    {{18, 23}, {left_leg, 13, kick1}},
    {{25, 28}, {left_leg, 13, kick1, StrikeExtra::signature_kick_big}},
    {{21, 26, 38}, {right_leg, 13, kick1}},
    {{24}, {right_leg, 13, kick1, StrikeExtra::hard_break}},
    {{31}, {right_leg, 13, kick1, StrikeExtra::signature_kick_big}},
    {{22, 33, 34}, {right_leg, 30, kick1, StrikeExtra::signature_kick_small}},
    {{32}, {right_leg, 30, kick1}},
    {{29, 30}, {left_leg, 12, kick1}},
    {{35}, {right_leg, 12, kick1, StrikeExtra::signature_kick_small}},
    {{37}, {right_leg, 11, kick1}},
    {{41}, {left_leg, 7, kick1}},
    {{60}, {left_leg, 8, kick1}},
    {{70, 72}, {right_hand, 12, kick1}},
    {{71}, {right_leg, 5, kick1}},
    {{100, 117}, {left_hand, 12, kick1}},
    {{101}, {right_hand, 11, kick1}},
    {{102}, {left_hand, 12, kick2}},
    {{103}, {right_hand, 12, kick1}},
    {{104}, {right_hand, 11, kick2}},
    {{105, 114, 116}, {left_hand, 11, kick1}},
    {{106}, {left_hand, 10, kick1}},
    {{107, 115}, {right_hand, 10, kick1}},
    {{108}, {right_hand, 1, kick1}},
    {{109}, {left_hand, 1, kick1}},
    {{110, 112, 113}, {right_hand, 5, kick1}},
};

}  // namespace

StrikeLimb strike_limb(int attack) {
  for (const Row& row : strike_table)
    for (int id : row.ids)
      if (id == attack) return row.strike;
  // An id without a row, such as 111, gets Limb::none and so arms nothing.
  return {};
}

bool plays_reaction(int code) {
  // The reactions in strike_table all pass this test; 0, the value before a strike is armed, does
  // not.
  return (code >= 1 && code <= 14) || code == 30 || (code >= 40 && code <= 42);
}

HitScript* InputScript::limb(Limb l) const {
  switch (l) {
    case Limb::left_hand:
      return MyLeftHand;
    case Limb::right_hand:
      return MyRightHand;
    case Limb::left_leg:
      return MyLeftLegLow;
    case Limb::right_leg:
      return MyRightLegLow;
    case Limb::none:
      break;
  }
  return nullptr;
}

void InputScript::AttackFunction(int AttackInt) {
  if (NotBetweenTheRounds) return;
  if (AttackInt >= kFirstSpecialPunch) ZelvoVarrPunchSound();
  if (look) look->Z_Angry();
  // Disarming comes before the id check, so a rejected id still ends the previous strike's
  // contact.
  for (HitScript* h : limbs())
    if (h) h->arm(false);
  HealthScript* victim = other_health();
  // The damage table starts empty, and until a loadout fills it every id stops here.
  if (AttackInt < 0 || AttackInt >= static_cast<int>(AttackListDmg.size())) return;
  if (victim) victim->LifeFloat = AttackListDmg[AttackInt];
  HealthScript* own = object().get<HealthScript>();
  // Id 12 costs 10 stamina and counts as a punch, id 13 costs 20 and counts as a kick.
  bool kick = AttackInt > 12;
  (kick ? tally.TotalKicksStarted : tally.TotalPunchesStarted) += 1;
  if (own) own->GetEnergy(kick ? -20.0f : -10.0f);
  if (victim) victim->KOInt = victim->KOInteger = AttackInt;
  // Set before the limb is looked up, so EndOfAttack recognises this id even when no limb is
  // armed.
  attack_in_play_ = AttackInt;
  StrikeLimb s = strike_limb(AttackInt);
  HitScript* h = limb(s.limb);
  if (!h) return;
  h->arm(true);
  AttackInt_Passiv = s.reaction;
  // The order must match ImpactSound, whose value is the index: punch2 is 1 and picks PunchSound2.
  const std::shared_ptr<AudioClip>* sounds[] = {&PunchSound1, &PunchSound2, &KickSound1, &KickSound2};
  if (victim) victim->PunchSound = *sounds[static_cast<int>(s.sound)];
  switch (s.extra) {
    case StrikeExtra::signature_kick_small:
      ZelvoVarrKickSound_Smal();
      break;
    case StrikeExtra::signature_kick_big:
      ZelvoVarrKickSound_Big();
      break;
    case StrikeExtra::hard_break:
      // The flag stays up until the other fighter's own HardBreakFalse event lowers it.
      if (OtherPlayerAnimC) OtherPlayerAnimC->set_bool("HardBreak", true);
      break;
    case StrikeExtra::none:
      break;
  }
}

void InputScript::PassivFunction() {
  Animator* other = OtherPlayerAnimC;
  if (!other) return;
  // A strike counts from the moment it is asked for, when "Attack" is set but layer 2 may still be
  // in NoAttack.
  bool other_striking = !other->current_state(2).is_name("NoAttack") || other->get_integer("Attack") != 0;
  int own_attack = PlayerAnimator ? PlayerAnimator->get_integer("Attack") : 0;
  // Against a strike in progress, a blow of id 12 or below shows at 0.35, while id 15 overrides it
  // fully. An own "Attack" already back at 0 counts as light. The weight is written in both cases,
  // so a light blow's 0.35 does not linger into the next reaction.
  other->set_layer_weight(4, other_striking && own_attack <= 12 ? 0.35f : 1.0f);
  if (plays_reaction(AttackInt_Passiv)) other->set_integer("Passiv", AttackInt_Passiv);
}

// Both fighters' strike clips carry this event: the other fighter evades when his chance says so,
// so the player's own dodge window works against the computer's strikes as well.
void InputScript::SendDodge(int DodgeInt) {
  // The roll is in hundredths of a percent: a DodgeChance of 25 succeeds for r below 2500, and 0
  // fails for every r. It is drawn before the checks, so each event uses up one random number.
  int r = random().range(0, 10000);
  InputScript* other = other_input();
  Animator* a = OtherPlayerAnimC;
  if (!other || !a || !look) return;
  // Besides the roll, he must be close, unguarded and not yet striking. A strike of id 12 or below
  // that is merely asked for can still be given up for the dodge; a higher one cannot.
  bool dodges = other->DodgeChance > r / 100.0f && a->current_state(6).is_name("NoBlock") &&
                look->Distance < 1.6f && a->current_state(2).is_name("NoAttack") &&
                a->get_integer("Attack") <= 12;
  if (!dodges) return;
  // The pending strike is dropped first, so it does not compete with the dodge. "DodgeInt" then
  // stays set until his CancledDodge event.
  a->set_integer("Attack", 0);
  a->play("ExitAnim", 2);
  a->set_integer("DodgeInt", DodgeInt);
}

HealthScript* InputScript::other_health() const {
  return OtherPlayerAnimC ? OtherPlayerAnimC->object().get<HealthScript>() : nullptr;
}
InputScript* InputScript::other_input() const {
  return OtherPlayerAnimC ? OtherPlayerAnimC->object().get<InputScript>() : nullptr;
}

}  // namespace zub
