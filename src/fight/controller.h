#pragma once
// The player's side of the fight on his animator: strike commands become attack ids with the hands
// alternating, special buttons start takedowns and clinches, the released stick opens a dodge window,
// the limb volumes of both fighters go off and on around grappling, and every frame the grappling
// buttons are usable only where a grappling move can start. Sits beside TouchScript.
//
// The fight's name clashes with the animator's controller asset, hence its own namespace.
#include <glm/glm.hpp>

#include <array>
#include <vector>

#include "fight/grappling_seams.h"
#include "platform/scene/component.h"

namespace zub {
class Animator;
class HealthScript;
class InputScript;
class LookAtScript;
class MidPosition;
class Object;
class TouchScript;
}  // namespace zub

namespace zub::fight {

// One basic punch command: its left-hand id, its right-hand id, and the strike state that forces the
// right hand (the left one is still playing).
struct PunchPair {
  int left;
  int right;
  const char* forcing_state;
};
inline constexpr PunchPair jab_head{1, 4, "LeftJab"}, hook_head{2, 5, "LeftHook"},
    uppercut_head{3, 6, "LeftUppercut"}, jab_body{7, 10, "LeftJabBody"},
    uppercut_body{8, 11, "RightUppercutBody"}, hook_body{9, 12, "LeftHookBody"};

// The id a punch command throws; last_left is shared by every kind, so punches of any kind alternate.
int choose_punch(const PunchPair& pair, bool forcing_state_playing, bool& last_left);

// Which of three takedowns (1 slam, 2 throw, 3 trip) a press starts; counter advances and wraps. An
// empty list starts none (0).
int next_takedown(const std::vector<int>& list, int& counter);

// Whether a grappling button can be pressed: fighters between 0.35 and 1.5 apart (both excluded), a
// takedown only with both fighters in the ring, no grappling under way, not in a round's last seconds.
bool grappling_usable(float distance, bool takedown, int players_in_ring, bool opponent_free,
                      bool round_ending);

class Controller : public Component {
 public:
  Controller();

  Animator* PlayerAnimator = nullptr;  // the player's; his InputScript, LookAtScript sit on its object
  TouchScript* touchscript = nullptr;
  Object* JoyStickGO = nullptr;
  HealthScript* MyHealthScript = nullptr;
  bool LastPunchLeftBool = false;        // the last basic punch was thrown with the left hand
  bool NoPunchesKnockedOn = false;       // the player staggers: no strike command acts
  Animator* OtherPlayerAnimC = nullptr;  // the computer's; its LookAtScript, InputScript on its object
  MidPosition* MidPositionScript = nullptr;
  std::vector<Object*> Player1Collider, Player2Collider;  // limb hit volumes, each with a HitScript
  std::vector<int> TakeDownList;  // 1 slam, 2 throw, 3 trip, in the move catalogue's order
  int GroundTakeDown_Counter = 0;
  bool ClinchPosFixBool = false;  // gliding into the clinch position
  Object* ClinchStayPos = nullptr;
  glm::vec3 SmoothV{0};                     // glide velocity, metres per second
  float SmoothF = 0;                        // glide time, seconds
  bool NotCloseToTheEndOfTheRound = false;  // the round clock's last seconds: no grappling
  GrapplingSeams seams;

  // Strike commands from the touch control.
  void TapJabHead();
  void SwipeR();
  void SwipeUP();
  void TapJabBody();
  void SwipeRLow();
  void SwipeDown2();  // one of the three body punches at random

  // The direction buttons: 0 forward, 1 backward, 2 left, 3 right; release and press.
  void SendInput(int InputInt);
  void SendInput2(int InputInt);
  void ContinueTime();
  // The dodge window: the player evades strikes for dodge_window seconds after the latest opening.
  void DodgeActiv();
  static constexpr float dodge_window = 0.6f;

  void ColliderOff();
  void ColliderON();
  void GroundTakeDowns();
  void GroundFunction();
  void GroundFunction_ThrowDown();
  void GroundFunction_TripTakedown();
  void ClinchFunction();
  void Clinch_Knee_Kick();
  // The computer's takedown, the mirror of the player's: 1 slam, 2 throw, 3 trip; the struggle bar's
  // contest is started by the caller.
  void ComputerTakedown(int kind);

  void Update() override;

 private:
  void punch(const PunchPair& pair);
  void grappling_start(bool takedown);
  void takedown(const char* attacker, const char* defender);
  void clinch(int player_code, int opponent_code);
  InputScript* player_input() const;
  InputScript* opponent_input() const;
  LookAtScript* look(Animator* a) const;
  void update_grappling_buttons();
  void developer_keys();
  Routine close_dodge(int opening);
  int dodge_openings_ = 0;
};

}  // namespace zub::fight
