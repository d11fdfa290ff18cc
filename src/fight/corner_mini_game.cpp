// The struggle bar's wake-up, its resets and the starts of its contests.
#include "fight/corner_mini_game.h"

#include "fight/health_script.h"
#include "fight/health_seams.h"
#include "platform/random.h"
#include "platform/scene/object.h"
#include "platform/ui/image.h"

namespace zub {

// Prepares the struggle bar and opens its contests. A start raises its contest's flag, in some
// cases changes the strength counter that sets how fast the bar drains, and calls ResetMiniBar,
// which empties and shows the bar. ResetMiniBar also restores the short time limit, so a longer
// limit or a tutorial head start has to be written after it. The callbacks stored by serve() hold
// a pointer to this object, which must therefore outlive their use.
void CornerMiniGame::serve(GrapplingSeams& controller) {
  controller.start_takedown_contest = [this] { StartMiniGameTackleDown(); };
  controller.start_clinch_contest = [this] { StartStay_Clinch_Attacker(true); };
}

// The fighters' starting life is written by the spawn before any component wakes.
void CornerMiniGame::Awake() {
  auto start_life = [](Object* root) {
    auto* health = root ? root->get<HealthScript>() : nullptr;
    return health ? health->StartLife : 0.0f;
  };
  // A StartLife of 300 gives a tick of 2; a missing fighter or health script gives 0. A submission
  // start may replace these values.
  Damage_Tick_Player1 = start_life(Player_1) / kLifeTicksInStartLife;
  Damage_Tick_Player2 = start_life(Player_2) / kLifeTicksInStartLife;
  SizeMultiplicator = MaxSizeF / IntervallGet;
  CurrentSize = 0;
  set_height(0);
  Player1DmgMiniGame_Counter = 1;
  show(false);
}

// Only the player's health script is asked; without it the fight counts as undecided.
bool CornerMiniGame::fight_decided() const {
  auto* health = Player_1 ? Player_1->get<HealthScript>() : nullptr;
  return health && health->fight_decided();
}

bool CornerMiniGame::showing() const { return object().active_self(); }

void CornerMiniGame::show(bool on) { object().set_active(on); }

// Height and image fill change together so that they cannot drift apart; a MaxSizeF of 0 gives an
// empty image instead of a division by zero.
void CornerMiniGame::set_height(float h) {
  height = h;
  if (ProgressBarImg) ProgressBarImg->fill_amount = MaxSizeF > 0 ? h / MaxSizeF : 0;
}

int CornerMiniGame::random_step() { return random().range(-1, 1); }

void CornerMiniGame::ResetMiniBar() {
  timer = CurrentSize = EventTimer = 0;
  CompleteEventTime = kShortContest;
  set_height(0);
  show(true);
}

void CornerMiniGame::ResetMiniBarAll() {
  ResetMiniBar();
  Player1_DMG_MiniGame = Player2_DMG_MiniGame = false;
  PlayerTackleDown = AI_TackleDownBool = false;
  PlayerGetTackledContinue = PlayerPlayer_On_Ground = false;
}

void CornerMiniGame::StartMiniGameTackleDown() {
  PlayerTackleDown = true;
  // Raised at every attempt, so repeated takedowns drain harder; lose() lowers it after a failure.
  ++I_TackledownCounter;
  ResetMiniBar();
  if (TutorialBool) {
    // From -100 the timer needs 102.5 seconds to reach the 2.5 second limit.
    EventTimer = kTutorialHeadStart;
    call(seams.tutorial_takedown);
  }
}

void CornerMiniGame::AI_TackleDown() {
  AI_TackleStrength = TutorialBool ? kTutorialComputerTakedown : AI_TackleStrength + 1;
  AI_TackleDownBool = true;
  ResetMiniBar();
}

void CornerMiniGame::StartStay_Clinch_Attacker(bool Player_Attacker) {
  if (TutorialBool) call(seams.tutorial_clinch);
  RegenPowerClinch_AI = kClinchRegenStart;
  Regend_Max_Life = 0;
  ClinchInt_Player_Clinch_Attacker = next_clinch_counter(ClinchInt_Player_Clinch_Attacker);
  Player1_Started_Clinch = Player_Attacker;
  call(seams.camera_shaking, true);
  Clich_Stay_Event = true;
  ResetMiniBar();
  CompleteEventTime = kClinchContest;
}

namespace {

// The submission the ground game is about to start chooses the damage per tick; its flag is used up.
void choose_submission(bool& armbar, bool& kneebar, bool& guillotine, float& tick, float armbar_damage,
                       float kneebar_damage, float guillotine_damage) {
  // The first flag set in this order wins and the others stay for a later start; with none set,
  // tick keeps its previous damage.
  if (armbar) {
    armbar = false;
    tick = armbar_damage;
  } else if (kneebar) {
    kneebar = false;
    tick = kneebar_damage;
  } else if (guillotine) {
    guillotine = false;
    tick = guillotine_damage;
  }
}

}  // namespace

// The player's submission hurts Player_2, hence the P1 damages go into Damage_Tick_Player2.
void CornerMiniGame::StartMiniGameDMG_Player1() {
  Player1_DMG_MiniGame = true;
  ResetMiniBar();
  CompleteEventTime = kSubmissionContest;
  Player1DmgMiniGame_Counter = kPlayerSubmissionCounter;
  choose_submission(ArmBarBool, KneeBarBool, GuitineBool, Damage_Tick_Player2, ArmbarDmg_P1, KneeBarDmg_P1,
                    GuitineDmg_P1);
}

void CornerMiniGame::StartMiniGameDMG_Player2() {
  Player2_DMG_MiniGame = true;
  ResetMiniBar();
  CompleteEventTime = kSubmissionContest;
  choose_submission(ArmBarBool, KneeBarBool, GuitineBool, Damage_Tick_Player1, ArmbarDmg_P2, KneeBarDmg_P2,
                    GuitineDmg_P2);
}

void CornerMiniGame::StartContinueMiniGame() {
  call(seams.hide_ground_buttons);
  ResetMiniBar();
  PlayerGetTackledContinue = true;
  PlayerGetTackledContinue_Counter += Multiplayerbool ? 1 + random_step() : 1;
  if (TutorialBool) {
    PlayerGetTackledContinue_Counter = 1;
    EventTimer = kTutorialHeadStart;
  }
}

void CornerMiniGame::StartContinueMiniGame_Player_On_Ground() {
  call(seams.hide_ground_buttons);
  ResetMiniBar();
  if (Multiplayerbool) {
    // The counter is saved once, before its first change, as the value to fall back on. From 4
    // with random steps of 0 it goes 2, 0, then back to 4.
    if (!CalcOnceIt) {
      CalcOnceIt = true;
      GroundCounterStrenghtOfAI = Player_On_Ground_Counter;
    }
    Player_On_Ground_Counter =
        next_online_escape_counter(Player_On_Ground_Counter, random_step(), GroundCounterStrenghtOfAI);
  } else {
    Player_On_Ground_Counter = next_escape_counter(Player_On_Ground_Counter);
  }
  PlayerPlayer_On_Ground = true;
  if (TutorialBool) {
    // Counter 0 makes the drain zero, so no tap is lost.
    Player_On_Ground_Counter = 0;
    call(seams.tutorial_bottom_hints);
  }
}

}  // namespace zub
