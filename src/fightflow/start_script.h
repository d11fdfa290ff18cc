#pragma once
// Drives the fight scene from the moment the fighters stand in the ring until the player has control,
// and again at every break: the walk-in (a timed chain of corner shots and warm-ups, then the walk to
// the centre and, 2.75 s later, the bell that switches every fight component on), and at each round's
// end the stop, the score card, the music, the corners with their coaches, the healing, and the views
// that lead back to the centre. Sits on the game-logic object beside the spawn and the round clock.
// Every wait runs on game time, so a time scale of 0 holds it.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "fight/fight_decision.h"
#include "fightflow/fight_phase.h"
#include "platform/scene/component.h"

namespace zub {

class Animator;
class HealthScript;
class InputScript;
class JoyStickShow;
class LookAtScript;
class MidPosition;
class Object;
class Rigidbody;
class RoundPoints;
class RoundTimer;
class Sounds;
class SpawnScript;
class TouchScript;
namespace fight {
class Controller;
}

// One fighter as the round flow handles it.
struct RoundFighter {
  Object* root = nullptr;
  Animator* animator = nullptr;
  Rigidbody* body = nullptr;
  InputScript* input = nullptr;
  HealthScript* health = nullptr;
  LookAtScript* look = nullptr;
};

// Where the round flow reaches the parts that stand beside it. Each is set by the part that answers
// it; an empty one does nothing.
struct StartSeams {
  // The computer opponent: switched on or off; its grappling event flag and clinch count cleared.
  std::function<void(bool on)> computer_active;
  std::function<void()> computer_round_reset;
  // The grappling game: is the computer on the ground, and end it with both on their feet.
  std::function<bool()> computer_on_ground;
  std::function<void()> end_ground_phase;
  // The fight camera leaves any ground or clinch view.
  std::function<void()> camera_reset;
  // The banner at the top of the screen during a break.
  std::function<void(bool shown)> banner;
  // The finale, once the fight is decided: by a finish, or on points after the last round. The fight
  // scene calls it; the finale attaches here.
  std::function<void(const FightDecision&)> finale;
};

inline constexpr float kBellDelay = 2.75f;       // from the walk to the centre to the bell
inline constexpr float kWalkStopsAt = 3.25f;     // metres apart: the walk to the centre ends
inline constexpr float kCornerShotLead = 0.25f;  // a corner shot shows this long before its warm-up
inline constexpr float kRedCornerAt = 5;         // the player's warm-up, from the scene start
inline constexpr float kBlueCornerAfter = 4;     // the opponent's, after the player's
inline constexpr float kWalkAfter = 4;           // the walk to the centre, after the opponent's
inline constexpr float kNextFightCornerAt = 4;   // another walk-in: the player's warm-up
inline constexpr float kMusicAfterBell = 1;      // the break: music after the round's bell
inline constexpr float kCornersAfterMusic = 2;   // and the corners after the music
inline constexpr float kOutViewAfter = 6;        // then the corner views, counted from the corners
inline constexpr float kRedViewAfter = 8;
inline constexpr float kBackAfter = 3;             // back to the centre, after the red corner's view
inline constexpr float kBreakHealShare = 0.15f;    // of the life left, given back in the corner
inline constexpr float kBreakHealStart = 0.1f;     // of the starting life, given back too
inline constexpr float kBreakStaminaRise = 1.05f;  // each break raises the stamina ceiling by 5 %

// The life given back in the corner to a fighter with this life of start_life.
float break_heal(float life, float start_life);
// The stamina ceiling after a break: 5 % higher, so that the stamina, refilled to the old ceiling, is
// not quite full when the next round starts.
float break_start_energy(float start_energy);

class StartScript : public Component {
 public:
  SpawnScript* spawn = nullptr;
  fight::Controller* Controller_Script = nullptr;
  TouchScript* touch = nullptr;
  RoundTimer* timer = nullptr;
  RoundPoints* points = nullptr;
  Sounds* sounds = nullptr;
  MidPosition* PlayerMId_Script = nullptr;
  JoyStickShow *OptionsS = nullptr, *JoystickShowS = nullptr;
  RoundFighter player, opponent;

  // The fight screen's groups.
  Object *JoyStickGO = nullptr, *AttackBtnsGO = nullptr, *SkipBtn = nullptr, *ScoreGO = nullptr;
  Object* BigPlayerBorderGO = nullptr;  // the fighters' bars, shown while a round runs
  // Cameras and views (each optional): the walk-in's, the fight camera, the break's.
  Object *FirstStartCam = nullptr, *RedCornerStart = nullptr, *BlueCornerStart = nullptr;
  Object* MainCamera = nullptr;
  Object *NextRoundCamGO = nullptr, *RedCornerCam = nullptr, *BlueCornerCam = nullptr;
  Object* LogoTransitionGO = nullptr;  // the logo's sweep, run each time it is shown
  Object *Crowd3D = nullptr, *Crowd2D = nullptr;
  Object* BetweenRoundAllGO = nullptr;  // the corner scene's stools and coaches
  std::vector<Animator*> coaches;       // the four corner coaches: yelling and kneeling in turn
  Object *Player1SittingPos = nullptr, *Player2SittingPos = nullptr;
  Object* GlasGO = nullptr;  // the player's drink, in his glove while he sits
  StartSeams seams;
  FightPhaseSources phases;

  std::vector<int> WarmingUpList;  // the numbered warm-ups; the player draws one, the opponent the second
  std::string Player1AnimationWarmUpString, Player2AnimationWarmUpString;  // a fighter's own warm-up
  float Player1SpeedF = 1, Player2SpeedF = 1;                              // animation speed, from the spawn
  float Player1_IdleFloat = 0, Player2_IdleFloat = 0;
  bool TutorialBool = false;
  bool SkipStartBool = false;                          // the walk-in was skipped
  bool SkipCornerBool = false;                         // breaks without the corner views
  int KOPlayer1ThisRound = 0, KOPlayer2ThisRound = 0;  // knock-downs of the round, for the card
  float addlife1 = 0, addlife2 = 0;                    // life given back in the last break

  // True from the bell that ends a round until the next round is switched on. Every fight scene
  // starts with it false.
  static bool BetweenTheRoundBool;

  // Where the fighters stand when a round begins.
  glm::vec3 StartPosPlayer1{0}, StartPosPlayer2{0}, StartRotationPlayer1{0}, StartRotationPlayer2{0};

  void EnableALL();
  void DisableInputScript();
  void DisableAnimations();
  // Puts that fighter back on the fight controller's defaults, with his stance and speed.
  void DisableAnimatorValues(RoundFighter& fighter);
  // A fighter found without his controller gets the fight controller.
  void DisableAnimationPlayer1();
  void DisableAnimationPlayer2();
  void NextRound();
  void NextRound1();
  void FirstStartFight();
  void RedCornerOn();
  void BlueCornerOn();
  void SkipIntro();
  // The ring's middle forgets who stands in it, so the walk and the footwork measure it afresh.
  void ResetIt();
  // The break's corner views start their timers, and the memory the round used is given back.
  void ShowNextRoundQuipment();
  // After the last round: the winner's jump, everyone's control off.
  void EndFight();
  // Another walk-in in the same ring: both fighters warm up again and the corner shots run anew.
  void NextFight();
  // The fight is over (a finish, or the bell after the last round): the walk-in and the break stop
  // for good.
  void fight_over();
  // The fight is decided: it is over, the outcome is kept, and the finale is told (unless the
  // decision says otherwise).
  void decided(const FightDecision& decision);
  std::optional<FightDecision> outcome;  // how the fight was decided, once it is

  // What the fight is doing now.
  FightPhase phase() const;

  void Start() override;
  void Update() override;

 private:
  Routine StartRedCornerOn(float wait);
  Routine StartBlueCornerOn(float wait);
  Routine StartFight(float wait);
  Routine ResetMiddle();
  Routine StopFight(float wait);
  Routine ShowCommercial();
  void ResetBetweenRound();
  void CoachBetweenRound();
  void CoachBetweenRoundReset();
  void OutsideViewNextRound();
  void RedConerView();
  void BackToOldCam();
  void to_start_places();
  void fighters_free(bool free);
  void show_only(Object* camera);

  bool StartDelaybool = false, StartGameBool = false, StopBool = false;
  float StartDelayTimer = 0;
  bool StartOutViewTimerBool = false, RedViewTimerBool = false, StartNewRoundTimerBool = false;
  float OutViewTimer = 0, RedViewTimer = 0, StartNewRoundTimer = 0;
  bool fight_on_once_ = false;  // the first round has been switched on
  bool decided_ = false;
};

}  // namespace zub
