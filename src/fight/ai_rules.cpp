/*
 * Turns draws, distances and counts into the choices that the combat and footwork components act
 * on. The functions keep no state: randomness comes only from the generator passed to the two
 * draws, so the same arguments give the same answer elsewhere. The combat looks up a pick and
 * throws its strike, then its combo; the footwork finds its band first and, when near, a random
 * move.
 */
#include "fight/ai_rules.h"

#include "platform/random.h"

namespace zub {

// For n = 7 the values 1499 to 7498 are divided by 1000: 501 of them give 1, 499 give 7 and 1000
// give each number between.
int combat_draw(Random& r, int n) { return r.range(1499, 1000 * n + 499) / 1000; }
int footwork_draw(Random& r, int k) { return r.range(1000, 1000 * k + 499) / 1000; }

AttackBand attack_band(float d) {
  if (d < kCloseBandEnd) return AttackBand::close;
  if (d > kCloseBandEnd && d < kMiddleBandEnd) return AttackBand::middle;
  if (d > kMiddleBandEnd && d < kFarBandEnd) return AttackBand::far;
  return AttackBand::none;
}

Pick long_pick(int pick, int landed_punches) {
  using namespace fight;
  // Five landed punches still give the jab for picks 15 to 20; the sixth opens the specials.
  bool specials = landed_punches > kSpecialsAfterPunches;
  switch (pick) {
    case 1:
    case 4:
    case 9:
    case 13:
      // The pairs are constants with static lifetime, so a Pick may be copied and kept without
      // owning its strike.
      return {&jab_head, 1};
    case 2:
    case 14:
      return {&hook_head, 2};
    case 3:
      return {&uppercut_head, 0};
    case 5:
    case 8:
      return {&hook_head, 1};
    case 6:
      return {&hook_body, 3};
    case 7:
      return {&jab_head, 2};
    case 10:
      return {&hook_body, 1};
    case 11:
      return {&uppercut_body, 2};
    case 12:
      return {&jab_body, 3};
    case 15:
    case 17:
    case 19:
      return specials ? Pick{nullptr, 0, Special::punch} : Pick{&jab_head, 1};
    case 16:
    case 18:
    case 20:
      return specials ? Pick{nullptr, 0, Special::kick} : Pick{&jab_head, 1};
    default:
      return {};
  }
}

Pick short_pick(int pick) {
  using namespace fight;
  switch (pick) {
    case 1:
    case 4:
      return {&jab_head, 1};
    case 2:
      return {&hook_head, 2};
    case 3:
      return {&uppercut_head, 3};
    case 5:
      return {&hook_head, 1};
    case 6:
      return {&hook_body, 3};
    case 7:
    case 8:
    case 9:
      return {&jab_head, 2};
    default:
      // The null strike makes play_pick() stop without an attack.
      return {};
  }
}

const fight::PunchPair& combo_strike(int combo) {
  return combo == 2 ? fight::uppercut_head : combo == 3 ? fight::hook_head : fight::jab_head;
}

bool special_paced(int counted_strikes, int specials_made) {
  // Whole-number division: after two specials, 9 counted strikes give 1 and fail, 10 give 2 and
  // pass.
  return counted_strikes / kStrikesPerSpecial >= specials_made;
}

StepBand step_band(float d, float margin) {
  // A distance exactly on an edge falls in the nearer band: 2.5 with no margin is middle.
  if (d > margin + kFarStepFrom) return StepBand::far;
  if (d > margin + kMiddleStepFrom) return StepBand::middle;
  return StepBand::near;
}

bool full_guard(int draw, int step_counter) { return draw <= 800 - step_counter; }

RandomMove random_move(int m) {
  switch (m) {
    case 1:
      return RandomMove::step_right;
    case 3:
      return RandomMove::step_left;
    case 7:
    case 16:
      return RandomMove::forward_block;
    case 8:
    case 11:
    case 13:
    case 14:
    case 21:
    case 24:
      return RandomMove::escape;
    case 9:
    case 12:
    case 22:
      return RandomMove::defensive;
    case 19:
    case 23:
      return RandomMove::forward;
    case 20:
      return RandomMove::back_off;
    // Takes the eight moves not listed: 2, 4, 5, 6, 10, 15, 17 and 18.
    default:
      return RandomMove::forward_block_defensive;
  }
}

}  // namespace zub
