#pragma once
// The finale: what the fight scene shows from the moment a fight is decided until the results board.
// A knockout plays in slow motion with a flash and a camera roll, the winner poses and the loser sits
// dazed, the finishing blow is replayed from three cameras, the arena is shown, and the final view
// brings the announcer's call and the winner's celebration before the board. An end on the ground
// skips the replays and the arena; a decision goes straight to the arena view. A skip button jumps to
// the final view. Each step is a routine on game time, so the time scale stretches it.
//
// It sits on the game-logic object. Every object reference is optional and passed over when missing.
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/scene/component.h"

namespace zub {

class Animator;
class AudioClip;
class AudioSource;
class Object;
class WinBoard;

// Slow motion: the knockout, then the replays.
constexpr float kKnockoutTimeScale = 0.5f;
constexpr float kReplayTimeScale = 0.65f;
constexpr float kReplaySeconds = 2.5f;
constexpr float kArenaViewSeconds = 5;

// Where the finale reaches the parts of the scene that stand beside it. Each is set by the component
// that answers it; an empty one does nothing.
struct FinaleSeams {
  // Every control off: the player's controller, touch input and stick, the input scripts, the
  // computer's movement and combat; the loser's look-at too.
  std::function<void()> stop_fighting;
  // The ground game over on both fighters, kept where they lie; then both back on their feet.
  std::function<void()> ground_over;
  std::function<void()> end_ground;
  // The fight camera's roll of the knockout, on or off.
  std::function<void(bool on)> camera_roll;
  // A replay camera, placed on its rig at the knockout, is moved where it may film from.
  std::function<void(Object* camera)> frame_replay;
  // The announcer's calls.
  std::function<void()> announce_tko, announce_ko, announce_decision, announce_submission;
  // The crowd's cheer, the venue's dense fog (on) in place of its normal fog.
  std::function<void()> crowd_cheer;
  std::function<void()> dense_fog;
  // The ring's shine (its material's "_Shininess").
  std::function<void(float shininess)> ring_shine;
  // The full-screen ad of every second fight; nothing waits for it.
  std::function<void()> show_ad;
};

// How the fight was decided, as the life model and the decision report it.
struct FinaleKind {
  bool KO_Bool = false;                // a standing knockout (or one in the clinch hold)
  bool TKO_Bool = false;               // a stoppage by ground strikes
  bool WinnerBySubmission = false;     // a hold
  bool EndingOnGroundBool = false;     // any end on the ground
  bool WinnerByDecissionBool = false;  // the cards
};

class Ending : public Component {
 public:
  Object* Player1GO = nullptr;         // the player's fighter root (with its Animator)
  Object* Player2GO = nullptr;         // the computer's
  Object* EndingFlashingUI = nullptr;  // full-screen flash, animation state "FlashingAnimation"
  Object* LogoTransitionGO = nullptr;  // logo sweep, animation state "BoxingLogoAnim"
  Object* UI_BtnsGO = nullptr;         // the fight buttons, hidden at the end
  Object* JoyStickGO = nullptr;
  std::vector<Object*> ResetGOs;  // further fight screen objects hidden at the end
  Object* SkipGO = nullptr;       // the skip button, shown from the first replay
  Object* LaserLightsGO = nullptr;
  Object* Crowd3D = nullptr;  // the venue's animated crowd, shown for the last views in place of the flat one
  Object* Crowd2D = nullptr;

  // The cameras, each an object that is shown while it films; their animators play "Colorize".
  Object* MainCamGO = nullptr;
  Object* EndingCam1GO = nullptr;        // the dazed-loser view
  std::array<Object*, 3> ReplayCamGO{};  // each with ReplayCams, which the finale aims
  std::array<Object*, 3> ReplaySubCamGO{};
  Object* ReplayCamsGOS = nullptr;  // the rig of the replay cameras, placed at the knockout
  Object* EndingCamArenaView = nullptr;
  Object* LastCamGO = nullptr;         // the final view: "BigCelebrationCam", "BigCelebrationCam2"
  Object* VeryLastCamAngle = nullptr;  // shown with the board
  Object* WinboardGO = nullptr;        // the results board, shown at the end
  WinBoard* Board = nullptr;

  // Marks: where the loser sits and the winner poses after the knockout, where both stand for the
  // last views, and where the player stands for a big celebration.
  Object* PosWinner = nullptr;
  Object* PosLooser = nullptr;
  Object* WinnerPlaceEndGO = nullptr;
  Object* LooserPlaceEndGO = nullptr;
  Object* BigCelebrationPosition = nullptr;
  std::vector<Object*> BigCelebrationShow, BigCelebrationHide;
  Object* BigCelebration_130 = nullptr;  // the last career stage's extra decoration

  // Sounds: the knockout on the own source; the second knockout, the logo and the theme on another.
  AudioSource* OwnSource = nullptr;
  AudioSource* KO_Sound_Source = nullptr;
  std::shared_ptr<AudioClip> KO_Sound, KO_Sound2, LogoTransitionSound, EndingThemeSound;

  FinaleSeams seams;

  // Set by the caller before StartEndScene.
  bool Player1WinsBool = false;
  FinaleKind kind;
  bool BigCelebrationBool = true;  // the big celebration poses; false when a heavyweight fights

  // The finale's state.
  bool SkipBool = false;
  int LastPunchInt = 0;  // the finishing blow's attack id, replayed
  Object* WinnerPlayer = nullptr;
  Object* LooserPlayer = nullptr;
  glm::vec3 KO_Pos_Winner{0}, KO_Pos_Looser{0}, KO_Angle_Winner{0}, KO_Angle_Looser{0};
  int YourStageInt = 0;
  bool started() const { return started_; }
  // Which view is on: for the driver's phases and the tests.
  enum class View { none, knockout, dazed, replay, arena, last, board };
  View view() const { return view_; }

  // Starts the finale once; a second call (a blow still under way) changes nothing.
  void StartEndScene(int LastPunchInt2);
  // Jumps to the final view; bound to the skip button.
  void SkipEnding();
  void ResetBothPlayers();
  void PlayKO_Sound2();
  void PlayLogoTransitionSound();

  Ending();

 private:
  bool started_ = false;
  View view_ = View::none;

  void ResetAgain();
  void ResetCompleteController();
  void choose_sides();
  void to_knockout_pose();
  void place(Object* fighter, Object* mark);
  void both_ko(int value);
  void play_state(Object* fighter, const char* state);
  void colorize(Object* camera, bool on);
  void flash();
  void show_replay(int camera);
  void announce();
  void winner_celebrates();
  void ad_check();
  void CheckGameMode();
  void CheckCelebration(int stage);
  void StartBigCelebration();
  void play_on(AudioSource* source, const std::shared_ptr<AudioClip>& clip);

  Routine Ending1();
  Routine Ending2();
  Routine Ending3();
  Routine Ending4();
  Routine Ending5();
  Routine Ending6();
  Routine Ending7();
};

}  // namespace zub
