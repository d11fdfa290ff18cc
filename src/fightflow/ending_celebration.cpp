// The big celebration of a milestone career win or a ladder's final, and the ad of every second fight.
#include "fighter/game_modes.h"
#include "fighter/store_keys.h"
#include "fightflow/ending.h"
#include "fightflow/ending_rules.h"
#include "fightflow/win_board.h"
#include "platform/animation/animator.h"
#include "platform/log.h"
#include "platform/scene/object.h"
#include "platform/storage/stores.h"

namespace zub {
namespace {

// Stages below this skip the milestone lookup. Stages 51 to 59 pass it but celebrate nothing,
// since the first milestone in ending_rules.cpp is 60.
constexpr int kFirstCelebratedStage = 51;

// Modes without a flag give an empty view, which the caller must test before using it as a key.
std::string_view celebrated_flag(GameMode mode) {
  switch (mode) {
    case GameMode::LW_Challenge:
      return keys::Challange_LW_Once;
    case GameMode::MW_Challenge:
      return keys::Challange_MW_Once;
    case GameMode::HW_Challenge:
      return keys::Challange_HW_Once;
    case GameMode::Rumble_Challenge:
      return keys::Challange_Rumble_Once;
    case GameMode::LW_Tournament:
      return keys::Tournament_LW_Once;
    default:
      return {};
  }
}

void last_cam_plays(Object* cam, const char* state) {
  if (Animator* a = cam ? cam->get<Animator>() : nullptr) a->play(state);
}

}  // namespace

// Ending7 calls this once the final camera is on, since a celebration plays a state on that
// camera's animator and moves Player1GO off his end mark.
void Ending::CheckGameMode() {
  if (!Player1WinsBool) return;
  const auto mode = current_game_mode();
  if (!mode) return;
  log::info("finale in the game mode {}", game_mode_info(*mode).name);
  const GameModeInfo& info = game_mode_info(*mode);
  if (info.kind == GameModeKind::career) {
    const std::string stage = tag_path(
        files::career(protected_prefs().get_string(keys::Current_Career_Fighter)), tags::CareerStage);
    if (!saves().exists(stage)) return;
    // A stored stage of 59 gives 60 here, the first milestone; a stored 60 gives 61, which
    // celebrates nothing.
    const int reached = saves().load_int(stage) + 1;
    if (reached >= kFirstCelebratedStage) CheckCelebration(reached);
    return;
  }
  if (info.kind != GameModeKind::challenge && info.kind != GameModeKind::tournament) return;
  const std::string stage = tag_path(info.stage_file, tags::Stage);
  const bool tournament = info.kind == GameModeKind::tournament;
  const int selected = protected_prefs().get_int(tournament ? keys::My_Slected_Opponent_Stage_Tournament
                                                            : keys::My_Slected_Opponent_Stage);
  // The board advances the stage after this, so the stored stage plus one is the one this win reaches.
  if (!saves().exists(stage) || saves().load_int(stage) != selected) return;
  // With a complete_stage of 10, a win at stored and selected stage 9 reaches 10 and is
  // celebrated; a repeat of stage 3 has already returned above.
  YourStageInt = selected + 1;
  if (!ladder_final(YourStageInt, info.complete_stage)) return;
  last_cam_plays(LastCamGO, "BigCelebrationCam");
  StartBigCelebration();
  place(Player1GO, BigCelebrationPosition);
  const std::string_view flag = celebrated_flag(*mode);
  // The flag only records the first such win; a later one is celebrated again but writes nothing.
  if (!flag.empty() && protected_prefs().get_int(flag) == 0) protected_prefs().set_int(flag, 1);
}

void Ending::CheckCelebration(int stage) {
  const CareerCelebration c = career_celebration(stage);
  if (c == CareerCelebration::none) return;
  last_cam_plays(LastCamGO, "BigCelebrationCam");
  StartBigCelebration();
  place(Player1GO, BigCelebrationPosition);
  if (c == CareerCelebration::last_stage) {
    if (BigCelebration_130) BigCelebration_130->set_active(true);
    last_cam_plays(LastCamGO, "BigCelebrationCam2");
  }
}

// Hiding comes second, so an object in both lists ends up hidden.
void Ending::StartBigCelebration() {
  for (Object* o : BigCelebrationShow)
    if (o) o->set_active(true);
  for (Object* o : BigCelebrationHide)
    if (o) o->set_active(false);
  if (Board) Board->WonFinalFight_OF_Event_Bool = true;
}

// A stored 0 becomes 1 without an ad; a stored 1 calls for the ad and goes back to 0, even when
// show_ad is empty.
void Ending::ad_check() {
  const AdStep step = ad_after_fight(protected_prefs().get_int(keys::Shown_Ads));
  if (step.show && seams.show_ad) seams.show_ad();
  protected_prefs().set_int(keys::Shown_Ads, step.stored);
}

}  // namespace zub
