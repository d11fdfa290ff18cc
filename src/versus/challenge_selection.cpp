#include "versus/challenge_selection.h"

#include "platform/random.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/ui/text.h"
#include "shell/load_level.h"
#include "versus/ladder.h"

namespace zub {

std::vector<FighterStats> offered_fighters(GameMode mode, const std::vector<FighterStats>& own) {
  std::vector<FighterStats> offered;
  const auto group = ladder_group(mode);
  if (!group) return offered;
  for (FighterStats f : own) {
    f.Weight_Classes();
    const bool fits = *group == LadderGroup::LW       ? f.weightclass == WeightClass::Lightweight
                      : *group == LadderGroup::MW     ? f.weightclass == WeightClass::Middleweight
                      : *group == LadderGroup::Rumble ? !f.Your_Customize_Fighter_HW
                                                      : false;
    if (fits && f.weightclass != WeightClass::Heavyweight) offered.push_back(std::move(f));
  }
  return offered;
}

void ChallengeSelection::StartChallange() {
  auto mode = current_game_mode();
  const auto kind = tournament ? GameModeKind::tournament : GameModeKind::challenge;
  if (!mode || game_mode_info(*mode).kind != kind || !versus_content().group(*ladder_group(*mode)))
    mode = tournament ? GameMode::LW_Tournament : GameMode::LW_Challenge;
  save_game_mode(*mode);
  CheckGameMode(std::string(game_mode_info(*mode).name));
}

void ChallengeSelection::CheckGameMode(std::string GameModeString) {
  mode_ = parse_game_mode(GameModeString);
  if (!mode_ || !ladder_group(*mode_)) return;
  if (ShowGroup) ShowGroup(*ladder_group(*mode_));
  if (ShowRunning) ShowRunning(ladder_running(game_mode_info(*mode_)));
  All_Avaible_In_This_Category = offered_fighters(*mode_, YourFighters);
  roster = {};
  roster.classes[0] = All_Avaible_In_This_Category;
  WeightClass_Counter = 0;
  Player1Counter = 0;
  shown = false;
  if (display.body) {
    display.body->scene().destroy(display.body);
    display.body = nullptr;
  }
  Player1SwipeL();
}

void ChallengeSelection::ChangeGameMode(std::string GameModeString) {
  const auto mode = parse_game_mode(GameModeString);
  if (!mode || !ladder_group(*mode)) return;
  save_game_mode(*mode);
  CheckGameMode(std::move(GameModeString));
}

std::vector<std::string>& ChallengeSelection::Fisher_Yates_CardDeck_Shuffle(std::vector<std::string>& aList,
                                                                            Random& random) {
  const int n = static_cast<int>(aList.size());
  for (int i = 0; i < n; ++i)
    std::swap(aList[static_cast<std::size_t>(i)], aList[static_cast<std::size_t>(random.range(i, n))]);
  return aList;
}

void ChallengeSelection::Save_Player_When_Click_On_Start() {
  if (!mode_) return;
  const GameModeInfo& info = game_mode_info(*mode_);
  const GroupContent* group = versus_content().group(*ladder_group(*mode_));
  if (!ladder_running(info)) {
    if (!shown || !group) return;
    std::vector<std::string> draw = group->pool;
    if (info.kind == GameModeKind::tournament) Fisher_Yates_CardDeck_Shuffle(draw, random());
    enter_ladder(info, Script_Prefab_Player1.Name, draw);
  }
  if (!hub) return;
  if (info.kind == GameModeKind::tournament)
    hub->LoadLevel_Tournament(std::string(info.name));
  else
    hub->LoadLevel_Challenge(std::string(info.name));
}

}  // namespace zub
