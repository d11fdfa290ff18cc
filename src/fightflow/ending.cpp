// The finale's start, its skip, and the steps that several of its views share.
#include "fightflow/ending.h"

#include "fight/look_at_script.h"
#include "fightflow/win_board.h"
#include "platform/animation/animator.h"
#include "platform/audio/source.h"
#include "platform/render/camera.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"

namespace zub {
namespace {

void show(Object* o, bool on = true) {
  if (o) o->set_active(on);
}

Animator* animator_of(Object* o) { return o ? o->get<Animator>() : nullptr; }

void look_at(Object* fighter, bool on) {
  if (auto* look = fighter ? fighter->get<LookAtScript>() : nullptr) look->set_enabled(on);
}

template <class F>
void call_seam(const F& seam) {
  if (seam) seam();
}

}  // namespace

Ending::Ending() {
  ZUB_EVENT(PlayKO_Sound2);
  ZUB_EVENT(PlayLogoTransitionSound);
  ZUB_EVENT(ResetBothPlayers);
}

void Ending::StartEndScene(int LastPunchInt2) {
  // The first decision holds: a blow that lands a moment later cannot start a second finale.
  if (started_) return;
  // Set before anything else runs, so a seam that calls back into StartEndScene returns at once.
  started_ = true;
  ResetAgain();
  call_seam(seams.ground_over);
  for (Object* o : ResetGOs) show(o, false);
  show(UI_BtnsGO, false);
  if (Animator* computer = animator_of(Player2GO)) computer->set_bool("BlockUp", false);
  LastPunchInt = LastPunchInt2;
  // Player1WinsBool must be final by now: the poses stored below, and the views after them, go by
  // the sides chosen here.
  choose_sides();
  if (WinnerPlayer) {
    // Ending2 moves both fighters to marks, so the poses are kept now; to_knockout_pose restores
    // them for the replays and Ending3 sets the camera rig by them.
    KO_Pos_Winner = WinnerPlayer->position();
    KO_Angle_Winner = WinnerPlayer->local_euler_angles();
  }
  if (LooserPlayer) {
    KO_Pos_Looser = LooserPlayer->position();
    KO_Angle_Looser = LooserPlayer->local_euler_angles();
  }
  // A decision has no knockout to show, so it enters through SkipEnding while view_ is still none,
  // which leaves SkipBool true for the rest of the finale.
  if (kind.WinnerByDecissionBool) {
    SkipEnding();
  } else {
    start_routine(Ending1());
  }
}

void Ending::SkipEnding() {
  // A second press does nothing, nor does one once the final view is on. After a knockout the
  // arena view can still be skipped: Ending6 finds SkipBool set after its wait and leaves Ending7
  // to the call below.
  if (SkipBool || view_ == View::last || view_ == View::board) return;
  look_at(Player1GO, false);
  look_at(Player2GO, false);
  call_seam(seams.dense_fog);
  // Nothing here cancels a routine that is still waiting. Ending1 to Ending5 read this flag after
  // their waits and then start no further step.
  SkipBool = true;
  show(LaserLightsGO);
  for (Object* cam :
       {EndingCam1GO, MainCamGO, ReplayCamGO[0], ReplayCamGO[1], ReplayCamGO[2], EndingCamArenaView})
    show(cam, false);
  show(LastCamGO);
  ResetCompleteController();
  choose_sides();
  both_ko(0);
  place(LooserPlayer, LooserPlaceEndGO);
  place(WinnerPlayer, WinnerPlaceEndGO);
  start_routine(kind.WinnerByDecissionBool ? Ending6() : Ending7());
}

void Ending::ResetBothPlayers() { both_ko(0); }

void Ending::PlayKO_Sound2() { play_on(KO_Sound_Source, KO_Sound2); }

void Ending::PlayLogoTransitionSound() { play_on(KO_Sound_Source, LogoTransitionSound); }

void Ending::ResetAgain() {
  call_seam(seams.stop_fighting);
  show(JoyStickGO, false);
  look_at(LooserPlayer, false);
}

void Ending::ResetCompleteController() {
  for (Object* fighter : {Player1GO, Player2GO})
    if (Animator* a = animator_of(fighter)) a->rebind();
}

void Ending::choose_sides() {
  WinnerPlayer = Player1WinsBool ? Player1GO : Player2GO;
  LooserPlayer = Player1WinsBool ? Player2GO : Player1GO;
}

void Ending::to_knockout_pose() {
  if (WinnerPlayer) {
    WinnerPlayer->set_position(KO_Pos_Winner);
    WinnerPlayer->set_local_euler_angles(KO_Angle_Winner);
  }
  if (LooserPlayer) {
    LooserPlayer->set_position(KO_Pos_Looser);
    LooserPlayer->set_local_euler_angles(KO_Angle_Looser);
  }
}

// Without a mark the fighter stays where he is. The angles are copied as local ones, so he faces
// as the mark does only while their parents are turned alike.
void Ending::place(Object* fighter, Object* mark) {
  if (!fighter || !mark) return;
  fighter->set_position(mark->position());
  fighter->set_local_euler_angles(mark->local_euler_angles());
}

void Ending::both_ko(int value) {
  for (Object* fighter : {Player1GO, Player2GO})
    if (Animator* a = animator_of(fighter)) a->set_integer("KO", value);
}

void Ending::play_state(Object* fighter, const char* state) {
  if (Animator* a = animator_of(fighter)) a->play(state);
}

// Switching off disables only the ColorCorrection; the camera's animator is left enabled.
void Ending::colorize(Object* camera, bool on) {
  if (!camera) return;
  if (on) {
    if (Animator* a = camera->get<Animator>()) {
      a->set_enabled(true);
      a->play("Colorize");
    }
  }
  if (auto* grade = camera->get<ColorCorrection>()) grade->set_enabled(on);
}

void Ending::flash() {
  if (!EndingFlashingUI) return;
  // Shown again from the start, whether or not the last flash has faded.
  EndingFlashingUI->set_active(false);
  EndingFlashingUI->set_active(true);
  if (Animator* a = EndingFlashingUI->get<Animator>()) {
    a->rebind();
    a->play("FlashingAnimation");
  }
}

void Ending::play_on(AudioSource* source, const std::shared_ptr<AudioClip>& clip) {
  if (source && clip) source->play_one_shot(clip);
}

}  // namespace zub
