// Progress after a win: the career stage with its ability points, or the stage of a challenge ladder or
// tournament bracket, whose last stage pays gold, closes the ladder and marks it complete.
#include "fighter/store_keys.h"
#include "fightflow/fight_pay.h"
#include "fightflow/win_board.h"
#include "platform/log.h"
#include "platform/scene/object.h"
#include "platform/storage/stores.h"
#include "platform/ui/text.h"

namespace zub {
namespace {

std::string_view completion_flag(GameMode mode) {
  switch (mode) {
    case GameMode::LW_Challenge:
      return keys::Complete_LW_Challenge;
    case GameMode::MW_Challenge:
      return keys::Complete_MW_Challenge;
    case GameMode::HW_Challenge:
      return keys::Complete_HW_Challenge;
    case GameMode::Rumble_Challenge:
      return keys::Complete_Rumble_Challenge;
    case GameMode::LW_Tournament:
      return keys::Complete_Tournamnet_LW;
    case GameMode::MW_Tournament:
      return keys::Complete_Tournamnet_MW;
    case GameMode::HW_Tournament:
      return keys::Complete_Tournamnet_HW;
    case GameMode::Rumble_Tournament:
      return keys::Complete_Tournamnet_Rumble;
    default:
      return {};
  }
}

void add(std::string_view key, int amount) {
  protected_prefs().set_int(key, protected_prefs().get_int(key) + amount);
}

}  // namespace

void WinBoard::CheckGameMode() {
  const GameModeInfo& info = game_mode_info(mode_);
  switch (info.kind) {
    case GameModeKind::career:
      career_win();
      break;
    case GameModeKind::challenge:
    case GameModeKind::tournament:
      ladder_win(info);
      break;
    default:
      break;
  }
}

void WinBoard::career_win() {
  const std::string fighter = protected_prefs().get_string(keys::Current_Career_Fighter);
  const std::string stage = tag_path(files::career(fighter), tags::CareerStage);
  if (!saves().exists(stage)) {
    saves().save(stage, 1);
    return;
  }
  const int reached = saves().load_int(stage);
  // Only the stage fought for the first time moves the career on; a stage fought again pays silver alone.
  if (reached != protected_prefs().get_int(keys::My_Selected_Opponent_Career_Stage)) return;
  saves().save(stage, reached + 1);
  add(keys::AbillityPoints, kCareerAbilityPoints);
  protected_prefs().set_int(keys::ShowAbillity, 1);
}

void WinBoard::ladder_win(const GameModeInfo& info) {
  const bool tournament = info.kind == GameModeKind::tournament;
  const std::string stage = tag_path(info.stage_file, tags::Stage);
  if (!saves().exists(stage)) {
    saves().save(stage, 1);
    YourStageInt = 1;
    return;
  }
  YourStageInt = saves().load_int(stage);
  const int selected = protected_prefs().get_int(tournament ? keys::My_Slected_Opponent_Stage_Tournament
                                                            : keys::My_Slected_Opponent_Stage);
  if (selected == YourStageInt) {
    ++YourStageInt;
    saves().save(stage, YourStageInt);
  }
  if (YourStageInt < info.complete_stage) return;
  TournamentGoldBool = tournament;
  CalcGoldPrice();
  saves().remove(tag_path(info.ladder_file, tags::Name));
  saves().remove(stage);
  protected_prefs().set_int(completion_flag(mode_), 1);
}

void WinBoard::CalcGoldPrice() {
  log::info("ladder gold for strength {} (entry {})", TotalStrengthP1, gold_index(TotalStrengthP1));
  const int amount = ladder_gold(TotalStrengthP1, TournamentGoldBool);
  add(keys::Gold, amount);
  GoldWon += amount;
  show_gold(amount);
  if (ChallengeBorderGO) ChallengeBorderGO->set_active(true);
}

void WinBoard::show_gold(int amount) {
  if (TotalGoldText) {
    TotalGoldText->text = std::to_string(amount);
    TotalGoldText->object().set_active(true);
  }
  // The card has a line for each currency, so the silver stays beside the gold.
  if (GoldIcon) GoldIcon->set_active(true);
  You_Won_Gold = true;
}

}  // namespace zub
