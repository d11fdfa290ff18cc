// The tutorial's frame: its start, the praise, the lesson reset, the control on and off, and the
// two small components beside it.
#include <algorithm>

#include "fight/controller.h"
#include "fight/health_script.h"
#include "fight/health_seams.h"
#include "fight/input_script.h"
#include "fight/touch_panels.h"
#include "fight/touch_script.h"
#include "fighter/store_keys.h"
#include "platform/animation/animator.h"
#include "platform/audio/source.h"
#include "platform/input/input.h"
#include "platform/log.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/storage/stores.h"
#include "platform/ui/button.h"
#include "platform/ui/joystick.h"
#include "shell/button_feedback.h"
#include "tutorial/tutorial_script.h"

namespace zub {
namespace {

constexpr int kTaughtSpecialPunch = 103;
constexpr int kTaughtSpecialKick = 22;
constexpr int kTaughtSlots = 3;

}  // namespace

TutorialScript::TutorialScript() = default;

// Null when there is no player object or it has no InputScript, so callers test the result before
// using it.
InputScript* TutorialScript::player_input() const {
  return Player1GO ? Player1GO->get<InputScript>() : nullptr;
}

HealthScript* TutorialScript::health(Object* fighter) const {
  return fighter ? fighter->get<HealthScript>() : nullptr;
}

// Records the starting places that lesson_reset later returns to, so it has to run before any
// lesson ends; until then the recorded vectors are all zero.
void TutorialScript::Start() {
  if (Main_Cam) {
    StartCamPos = Main_Cam->position();
    StartCamRotation = Main_Cam->euler_angles();
  }
  GetSelected_Tutorial = 0;
  if (InputScript* input = player_input()) {
    // Grows a short list to three slots but never shortens a longer one: a list of 5 stays at 5,
    // and its entries 3 and 4 keep their values while 0 to 2 are overwritten.
    input->SuperPunchesF.resize(std::max<size_t>(input->SuperPunchesF.size(), kTaughtSlots));
    input->SuperKicksF.resize(std::max<size_t>(input->SuperKicksF.size(), kTaughtSlots));
    for (int i = 0; i < kTaughtSlots; ++i) {
      input->SuperPunchesF[i] = kTaughtSpecialPunch;
      input->SuperKicksF[i] = kTaughtSpecialKick;
    }
  }
  if (Welcome_Border) Welcome_Border->set_active(true);
  for (Object* fighter : {Player1GO, Player2GO})
    if (HealthScript* h = health(fighter)) h->TutorialBool = true;
  if (Player1GO) {
    StartPosPlayer1 = Player1GO->position();
    StartRotationPlayer1 = Player1GO->euler_angles();
  }
  if (Player2GO) {
    StartPosPlayer2 = Player2GO->position();
    StartRotationPlayer2 = Player2GO->euler_angles();
  }
  // Stored as soon as the tutorial starts, so it records a visit and not a completion.
  protected_prefs().set_int(keys::TutorialVisited, 1);
}

void TutorialScript::Update() {
  // The developer key marks the four punches done.
  if (input().key_down("z")) FakeFuncPunches();
}

// All praise shares one source, so the clip is replaced before each play. Without a source or a
// clip the praise is skipped and the lesson goes on.
void TutorialScript::praise(const std::shared_ptr<AudioClip>& clip) {
  if (!SoundGO || !clip) return;
  SoundGO->clip = clip;
  SoundGO->play();
}

void TutorialScript::YouGotIt_Sound() { praise(YouGotIt); }
void TutorialScript::Yess_Sound() { praise(Yess); }
void TutorialScript::YouGotIt_Sound2() { praise(YouGotI2); }
void TutorialScript::Cash_Sound() { praise(CashSound); }

// Runs between lessons. It leaves the controls and the computer's switches alone, so the lesson
// ends pair it with control_off and computer_off.
void TutorialScript::lesson_reset() {
  for (Object* fighter : {Player1GO, Player2GO})
    if (Animator* a = fighter ? fighter->get<Animator>() : nullptr) a->rebind();
  // Set after the rebind, which returns the animator to its defaults and would otherwise undo the
  // value. Only the player's animator gets it.
  if (Animator* a = Player1GO ? Player1GO->get<Animator>() : nullptr) a->set_float("IdleFloat", 1);
  if (Player1GO) {
    Player1GO->set_position(StartPosPlayer1);
    Player1GO->set_euler_angles(StartRotationPlayer1);
  }
  if (Player2GO) {
    Player2GO->set_position(StartPosPlayer2);
    Player2GO->set_euler_angles(StartRotationPlayer2);
  }
  if (Main_Cam) {
    Main_Cam->set_position(StartCamPos);
    Main_Cam->set_euler_angles(StartCamRotation);
  }
  // Nobody can be finished before the last lesson: each lesson starts on full life.
  for (Object* fighter : {Player1GO, Player2GO})
    if (HealthScript* h = health(fighter)) h->life = h->StartLife;
}

// The counterpart of control_on: touch, stick and Playing_Bool change together, so a lesson that
// ends with this needs control_on, or its own setup, before the player can act again.
void TutorialScript::control_off() {
  if (touch) touch->set_enabled(false);
  if (Joy_Stick_GO) Joy_Stick_GO->set_active(false);
  if (JoyStick_Off_Check_Quit_GO) JoyStick_Off_Check_Quit_GO->Playing_Bool = false;
}

void TutorialScript::control_on(bool tutorial, bool no_big_swipe, bool no_punches) {
  if (Joy_Stick_GO) Joy_Stick_GO->set_active(true);
  if (JoyStick_Off_Check_Quit_GO) JoyStick_Off_Check_Quit_GO->Playing_Bool = true;
  // The joystick is reset before touch is enabled, so a lesson doesn't begin with the stick's
  // state from the one before.
  if (Object* stick = scene().find("Movement"))
    if (auto* joystick = stick->get<Joystick>()) joystick->reset();
  if (!touch) return;
  // The three limits are written before the component is enabled, so touch never runs with the
  // limits of an earlier lesson.
  touch->TutorialBool = tutorial;
  touch->No_BigSwipeBool = no_big_swipe;
  touch->No_Tutorial_Punches = no_punches;
  touch->set_enabled(true);
}

// Uses two separate switches: footwork and combat go off, and attacks are forbidden as well. A
// later computer_active call that turns combat on therefore leaves the attack ban as it was.
void TutorialScript::computer_off() {
  call(seams.computer_active, false, false);
  call(seams.computer_no_attacks, true);
}

void TutorialScript::tap_button(bool on) {
  // Only the response to taps changes; the button's visibility is left alone.
  if (MiniBarBtnGO) MiniBarBtnGO->interactable = on;
}

// Names are compared whole and with case, so "ForwardBig" doesn't also count as "Forward". A name
// that matches none of them is ignored.
void TutorialScript::step_reported(const std::string& MoveString) {
  TutorialScript& t = *this;
  if (MoveString == "Forward") t.RecieveResult_Moevemnt_Forward_1();
  if (MoveString == "Backward") t.RecieveResult_Moevemnt_Backward_1();
  if (MoveString == "Right") t.RecieveResult_Moevemnt_Right_1();
  if (MoveString == "Left") t.RecieveResult_Moevemnt_Left_1();
  if (MoveString == "ForwardBig") t.RecieveResult_Moevemnt_Forward_1_BIG();
  if (MoveString == "BackwardBig") t.RecieveResult_Moevemnt_Backward_1_BIG();
  if (MoveString == "RightBig") t.RecieveResult_Moevemnt_Right_1_BIG();
  if (MoveString == "LeftBig") t.RecieveResult_Moevemnt_Left_1_BIG();
}

void TutorialScript::punch_reported(const std::string& PunchString) {
  TutorialScript& t = *this;
  if (PunchString == "Jab") t.Tutorial_Jab();
  if (PunchString == "Hook") t.TutorialHooks();
  if (PunchString == "Uppercut") t.Tutorial_UpperCut();
  if (PunchString == "BodyPunch") t.TutorialBodyPunches();
}

// Only stores the choice, without checking its range; whoever reads the key has to cope with any
// number.
void Tutorial_Selection::TutorialSelection(int TutorialInt) {
  protected_prefs().set_int(keys::TutorialChoosen, TutorialInt);
}

}  // namespace zub
