#pragma once
// The struggle bar: every grappling contest of the fight is a bar that taps fill and drain ticks
// empty. Filled past its top before the time limit, the contest goes to the player; short of it when
// the limit passes, to the computer. The bar lives on its own screen object, active only while a
// contest runs; the fighters' ground game, the camera and the lessons hear the outcome through seams.
//
// Fill (CurrentSize) is in taps; bar heights in the units of MaxSizeF; times in seconds of game time.
#include <glm/vec2.hpp>

#include "fight/corner_mini_game_rules.h"
#include "fight/corner_mini_game_seams.h"
#include "fight/grappling_seams.h"
#include "platform/scene/component.h"

namespace zub {

class Image;
class Object;

class CornerMiniGame : public Component {
 public:
  // Tutorial mode (set by the lessons).
  bool TutorialBool = false;

  // Tuning (scene values).
  float IntervallGet = kTapsToFill;  // taps that fill the bar with no drain; more than 0
  float Interval = kDrainInterval;   // seconds between drain ticks
  float HardTime = kDrainStrength;   // drain strength

  // The bar: its image shows height / MaxSizeF as its fill amount.
  Image* ProgressBarImg = nullptr;
  float MaxSizeF = 1;           // the full height
  float SizeMultiplicator = 0;  // MaxSizeF / IntervallGet: the height of one tap
  float height = 0;             // the height shown, smoothed towards CurrentSize x SizeMultiplicator
  glm::vec2 ZeroV{0};           // velocity of the smoothing (x used)
  float timer = 0;              // seconds since the last drain tick
  float CurrentSize = 0;        // the fill, in taps
  float EventTimer = 0;         // seconds since the contest started
  float CompleteEventTime = kShortContest;

  // The fighters: their HealthScript, LookAtScript and Animator are found on these roots.
  Object* Player_1 = nullptr;
  Object* Player_2 = nullptr;
  bool Multiplayerbool = false;  // online fight (set by the spawn)

  // The contests, their flags and strength counters.
  bool PlayerTackleDown = false;
  int I_TackledownCounter = 0;
  bool AI_TackleDownBool = false;
  int AI_TackleStrength = 1;  // also the strength of the computer's submission
  bool Clich_Stay_Event = false;
  int ClinchInt_Player_Clinch_Attacker = 2;
  bool Player1_Started_Clinch = false;
  float RegenPowerClinch_AI = kClinchRegenStart;  // lowered by the player's taps
  float Regend_Max_Life = 0;                      // life the computer regained in this clinch
  bool Player1_DMG_MiniGame = false;
  int Player1DmgMiniGame_Counter = 1;
  bool Player2_DMG_MiniGame = false;
  bool PlayerGetTackledContinue = false;
  int PlayerGetTackledContinue_Counter = 0;
  bool PlayerPlayer_On_Ground = false;
  int Player_On_Ground_Counter = 4;
  bool CalcOnceIt = false;            // online: the escape counter's first value is kept
  int GroundCounterStrenghtOfAI = 0;  // that first value

  // Submissions: which one the ground game is about to start (cleared when used), the base damage per
  // tick of each fighter's armbar, kneebar and guillotine, and the kind of the last one started
  // (1 armbar, 4 guillotine, 5 kneebar, 0 none yet). Damage_Tick_Player1 is dealt to the player.
  bool ArmBarBool = false, KneeBarBool = false, GuitineBool = false;
  float ArmbarDmg_P1 = 0, KneeBarDmg_P1 = 0, GuitineDmg_P1 = 0;
  float ArmbarDmg_P2 = 0, KneeBarDmg_P2 = 0, GuitineDmg_P2 = 0;
  float Damage_Tick_Player1 = 0, Damage_Tick_Player2 = 0;
  int SubmissionEventInt = 0;

  StruggleSeams seams;

  // Serves the controller's contest starts.
  void serve(GrapplingSeams& controller);

  // Contest starts.
  void StartMiniGameTackleDown();
  void AI_TackleDown();
  void StartStay_Clinch_Attacker(bool Player_Attacker);
  void StartMiniGameDMG_Player1();
  void StartMiniGameDMG_Player2();
  void StartContinueMiniGame();
  void StartContinueMiniGame_Player_On_Ground();

  // One tap of the bar's button.
  void ButtonPushEnergy();
  void ResetMiniBar();
  // When the ground game is switched off: every contest but the clinch cleared, the bar shown.
  void ResetMiniBarAll();

  bool showing() const;
  // Once the fight is decided no contest goes on: the bar neither drains nor fills.
  bool fight_decided() const;

  void Awake() override;
  void FixedUpdate() override;

 private:
  void set_height(float h);
  void show(bool on);
  void drain_tick();
  void win_after_tap();
  void win_after_drain();
  void lose();
  void computer_clinch_recovers();
  void submission_ends();
  int random_step();
};

}  // namespace zub
