/*
 * Loads the missions from the content folder and keeps them for the running game. load_missions
 * follows index.txt file by file, fills each mission from its fields, checks it and adds it under
 * its name, so the order of index.txt and of the entries becomes the folder's order. The screen
 * and the mission check both rely on that order. mission_templates does this once and hands out
 * the same folder afterwards.
 */
#include "career/missions.h"

#include <fmt/format.h>

#include <fstream>
#include <optional>

#include "fighter/template_fields.h"
#include "platform/resources/resources.h"

namespace zub {
namespace {

// Lets each field be named once in the table; undefined right after it so the short name doesn't
// leak.
#define F(name) ZUB_TEMPLATE_FIELD(MissionPrefab, name)
// The fields a mission sets; the two texts are written by the game.
const TemplateField<MissionPrefab> kMissionFields[] = {
    F(category),           F(MissionName),
    F(MissionText),        F(WinningBy_Submission_Bool),
    F(WinningBy_KO_Bool),  F(WinningBy_Points_Bool),
    F(gamemode),           F(YourFighterName),
    F(OpponentName),       F(Your_TotalStrength_Advantage),
    F(PercentageMoreHits), F(In_A_Row),
    F(Wins_In_A_Row),      F(RewardGold),
    F(RewardBoost),        F(RewardAbiilityPoints),
};
#undef F

void check(const MissionPrefab& m, const content::Node& at, const TemplateFolder<FighterStats>& fighters) {
  if (m.MissionText.empty()) at.fail("a mission needs its MissionText");
  // The flags add up as 0 or 1. Two of them could not both be met by one fight, so the mission
  // would stay open for good.
  if (m.WinningBy_Submission_Bool + m.WinningBy_KO_Bool + m.WinningBy_Points_Bool > 1)
    at.fail("a fight is won one way: set at most one WinningBy_ flag");
  // Rejects a run without a goal as well as a goal without a run.
  if (m.In_A_Row != (m.Wins_In_A_Row > 0)) at.fail("In_A_Row and a Wins_In_A_Row above 0 go together");
  // Negative amounts are ruled out first, so a sum of 0 means that all three are 0.
  if (m.RewardGold < 0 || m.RewardBoost < 0 || m.RewardAbiilityPoints < 0 ||
      m.RewardGold + m.RewardBoost + m.RewardAbiilityPoints == 0)
    at.fail("a mission pays a reward");
  // An empty name means any fighter and is not looked up.
  for (const std::string* name : {&m.YourFighterName, &m.OpponentName})
    if (!name->empty() && !fighters.get(*name)) at.fail(fmt::format("no fighter is named \"{}\"", *name));
}

}  // namespace

TemplateFolder<MissionPrefab> load_missions(const std::filesystem::path& content_root,
                                            const TemplateFolder<FighterStats>& fighters) {
  const std::filesystem::path folder = content_root / "missions";
  TemplateFolder<MissionPrefab> missions{std::string(kMissionsFolder)};
  std::ifstream order(folder / "index.txt");
  if (!order) throw content::Error(fmt::format("{}: missing", (folder / "index.txt").string()));
  for (std::string file; std::getline(order, file);) {
    if (file.empty()) continue;
    const content::Node document = content::read(folder / (file + ".yaml"));
    for (const auto& [name, fields] : document.entries()) {
      // Looks through the files read so far too, because progress is saved under the name and two
      // missions sharing one would share their progress.
      if (missions.get(name.text())) name.fail(fmt::format("\"{}\" is listed twice", name.text()));
      MissionPrefab mission;
      // GameModeString is not among the fields, so it is still empty in the folder; whoever
      // tallies a mission calls Game_Modes on a copy first.
      read_fields(mission, fields, kMissionFields);
      check(mission, name, fighters);
      missions.add(name.text(), std::move(mission));
    }
  }
  return missions;
}

}  // namespace zub

namespace zub {

namespace {
std::optional<TemplateFolder<MissionPrefab>> g_missions;
}  // namespace

const TemplateFolder<MissionPrefab>& mission_templates() {
  // If loading throws, g_missions stays empty and the next call tries again.
  if (!g_missions) g_missions = load_missions(resources::root() / "content", templates().fighters);
  return *g_missions;
}

}  // namespace zub
