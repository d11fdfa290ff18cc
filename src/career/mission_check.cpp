/*
 * Walks the missions of each category after a fight and records which of them advance or complete.
 * check_missions builds a category's list, skips it when its done counter says nothing is left,
 * and hands the rest to check_category, which tests each open mission with tally_conditions and
 * writes its progress tag at once. Completed missions collect in one vector shared by all the
 * categories. The wallet is touched only at the end, when pay runs over that vector.
 */
#include "career/mission_check.h"

#include <array>

#include "fighter/store_keys.h"
#include "platform/log.h"
#include "platform/storage/stores.h"

namespace zub {
namespace {

// Each category with the counter of its done missions, in the order they are checked.
struct CategoryCounter {
  Catetegory category;
  std::string_view done_key;
};
// This order is also the order of the rewards that check_missions returns.
constexpr std::array<CategoryCounter, 5> kCategories{{
    {Catetegory::QuickFight, keys::QuickFightsDone},
    {Catetegory::Tournament, keys::TournamentDone},
    {Catetegory::Challanges, keys::ChallangeDone},
    {Catetegory::Special, keys::SpecialDone},
    {Catetegory::Multiplayer, keys::MultiplayerDone},
}};

// A condition the mission leaves unset changes neither number, so it can't keep the mission from
// qualifying.
void condition(MissionTally& t, bool set, bool met) {
  if (!set) return;
  ++t.set;
  if (met) ++t.met;
}

// Reads each balance anew before adding, so several rewards from one fight add up.
void pay(const MissionReward& r) {
  auto& prefs = protected_prefs();
  prefs.set_int(keys::AbillityPoints, prefs.get_int(keys::AbillityPoints) + r.ability_points);
  prefs.set_int(keys::Boosts, prefs.get_int(keys::Boosts) + r.boosts);
  prefs.set_int(keys::Gold, prefs.get_int(keys::Gold) + r.gold);
}

MissionReward reward_of(const std::string& name, const MissionPrefab& m, bool single) {
  return {name, m.RewardGold, m.RewardBoost, m.RewardAbiilityPoints, single};
}

// One category's missions; what completes is paid and appended to paid.
void check_category(const std::vector<std::pair<const std::string*, MissionPrefab>>& list,
                    const MissionFacts& facts, std::vector<MissionReward>& paid) {
  // There is no stop after a hit, so one fight can advance or complete several missions of a
  // category.
  for (const auto& [name, m] : list) {
    const std::string progress = tag_path(files::MissionName, *name);
    const bool started = saves().exists(progress);
    const int count = saves().load_int(progress);
    // A one-fight mission is closed as soon as its tag exists, whatever the value; a run only at
    // the done mark, since a lower count means it is still under way.
    if (started && (count == kMissionRunDone || !m.In_A_Row)) continue;
    // A mission that sets no condition has 0 met of 0 set and so qualifies with any fight.
    if (!tally_conditions(m, facts).qualifies()) continue;
    if (!m.In_A_Row) {
      log::info("mission completed: {}", *name);
      saves().save(progress, 1);
      paid.push_back(reward_of(*name, m, true));
    } else if (!started) {
      log::info("mission step: {}", *name);
      // The first qualifying fight of a run creates the tag with 1. With a goal of 3, the second
      // stores 2, and the third finds 2 + 1 == 3, stores the done mark and earns the reward.
      saves().save(progress, 1);
    } else if (count + 1 == m.Wins_In_A_Row) {
      saves().save(progress, kMissionRunDone);
      paid.push_back(reward_of(*name, m, false));
    } else {
      saves().save(progress, count + 1);
    }
  }
}

}  // namespace

MissionTally tally_conditions(const MissionPrefab& m, const MissionFacts& f) {
  MissionTally t;
  condition(t, m.WinningBy_KO_Bool, f.player_won && f.ended_by_knockout);
  condition(t, m.WinningBy_Points_Bool, f.won_on_points);
  condition(t, m.WinningBy_Submission_Bool, f.player_won && f.ended_by_submission);
  // GameModeString has to be written by Game_Modes first: while still empty it differs from "None"
  // and would count as a condition.
  condition(t, m.GameModeString != "None", m.GameModeString == f.game_mode);
  condition(t, !m.YourFighterName.empty(), m.YourFighterName == f.player_name);
  condition(t, !m.OpponentName.empty(), m.OpponentName == f.opponent_name);
  // The comparison is strict. With an advantage of 30 against an opponent of 280, an own strength
  // of 309 meets it and 310 does not.
  condition(t, m.Your_TotalStrength_Advantage != 0,
            f.player_strength < f.opponent_strength + m.Your_TotalStrength_Advantage);
  const float p1 = static_cast<float>(f.player_punches);
  // The player's count is raised by the percentage before comparing: 40 punches at 25 give 50,
  // which meets up to 50 by the opponent.
  condition(t, m.PercentageMoreHits != 0,
            p1 * m.PercentageMoreHits / 100 + p1 >= static_cast<float>(f.opponent_punches));
  return t;
}

std::vector<MissionReward> check_missions(const TemplateFolder<MissionPrefab>& missions,
                                          const MissionFacts& facts) {
  std::vector<MissionReward> paid;
  for (const CategoryCounter& c : kCategories) {
    std::vector<std::pair<const std::string*, MissionPrefab>> list;
    for (std::size_t i = 0; i < missions.all().size(); ++i) {
      // A copy, because the folder is const and the two calls below write the mission's name
      // strings.
      MissionPrefab m = missions.all()[i];
      m.CatetegoryFunc();
      m.Game_Modes();
      if (m.category == c.category) list.emplace_back(&missions.names()[i], std::move(m));
    }
    // The number of the next mission to do, counted from 1. With 5 done it is 6, so a list of 5 is
    // passed over.
    const int max_count = protected_prefs().get_int(c.done_key) + 1;
    if (list.empty() || static_cast<int>(list.size()) < max_count) continue;
    check_category(list, facts, paid);
  }
  for (const MissionReward& r : paid) pay(r);
  return paid;
}

}  // namespace zub
