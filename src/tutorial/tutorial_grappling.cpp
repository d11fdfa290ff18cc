// The grappling lessons (the clinch, the knee in the clinch, takedown and ground strikes, the escape
// from below) and the hint freezes that stop the game while a hint is read.
#include "fight/corner_mini_game.h"
#include "fight/health_script.h"
#include "fight/health_seams.h"
#include "fight/input_script.h"
#include "fight/tackle.h"
#include "fight/touch_panels.h"
#include "fight/touch_script.h"
#include "platform/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/routine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "shell/button_feedback.h"
#include "tutorial/tutorial_script.h"

namespace zub {
namespace {

constexpr glm::vec4 kDone{0, 1, 0, 1};
// These waits run in game time, so they stand still while a hint freeze holds the time scale at 0.
constexpr float kHintDelay = 0.6f;
constexpr float kGroundHintDelay = 0.65f;
constexpr float kSubmissionHintDelay = 3.25f;
constexpr float kBottomLessonTakedown = 1;  // seconds into the lesson
constexpr float kClinchLessonPause = 1.25f;
constexpr float kGroundLessonEnd = 6.75f;
constexpr float kEscapeLessonPause = 1.5f;
constexpr float kComputerOffAgain = 0.5f;

}  // namespace

// Stops game time until the matching continue method calls thaw. Buttons have to keep working
// meanwhile, since one of them ends the freeze.
void TutorialScript::freeze(Object* hint) {
  set_shown(hint, true);
  time().time_scale = 0;
}

// Sets the scale to 1 outright, not to what it was before the freeze.
void TutorialScript::thaw(Object* hint) {
  set_shown(hint, false);
  time().time_scale = 1;
}

// The shared opening of the grappling lessons: the player gets a single attack button with the
// lesson's picture, while the stick and touch control are off. The kind goes into the first
// stand-up button slot; 0 leaves that slot as it was.
void TutorialScript::grappling_start(Object* panel, const std::shared_ptr<Sprite>& sprite, int special_kind) {
  // All three are hidden first and only the first comes back, so no button from an earlier lesson
  // stays on screen.
  for (Button* b : {ATTACK_Btn1, ATTACK_Btn2, ATTACK_Btn3})
    if (b) b->object().set_active(false);
  if (ATTACK_Btn1) {
    if (auto* image = ATTACK_Btn1->object().get<Image>()) image->sprite = sprite;
    ATTACK_Btn1->object().set_active(true);
  }
  set_shown(AttackBar_GO, true);
  set_shown(Joy_Stick_GO, false);
  if (JoyStick_Off_Check_Quit_GO) JoyStick_Off_Check_Quit_GO->Playing_Bool = false;
  set_shown(panel, false);
  if (touch) {
    touch->No_Tutorial_Punches = false;
    touch->TutorialBool = true;
    touch->set_enabled(false);
  }
  if (auto* bar = MinibarGO ? MinibarGO->get<CornerMiniGame>() : nullptr) bar->TutorialBool = true;
  // Ends here for the lesson from below, where the computer makes the takedown and the player
  // needs no special move.
  if (special_kind == 0) return;
  if (InputScript* input = player_input()) {
    StandUpButton& b = input->buttons.stand_up[0];
    b.kind = static_cast<SpecialKind>(special_kind);
    b.grappling = true;
    b.shown = true;
  }
}

void TutorialScript::Start_Clinch_Event() {
  grappling_start(NextEvent_ClinchGO, ClinchImage, static_cast<int>(SpecialKind::clinch));
  if (HealthScript* h = health(Player1GO)) h->CountBlocking_Tutorial = true;
}

void TutorialScript::Start_Clinch_Event_Activ() {
  grappling_start(Knee_Clinch_Border_GO, ClinchImage_Knee, static_cast<int>(SpecialKind::knee_clinch));
  if (HealthScript* h = health(Player1GO)) h->CountBlocking_Tutorial = true;
}

void TutorialScript::Start_Ground_Tackle_Event() {
  grappling_start(Next_Event_Ground, Ground_Tackle_Image, static_cast<int>(SpecialKind::takedown));
  if (HealthScript* h = health(Player1GO)) h->CountBlocking_Tutorial = true;
}

void TutorialScript::StartGroundBottom_Event() {
  grappling_start(Start_Ground_Bottom_Event, Ground_Tackle_Image, 0);
  set_shown(Next_Event_Ground, false);
  // Combat on but footwork off: the computer may fight on the ground without walking about.
  call(seams.computer_active, false, true);
  start_routine(Takedown_For_Bottom_Lesson());
}

// The lesson has no round running, so no takedown would come by chance: the computer takes the
// player down as soon as the lesson begins.
Routine TutorialScript::Takedown_For_Bottom_Lesson() {
  co_await seconds(kBottomLessonTakedown);
  call(seams.computer_takedown);
}

// Hint freezes.

void TutorialScript::FreezeTutorial_Clinch() {
  // Counted before the delay, so the number already names the current clinch when the hint opens:
  // 1 for the clinch lesson, 2 for the knee. The continue button and the lesson's end read the
  // same count.
  ++EndOF_CLinch_COutner;
  start_routine(ClinchDelay());
}

Routine TutorialScript::ClinchDelay() {
  co_await seconds(kHintDelay);
  // A third clinch shows the knee hint again, so that the game never stops without a hint to close.
  freeze(EndOF_CLinch_COutner == 1 ? NextEvent_ClinchGO_Hint : KNee_CLinch_Hints_GO);
  set_shown(MinibarGO, true);
}

void TutorialScript::ContinueWithClinch() {
  // Has to choose the same panel that ClinchDelay opened; a different choice would restart the
  // game with the hint still showing.
  thaw(EndOF_CLinch_COutner <= 1 ? NextEvent_ClinchGO_Hint : KNee_CLinch_Hints_GO);
  tap_button(true);
}

void TutorialScript::FreezeTutorial_TakeDown() { start_routine(Freeze_Takedown_Hints()); }

Routine TutorialScript::Freeze_Takedown_Hints() {
  co_await seconds(kHintDelay);
  call(seams.computer_ground, true);
  call(seams.computer_active, false, true);
  // Freezing game time doesn't stop button presses, so the bar's tap button is switched off by
  // itself while the hint is read. ContinueWithGround turns it on again.
  tap_button(false);
  freeze(TakeDownHints_GO);
}

void TutorialScript::ContinueWithGround() {
  thaw(TakeDownHints_GO);
  tap_button(true);
}

void TutorialScript::FreezeTutorial_Ground_PunchesHints() { start_routine(FreezeGround()); }

Routine TutorialScript::FreezeGround() {
  co_await seconds(kGroundHintDelay);
  // Counted after the wait, just before it is used: the first call shows the ground strike hint,
  // and the second and later ones show the hint for the bottom position.
  ++GroundCounter;
  freeze(GroundCounter == 1 ? GroundHints_GO : Ground_Bottom_Hints);
}

void TutorialScript::ContinueWithGround_Punches() {
  thaw(GroundHints_GO);
  // The icons for hammer, elbow and submission appear only now, once their hint has been closed.
  set_shown(GroundGrp, true);
}

void TutorialScript::Continue_Bottom_Ground() { thaw(Ground_Bottom_Hints); }

void TutorialScript::FreezeGround_bottom_Clinch_Hints() { start_routine(FreezeGround_Bottom_Clinch()); }

Routine TutorialScript::FreezeGround_Bottom_Clinch() {
  co_await seconds(kGroundHintDelay);
  tap_button(false);
  freeze(Free_Ground_Bottom_Clinch_Hints_GO);
}

void TutorialScript::Continue_Ground_Bootm_Clinch() {
  thaw(Free_Ground_Bottom_Clinch_Hints_GO);
  tap_button(true);
}

void TutorialScript::FreezeSubmissionHints_FUNC() { start_routine(FreezeSubmissionHints()); }

Routine TutorialScript::FreezeSubmissionHints() {
  co_await seconds(kSubmissionHintDelay);
  tap_button(false);
  freeze(Submission_Hints_GO);
}

void TutorialScript::Continue_WithSubmissions() {
  tap_button(true);
  thaw(Submission_Hints_GO);
  // Started after the thaw, and it waits on time alone: the ground lesson ends 6.75 s later
  // whichever of its buttons were pressed.
  start_routine(End_Of_GroundEvent_1());
}

// The ground lesson's buttons.

void TutorialScript::PressedHammer() { start_routine(Freeze_Tackle_CLinchAI()); }

// Counted from the press, the icon turns green at 1 s, the opponent's counter comes at 1.2 s and
// its hint at 1.5 s.
Routine TutorialScript::Freeze_Tackle_CLinchAI() {
  co_await seconds(1);
  if (Hammer_GO) Hammer_GO->color = kDone;
  if (success) success->SucessSound();
  co_await seconds(0.2f);
  // The submission can be pressed during the waits, so the flag is read again after them; pressed
  // at 0.8 s, it cancels both the counter and its hint, though the hammer still counts as done.
  if (Submission_Bool) co_return;
  tap_button(false);
  if (Tackle* theirs = Player2GO ? Player2GO->get<Tackle>() : nullptr) theirs->Submission2(0);
  co_await seconds(0.3f);
  if (Submission_Bool) co_return;
  freeze(AI_Tackled_Event_GO);
}

void TutorialScript::Continue_Ground_After_Tackle() {
  tap_button(true);
  thaw(AI_Tackled_Event_GO);
}

void TutorialScript::PressedElbow() { start_routine(Show_Elbow()); }

Routine TutorialScript::Show_Elbow() {
  co_await seconds(1);
  if (Elbow_GO) Elbow_GO->color = kDone;
  if (success) success->SucessSound();
}

void TutorialScript::PressedSubmission() {
  // Set at once, without a delay, because a hammer routine already waiting looks at it to decide
  // whether to go on.
  Submission_Bool = true;
  if (Susbmission_GO) Susbmission_GO->color = kDone;
  if (success) success->SucessSound();
}

void TutorialScript::PressedClinchBtn() { log::info("PRessed"); }

// The grappling lessons' ends.

void TutorialScript::EndOf_Clinch_Event_Tutorial() {
  // The count from FreezeTutorial_Clinch picks the next step: 1 opens the knee panel, 2 the
  // takedown panel, and any other value goes on towards the rage lesson.
  log::info("END OF CLINCH EVENT");
  // The lessons follow one another: the clinch leads to the knee, the knee to the takedown.
  if (EndOF_CLinch_COutner == 1)
    start_routine(clinch_lesson_end(Knee_Clinch_Border_GO, false));
  else if (EndOF_CLinch_COutner == 2)
    start_routine(Reset_ClinchEvent_Knee());
  else
    start_routine(Reset_ClinchEvent());
}

// The pause lets the last move be seen before the fighters jump back to their places. With to_rage
// the panel argument is ignored, and End_Of_GroundEvent adds its own wait, so the next card comes
// after 1.25 + 1.5 = 2.75 s.
Routine TutorialScript::clinch_lesson_end(Object* next_panel, bool to_rage) {
  co_await seconds(kClinchLessonPause);
  lesson_reset();
  computer_off();
  call(seams.computer_tutorial, true);
  control_off();
  set_shown(Block_GO1, false);
  set_shown(AttackBar_GO, false);
  if (to_rage)
    start_routine(End_Of_GroundEvent());
  else
    set_shown(next_panel, true);
}

Routine TutorialScript::Reset_ClinchEvent() { return clinch_lesson_end(nullptr, true); }

Routine TutorialScript::Reset_ClinchEvent_Knee() { return clinch_lesson_end(Next_Event_Ground, false); }

Routine TutorialScript::End_Of_GroundEvent_1() {
  co_await seconds(kGroundLessonEnd);
  ground_lesson_end(Start_Ground_Bottom_Event);
}

// Closes both ground lessons, which differ only in the card that follows. The ground game is
// forbidden again here, undoing what Freeze_Takedown_Hints allowed.
void TutorialScript::ground_lesson_end(Object* next_panel) {
  YouGotIt_Sound();
  set_shown(GroundGrp, false);
  set_shown(next_panel, true);
  lesson_reset();
  computer_off();
  call(seams.computer_tutorial, false);
  call(seams.computer_ground, false);
  control_off();
  set_shown(Block_GO1, false);
  set_shown(AttackBar_GO, false);
}

void TutorialScript::END_Ground() { start_routine(End_Of_GroundEvent()); }

Routine TutorialScript::End_Of_GroundEvent() {
  // The computer is stopped before the pause as well as after it, so it can't start an attack
  // while the player waits for the next card.
  call(seams.computer_no_attacks, true);
  call(seams.computer_active, false, false);
  co_await seconds(kEscapeLessonPause);
  computer_off();
  ground_lesson_end(Start_Specials_GO);
  // Switched off again at 2.0 s and 2.5 s from the start, so that a move still finishing can't
  // leave the computer active behind the card.
  co_await seconds(kComputerOffAgain);
  computer_off();
  co_await seconds(kComputerOffAgain);
  computer_off();
}

}  // namespace zub
