// The pick tables, the six basic strikes, the specials, the combos, the counter and the blocks.
#include "fight/ai_combat.h"
#include "fight/ai_movement.h"
#include "fight/ai_rules.h"
#include "fight/controller.h"
#include "fight/health_script.h"
#include "fight/input_script.h"
#include "platform/animation/animator.h"
#include "platform/animation/controller.h"
#include "platform/random.h"

namespace zub {
namespace {

// basic() asks this same layer for the forcing state and RandomBlock() asks it for "NoAttack",
// both with a plain 2, so all three must change together.
constexpr int kStrikeLayer = 2;

// Whether the animator's strike layer has a strike for the id; one it lacks would hold the fighter
// in the strike lock with nothing playing.
bool plays(const Animator& a, int id) {
  const Controller* c = a.controller();
  if (!c || c->layers.size() <= kStrikeLayer) return false;
  int attack = c->parameter_index("Attack");
  for (const Transition& t : c->layers[kStrikeLayer].transitions)
    for (const Condition& k : t.conditions)
      if (k.parameter == attack && k.mode == ConditionMode::equals && static_cast<int>(k.threshold) == id)
        return true;
  return false;
}

}  // namespace

// CombatAI() asks for no dodge, CombatAI3() does not. A long-table strike can therefore start
// during a dodge, but its combo cannot, because combo_gate() wants DodgeInt at 0.
bool AICombat::pick_gate(bool needs_no_dodge) const {
  if (BlockingBool || !AI_Animator) return false;
  if (needs_no_dodge && AI_Animator->get_integer("DodgeInt") != 0) return false;
  return state(4, "NoPassiv") && !AI_Animator->get_bool("BlockUp") && state(6, "NoBlock") && !knocked() &&
         state(3, "New State") && !GroundBool2 && !NoAttacksAIBool2;
}

void AICombat::play_pick(int pick, bool long_table) {
  if (!pick_gate(!long_table)) return;
  guard_down();
  // Without an input script the landed punches count as 0, so picks 15 to 20 come back as a jab
  // with combo 1.
  Pick p = long_table ? long_pick(pick, AI_Inputscript ? AI_Inputscript->tally.TotalPunches : 0)
                      : short_pick(pick);
  // special() starts its own fallback combo, so nothing may follow it here.
  if (p.special != Special::none) {
    special(p.special == Special::kick);
    return;
  }
  if (!p.strike) return;
  basic(*p.strike);
  if (p.combo) start_routine(combo(p.combo));
}

void AICombat::CombatAI3() { play_pick(RandomAttack, true); }
void AICombat::CombatAI() { play_pick(RandomAttack, false); }

// The hand comes from choose_punch(), which forces the right one while the pair's forcing state is
// playing. LastPunchLeftBool is shared by all six strikes, so the hands alternate across different
// kinds too.
void AICombat::basic(const fight::PunchPair& pair) {
  if (NoAttacksAIBool2 || !AI_Animator) return;
  AI_Animator->set_bool("BlockUp", false);
  BlockingBool = false;
  bool forced = AI_Animator->current_state(2).is_name(pair.forcing_state);
  AI_Animator->set_integer("Attack", fight::choose_punch(pair, forced, LastPunchLeftBool));
}

void AICombat::TapJabHead() { basic(fight::jab_head); }
void AICombat::SwipeR() { basic(fight::hook_head); }
void AICombat::SwipeUP() { basic(fight::uppercut_head); }
void AICombat::TapJabBody() { basic(fight::jab_body); }
void AICombat::SwipeRLow() { basic(fight::uppercut_body); }
void AICombat::SwipeDown() { basic(fight::hook_body); }

// Specials are paced by the strikes counted so far and cycle through the fighter's list; a special
// that is not due yet, or one the fighter has none of (or cannot play), becomes a jab and a combo.
void AICombat::special(bool kick) {
  if (NoAttacksAIBool2 || !AI_Inputscript || !AI_Animator) return;
  HitTally& t = AI_Inputscript->tally;
  const std::vector<int>& list = kick ? SuperKicksF : SuperPunchesF;
  // SuperPunchesCounter2 counts specials of both kinds, so punches and kicks share one pace. With
  // two made, a count of 9 gives 9 / 5 = 1 and falls back to the jab, while 10 gives 2 and passes.
  int counted = t.TotalPunches + (kick ? counterinty : t.TotalKicks);
  int& index = kick ? SuperKicksCounter : SuperPunchesCounter;
  int size = static_cast<int>(list.size());
  if (index >= size) index = 0;
  // Skips ids the animator cannot play. If it can play none, size steps bring the index back to
  // where it began, and the plays() test below refuses the special.
  for (int tries = 0; tries < size && !plays(*AI_Animator, list[index]); ++tries) index = (index + 1) % size;
  // The size test must stay ahead of plays(), or an empty list would be indexed.
  if (!special_paced(counted, SuperPunchesCounter2) || size == 0 || !plays(*AI_Animator, list[index])) {
    TapJabHead();
    start_routine(combo(1));
    return;
  }
  // The special counts as a strike at once and so moves the pace on for the next one.
  if (kick)
    ++counterinty;
  else
    ++t.TotalPunches;
  ++SuperPunchesCounter2;
  BlockingBool = false;
  BlockTimer = 0;
  AI_Animator->set_integer("Attack", list[index]);
  if (++index >= static_cast<int>(list.size())) index = 0;
}

void AICombat::RandomSuperHit() { special(false); }
void AICombat::RandomSuperKick() { special(true); }

// Passing this gate also proves that AI_Animator is set, which combo() relies on when it sets
// "Attack" directly. BlockingBool is not covered, so combo() tests it separately.
bool AICombat::combo_gate() const {
  if (!AI_Animator) return false;
  return state(4, "NoPassiv") && distance() < kComboGateDistance && !AI_Animator->get_bool("BlockUp") &&
         AI_Animator->get_integer("DodgeInt") == 0 && state(6, "NoBlock") && !NoAttacksAIBool2 &&
         !knocked() && state(3, "New State") && !GroundBool2;
}

// Follows a strike already thrown: the second comes after 0.25 s and a third, drawn from ids 1 to
// 7, 0.5 s later. The gate is asked again after each wait, because a guard, a stagger or a grapple
// may have begun meanwhile.
Routine AICombat::combo(int kind) {
  if (BlockingBool || !combo_gate()) co_return;
  AttackTimer = 0;
  NoMoreAttack = true;
  co_await seconds(kComboFirstWait);
  if (!BlockingBool && combo_gate()) basic(combo_strike(kind));
  co_await seconds(kComboSecondWait);
  if (!BlockingBool && combo_gate()) AI_Animator->set_integer("Attack", combat_draw(random(), 7));
  // Reached even when a gate refused a strike on the way, so NoMoreAttack cannot stay set once the
  // waits are over.
  NoMoreAttack = false;
}

void AICombat::CombatAI_Counter() {
  if (GroundBool2) return;
  guard_down();
  bool punched_enough = AI_Inputscript && AI_Inputscript->tally.TotalPunches > kSpecialsAfterPunches;
  if (!punched_enough) return;
  // Only these two picks counter; with another value the guard has still come down. special() may
  // yet turn the counter into a jab and a combo.
  if (RandomAttack == 19) RandomSuperHit();
  if (RandomAttack == 20) RandomSuperKick();
}

void AICombat::LowKickBlock() {
  // The draw runs from 0 to 99, so a chance of 30 blocks on 0 to 29, 100 on every draw and 0 on
  // none.
  if (Blockchance <= static_cast<float>(random().range(0, 100))) return;
  if (AI_Animator) AI_Animator->set_trigger("LowKickBlock");
  BlockTimer = 0;
  BlockingBool = true;
}

void AICombat::RandomBlock(bool) {
  if (!state(6, "NoBlock") || !state(5, "New State") || !state(2, "NoAttack")) return;
  // A guard already up is left as it is. Locked attacks only clear the counter, and the draw below
  // still decides the guard.
  if (NoAttacksAIBool2 || BlockingBool) {
    if (AI_HealthScript) AI_HealthScript->BlockCounter = 0;
    if (BlockingBool) return;
  }
  if (Blockchance > static_cast<float>(random().range(0, 100)))
    guard_up();
  else
    guard_down();
}

}  // namespace zub
