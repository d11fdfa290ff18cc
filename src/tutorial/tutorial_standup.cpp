// The stand-up lessons: small steps, big steps, punches, special moves and blocking.
#include <fmt/format.h>

#include "fight/health_script.h"
#include "fight/health_seams.h"
#include "fight/input_script.h"
#include "fight/touch_script.h"
#include "platform/scene/object.h"
#include "platform/scene/routine.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/button_feedback.h"
#include "tutorial/tutorial_script.h"

namespace zub {
namespace {

constexpr glm::vec4 kDone{0, 1, 0, 1};
constexpr float kStepLessonPause = 1;
constexpr float kSpecialLessonPause = 2;
constexpr float kBlockLessonPause = 0.9f;

}  // namespace

void TutorialScript::mark(Image* icon, bool& flag, void (TutorialScript::*check)()) {
  if (flag) return;
  if (icon) icon->color = kDone;
  flag = true;
  (this->*check)();
  if (success) success->SucessSound();
}

void TutorialScript::check_small_steps() {
  if (ForwardBool && BackwardBool && LEftBool && RightBool) start_routine(Reset_With_Delay_Movment1());
}
void TutorialScript::check_big_steps() {
  if (ForwardBool_BIG && BackwardBool_BIG && LEftBool_BIG && RightBool_BIG)
    start_routine(Reset_With_Delay_Movment2());
}
void TutorialScript::check_punches() {
  if (Jab_Bool && Hook_Bool && UpperCut_Bool && BodyPuncches_Bool) start_routine(Reset_With_Delay_Punches());
}
void TutorialScript::check_special_moves() {
  if (!Super_Punch_Bool || !Super_Kick_Bool) return;
  Yess_Sound();
  start_routine(Reset_Super_Moves());
}

void TutorialScript::RecieveResult_Moevemnt_Forward_1() {
  mark(WalkForwardGO, ForwardBool, &TutorialScript::check_small_steps);
}
void TutorialScript::RecieveResult_Moevemnt_Backward_1() {
  mark(WalkBackwardGO, BackwardBool, &TutorialScript::check_small_steps);
}
void TutorialScript::RecieveResult_Moevemnt_Left_1() {
  mark(WalkLeftGO, LEftBool, &TutorialScript::check_small_steps);
}
void TutorialScript::RecieveResult_Moevemnt_Right_1() {
  mark(WalkRightGO, RightBool, &TutorialScript::check_small_steps);
}
void TutorialScript::RecieveResult_Moevemnt_Forward_1_BIG() {
  mark(WalkForwardGO_BIG, ForwardBool_BIG, &TutorialScript::check_big_steps);
}
void TutorialScript::RecieveResult_Moevemnt_Backward_1_BIG() {
  mark(WalkBackwardGO_BIG, BackwardBool_BIG, &TutorialScript::check_big_steps);
}
void TutorialScript::RecieveResult_Moevemnt_Left_1_BIG() {
  mark(WalkLeftGO_BIG, LEftBool_BIG, &TutorialScript::check_big_steps);
}
void TutorialScript::RecieveResult_Moevemnt_Right_1_BIG() {
  mark(WalkRightGO_BIG, RightBool_BIG, &TutorialScript::check_big_steps);
}
void TutorialScript::Tutorial_Jab() { mark(Jabs_GO, Jab_Bool, &TutorialScript::check_punches); }
void TutorialScript::TutorialHooks() { mark(Hook_GO, Hook_Bool, &TutorialScript::check_punches); }
void TutorialScript::Tutorial_UpperCut() { mark(Uppercut_GO, UpperCut_Bool, &TutorialScript::check_punches); }
void TutorialScript::TutorialBodyPunches() {
  mark(BodyPunches_Bool, BodyPuncches_Bool, &TutorialScript::check_punches);
}

void TutorialScript::PressedSuperPunch() {
  // Only in its own lesson: the button goes on to carry the later lessons' moves, skipped or not.
  if (Super_Punch_Bool || !Special_Move_GRP || !Special_Move_GRP->active_self()) return;
  if (InputScript* input = player_input()) {
    input->buttons.stand_up[0].kind = SpecialKind::punch;
    input->buttons.stand_up[0].punch_id = 0;
  }
  mark(Special_Move_GO1, Super_Punch_Bool, &TutorialScript::check_special_moves);
}

void TutorialScript::PressedSuperKick1() {
  if (Super_Kick_Bool || !Special_Move_GRP || !Special_Move_GRP->active_self()) return;
  if (InputScript* input = player_input()) {
    input->buttons.stand_up[1].kind = SpecialKind::kick;
    input->buttons.stand_up[1].kick_id = 0;
  }
  mark(Special_Move_GO2, Super_Kick_Bool, &TutorialScript::check_special_moves);
}

void TutorialScript::FakeFuncPunches() {
  Jab_Bool = Hook_Bool = UpperCut_Bool = BodyPuncches_Bool = true;
  check_punches();
}

void TutorialScript::RecievesBlocks() {
  if (success) success->SucessSound();
  ++BlockCounterInt;
  if (BLock_Text) BLock_Text->text = fmt::format("{}{}/{}", kBlockTextPrefix, BlockCounterInt, kLessonBlocks);
  if (BlockCounterInt < kLessonBlocks || Send_Block_Event_Once) return;
  if (Block_Icon) Block_Icon->color = kDone;
  YouGotIt_Sound2();
  start_routine(Reset_Blocking_Event());
  BlockCounterInt = kLessonBlocks;
  if (BLock_Text) BLock_Text->text = fmt::format("{}{}/{}", kBlockTextPrefix, BlockCounterInt, kLessonBlocks);
  Send_Block_Event_Once = true;
}

// Lesson starts.

void TutorialScript::Session_Movment_1() {
  set_shown(Welcome_Border, false);
  set_shown(Session1_Border_GO_1, false);
  set_shown(WalkingGrpGO, true);
  control_on(true, true, true);
}

void TutorialScript::Session_Movment_3() {
  set_shown(Session1_Border_GO_2, false);
  set_shown(WalkingGrpGO_BIG, true);
  control_on(true, touch && touch->No_BigSwipeBool, touch ? touch->No_Tutorial_Punches : true);
}

void TutorialScript::Start_Punching_Event() {
  set_shown(Session1_Border_GO_3, false);
  set_shown(Players_Border_GO, true);
  set_shown(All_PUnches_GrpGO, true);
  control_on(true, false, false);
}

void TutorialScript::Start_Super_Moves() {
  set_shown(Next_Event_Moves_GO, false);
  set_shown(AttackBar_GO, true);
  set_shown(Special_Move_GRP, true);
  control_on(true, false, false);
}

void TutorialScript::Start_Blocking_Event() {
  set_shown(Next_Event_Block_GO, false);
  set_shown(Block_GO1, true);
  control_on(true, false, false);
  if (HealthScript* h = health(Player1GO)) h->CountBlocking_Tutorial = true;
  call(seams.computer_active, true, true);
  call(seams.computer_no_attacks, false);
  call(seams.computer_tutorial, true);
}

// Skips.
void TutorialScript::Session_Movment_2() { start_routine(Reset_With_Delay_Movment1()); }
void TutorialScript::Session_Movment_4() { start_routine(Reset_With_Delay_Movment2()); }
void TutorialScript::Session_Punches_Done() { start_routine(Reset_With_Delay_Punches()); }
void TutorialScript::Super_Moves_Done() { start_routine(Reset_Super_Moves()); }

// End routines.

Routine TutorialScript::Reset_With_Delay_Movment1() {
  Yess_Sound();
  co_await seconds(kStepLessonPause);
  lesson_reset();
  control_off();
  set_shown(WalkingGrpGO, false);
  set_shown(Session1_Border_GO_2, true);
  if (touch) touch->No_BigSwipeBool = false;
}

Routine TutorialScript::Reset_With_Delay_Movment2() {
  YouGotIt_Sound();
  co_await seconds(kStepLessonPause);
  lesson_reset();
  control_off();
  set_shown(WalkingGrpGO_BIG, false);
  set_shown(Session1_Border_GO_3, true);
}

Routine TutorialScript::Reset_With_Delay_Punches() {
  YouGotIt_Sound2();
  co_await seconds(kStepLessonPause);
  lesson_reset();
  control_off();
  set_shown(All_PUnches_GrpGO, false);
  set_shown(Next_Event_Moves_GO, true);
}

Routine TutorialScript::Reset_Super_Moves() {
  co_await seconds(kSpecialLessonPause);
  lesson_reset();
  control_off();
  set_shown(Special_Move_GRP, false);
  set_shown(AttackBar_GO, false);
  set_shown(Next_Event_Block_GO, true);
}

Routine TutorialScript::Reset_Blocking_Event() {
  co_await seconds(kBlockLessonPause);
  lesson_reset();
  computer_off();
  call(seams.computer_tutorial, true);
  control_off();
  set_shown(Block_GO1, false);
  set_shown(AttackBar_GO, false);
  set_shown(NextEvent_ClinchGO, true);
}

}  // namespace zub
