// The board's start: the outcome, the ways out and everything the fight writes, then the card.
#include "fightflow/win_board.h"

#include <fmt/format.h>

#include <algorithm>

#include "fighter/store_keys.h"
#include "platform/log.h"
#include "platform/scene/object.h"
#include "platform/storage/stores.h"
#include "platform/ui/text.h"
#include "shell/load_level.h"
#include "shell/ui_sequence.h"

namespace zub {
namespace {

void show(Object* o, bool on = true) {
  if (o) o->set_active(on);
}

// Adds one to a count; a missing one becomes 1.
void count_up(std::string_view path) {
  saves().save(path, saves().exists(path) ? saves().load_int(path) + 1 : 1);
}

}  // namespace

void WinBoard::Start() {
  if (paid_) return;
  paid_ = true;
  // A missing or unknown game mode is a quick fight.
  mode_ = current_game_mode().value_or(GameMode::QuickFight);
  if (mode_ == GameMode::None) mode_ = GameMode::QuickFight;
  MultiplayerBool = game_mode_info(mode_).kind == GameModeKind::online;
  if (WinningByPointsBool) {
    // A tie on the cards goes to the player.
    player_won_ = Player1_WinningByPoints >= Player2_WinningByPoints;
    YouWonByPointsBool = player_won_;
  } else {
    player_won_ = Player1WinsBool;
  }
  choose_exits();
  if (player_won_)
    WonMultiplayer();
  else
    LooseMultiplayer();
  if (VictoryLooseText) VictoryLooseText->text = player_won_ ? "WINNER" : "LOSER";
  if (WinnerNameText) WinnerNameText->text = verdict();
  if (player_won_ && CelebrationGO)
    if (auto* book = CelebrationGO->get<UI_Sequence>()) book->BlizzardFunc();
  if (player_won_) {
    CheckGameMode();
  } else {
    HandleLooseAfterFight();
  }
  // The record of wins and losses counts fights that ended before the cards.
  if (!WinningByPointsBool) count_fighter_result();
  start_routine(ShowWinBoard());
}

std::string WinBoard::verdict() const {
  const std::string& winner = player_won_ ? Player1Shown : Player2Shown;
  std::string how;
  if (WinningByPointsBool) {
    const int a = std::max(Player1_WinningByPoints, Player2_WinningByPoints);
    const int b = std::min(Player1_WinningByPoints, Player2_WinningByPoints);
    how = fmt::format("ON POINTS {}-{}", a, b);
  } else if (YouWonBySubmissionBool) {
    how = "BY SUBMISSION";
  } else if (YouWonByKOBool) {
    how = "BY KNOCKOUT";
  }
  return fmt::format("{} WINS {}", winner.empty() ? std::string(player_won_ ? "YOU" : "OPPONENT") : winner,
                     how);
}

void WinBoard::choose_exits() {
  const GameModeKind kind = game_mode_info(mode_).kind;
  // Rematch where the mode allows another go at the same fight: quick fights, and a lost career stage.
  const bool rematch = kind == GameModeKind::quick_fight || (kind == GameModeKind::career && !player_won_);
  show(RematchGO, rematch);
  // There is always a way out.
  show(QuitGO, true);
  if (MultiplayerBool) {
    // The board counts the online loss itself, so the hub's exit must not count it again.
    if (QuitLevel) QuitLevel->DoNotCalcLooseBool = true;
    show_online_flags();
  }
}

void WinBoard::count_fighter_result() {
  if (Player1Name.empty() || !saves().exists(tag_path(files::ALL_MY_FIGHTERS, Player1Name))) return;
  count_up(tag_path(player_won_ ? files::wins(Player1Name) : files::losses(Player1Name), tags::Count));
}

void WinBoard::HandleLooseAfterFight() { ChallengeHandleLoose(); }

void WinBoard::ChallengeHandleLoose() {
  const GameModeInfo& info = game_mode_info(mode_);
  if (info.kind != GameModeKind::challenge && info.kind != GameModeKind::tournament) return;
  log::info("the {} ladder starts again after a loss", info.name);
  for (const std::string& path :
       {tag_path(info.stage_file, tags::Stage), tag_path(info.ladder_file, tags::Name)})
    if (saves().exists(path)) saves().remove(path);
}

}  // namespace zub
