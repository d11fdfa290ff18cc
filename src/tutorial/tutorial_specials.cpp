// The rage and critical-hit lessons, and the closing panels with the one-time reward.
#include "fight/health_script.h"
#include "fight/health_seams.h"
#include "fight/look_at_script.h"
#include "fight/touch_panels.h"
#include "fight/touch_script.h"
#include "fighter/store_keys.h"
#include "fightflow/random_rage.h"
#include "platform/animation/animator.h"
#include "platform/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/routine.h"
#include "platform/scene/scene.h"
#include "platform/storage/stores.h"
#include "platform/ui/button.h"
#include "platform/ui/joystick.h"
#include "shell/scene_names.h"
#include "tutorial/tutorial_script.h"

namespace zub {
namespace {

constexpr float kCriticalEndPause = 2.5f;
constexpr float kPlayerTurn = 179, kOpponentTurn = 180.5f;
constexpr int kCriticalBlowsInStun = 5;

}  // namespace

void TutorialScript::Start_Rage_Event() {
  log::info("START_RAGE");
  set_shown(Players_Border_GO, true);
  set_shown(Start_Specials_GO, false);
  call(seams.computer_active, true, true);
  call(seams.computer_no_attacks, false);
  call(seams.computer_tutorial, true);
  if (auto* rage = Rage_SoundGO ? Rage_SoundGO->get<RandomRage>() : nullptr) rage->TutorialBool = true;
  set_shown(Rage_SoundGO, true);
  control_on(touch && touch->TutorialBool, touch && touch->No_BigSwipeBool,
             touch && touch->No_Tutorial_Punches);
}

void TutorialScript::Reset_Rage_Event() {
  for (Object* fighter : {Player1GO, Player2GO})
    if (auto* look = fighter ? fighter->get<LookAtScript>() : nullptr) look->set_enabled(false);
  log::info("END_RAge");
  set_shown(Critical_GO, true);
  set_shown(Rage_SoundGO, false);
  for (Object* fighter : {Player1GO, Player2GO})
    if (Animator* a = fighter ? fighter->get<Animator>() : nullptr) a->rebind();
  if (Animator* a = Player1GO ? Player1GO->get<Animator>() : nullptr) a->set_float("IdleFloat", 1);
  if (Main_Cam) Main_Cam->set_euler_angles(StartCamRotation);
  computer_off();
  call(seams.computer_tutorial, false);
  control_off();
  set_shown(Block_GO1, false);
  if (Player1GO && CriticalPos1) {
    const glm::vec3 at = CriticalPos1->position();
    Player1GO->set_position({at.x, StartPosPlayer1.y, at.z});
    Player1GO->set_euler_angles(StartRotationPlayer1 + glm::vec3(0, kPlayerTurn, 0));
  }
  if (Player2GO && CriticalPos2) {
    const glm::vec3 at = CriticalPos2->position();
    Player2GO->set_position({at.x, StartPosPlayer2.y, at.z});
    Player2GO->set_euler_angles(StartRotationPlayer2 + glm::vec3(0, kOpponentTurn, 0));
  }
  if (Main_Cam && CamPos2) Main_Cam->set_position(CamPos2->position());
}

void TutorialScript::Start_Critical() {
  for (Object* fighter : {Player1GO, Player2GO}) {
    auto* look = fighter ? fighter->get<LookAtScript>() : nullptr;
    if (!look) continue;
    look->InstantRotation();
    look->set_enabled(true);
  }
  if (touch) touch->set_enabled(true);
  set_shown(Players_Border_GO, true);
  set_shown(AttackBar_GO, true);
  for (Button* b : {ATTACK_Btn1, ATTACK_Btn2, ATTACK_Btn3})
    if (b) b->object().set_active(false);
  set_shown(Critical_GO, false);
  set_shown(BodyPlayer1, true);
  set_shown(BodyPlayer2, true);
  call(seams.computer_never_defends);
  call(seams.computer_active, false, true);
  if (HealthScript* h = health(Player2GO)) {
    h->TutorialBool_Critical = false;
    h->CriticalCounter = h->MaxStepsCounter - 1;
    h->TutorialBool = true;
    h->CriticalInt = kCriticalBlowsInStun;
    h->LifeFloor = 0;  // the last lesson: he may be finished now
  }
  set_shown(Joy_Stick_GO, true);
  if (JoyStick_Off_Check_Quit_GO) JoyStick_Off_Check_Quit_GO->Playing_Bool = false;
}

void TutorialScript::CriticalEventEnd() { start_routine(Critical_Delay_End()); }

Routine TutorialScript::Critical_Delay_End() {
  co_await seconds(kCriticalEndPause);
  log::info("START_RAGE");
  log::info("START_RAGE");
  set_shown(GroundGrp, false);
  if (Animator* camera = Main_Cam ? Main_Cam->get<Animator>() : nullptr) {
    camera->apply_root_motion = false;
    camera->set_enabled(true);
    camera->play("TutorialEndCam");
  }
  call(seams.camera_follows, false);
  set_shown(Player1GO, false);
  set_shown(Player2GO, false);
  if (touch) touch->set_enabled(false);
  if (JoyStick_Off_Check_Quit_GO) JoyStick_Off_Check_Quit_GO->Playing_Bool = false;
  set_shown(Block_GO1, false);
  set_shown(AttackBar_GO, false);
  set_shown(Boost, true);
  if (Object* stick = scene().find("Movement"))
    if (auto* joystick = stick->get<Joystick>()) joystick->reset();
  set_shown(Joy_Stick_GO, false);
}

void TutorialScript::Start_Coins() {
  if (touch) touch->set_enabled(false);
  log::info("Start_Coins");
  set_shown(Boost, false);
  set_shown(CoinsGO, true);
}

void TutorialScript::END_TUTORIAL() {
  if (touch) touch->set_enabled(false);
  log::info("Start_Coins");
  set_shown(CoinsGO, false);
  set_shown(End_TutoriaL_GO, true);
  auto& prefs = protected_prefs();
  if (prefs.get_int(keys::CompletedTutorial) != 0) return;
  set_shown(Completed_10K_COins_GO, true);
  Cash_Sound();
  prefs.set_int(keys::CompletedTutorial, 1);
  prefs.set_int(keys::Silver, prefs.get_int(keys::Silver) + kTutorialSilver);
}

void TutorialScript::LoadLevel() {
  time().time_scale = 1;
  const bool ended_before = protected_prefs().get_int(keys::FirstTimeTutorialEnded) != 0;
  engine().load_scene(std::string(ended_before ? scene_names::MainMenu : scene_names::Customization));
}

}  // namespace zub
