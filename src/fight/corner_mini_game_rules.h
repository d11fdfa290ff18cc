#pragma once
// The arithmetic of the struggle bar: how taps fill it, how drain ticks empty it, how the strength
// counters of the contests change from one attempt to the next, and the bar's smoothed height.
// Fill is in taps; times in seconds of game time.
namespace zub {

// Tuning of the bar in the fight scene: five taps a second win the first contest of each kind (its
// counter 1 to 3) and lose from counter 4 on; two taps a second never win.
inline constexpr float kTapsToFill = 6;         // taps that fill the bar when nothing drains it
inline constexpr float kDrainInterval = 0.25f;  // seconds between two drain ticks
inline constexpr float kDrainStrength = 0.3f;

inline constexpr float kShortContest = 2.5f;  // takedowns, holding down, the escape, an idle bar
inline constexpr float kClinchContest = 3.75f;
inline constexpr float kSubmissionContest = 5;
inline constexpr float kTutorialHeadStart = -100;  // the tutorial's contests have no real limit
inline constexpr float kContestDrain = -0.85f;
inline constexpr float kClinchDrain = -0.75f;
inline constexpr float kBarSmoothTime = 1;  // seconds

inline constexpr float kLifeTicksInStartLife = 150;  // one tick is this share of the starting life
inline constexpr float kSubmissionTickBoost = 1.1f;
inline constexpr float kClinchRegenStart = 1.25f;  // the computer's recovery in its own clinch
inline constexpr float kClinchRegenCap = 0.15f;    // of its starting life: the clinch ends there
inline constexpr int kClinchRecoveryCost = 4;      // critical points the capped recovery costs
inline constexpr int kPlayerSubmissionCounter = 4;
inline constexpr int kTutorialComputerTakedown = 6;

// One drain tick: the fill loses a share that grows with the contest's strength counter; a negative
// counter fills the bar instead.
float drained(float fill, float taps_to_fill, float strength, int counter, float drain);

// The clinch gets harder each time: 3, 4, then back to 2.
int next_clinch_counter(int counter);
// The escape from below gets easier each time: 3, 2, 1, then back to 4.
int next_escape_counter(int counter);
// Online the escape steps by two and a random -1 or 0, and falls back to its first value below 0.
int next_online_escape_counter(int counter, int random_step, int first_value);
// A failed takedown makes the next one easier by two; offline never below 0.
int failed_takedown_counter(int counter, bool online, int random_step);

// Critically damped smoothing of a value towards a target; velocity is kept between calls.
float smooth_towards(float current, float target, float& velocity, float smooth_time, float dt);

}  // namespace zub
