/*
 * Turns the mission templates and their saved progress into the rows of the missions screen. For
 * each shown category mission_rows gathers its missions in folder order, counts those that
 * mission_done accepts, and stores that count before deciding whether a row is needed. The stored
 * count is therefore brought up to date even for a category that gets no row.
 */
#include "career/mission_rows.h"

#include <cmath>

#include "career/mission_conditions.h"
#include "fighter/store_keys.h"
#include "platform/storage/stores.h"

namespace zub {
namespace {

struct Shown {
  Catetegory category;
  const char* title;
  int id;
  int color;
  std::string_view done_key;
};
constexpr Shown kShown[] = {
    {Catetegory::QuickFight, "Quick Fight", 0, 1, keys::QuickFightsDone},
    {Catetegory::Tournament, "Tournament", 1, 2, keys::TournamentDone},
    {Catetegory::Challanges, "Challanges", 2, 3, keys::ChallangeDone},
    {Catetegory::Multiplayer, "Multiplayer", 4, 5, keys::MultiplayerDone},
};

}  // namespace

bool mission_done(const MissionPrefab& m, std::string_view name) {
  const std::string path = tag_path(files::MissionName, name);
  if (!saves().exists(path)) return false;
  const int value = saves().load_int(path);
  // A run at 1 has only begun, while a one-fight mission at 1 is complete.
  return m.In_A_Row ? value == kMissionRunDone : value == 1 || value == kMissionRunDone;
}

std::vector<Achievement> mission_rows(const TemplateFolder<MissionPrefab>& missions) {
  std::vector<Achievement> rows;
  for (const Shown& shown : kShown) {
    std::vector<std::size_t> list;
    for (std::size_t i = 0; i < missions.all().size(); ++i)
      if (missions.all()[i].category == shown.category) list.push_back(i);
    int done = 0;
    for (std::size_t i : list)
      if (mission_done(missions.all()[i], missions.names()[i])) ++done;
    protected_prefs().set_int(shown.done_key, done);
    const int n = static_cast<int>(list.size());
    // Leaves out finished and empty categories alike, which also keeps the index below in range
    // and the division by n away from zero.
    if (done >= n) continue;
    // The count serves as the index: with 2 of 5 done, index 2 picks the third mission.
    const MissionPrefab& next = missions.all()[list[static_cast<std::size_t>(done)]];
    Achievement a;
    a.archievmentName = shown.title;
    a.archievmentID = shown.id;
    a.archievmentDesc = next.MissionText;
    a.counts = done;
    a.maxCounts = n;
    a.archievment_Type = shown.category;
    a.colorid = shown.color;
    a.gold = std::to_string(next.RewardGold);
    a.boost = std::to_string(next.RewardBoost);
    a.abillitypoints = std::to_string(next.RewardAbiilityPoints);
    // Both are cast first, as an integer division would give 0 for any unfinished category; 2 of 5
    // gives 40.
    a.procent = static_cast<float>(done) / static_cast<float>(n) * 100;
    rows.push_back(std::move(a));
  }
  return rows;
}

std::string percent_text(float procent) {
  // Under the default rounding mode 12.5 becomes "12 %" and 13.5 becomes "14 %".
  return std::to_string(static_cast<long>(std::nearbyint(procent))) + " %";
}

}  // namespace zub
