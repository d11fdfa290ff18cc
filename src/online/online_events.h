#pragma once
// The online events and league classes, as content/online/events.yaml lists them, and the league's
// rule for moving between classes.
#include <filesystem>
#include <string>
#include <vector>

namespace zub {

struct OnlineEvent {
  std::string name;
  int fee = 0;      // gold, charged when the fight starts
  int gold = 0;     // paid for a win
  int ability = 0;  // online ability points paid for a win
};
struct LeagueClass {
  std::string name;
  int limit = 0;  // points above which the player moves up
};
struct OnlineContent {
  std::vector<OnlineEvent> events;
  std::vector<LeagueClass> classes;
};

// Reads the file; a wrong key or value throws content::Error naming its line.
OnlineContent load_online_content(const std::filesystem::path& file);
// The running game's, read once from the assets.
const OnlineContent& online_content();

// Where the league stands after the fights since the last visit.
struct LeagueStanding {
  int league_class = 0;
  int points = 0;
  bool promoted = false;
  bool relegated = false;
};
inline constexpr int kRelegationMargin = 3;  // a relegated player starts this far below the lower limit
LeagueStanding league_standing(int points, int league_class, const std::vector<LeagueClass>& classes);

}  // namespace zub
