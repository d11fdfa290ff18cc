// The finale's views in order: the knockout in slow motion, the dazed loser, three replays of the
// finishing blow, the arena, and the final view that hands over to the results board.
#include "fight/look_at_script.h"
#include "fightflow/ending.h"
#include "fightflow/ending_rules.h"
#include "fightflow/replay_cams.h"
#include "fightflow/win_board.h"
#include "platform/animation/animator.h"
#include "platform/random.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"

namespace zub {
namespace {

void show(Object* o, bool on = true) {
  if (o) o->set_active(on);
}

Animator* animator_of(Object* o) { return o ? o->get<Animator>() : nullptr; }

template <class F, class... A>
void call_seam(const F& seam, A... args) {
  if (seam) seam(args...);
}

constexpr float kArenaShine = 0.164f;
constexpr float kFinalShine = 0.039f;

}  // namespace

// The waits run on game time: the first three, 1.45 seconds at half speed, last 2.9 real seconds,
// and the last 1.25 run at full speed.
Routine Ending::Ending1() {
  view_ = View::knockout;
  call_seam(seams.ground_over);
  call_seam(seams.camera_roll, true);
  play_on(OwnSource, KO_Sound);
  colorize(MainCamGO, true);
  time().time_scale = kKnockoutTimeScale;
  flash();
  co_await seconds(0.5f);
  call_seam(seams.camera_roll, false);
  // A pulse: KO stands at 100 for 0.2 game seconds and is then cleared.
  if (Animator* w = animator_of(WinnerPlayer)) w->set_integer("KO", 100);
  co_await seconds(0.2f);
  if (Animator* w = animator_of(WinnerPlayer)) w->set_integer("KO", 0);
  if (auto* look = WinnerPlayer ? WinnerPlayer->get<LookAtScript>() : nullptr) look->set_enabled(true);
  co_await seconds(0.75f);
  time().time_scale = 1;
  colorize(MainCamGO, false);
  co_await seconds(1.25f);
  if (!SkipBool) start_routine(Ending2());
}

Routine Ending::Ending2() {
  view_ = View::dazed;
  call_seam(seams.end_ground);
  ResetAgain();
  call_seam(seams.crowd_cheer);
  if (LogoTransitionGO) {
    LogoTransitionGO->set_active(true);
    if (Animator* a = animator_of(LogoTransitionGO)) a->play("BoxingLogoAnim");
  }
  show(MainCamGO, false);
  show(EndingCam1GO);
  // Rebinding resets the animators, so it has to come before the named states are played, or the
  // poses would be lost.
  ResetCompleteController();
  both_ko(0);
  play_state(LooserPlayer, "SittingDazedKO");
  place(WinnerPlayer, PosWinner);
  play_state(WinnerPlayer, "EndingVictory");
  place(LooserPlayer, PosLooser);
  co_await seconds(5.7f);
  co_await seconds(2);
  call_seam(seams.dense_fog);
  // An end on the ground has no single blow to replay.
  if (kind.EndingOnGroundBool) SkipEnding();
  // On a ground end SkipEnding has just set SkipBool, or found it already set, so no replay
  // starts.
  if (!SkipBool) start_routine(Ending3());
}

// Callers rebind both fighters first, so the blow set at the end starts from a reset animator. The
// index must be 0 to 2.
void Ending::show_replay(int camera) {
  view_ = View::replay;
  for (int i = 0; i < 3; ++i)
    if (i != camera) show(ReplayCamGO[static_cast<std::size_t>(i)], false);
  Object* cam = ReplayCamGO[static_cast<std::size_t>(camera)];
  colorize(ReplaySubCamGO[static_cast<std::size_t>(camera)], true);
  // The first replay films the loser alone; the others both fighters.
  if (auto* follow = cam ? cam->get<ReplayCams>() : nullptr) {
    Object* first = camera == 0 ? LooserPlayer : WinnerPlayer;
    follow->Player1 = follow->Player1Head = first;
    follow->Player2 = follow->Player2Head = LooserPlayer;
    follow->velocity = glm::vec3(0);
    follow->set_enabled(true);
  }
  // Framed before it is shown, so the camera does not film from its unadjusted place on the rig.
  if (cam) call_seam(seams.frame_replay, cam);
  show(cam);
  if (Animator* a = animator_of(cam)) a->rebind();
  colorize(cam, true);
  flash();
  // The last view or replay may have moved the fighters, so each replay puts them back where the
  // knockout found them before the blow is repeated.
  to_knockout_pose();
  if (Animator* w = animator_of(WinnerPlayer)) w->set_integer("Attack", LastPunchInt);
}

// At a time scale of 0.65 each 2.5-second replay lasts about 3.85 real seconds, so the three take
// about 11.5. The scale stays in force until Ending6 or Ending7 restores it.
Routine Ending::Ending3() {
  show(SkipGO);
  time().time_scale = kReplayTimeScale;
  ResetCompleteController();
  show(EndingCam1GO, false);
  // The rig stands at the loser's stored place but turned as the winner was; by now the fighters
  // themselves are on Ending2's marks.
  if (ReplayCamsGOS) {
    ReplayCamsGOS->set_position(KO_Pos_Looser);
    ReplayCamsGOS->set_local_euler_angles(KO_Angle_Winner);
  }
  show_replay(0);
  co_await seconds(kReplaySeconds);
  if (!SkipBool) start_routine(Ending4());
}

Routine Ending::Ending4() {
  ResetAgain();
  ResetCompleteController();
  show_replay(1);
  co_await seconds(kReplaySeconds);
  if (!SkipBool) start_routine(Ending5());
}

Routine Ending::Ending5() {
  ResetCompleteController();
  show_replay(2);
  co_await seconds(kReplaySeconds);
  show(ReplayCamGO[2], false);
  if (!SkipBool) start_routine(Ending6());
}

Routine Ending::Ending6() {
  view_ = View::arena;
  call_seam(seams.ring_shine, kArenaShine);
  show(LaserLightsGO);
  if (kind.WinnerByDecissionBool) play_on(KO_Sound_Source, EndingThemeSound);
  time().time_scale = 1;
  // A decision comes here through the skip, which has already shown the final view's camera.
  show(LastCamGO, false);
  show(EndingCamArenaView);
  // The flat crowd goes only when there is an animated one to replace it.
  if (Crowd3D) {
    Crowd3D->set_active(true);
    show(Crowd2D, false);
  }
  ResetCompleteController();
  for (Object* fighter : {Player1GO, Player2GO})
    if (auto* look = fighter ? fighter->get<LookAtScript>() : nullptr) look->set_enabled(false);
  both_ko(0);
  place(LooserPlayer, LooserPlaceEndGO);
  place(WinnerPlayer, WinnerPlaceEndGO);
  play_state(LooserPlayer, "WarmingUpP2");
  play_state(WinnerPlayer, "WarmingUpP1");
  co_await seconds(kArenaViewSeconds);
  // A decision arrived with SkipBool already set, so it has to go on regardless. After a knockout
  // a set flag means SkipEnding has started Ending7, and a second one would repeat the
  // announcement and the ad count.
  if (kind.WinnerByDecissionBool) {
    start_routine(Ending7());
  } else {
    play_on(KO_Sound_Source, EndingThemeSound);
    if (!SkipBool) start_routine(Ending7());
  }
}

Routine Ending::Ending7() {
  // Set first, so SkipEnding has no effect from here on.
  view_ = View::last;
  if (Crowd3D) {
    Crowd3D->set_active(true);
    show(Crowd2D, false);
  }
  show(LaserLightsGO);
  call_seam(seams.ring_shine, kFinalShine);
  show(EndingCamArenaView, false);
  show(LastCamGO);
  CheckGameMode();
  announce();
  show(SkipGO, false);
  // A skip during a replay arrives with the slow motion still on.
  time().time_scale = 1;
  play_state(LooserPlayer, "FinalIdleEnding_Looser");
  play_state(WinnerPlayer, "FinalIdleEnding_Winner");
  winner_celebrates();
  co_await seconds(2);
  ad_check();
  co_await seconds(4);
  show(LastCamGO, false);
  if (VeryLastCamAngle) {
    if (Animator* a = animator_of(VeryLastCamAngle)) a->set_enabled(true);
    VeryLastCamAngle->set_active(true);
  }
  view_ = View::board;
  show(WinboardGO);
}

// Ending7 calls this six seconds before it shows the board, which gets a KO and a TKO as one flag.
void Ending::announce() {
  // The board learns how the fight ended whether or not the venue has an announcer.
  if (kind.TKO_Bool) call_seam(seams.announce_tko);
  if (kind.KO_Bool) call_seam(seams.announce_ko);
  if (kind.WinnerByDecissionBool) call_seam(seams.announce_decision);
  if (kind.WinnerBySubmission) call_seam(seams.announce_submission);
  if (!Board) return;
  Board->Player1WinsBool = Player1WinsBool;
  Board->YouWonByKOBool = kind.TKO_Bool || kind.KO_Bool;
  Board->YouWonBySubmissionBool = kind.WinnerBySubmission;
}

// The draw's upper bound is exclusive, hence the plus one. A draw of 99 becomes 100 with big poses
// and 102 without; 103 stays 103 in both.
void Ending::winner_celebrates() {
  if (Animator* w = animator_of(WinnerPlayer))
    w->set_integer("EndingInt",
                   winner_pose(random().range(kPoseDrawLow, kPoseDrawHigh + 1), BigCelebrationBool));
  if (Animator* l = animator_of(LooserPlayer)) l->set_integer("EndingInt", kLoserPose);
}

}  // namespace zub
