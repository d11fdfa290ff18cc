// The card fills in step by step: the silver and the missions first, then the punches, the kicks and
// all strikes, then the verdict and the money.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "fighter/store_keys.h"
#include "fightflow/fight_pay.h"
#include "fightflow/win_board.h"
#include "platform/scene/object.h"
#include "platform/storage/stores.h"
#include "platform/ui/text.h"

namespace zub {
namespace {

// A share of landed blows as a whole percentage, or "-" when none were thrown.
std::string share(int landed, int thrown) {
  if (thrown == 0) return "-";
  return fmt::format("{}%", static_cast<int>(std::lround(100.0 * landed / thrown)));
}

void write(Text* t, const std::string& s) {
  if (t) t->text = s;
}

void fill(StatLine& line, const int landed[2], const int thrown[2]) {
  for (int side = 0; side < 2; ++side) {
    write(line.landed[side], std::to_string(landed[side]));
    write(line.thrown[side], std::to_string(thrown[side]));
    write(line.percent[side], share(landed[side], thrown[side]));
  }
}

const HitTally kNoTally;

}  // namespace

Routine WinBoard::ShowWinBoard() {
  const HitTally& p1 = Player1Tally ? *Player1Tally : kNoTally;
  const HitTally& p2 = Player2Tally ? *Player2Tally : kNoTally;
  // A landed count never shows above the thrown one.
  Player1TotalPunches = p1.TotalPunches;
  Player2TotalPunches = std::clamp(p2.TotalPunches, 0, p2.TotalPunchesStarted);
  MissionSystem_Eskor();
  pay_silver();
  co_await seconds(kBoardStepSeconds);

  const int punches[2] = {Player1TotalPunches, Player2TotalPunches};
  const int punches_thrown[2] = {p1.TotalPunchesStarted, p2.TotalPunchesStarted};
  fill(Punches, punches, punches_thrown);
  co_await seconds(kBoardStepSeconds);

  const int kicks[2] = {std::clamp(p1.TotalKicks, 0, p1.TotalKicksStarted),
                        std::clamp(p2.TotalKicks, 0, p2.TotalKicksStarted)};
  const int kicks_thrown[2] = {p1.TotalKicksStarted, p2.TotalKicksStarted};
  fill(Kicks, kicks, kicks_thrown);
  co_await seconds(kBoardStepSeconds);

  const int strikes[2] = {kicks[0] + punches[0], kicks[1] + punches[1]};
  const int strikes_thrown[2] = {kicks_thrown[0] + punches_thrown[0], kicks_thrown[1] + punches_thrown[1]};
  fill(Strikes, strikes, strikes_thrown);
  if (VictoryLooseText) VictoryLooseText->object().set_active(true);
  co_await seconds(kBoardStepSeconds);

  // The stored silver is truncated; the card rounds.
  write(TotalPointsText, std::to_string(std::lround(TotalPointsF)));
}

void WinBoard::pay_silver() {
  const HitTally& p1 = Player1Tally ? *Player1Tally : kNoTally;
  TotalPointsF = silver_points({TotalStrengthP1, TotalStrengthP2, p1.TotalKicks, p1.TotalPunches,
                                !player_won_, mode_ == GameMode::QuickFight});
  const int silver = static_cast<int>(TotalPointsF);
  protected_prefs().set_int(keys::Silver, protected_prefs().get_int(keys::Silver) + silver);
  protected_prefs().set_int(keys::ShowCoins, silver);
}

Routine WinBoard::DelayHide() {
  co_await seconds(kMissionPanelSeconds);
  if (MissionBorderGO) MissionBorderGO->set_active(false);
}

}  // namespace zub
