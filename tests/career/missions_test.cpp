// Mission templates: the game's own missions, the texts the game derives, and a designer's mistakes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <map>

#include "career/missions.h"
#include "platform/resources/content_file.h"

namespace zub {
namespace {

// Loads missions, the game's own and ones written to a temporary folder, and checks the derived
// texts and the errors. load_missions needs the fighters first, since a mission may name one.
// CatetegoryFunc and Game_Modes turn enum values into texts stored on the mission itself. A bad
// entry ends loading with a content::Error whose message gives file, line and cause.
TEST(Missions, TheGamesMissionsLoadWithFiveOrMoreInEachShownCategory) {
  const Templates t = load_templates(ZUB_CONTENT_DIR);
  const TemplateFolder<MissionPrefab> missions = load_missions(ZUB_CONTENT_DIR, t.fighters);
  std::map<std::string, int> per_category;
  // Taken by copy, because CatetegoryFunc writes into the mission and the folder is const.
  for (MissionPrefab m : missions.all()) {
    m.CatetegoryFunc();
    ++per_category[m.CatergoryString];
  }
  for (const char* shown : {"QuickFight", "Tournament", "Challanges", "Multiplayer"})
    EXPECT_GE(per_category[shown], 5) << shown;
  EXPECT_EQ(missions.names().front(), "QF_FirstWin");  // index order, then file order
}

TEST(Missions, CategoryAndGameModeTextsAreTheValueNamesAndKeepTheirTextOutOfRange) {
  MissionPrefab m;
  m.category = Catetegory::Special;
  m.gamemode = GameMode::Multiplayer;
  // The second round shows that deriving the texts again changes nothing.
  for (int twice = 0; twice < 2; ++twice) {
    m.CatetegoryFunc();
    m.Game_Modes();
    EXPECT_EQ(m.CatergoryString, "Special");
    EXPECT_EQ(m.GameModeString, "Multiplayer");  // the saved game mode of an online fight
  }
  m.category = static_cast<Catetegory>(5);
  m.gamemode = static_cast<GameMode>(-1);
  m.CatetegoryFunc();
  m.Game_Modes();
  EXPECT_EQ(m.CatergoryString, "Special");
  EXPECT_EQ(m.GameModeString, "Multiplayer");
}

TEST(Missions, AMissionThatCannotBeCheckedStopsLoadingAtItsLine) {
  // The process id keeps test runs going on at the same time out of each other's folder.
  const auto root = std::filesystem::temp_directory_path() / ("zub_missions_" + std::to_string(::getpid()));
  std::filesystem::create_directories(root / "missions");
  std::ofstream(root / "missions" / "index.txt") << "one\n";
  TemplateFolder<FighterStats> fighters{"Fighters"};
  fighters.add("Vusk", {});
  // Left without its closing brace so that a case can append further keys.
  const std::string ok = "{category: QuickFight, MissionText: Win., RewardGold: 10";
  struct Case {
    std::string second;  // the line after a valid first mission
    std::string error;
  };
  // Each line breaks one rule. The last names a fighter who exists, so it fails only for using the
  // name A again.
  const Case cases[] = {
      {"B: " + ok + ", Bogus: 1}", "unknown key \"Bogus\""},
      {"B: " + ok + ", gamemode: Ladder}", "is not one of"},
      {"B: {category: QuickFight, MissionText: Win.}", "a mission pays a reward"},
      {"B: " + ok + ", In_A_Row: true}", "In_A_Row"},
      {"B: " + ok + ", WinningBy_KO_Bool: true, WinningBy_Points_Bool: true}", "at most one"},
      {"B: " + ok + ", OpponentName: Nobody}", "no fighter is named \"Nobody\""},
      {"B: {category: QuickFight, RewardGold: 10}", "MissionText"},
      {"A: " + ok + ", YourFighterName: Vusk}", "listed twice"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.second);
    // Opening the file again truncates it, and the temporary stream closes at the end of the
    // statement, so the text is written out before the load.
    std::ofstream(root / "missions" / "one.yaml") << "A: " << ok << "}\n" << c.second << "\n";
    try {
      load_missions(root, fighters);
      ADD_FAILURE() << "loaded";
    } catch (const content::Error& e) {
      EXPECT_NE(std::string(e.what()).find("one.yaml:2:"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
    }
  }
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace zub
