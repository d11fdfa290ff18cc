#pragma once
// The life model of one fighter: blows become lost life, part of it recoverable; the guard breaks on
// the second blocked blow; cuts open as life falls; clean blows fill the critical counter, whose
// overflow stuns; stamina is spent by attacks and refills along a curve; and the first finish decides
// the fight for both fighters. Each fighter root carries one; the computer's has AIBool set.
//
// Life and damage are in life points; times in seconds of game time; widths in screen pixels.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "fight/damage_rules.h"
#include "fight/health_seams.h"
#include "fight/hit_tally.h"
#include "fight/special_buttons.h"
#include "fight/stamina_rules.h"
#include "platform/scene/component.h"

namespace zub {

class Animator;
class AudioClip;
class Image;
class RectTransform;
class Text;
class AudioSource;
class LookAtScript;

// What the fight screen shows of one fighter; the screen draws it.
struct HealthDisplay {
  float life_bar_width = 0;      // LifePointMultiplicator x life
  float recovery_bar_width = 0;  // LifePointMultiplicator x (life + recoverable), behind the life bar
  float energy_bar_width = 0;    // EnergyPointMultiplicator x energy
  std::string LifeText;          // whole points
  std::string EnergyText;
  float body_tint = 0;         // 0 white to 1 red: the critical counter against its threshold
  bool body_flashing = false;  // the stun is on
  int cut_stage = 0;           // cut textures shown on the body, 0 to 5
};

class HealthScript : public Component {
 public:
  HealthScript();

  // Side and mode (scene data).
  bool AIBool = false;                 // the computer's fighter
  bool TutorialBool = false;           // no recoverable damage, no buttons, no finale
  bool TutorialBool_Critical = false;  // the tutorial holds the critical counter
  bool CountBlocking_Tutorial = false;

  // Life. The spawn writes StartLife and DefenceValue before the scene starts.
  float StartLife = 1000;
  float life = 1000;           // 0: finished; never above StartLife after a blow
  float lifePercentage = 100;  // percent of StartLife with which the fighter enters
  float DefenceValue = 1;      // factor on every damage; kept at kMinDefenceValue or more
  float LifeFloat = 0;         // signed damage of the blow being processed (negative: a loss)
  float LifeFloor = 0;         // life never falls below it: the tutorial keeps both fighters up until its end
  int KOInt = 0;               // attack id of the last standing blow
  int KOInteger = 0;           // key of the knockout pose: attack id, 200 to 203, or 501
  float AddSomeSmalExtraStartDMG = 0;
  int HardKickCounter = 0;    // kicks in a row; the second makes the crowd cheer
  float RecorveryDamage = 0;  // the recoverable part of the damage taken
  int BlockCounter = 0;       // blows on the current guard; the guard code clears it
  std::array<bool, kCutStages> OnceCutBool{};
  bool DontCalcITonEndBool = false;  // the fight is decided (see decide())
  bool DoNot_KO_HIM_Now = false;     // the next finishing ground blow leaves 10 life instead
  int MultiHitCounter = 0;           // every blow that reached GetLife2
  float HitTimerF = 0;

  // Stamina.
  float StartEnergy = 100;  // maximum stamina
  float energy = 100;
  float MaxEnergyPool = 100;  // StartEnergy at the scene start
  float energyRegen2 = 0;     // stamina per step at the curve's value 1
  Curve StaminaRegenerationCruve = default_stamina_curve();
  float currentEnergyBoost = 0;   // the value the stamina text shows (one step behind)
  float RecovyryRegenHealth = 0;  // recoverable life per step
  bool LifeRegenBool = false;     // recovery paused by a recent blow
  float RegenTimer = 0;
  int noteveryFrame = 0;
  float TutorialRegenTimer = 0;
  bool BetweenTheRoundsRegen = false;  // the fighters are in their corners
  float critcialMultiplayerregen = 0;  // seconds off the computer's decay interval (online events)

  // Critical state.
  int CriticalCounter = 0;
  int MaxStepsCounter = 11;         // stun threshold, written by the spawn
  bool CriticalDamageBool = false;  // a stun is running
  int CriticalInt = 0;              // blows taken during the stun
  float ColorValue = 0;

  // Display: the fight screen's bars and texts, each optional; their start widths are read at the
  // start, and what they show is kept in display as well.
  RectTransform* My_LifeBar_Rect = nullptr;
  RectTransform* HealthBGBorder = nullptr;  // the recoverable part, behind the life bar
  Text* LifeText = nullptr;
  RectTransform* EnergyBar_Transform = nullptr;
  Text* EnergyText = nullptr;
  Image* BodyImage = nullptr;  // tinted by the critical counter; its animator flashes it in a stun
  RectTransform* KickBarOtherPlayer = nullptr;  // the two award bars, on the computer's copy
  RectTransform* GroundBarImage = nullptr;
  float LifeBarStartSize = 300;
  float LifePointMultiplicator = 0;
  float EnergyBarStartSize = 300;
  float EnergyPointMultiplicator = 0;
  HealthDisplay display;

  // The special buttons that the player earns on the computer's fighter: the order of kinds ("P"
  // special punch, "K" special kick, "G" takedown, "CD" clinch, "CK" knee clinch) and the pictures of
  // the player's moves (sprite names, an empty one where a move has no icon), written by the spawn and
  // the move catalogue. A kind whose list of moves is empty awards nothing.
  std::vector<std::string> SpecialGenerationList;
  std::vector<std::string> PunchImage, KickImage, GroundImage, SubmissionImage;
  std::vector<std::string> Elbow_Images, Hammer_Images;
  std::string ClinchImage, Clinch_Knee_Image;
  int SuperPunchIntervall = 3;  // blows per stand-up button
  int SuperPunchHits = 0;
  int SuperPunchBtnCounter = 0;  // the button filled next, 0 to 2
  int SpecialGenerationCounter = 0;
  int PunchImage_Counter = 0, KickImage_Counter = 0, GroundImage_Counter = 0;
  int GroundPunchIntervall2 = 7;  // ground blows per ground button
  int SuperGroundAttacks = 0;
  int SuperGroundBtnCounter = 0;
  int Elbow_Images_Counter = 0, Hammer_Images_Counter = 0, SubmissionImage_Counter = 0;
  float KickBarStartSize = 200, GroundBarStartSize = 200;  // widths of the two progress bars
  float SuperBarMultiplicator = 0, GroundBarMultiplicator = 0;
  float stand_up_bar_width = 0, ground_bar_width = 0;
  SpecialButtons* player_buttons = nullptr;  // the player's buttons, on the computer's copy

  // References (scene data). The opponent's life model is the HealthScript on OtherPlayerAnimC's object.
  Animator* PlayerAnimator = nullptr;
  Animator* OtherPlayerAnimC = nullptr;
  HitTally* own_tally = nullptr;       // this fighter's InputScript counters
  HitTally* attacker_tally = nullptr;  // the opponent's
  AudioSource* ThisAudioSource = nullptr;
  AudioSource* ParticleSoundGO = nullptr;
  AudioSource* cheeringAudio = nullptr;
  AudioSource* CriticalSoundGO = nullptr;
  std::shared_ptr<AudioClip> PunchSound, BlockSound, GroundPunchSound, ParticleSound, KO_SOund;
  Animator* WaterDropsAnimC = nullptr;  // sweat drops; "Drops" plays on a clinch blow
  Animator* BloodDropsAnimC = nullptr;  // blood drops, once the first cut is open
  HealthSeams seams;

  // Blows.
  void GetLife2();
  void GetLifeGround(int PassivInt);
  void UpdateLife();
  void CheckAttackKoInt(int AttackInt);
  void ResetKO();
  void Restart();
  // Marks the fight as decided on both fighters: from now on no blow costs life.
  void decide();
  bool fight_decided() const { return DontCalcITonEndBool; }
  // This fighter was the one finished; later blows replay its knockout pose.
  bool knocked_out() const { return knocked_out_; }

  // Stamina and recovery.
  void GetEnergy(float EnergyLoose);
  void StromatchHit(float EnergyLoose);
  void RegenEnergySmooth(float RegenEnergy);
  void RecoveryDamageF(float RecoveryHealth);
  void WaitWithRegenCounter();
  void PauseRegen();

  // Critical state.
  void CriticalRegen();
  void ShowNewCriticalRegen();
  Routine CrititcalRegen();
  Routine BodyHurtedAlot();
  Routine TiredFunc(float TiredTime, bool CriticalBool);
  Routine delayCelebration();

  // Awards, counted on the computer's copy.
  void SuperPunchAward();
  void GroundAward();
  void ResetGroundBtns();

  // Sounds.
  void PlayPunchSound();
  void PlayBlockSound();
  void PlayPunchSoundGround();
  void KO_SoundF();
  void PlayParticleSound();

  void Start() override;
  void FixedUpdate() override;

  HealthScript* opponent() const;
  LookAtScript* look_at() const;

 private:
  bool knocked_out_ = false;
  bool blocking() const;
  void standing_block();
  void count_standing_blow();
  void open_cuts(bool shake);
  void standing_knockout();
  void ground_knockout(int PassivInt);
  void finish_common(FightDecision decision, bool disable_inputs);
  void counter_attack_step(float dt);
  void draw_life();
  void draw_recovery();
  void draw_energy();
  void draw_body();
  void draw_award_bars();
  void play(AudioSource* source, const std::shared_ptr<AudioClip>& clip);
};

}  // namespace zub
