#pragma once
// The tutorial's driver: it teaches the controls lesson by lesson. A panel's button starts a lesson,
// which switches on only the input that it needs and waits until the fight reports every action it
// asks for; a short end routine then praises the player, puts both fighters and the camera back where
// they started and shows the next lesson's panel. Hint freezes stop the game while a hint is read.
//
// Lessons: small steps, big steps, punches, special moves, blocking, the clinch, the knee in the
// clinch, takedown and ground strikes, the escape from below, the rage and the critical hit.
// Times are seconds of game time.
#include <functional>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "platform/scene/component.h"

namespace zub {

class AudioClip;
class AudioSource;
class Button;
class HealthScript;
class Image;
class InputScript;
class JoyStickShow;
class LookAtScript;
class Object;
class PlaySingleAudio;
struct Sprite;
class Tackle;
class Text;
class TouchScript;
class RandomRage;

constexpr int kTutorialSilver = 2500;  // paid once, at the first completion
constexpr int kLessonBlocks = 3;
inline constexpr char kBlockTextPrefix[] = "YOUR   BLOCKS   ";

// Where the tutorial reaches the computer opponent and the fight camera; an empty one does nothing.
struct TutorialSeams {
  // The computer's footwork and combat on or off.
  std::function<void(bool movement, bool combat)> computer_active;
  // Its flags: no attacks; tutorial mode; the ground game allowed.
  std::function<void(bool)> computer_no_attacks;
  std::function<void(bool)> computer_tutorial;
  std::function<void(bool)> computer_ground;
  // The computer's block and dodge chances, set to 0 for the critical lesson.
  std::function<void()> computer_never_defends;
  // The fight camera's own component on or off (the closing shot plays on the camera's animator).
  std::function<void(bool)> camera_follows;
  // The computer takes the player down, as the fight's own takedown starter does in a fight.
  std::function<void()> computer_takedown;
};

class TutorialScript : public Component {
 public:
  TutorialScript();

  // Scene references.
  Object* Player1GO = nullptr;
  Object* Player2GO = nullptr;
  TouchScript* touch = nullptr;  // the player's touch control, on the controller object
  Object* Main_Cam = nullptr;
  AudioSource* SoundGO = nullptr;  // the spoken praise
  Object* Joy_Stick_GO = nullptr;
  JoyStickShow* JoyStick_Off_Check_Quit_GO = nullptr;
  Object* MinibarGO = nullptr;         // the struggle bar, with its CornerMiniGame
  Button* MiniBarBtnGO = nullptr;      // the bar's tap button
  PlaySingleAudio* success = nullptr;  // the success sound, on the tutorial object
  std::shared_ptr<AudioClip> YouGotIt, Yess, YouGotI2, CashSound;

  // Stand-up lessons: panels, groups and icons (icons turn green when done).
  Object *Welcome_Border = nullptr, *Session1_Border_GO_1 = nullptr, *Session1_Border_GO_2 = nullptr,
         *Session1_Border_GO_3 = nullptr, *Next_Event_Moves_GO = nullptr, *Next_Event_Block_GO = nullptr;
  Object *WalkingGrpGO = nullptr, *WalkingGrpGO_BIG = nullptr, *Players_Border_GO = nullptr,
         *All_PUnches_GrpGO = nullptr, *AttackBar_GO = nullptr, *Special_Move_GRP = nullptr,
         *Block_GO1 = nullptr;
  Image *WalkForwardGO = nullptr, *WalkBackwardGO = nullptr, *WalkLeftGO = nullptr, *WalkRightGO = nullptr;
  Image *WalkForwardGO_BIG = nullptr, *WalkBackwardGO_BIG = nullptr, *WalkLeftGO_BIG = nullptr,
        *WalkRightGO_BIG = nullptr;
  Image *Jabs_GO = nullptr, *Hook_GO = nullptr, *Uppercut_GO = nullptr, *BodyPunches_Bool = nullptr;
  Image *Special_Move_GO1 = nullptr, *Special_Move_GO2 = nullptr, *Block_Icon = nullptr;
  Text* BLock_Text = nullptr;

  // Grappling and special lessons.
  Button *ATTACK_Btn1 = nullptr, *ATTACK_Btn2 = nullptr, *ATTACK_Btn3 = nullptr;
  std::shared_ptr<Sprite> ClinchImage, ClinchImage_Knee, Ground_Tackle_Image;
  Object *NextEvent_ClinchGO = nullptr, *Knee_Clinch_Border_GO = nullptr, *Next_Event_Ground = nullptr,
         *Start_Ground_Bottom_Event = nullptr, *Start_Specials_GO = nullptr, *Critical_GO = nullptr;
  Object *NextEvent_ClinchGO_Hint = nullptr, *KNee_CLinch_Hints_GO = nullptr, *TakeDownHints_GO = nullptr,
         *GroundHints_GO = nullptr, *Ground_Bottom_Hints = nullptr,
         *Free_Ground_Bottom_Clinch_Hints_GO = nullptr, *Submission_Hints_GO = nullptr,
         *AI_Tackled_Event_GO = nullptr;
  Object* GroundGrp = nullptr;
  Image *Hammer_GO = nullptr, *Elbow_GO = nullptr, *Susbmission_GO = nullptr;
  Object* Rage_SoundGO = nullptr;  // carries the RandomRage that the rage lesson starts
  Object *BodyPlayer1 = nullptr, *BodyPlayer2 = nullptr;
  Object *CriticalPos1 = nullptr, *CriticalPos2 = nullptr, *CamPos2 = nullptr;
  Object *Boost = nullptr, *CoinsGO = nullptr, *End_TutoriaL_GO = nullptr, *Completed_10K_COins_GO = nullptr;

  TutorialSeams seams;

  // Recorded at the start.
  glm::vec3 StartPosPlayer1{0}, StartPosPlayer2{0}, StartRotationPlayer1{0}, StartRotationPlayer2{0};
  glm::vec3 StartCamPos{0}, StartCamRotation{0};

  // Lesson state; flags once set stay set.
  bool ForwardBool = false, BackwardBool = false, LEftBool = false, RightBool = false;
  bool ForwardBool_BIG = false, BackwardBool_BIG = false, LEftBool_BIG = false, RightBool_BIG = false;
  bool Jab_Bool = false, Hook_Bool = false, UpperCut_Bool = false, BodyPuncches_Bool = false;
  bool Super_Punch_Bool = false, Super_Kick_Bool = false;
  int BlockCounterInt = 0;
  bool Send_Block_Event_Once = false;
  int EndOF_CLinch_COutner = 0;
  int GroundCounter = 0;
  bool Submission_Bool = false;
  int GetSelected_Tutorial = 0;

  void Start() override;
  void Update() override;

  // Lesson starts.
  void Session_Movment_1();
  void Session_Movment_3();
  void Start_Punching_Event();
  void Start_Super_Moves();
  void Start_Blocking_Event();
  void Start_Clinch_Event();
  void Start_Clinch_Event_Activ();
  void Start_Ground_Tackle_Event();
  void StartGroundBottom_Event();
  void Start_Rage_Event();
  void Start_Critical();
  // Skips.
  void Session_Movment_2();
  void Session_Movment_4();
  void Session_Punches_Done();
  void Super_Moves_Done();

  // Callbacks from the fight.
  void RecieveResult_Moevemnt_Forward_1();
  void RecieveResult_Moevemnt_Backward_1();
  void RecieveResult_Moevemnt_Left_1();
  void RecieveResult_Moevemnt_Right_1();
  void RecieveResult_Moevemnt_Forward_1_BIG();
  void RecieveResult_Moevemnt_Backward_1_BIG();
  void RecieveResult_Moevemnt_Left_1_BIG();
  void RecieveResult_Moevemnt_Right_1_BIG();
  void Tutorial_Jab();
  void TutorialHooks();
  void Tutorial_UpperCut();
  void TutorialBodyPunches();
  void RecievesBlocks();
  void FreezeTutorial_Clinch();
  void EndOf_Clinch_Event_Tutorial();
  void FreezeTutorial_TakeDown();
  void FreezeGround_bottom_Clinch_Hints();
  void END_Ground();
  void FreezeTutorial_Ground_PunchesHints();
  void CriticalEventEnd();
  void Reset_Rage_Event();

  // Lesson buttons.
  void PressedSuperPunch();
  void PressedSuperKick1();
  void PressedHammer();
  void PressedElbow();
  void PressedSubmission();
  void FreezeSubmissionHints_FUNC();
  void PressedClinchBtn();
  void FakeFuncPunches();
  // The player's clip events of a step ("Forward" ... "LeftBig") and a punch ("Jab" ... "BodyPunch").
  void step_reported(const std::string& MoveString);
  void punch_reported(const std::string& PunchString);
  // Hint panels' continue buttons.
  void ContinueWithClinch();
  void ContinueWithGround();
  void ContinueWithGround_Punches();
  void Continue_Bottom_Ground();
  void Continue_Ground_Bootm_Clinch();
  void Continue_WithSubmissions();
  void Continue_Ground_After_Tackle();
  // Closing panels.
  void Start_Coins();
  void END_TUTORIAL();
  void LoadLevel();

  // Spoken praise.
  void YouGotIt_Sound();
  void Yess_Sound();
  void YouGotIt_Sound2();
  void Cash_Sound();

  // The lessons' end routines.
  Routine Reset_With_Delay_Movment1();
  Routine Reset_With_Delay_Movment2();
  Routine Reset_With_Delay_Punches();
  Routine Reset_Super_Moves();
  Routine Reset_Blocking_Event();
  Routine Reset_ClinchEvent();
  Routine Reset_ClinchEvent_Knee();
  Routine End_Of_GroundEvent_1();
  Routine Takedown_For_Bottom_Lesson();
  Routine End_Of_GroundEvent();
  Routine Critical_Delay_End();

 private:
  // The lesson reset: animators to their defaults, fighters and camera to their starting places.
  void lesson_reset();
  void control_off();
  void control_on(bool tutorial, bool no_big_swipe, bool no_punches);
  void grappling_start(Object* panel, const std::shared_ptr<Sprite>& sprite, int special_kind);
  void mark(Image* icon, bool& flag, void (TutorialScript::*check)());
  void check_small_steps();
  void check_big_steps();
  void check_punches();
  void check_special_moves();
  void computer_off();
  void praise(const std::shared_ptr<AudioClip>& clip);
  void freeze(Object* hint);
  void thaw(Object* hint);
  void tap_button(bool on);
  InputScript* player_input() const;
  HealthScript* health(Object* fighter) const;
  Routine ClinchDelay();
  Routine Freeze_Takedown_Hints();
  Routine FreezeGround();
  Routine FreezeGround_Bottom_Clinch();
  Routine FreezeSubmissionHints();
  Routine Freeze_Tackle_CLinchAI();
  Routine Show_Elbow();
  Routine clinch_lesson_end(Object* next_panel, bool to_rage);
  // A ground lesson is over: praise, the fighters part, the computer leaves the ground and the next card
  // shows.
  void ground_lesson_end(Object* next_panel);
};

// Stores which tutorial a button chose.
class Tutorial_Selection : public Component {
 public:
  void TutorialSelection(int TutorialInt);
};

}  // namespace zub
