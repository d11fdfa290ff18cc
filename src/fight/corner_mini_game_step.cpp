// The struggle bar at work: taps, drain ticks, the smoothed height and the time limit, and what the
// fighters do when a contest is won or lost.
#include "fight/corner_mini_game.h"

#include "fight/health_script.h"
#include "fight/health_seams.h"
#include "fight/look_at_script.h"
#include "platform/animation/animator.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"

namespace zub {
namespace {

// Runs the struggle bar while a contest is open. ButtonPushEnergy adds a tap and may finish the
// contest through win_after_tap; FixedUpdate applies drain ticks, smooths the height and calls
// lose() when time runs out on a bar that is not full. A drain tick that finds the height above
// MaxSizeF finishes through win_after_drain. These outcome methods test the contest flags, send
// the fighters on through seams and animator values, and hide the bar once no contest needs it.
// CurrentSize is the real fill, while height is the shown value that decides a win.
constexpr int kLeaveGrappling = 500;
constexpr int kOnToTheGround = 501;
constexpr float kLookPause = 2;
constexpr float kLossSign = -1;  // damage factors are negative: a loss  // seconds the fighters stop turning
                                 // after a rejected takedown

template <class T>
T* on(Object* root) {
  return root ? root->get<T>() : nullptr;
}

void both_submission_int(Object* a, Object* b, int value) {
  for (Object* root : {a, b})
    if (auto* animator = on<Animator>(root)) animator->set_integer("SubmissionInt", value);
}

// grappling_start clears RejectTacle again at the next grapple.
void takedown_rejected(Object* a, Object* b) {
  for (Object* root : {a, b}) {
    if (auto* look = on<LookAtScript>(root)) look->TimerFloat = kLookPause;
    if (auto* animator = on<Animator>(root)) animator->set_bool("RejectTacle", true);
  }
}

// One damage tick of a submission on a fighter, scaled by its ground game's damage factor.
void submission_tick(Object* victim, float tick, float factor) {
  auto* health = on<HealthScript>(victim);
  if (!health) return;
  // LifeFloat carries the amount, so it is written before the call. A tick of 2 with factor -1
  // gives -2.2.
  health->LifeFloat = tick * factor * kSubmissionTickBoost;
  health->GetLifeGround(kLeaveGrappling);
}

}  // namespace

void CornerMiniGame::ButtonPushEnergy() {
  if (fight_decided()) return;
  CurrentSize += 1;
  // A tap moves the height straight to the new fill, without smoothing, so the win test below sees
  // it at once.
  set_height(CurrentSize * SizeMultiplicator);
  if (Player1_DMG_MiniGame) {
    float factor = seams.damage_factor ? seams.damage_factor(Side::computer) : kLossSign;
    submission_tick(Player_2, Damage_Tick_Player2, factor);
  }
  if (Clich_Stay_Event) {
    if (Player1_Started_Clinch) {
      if (auto* health = on<HealthScript>(Player_1)) {
        health->LifeFloat = health->StartLife / kLifeTicksInStartLife * kClinchRegenStart;
        health->UpdateLife();
      }
    } else {
      // At half height the recovery power drops from 1.25 to 0.75. Drain ticks do not recompute
      // it, so it stays low until the next tap.
      RegenPowerClinch_AI = kClinchRegenStart - height / MaxSizeF;
    }
  }
  // Exactly full is not yet a win: with MaxSizeF 1 and 0.25 per tap, four taps reach 1 and the
  // fifth wins if nothing drains.
  if (height > MaxSizeF) {
    set_height(MaxSizeF);
    win_after_tap();
  }
}

// Neither a clinch nor the player's own submission ends here. The clinch is finished in
// win_after_drain; the submission stays open, so further taps keep hurting the opponent until time
// runs out.
void CornerMiniGame::win_after_tap() {
  if (PlayerTackleDown) {
    call(seams.continue_ground, Side::player);
    PlayerTackleDown = false;
  }
  if (AI_TackleDownBool) {
    AI_TackleDownBool = false;
    takedown_rejected(Player_1, Player_2);
    call(seams.end_ground_delay, Side::computer, 1.4f);
  }
  if (Player2_DMG_MiniGame) {
    both_submission_int(Player_1, Player_2, kLeaveGrappling);
    call(seams.end_ground_delay, Side::computer, 1.75f);
    if (SubmissionEventInt == 1) call(seams.end_ground_delay, Side::computer, 1.95f);
    if (SubmissionEventInt == 0 || SubmissionEventInt == 4 || SubmissionEventInt == 5)
      call(seams.end_ground_delay, Side::computer, 0.75f);
    Player2_DMG_MiniGame = false;
    show(false);
  }
  if (PlayerGetTackledContinue) {
    call(seams.continue_ground_delay, Side::player);
    PlayerGetTackledContinue = false;
    both_submission_int(Player_1, Player_2, kOnToTheGround);
  }
  if (PlayerPlayer_On_Ground) {
    both_submission_int(Player_1, Player_2, kLeaveGrappling);
    call(seams.end_ground_delay, Side::player, 1.25f);
    PlayerPlayer_On_Ground = false;
    if (TutorialBool) call(seams.tutorial_ground_ended);
  }
  if (!Player1_DMG_MiniGame && !Player2_DMG_MiniGame && !Clich_Stay_Event) {
    Player1DmgMiniGame_Counter = 1;
    show(false);
  }
}

void CornerMiniGame::FixedUpdate() {
  if (fight_decided()) return;
  float dt = time().delta_time;
  timer += dt;
  // The tick comes first because it may end the contest and hide the bar; the check below then
  // skips the smoothing and the time limit.
  if (timer > Interval) drain_tick();
  if (!showing()) return;
  set_height(smooth_towards(height, CurrentSize * SizeMultiplicator, ZeroV.x, kBarSmoothTime, dt));
  EventTimer += dt;
  // A bar that is full at the limit is not lost yet; a drain tick that finds the height above
  // MaxSizeF can still settle it as a win.
  if (EventTimer > CompleteEventTime && height < MaxSizeF) {
    EventTimer = 0;
    lose();
  }
}

void CornerMiniGame::computer_clinch_recovers() {
  auto* health = on<HealthScript>(Player_2);
  if (!health) return;
  float amount = RegenPowerClinch_AI * health->StartLife / kLifeTicksInStartLife;
  health->LifeFloat = amount;
  health->UpdateLife();
  Regend_Max_Life += amount;
  // With a StartLife of 300, full power gives 2.5 life per tick and the cap is 45. Crossing it
  // ends the clinch ahead of the time limit.
  if (Regend_Max_Life <= kClinchRegenCap * health->StartLife) return;
  call(seams.camera_shaking, false);
  Clich_Stay_Event = false;
  Regend_Max_Life = 0;
  both_submission_int(Player_1, Player_2, kLeaveGrappling);
  health->CriticalCounter -= kClinchRecoveryCost;
  call(seams.end_ground_delay, Side::player, 0.35f);
  if (TutorialBool) call(seams.tutorial_clinch_ended);
  show(false);
}

void CornerMiniGame::drain_tick() {
  // Recovery runs before the clinch drain: when it closes the clinch, the flag is down and that
  // drain is skipped.
  if (Clich_Stay_Event && !Player1_Started_Clinch) computer_clinch_recovers();
  auto drain = [&](bool running, int counter) {
    if (running) CurrentSize = drained(CurrentSize, IntervallGet, HardTime, counter, kContestDrain);
  };
  drain(Player1_DMG_MiniGame, Player1DmgMiniGame_Counter);
  drain(PlayerGetTackledContinue, PlayerGetTackledContinue_Counter);
  drain(PlayerPlayer_On_Ground, Player_On_Ground_Counter);
  drain(PlayerTackleDown, I_TackledownCounter);
  drain(AI_TackleDownBool, AI_TackleStrength);
  drain(Player2_DMG_MiniGame, AI_TackleStrength);
  if (Player2_DMG_MiniGame) {
    float factor = seams.damage_factor ? seams.damage_factor(Side::player) : kLossSign;
    submission_tick(Player_1, Damage_Tick_Player1, factor);
  }
  if (Clich_Stay_Event)
    CurrentSize =
        drained(CurrentSize, IntervallGet, HardTime, ClinchInt_Player_Clinch_Attacker, kClinchDrain);
  if (CurrentSize < 0) CurrentSize = 0;
  timer = 0;
  // This height comes from an earlier smoothing step or a tap, not from the fill just drained.
  if (height > MaxSizeF) {
    set_height(0);
    win_after_drain();
  }
}

void CornerMiniGame::win_after_drain() {
  if (PlayerTackleDown) {
    call(seams.continue_ground, Side::player);
    PlayerTackleDown = false;
  }
  if (Clich_Stay_Event) {
    call(seams.camera_shaking, false);
    call(seams.end_ground_delay, Side::player, 0.35f);
    both_submission_int(Player_1, Player_2, kLeaveGrappling);
    if (TutorialBool) call(seams.tutorial_clinch_ended);
    Clich_Stay_Event = false;
  }
  if (AI_TackleDownBool) {
    call(seams.camera_off_the_ground);
    call(seams.end_ground_delay, Side::computer, 1.25f);
    AI_TackleDownBool = false;
    // AI_TackleDown adds 1 at the next attempt, so outside the tutorial a strength of 3 becomes 1
    // here and 2 there.
    AI_TackleStrength -= 2;
  }
  if (PlayerGetTackledContinue) {
    call(seams.continue_ground_delay, Side::player);
    PlayerGetTackledContinue = false;
    both_submission_int(Player_1, Player_2, kOnToTheGround);
  }
  if (PlayerPlayer_On_Ground) {
    call(seams.end_ground, Side::player);
    both_submission_int(Player_1, Player_2, kLeaveGrappling);
    PlayerPlayer_On_Ground = false;
    if (TutorialBool) call(seams.tutorial_ground_ended);
  }
  if (!Player1_DMG_MiniGame && !Player2_DMG_MiniGame && !Clich_Stay_Event) {
    Player1DmgMiniGame_Counter = 1;
    show(false);
  }
}

// Flags are tested one by one and the bar is hidden last, so a contest opened from inside one of
// these seam calls would lose its bar.
void CornerMiniGame::lose() {
  if (PlayerTackleDown) {
    call(seams.camera_off_the_ground);
    call(seams.end_ground_delay, Side::player, 1.4f);
    takedown_rejected(Player_1, Player_2);
    // Offline, counter 3 falls to 1 and the next takedown raises it to 2.
    I_TackledownCounter = failed_takedown_counter(I_TackledownCounter, Multiplayerbool, random_step());
    PlayerTackleDown = false;
  }
  if (Clich_Stay_Event) {
    both_submission_int(Player_1, Player_2, kLeaveGrappling);
    call(seams.end_ground_delay, Side::player, 0.35f);
    call(seams.camera_shaking, false);
    Clich_Stay_Event = false;
    if (TutorialBool) call(seams.tutorial_clinch_ended);
  }
  if (AI_TackleDownBool) {
    call(seams.camera_off_the_ground);
    call(seams.continue_ground, Side::computer);
    call(seams.correct_position, Side::computer);
    AI_TackleDownBool = false;
  }
  if (PlayerGetTackledContinue) {
    both_submission_int(Player_1, Player_2, kLeaveGrappling);
    call(seams.camera_off_the_ground);
    call(seams.end_ground_delay, Side::player, 1.75f);
    PlayerGetTackledContinue = false;
    PlayerGetTackledContinue_Counter -= 2;
    if (Multiplayerbool) PlayerGetTackledContinue_Counter += random_step();
  }
  if (PlayerPlayer_On_Ground) {
    // A failed escape keeps the fight on the ground, hence a different animator value from the
    // failed hold above.
    both_submission_int(Player_1, Player_2, kOnToTheGround);
    call(seams.continue_ground, Side::player);
    PlayerPlayer_On_Ground = false;
  }
  // The player's submission ends here even when it went well, since neither win method clears its
  // flag.
  if (Player1_DMG_MiniGame) {
    submission_ends();
    Player1_DMG_MiniGame = false;
  }
  if (Player2_DMG_MiniGame) {
    submission_ends();
    Player2_DMG_MiniGame = false;
  }
  Player1DmgMiniGame_Counter = 1;
  show(false);
}

// A submission that ran out of time: both fighters leave it, the one who lies or holds gets up.
void CornerMiniGame::submission_ends() {
  call(seams.camera_off_the_ground);
  both_submission_int(Player_1, Player_2, kLeaveGrappling);
  // The delay follows the kind of the last submission; a value without a case schedules no end.
  switch (SubmissionEventInt) {
    case 1:
      call(seams.end_ground_delay, Side::player, 1.95f);
      break;
    case 4:
    case 5:
      call(seams.end_ground_delay, Side::player, 0.75f);
      break;
    case 0:
      call(seams.end_ground_delay, Side::computer, 0.75f);
      break;
    default:
      break;
  }
}

}  // namespace zub
