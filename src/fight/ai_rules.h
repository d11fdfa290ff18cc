#pragma once
// The computer opponent's arithmetic: its draws, the distance bands in which it strikes or steps, its
// pick tables, the pacing of its specials and the chance of its full guard when stunned. Distances are
// metres between the fighters' roots; times are seconds of game time.
#include "fight/controller.h"

namespace zub {

class Random;

// The combat draw from 1 to n: the first and the last value have about half the weight of the others.
int combat_draw(Random& r, int n);
// The footwork draw from 1 to k: every value alike but k, which has half the weight.
int footwork_draw(Random& r, int k);

// Decisions run on every fifth frame, and their timers grow by five frames' time.
inline constexpr int kDecisionEvery = 5;

// Stand-up striking: the bands, the waits before a strike in each, and the stamina it needs.
inline constexpr float kCloseBandEnd = 1.25f;
inline constexpr float kMiddleBandEnd = 1.65f;
inline constexpr float kFarBandEnd = 2.0f;
inline constexpr float kCloseWait = 1.95f;
inline constexpr float kWiderWait = 2.05f;
inline constexpr float kFarMinimumWait = 1.75f;
inline constexpr float kStrikeNeedsEnergy = 20;
inline constexpr float kGuardHeld = 1.25f;  // a raised guard comes down after this
inline constexpr float kPressedAttackTimer = 4;
inline constexpr int kStunNearMargin = 7;  // critical points short of a stun at which it keeps away
inline constexpr int kSpecialsAfterPunches = 5;
inline constexpr int kStrikesPerSpecial = 5;
inline constexpr float kComboGateDistance = 1.95f;
inline constexpr float kComboFirstWait = 0.25f;
inline constexpr float kComboSecondWait = 0.5f;

enum class AttackBand { none, close, middle, far };
// Exactly on a band's edge is in no band.
AttackBand attack_band(float distance);

// One entry of the pick tables: a basic strike (or a special) and the combo that follows it (0 none).
enum class Special { none, punch, kick };
struct Pick {
  const fight::PunchPair* strike = nullptr;
  int combo = 0;
  Special special = Special::none;
};
// The long table (close and far band, picks 1 to 20) and the short one (middle band, picks 1 to 9);
// an empty pick outside the range. Specials come only after more than five landed punches.
Pick long_pick(int pick, int landed_punches);
Pick short_pick(int pick);
// The strike that each combo routine throws second.
const fight::PunchPair& combo_strike(int combo);

// The k-th special of a fight needs 5 x (k - 1) counted strikes.
bool special_paced(int counted_strikes, int specials_made);

// Footwork: the bands (moved out by the defensive margin), the waits, the ring's centre.
inline constexpr float kFarStepFrom = 2.5f;
inline constexpr float kMiddleStepFrom = 2.05f;
inline constexpr float kTiredStepFrom = 2.35f;
inline constexpr float kStepWait = 0.65f;
inline constexpr float kLongStepWait = 2;  // added while it staggers
inline constexpr float kTiredStepWait = 0.25f;
inline constexpr float kTiredEnergy = 30;  // at or below: it retreats and circles
inline constexpr float kNearCentre = 2.55f;
inline constexpr float kCloseToStep = 1.05f;  // nearer than this a forward step circles instead
inline constexpr int kStunGuardLoss = 100;    // each stun lowers the full-guard chance by this

enum class StepBand { far, middle, near };
StepBand step_band(float distance, float defensive_margin);

// The full guard while staggering: a draw from 0 to 999 against 800 less the stun count.
bool full_guard(int draw, int step_counter);

// The random move table, by move (1 to 24).
enum class RandomMove {
  step_right,
  step_left,
  forward,
  forward_block,
  forward_block_defensive,
  escape,
  defensive,
  back_off
};
RandomMove random_move(int move);

}  // namespace zub
