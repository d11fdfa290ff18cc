#pragma once
// The ground game of one fighter: it freezes a takedown while the struggle bar decides it, lays both
// fighters down when a takedown lands, runs the ground blows and the three holds, and brings both back
// to their feet by one of three exits: a delayed stand-up after a contest, the top fighter getting up
// when the bottom one is nearly out, and the immediate reset at a finish or a round's end. Each
// fighter carries one; the computer's has AiBool set. "Own" is this fighter, "opponent" the other.
//
// Heights are in metres above the ring floor; times in seconds of game time; damage in life points.
#include <array>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "fight/corner_mini_game_seams.h"
#include "platform/scene/component.h"

namespace zub {

namespace fight {
class Controller;
}
class Animator;
class AudioClip;
class AudioSource;
class CornerMiniGame;
class HealthScript;
class InputScript;
class Object;
class TouchScript;

constexpr float kGroundHeight = 0.973f;     // a fighter's root while the pair lies on the ground
constexpr float kStandingHeight = 1.01f;    // and when they stand up again
constexpr float kGroundLayerWeight = 0.9f;  // the ground layer's weight while on the ground
constexpr int kGroundLayer = 8;
constexpr int kGuardLayer = 6;
constexpr int kGrapplingLayer = 5;
constexpr float kHoldContestDelay = 3;         // a hold runs this long before its contest starts
constexpr float kFrozenTakedownSpeed = 0.05f;  // the takedown nearly stops where it is decided
constexpr float kNeverFacing = 200;            // facing stays off: the fight is over by then

// The "SubmissionInt" values of the grappling exits.
constexpr int kExitToStandUp = 500;
constexpr int kExitToGround = 501;
constexpr int kExitBottomFinished = 602;
constexpr int kExitTopFinished = 603;

// The camera's close views of the ground game.
enum class GroundView { ground, armbar, guillotine, kneebar };

// Where the ground game reaches the parts of the fight beside it; an empty one does nothing.
struct TackleSeams {
  // The round flow's flag: the fighters are between rounds, and no delayed step runs.
  std::function<bool()> between_rounds;
  // The fight camera: a view on or off; all ground views off and the stand-up framing back; its shake.
  std::function<void(GroundView, bool on)> camera_view;
  std::function<void()> camera_ground_to_normal;
  std::function<void()> camera_stop_shaking;
  // The computer opponent: the ground game started (its movement off; whether it is on top); it ended
  // (its ground flags cleared; its combat and movement on again unless `stay_off`); the immediate reset
  // (its ground flags cleared, its combat off, its movement on); its event lock released.
  std::function<void(bool computer_on_top)> computer_grounded;
  std::function<void(bool stay_off)> computer_stood_up;
  std::function<void()> computer_reset;
  std::function<void()> computer_events_free;
  // The lessons: the ground hints at the start of the ground phase.
  std::function<void()> tutorial_ground_hints;
};

class Tackle : public Component {
 public:
  Tackle();

  bool AiBool = false;  // the computer's component
  // Relative to this component: own animator and the opponent's.
  Animator* Player1AnimC = nullptr;
  Animator* Player2AnimC = nullptr;
  // Absolute: the player's and the computer's fighter roots, their stances and animation speeds.
  Object* Player1GO = nullptr;
  Object* Player2GO = nullptr;
  float Player1_IdleFloat = 0, Player2_IdleFloat = 0;
  float Player1SpeedF = 1, Player2SpeedF = 1;
  bool Player1_LAY_On_Ground_Bool = false;  // the player lies at the bottom; kept equal on both

  // Screen objects.
  Object* JoyStickGO = nullptr;
  Object* AllButtonsGO = nullptr;       // the stand-up buttons
  Object* GroundBarGO = nullptr;        // the ground buttons and bar
  Object* Activ_Ground_Bar = nullptr;   // the player's panel on top
  Object* Passiv_Ground_Bar = nullptr;  // and at the bottom
  CornerMiniGame* MiniGame = nullptr;   // the struggle bar
  Object* SuperBunchBtn1 = nullptr;     // elbow
  Object* SuperBunchBtn2 = nullptr;     // hammer
  Object* SuperBunchBtn3 = nullptr;     // submission
  Object* SuperPassivBtn1 = nullptr;    // the three escapes
  Object* SuperPassivBtn2 = nullptr;
  Object* SuperPassivBtn3 = nullptr;

  // Placement markers.
  Object* TackleFinalPos = nullptr;
  Object* EndGroundPosIdleGround = nullptr;
  Object* GroundArmbarPos = nullptr;
  Object* GuitineStartPos = nullptr;
  Object* KneeBar_Start_Pos = nullptr;

  // References.
  TouchScript* touchscript = nullptr;
  fight::Controller* ControllerScript = nullptr;
  InputScript* PlayerInput = nullptr;  // the player's, whose event lock the ground game releases
  AudioSource* Player1AudioSource = nullptr;
  AudioSource* Player2AudioSource = nullptr;
  std::shared_ptr<AudioClip> GroundSound, GrapSound;
  bool TutorialBool = false;

  // Takedowns and exits.
  std::array<float, 3> TakeDownDamageF{};  // slam, throw, trip; positive
  float RotationDelayF = 0;
  float DelayTimeF = 0;
  bool GameOverBool = false;         // the finale runs: an exit brings no stand-up buttons back
  bool NotBetweenRoundBool = false;  // an exit leaves the computer and the stick off, once

  // Ground blows.
  float DamageValue2 = 0;            // signed damage of the current blow
  float MultiplyDmgValue = -1;       // this fighter's damage factor, negative
  float Damage_RegularPunches = 50;  // the ground jab, positive
  float Damage_LeftGroundHammer = 0, Damage_RightGroundHammer = 0;
  float Damage_LeftElbow = 0, Damage_RightElbow = 0;
  bool SpecialGroundPunches = false;  // a button's hammer or elbow is under way
  int HammerCounter = 0, ElbowCounter = 0;
  std::vector<int> SubmissionList;  // 1 armbar, 2 kneebar, 3 guillotine
  int SubmissionCounter = 0;

  TackleSeams seams;

  // Takedowns (events of the takedown clips, and the struggle bar).
  void RejectTacle();
  void ContinueGround();
  void ContinueGroundDelay();
  void TakeDownDamage(int TakeDownInt);
  void ActivateGroundLogic();
  void Correcty_MY_POSITION();
  void CorrectyMyPosB();
  void StartFirstCorrectioN();
  void ContinueGroundIdle();
  void DelayShoBorder();
  void ExtraDelayEndGround();
  void ActivateRest();
  void ActivateColliders();
  void ActivatePhyisics();
  void PlayGroundSound();
  void PlayGrapSound();
  void MoreIntensityBlock();
  void LessIntensityBlock();

  // Exits.
  void EndGroundDelay(float DelayT);
  void EndGround();
  void GetOutOfGround_FromTop();
  void DeactivateGround();

  // Ground blows and holds.
  void RegularAttacks();
  void ElbowGround();
  void HammerSlamGroundF();
  void RandomSubmission();
  void Submission1();            // armbar
  void Submission3();            // the variant hold
  void Submission4();            // guillotine
  void Submission5();            // kneebar
  void Submission2(int BtnInt);  // escape into the ground clinch
  void Player1GroundAttack(int PassivInt);
  void CheckDamageValue();
  void EndRegularAttack();
  void EndGroundPunch();
  void SubmissionEndOF();
  void EndOFGroundSpecial() {}
  void StartCornerMiniGameWithDelay(float DelayT);

  // Answers the struggle bar's ground seams for both fighters' components.
  static void serve(StruggleSeams& bar, Tackle* player, Tackle* computer);

  Tackle* other() const;
  Object* own_fighter() const;
  Object* opponent_fighter() const;
  HealthScript* opponent_health() const;
  // Own fighter is the one on top of the ground game.
  bool on_top() const { return AiBool == Player1_LAY_On_Ground_Bool; }

 private:
  enum class Hold { armbar, guillotine, kneebar };
  void start_hold(Hold hold);
  void set_lying(bool player_at_bottom);
  void both_speeds_normal();
  void both_ground_speeds();
  void both_facing(bool smooth_off);
  void both_colliders(bool trigger);
  void both_bodies(bool physical);
  void both_heights(float height);
  void both_upright();
  void both_ints(std::string_view name, int value);
  void both_layer_weight(int layer, float weight);
  void both_rebound();
  void ground_views_off();
  bool between_rounds() const;
  Routine after(float seconds, std::function<void()> step, bool unless_between_rounds);
};

// Whether a grappling layer's state is one of the ground and clinch idles and blows, from which the
// immediate reset plays the clinch transitions rather than the stand-up exit.
bool ground_state_for_clinch_exit(std::string_view state);

}  // namespace zub
