// The mission check after every fight, won or lost: each category's missions, in the folder's order,
// advance or complete when the fight meets every condition they set, and a completed one pays its
// reward into the wallet and shows it on the board's reward panel for a moment.
#include <array>

#include "career/mission_conditions.h"
#include "fighter/store_keys.h"
#include "fightflow/win_board.h"
#include "platform/log.h"
#include "platform/scene/object.h"
#include "platform/storage/stores.h"
#include "platform/ui/text.h"

namespace zub {
namespace {

void add(std::string_view key, int amount) {
  protected_prefs().set_int(key, protected_prefs().get_int(key) + amount);
}

void write(Text* t, int value) {
  if (t) t->text = std::to_string(value);
}

}  // namespace

// Rebuilds the category lists from the folder and checks each against its done counter.
// MissionCheck reads Player1TotalPunches and Player2TotalPunches, so ShowWinBoard has to set them
// before it calls this. With no folder the lists are left empty and nothing is checked.
void WinBoard::MissionSystem_Eskor() {
  MissionList.clear();
  for (auto* list : {&QuickFightList, &TournamentList, &ChallangeList, &SpecialList, &MultiplayerList})
    list->clear();
  if (!missions) return;
  for (std::size_t i = 0; i < missions->all().size(); ++i) {
    // The entry holds its own copy of the template, so the two calls below work on that copy and
    // not on the folder's, which is const here. They run before the sorting loop reads the
    // category.
    MissionEntry entry{missions->names()[i], missions->all()[i]};
    entry.mission.CatetegoryFunc();
    entry.mission.Game_Modes();
    MissionList.push_back(std::move(entry));
  }
  for (const MissionEntry& e : MissionList) {
    switch (e.mission.category) {
      case Catetegory::QuickFight:
        QuickFightList.push_back(e);
        break;
      case Catetegory::Tournament:
        TournamentList.push_back(e);
        break;
      case Catetegory::Challanges:
        ChallangeList.push_back(e);
        break;
      case Catetegory::Special:
        SpecialList.push_back(e);
        break;
      case Catetegory::Multiplayer:
        MultiplayerList.push_back(e);
        break;
    }
  }
  // Each category against the counter of its done missions, which the missions screen keeps.
  struct Category {
    const std::vector<MissionEntry>& list;
    std::string_view done_key;
  };
  for (const Category& c : std::array<Category, 5>{{{QuickFightList, keys::QuickFightsDone},
                                                    {TournamentList, keys::TournamentDone},
                                                    {ChallangeList, keys::ChallangeDone},
                                                    {SpecialList, keys::SpecialDone},
                                                    {MultiplayerList, keys::MultiplayerDone}}})
    MissionCheck(c.list, protected_prefs().get_int(c.done_key) + 1);
}

void WinBoard::MissionCheck(const std::vector<MissionEntry>& MissionListSend, int MaxCount) {
  // With 3 missions done MaxCount is 4: a list of 3 is skipped, while a list of 4 or more is
  // walked from its start, finished missions included.
  if (MissionListSend.empty() || static_cast<int>(MissionListSend.size()) < MaxCount) return;
  // One fight gives one set of facts, shared by the whole list. The knockout and submission flags
  // hold whoever won, but Start sets YouWonByPointsBool only when the player takes the cards.
  MissionFacts facts;
  facts.player_won = player_won_;
  facts.ended_by_knockout = YouWonByKOBool;
  facts.ended_by_submission = YouWonBySubmissionBool;
  facts.won_on_points = YouWonByPointsBool;
  facts.game_mode = std::string(game_mode_info(mode_).name);
  facts.player_name = Player1Name;
  facts.opponent_name = Player2Name;
  facts.player_strength = TotalStrengthP1;
  facts.opponent_strength = TotalStrengthP2;
  facts.player_punches = Player1TotalPunches;
  facts.opponent_punches = Player2TotalPunches;

  for (const auto& [name, m] : MissionListSend) {
    const std::string progress = tag_path(files::MissionName, name);
    const bool started = saves().exists(progress);
    const int count = saves().load_int(progress);
    // A single mission is finished as soon as its progress entry exists; a run is finished only
    // when the entry holds kMissionRunDone.
    if (started && (count == kMissionRunDone || !m.In_A_Row)) continue;
    if (!tally_conditions(m, facts).qualifies()) continue;
    if (!m.In_A_Row) {
      log::info("MISSION COMPLETE {}", name);
      saves().save(progress, 1);
      if (CashSoundFunc) CashSoundFunc();
      pay_mission(m);
    } else if (!started) {
      log::info("MISSION COMPLETED Step {}", name);
      saves().save(progress, 1);
    } else if (count + 1 == m.Wins_In_A_Row) {
      // With Wins_In_A_Row at 3, the first qualifying fight stores 1, the second stores 2, and the
      // third finds 2 + 1 equal to 3, stores the done mark and pays.
      saves().save(progress, kMissionRunDone);
      pay_mission(m);
    } else {
      saves().save(progress, count + 1);
    }
  }
}

// Several rewards in one check share the panel: it shows the last one.
void WinBoard::pay_mission(const MissionPrefab& m) {
  if (MissionBorderGO) MissionBorderGO->set_active(true);
  write(GoldMIssionText, m.RewardGold);
  write(BoostMissionText, m.RewardBoost);
  write(AbilityText, m.RewardAbiilityPoints);
  // The wallet adds up where the panel overwrites: rewards of 5 and 10 gold in one check raise
  // Gold by 15 while the panel ends on 10.
  add(keys::AbillityPoints, m.RewardAbiilityPoints);
  add(keys::Boosts, m.RewardBoost);
  add(keys::Gold, m.RewardGold);
  start_routine(DelayHide());
}

}  // namespace zub
