#pragma once
// The computer fighter's attack and defence. On every fifth frame it tries a clinch, strikes by the
// distance band (or runs its ground attacks), and keeps or drops its guard; between passes it answers
// the player's strikes with block chances and a run of blows with a counter. It plays strikes by
// setting "Attack" on its animator, as the player's controller does, so they run through the same
// attack chain. The spawn writes its tuning; it has no difficulty setting of its own.
//
// Times are seconds of game time; distances metres between the fighters' roots; chances percent.
#include <glm/glm.hpp>

#include <functional>
#include <vector>

#include "platform/scene/component.h"

namespace zub {

class AIMovement;
class Animator;
class CornerMiniGame;
class HealthScript;
class InputScript;
class LookAtScript;
class MidPosition;
class Object;
class TouchScript;
namespace fight {
class Controller;
struct PunchPair;
}  // namespace fight

// The ground game's moves that the computer chooses among while the fighters are down: the ground
// jab, the hammer, the elbow and the escape into a hold; its own Tackle's unless set. An unset one
// does nothing.
struct ComputerGroundMoves {
  std::function<void()> regular_attack;
  std::function<void()> hammer;
  std::function<void()> elbow;
  std::function<void()> submission;
};

class AICombat : public Component {
 public:
  // Counters over the fight (none is reset between rounds but the round's clinch count).
  int Submission_ON_TopCounter = 0;    // special ground attacks on top since the last pause
  int SuperPunchesCounter2 = 0;        // specials (punches and kicks) made
  int NoTMoreThenOneClinchEvent2 = 0;  // clinches tried this round; the round start clears it
  int ClinchTwice2 = 0;                // clinches tried in the fight
  int SuperPunchesCounter = 0;         // next index into SuperPunchesF
  int SuperKicksCounter = 0;           // next index into SuperKicksF
  int counterinty = 0;                 // special kicks made
  int SpecialAttackPunches = 0;        // ground blows the player took since the last ground special

  // Grappling state, written by the grappling game and the round flow too.
  bool NoEventBool = false;  // a clinch, takedown or ground game is under way
  bool AI_IsON_TOP_Ground_Bool = false;
  bool GroundBool2 = false;                 // the ground game is under way
  bool DeactivateGroundForNow = false;      // ground attacks paused until the player's next takedown
  bool NotCloseToTheEndOfTheRound = false;  // the round's last seconds: no clinch starts
  bool TutorialBool = false;
  glm::vec3 Dir{0};  // the clinch's line, from the player to the computer

  // Tuning (the spawn's).
  bool MultiplayerBool = false;
  std::vector<int> SuperPunchesF, SuperKicksF;  // special punch and kick ids, played in order
  float MoreAgressivF = 0;                      // seconds off every wait before a strike (the rage raises it)
  float Blockchance = 0;                        // chance to raise the guard at a block event
  float RandomGroundF = 0;                      // chance of a clinch at each try
  int GroundFighterInt = 1;      // 1 or 2: clinches allowed in a fight, and the punches needed first
  int neededSpecialPunches = 7;  // ground blows before a ground special

  // Decision state.
  int RandomAttack = 0;  // the current pick: 1 to 20 standing, 1 or 2 on the ground, 19 or 20 counter
  bool LastPunchLeftBool = false;  // the next basic strike throws the second id of its pair
  bool NoMoreAttack = false;       // a combo is running
  float AttackTimer = 0;           // since the last attack decision
  bool BlockingBool = false;       // the guard is held
  float BlockTimer = 0;            // how long it has been held
  bool NoAttacksAIBool2 = false;   // attacks off: grappling, stun, lessons, finale
  float GroundTimerF = 0;          // since the last clinch try
  int notEveryFrame = 0;
  bool gotoncebelow20 = false;  // a decision found stamina at 20 or below

  // References (scene data; the own fighter's components are found when it starts).
  Animator* AI_Animator = nullptr;
  Animator* Player1Animator = nullptr;  // the player's components sit on its object
  zub::AIMovement* AIMovement = nullptr;
  TouchScript* touchscript = nullptr;
  Object* JoyStickGO = nullptr;
  fight::Controller* ControllerPlayer1 = nullptr;
  MidPosition* MidPositionScript = nullptr;
  CornerMiniGame* MiniGameBorderScript = nullptr;
  Object* ClinchStayPos = nullptr;
  InputScript* AI_Inputscript = nullptr;
  HealthScript* AI_HealthScript = nullptr;
  LookAtScript* AI_LoockAtScript = nullptr;
  LookAtScript* playerLookAtScript = nullptr;
  HealthScript* player1HealthScript = nullptr;
  ComputerGroundMoves ground_moves;
  // Writes the spawn's tuning when the component starts, before the guard is copied to the footwork.
  std::function<void(AICombat&)> tune;

  // The pick tables and the strikes.
  void CombatAI3();
  void CombatAI();
  void TapJabHead();
  void TapJabBody();
  void SwipeR();
  void SwipeRLow();
  void SwipeDown();
  void SwipeUP();
  void RandomSuperHit();
  void RandomSuperKick();
  void DoubleAttackAI() { start_routine(combo(1)); }
  void DoubleAttackAI2() { start_routine(combo(2)); }
  void DoubleAttackAI3() { start_routine(combo(3)); }
  void CombatAI_Counter();

  // Block chances, called through the player's strike events.
  void LowKickBlock();
  void RandomBlock(bool HeadBlockBool);

  // Grappling.
  void ClinchFunction() { clinch(false); }
  void Clinch_Knee_Kick() { clinch(true); }
  void ON_GroundAI();

  // The guard up or down, its timer restarted.
  void guard_up();
  void guard_down();
  // Knocked: staggering after a stun, when no strike acts.
  bool knocked() const;
  bool player_knocked() const;
  float energy() const;

  void Start() override;
  void Update() override;

 private:
  void decide(float dt);
  void clinch_try(float dt);
  void ground_step(float dt);
  void stand_up_decision(float dt);
  bool pick_gate(bool needs_no_dodge) const;
  bool combo_gate() const;
  void play_pick(int table_pick, bool long_table);
  void basic(const fight::PunchPair& pair);
  void special(bool kick);
  void clinch(bool knee);
  void ground_pause_test();
  Routine combo(int kind);
  bool state(int layer, const char* name) const;
  bool player_free() const;
  float distance() const;
};

}  // namespace zub
