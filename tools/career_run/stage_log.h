#pragma once
// The record of one career fight, its line in the run's log, and the win rate by league.
#include <map>
#include <ostream>
#include <string>

#include "career_run/spending.h"

namespace zub::career_run {

inline constexpr int kStagesPerLeague = 10;  // the map's league banner spans two pages of five

struct StageRecord {
  int stage = 0;         // the stage fought, from 0
  std::string league;    // its banner's text
  std::string opponent;  // his Name
  bool replay = false;   // a stage already won, fought again
  bool won = false;
  std::string ending;  // ko, tko, submission, decision; empty when the fight never ended
  int gold = 0, silver = 0, ability_points = 0, tickets = 0, boosts = 0;  // the wallet after the fight
  int boosts_on = 0;                                                      // on the fighter for this fight
  int permanent = 0;                                                      // his permanent boost, per cent
  Attributes attributes{};                                                // his own, before boosts
  int poster_total = 0;   // his total as the versus screen showed it
  float fight_total = 0;  // his strength in the fight: the unboosted total less the permanent share
  float fight_life = 0;   // his starting life in the fight: ten times his boosted Health
  float opponent_total = 0;
};

// What the versus screen must show as his total, and the fight as his strength and starting life, for
// these attributes and boosts: the boosts raise every attribute; the strength the opponent is measured
// against leaves the one-fight boosts out and is lowered by the permanent share.
float expected_poster_total(const StageRecord& r);
float expected_fight_strength(const StageRecord& r);
float expected_fight_life(const StageRecord& r);
// Whether the versus screen and the fight carried every gain.
bool gains_shown(const StageRecord& r);

void write_header(std::ostream& out);
void write_line(std::ostream& out, const StageRecord& r);

class LeagueTally {
 public:
  void add(const StageRecord& r);
  // One line per league: its number and name, fights, wins and the win rate of the stages fought for
  // the first time until won, and the replays of won stages apart.
  void write(std::ostream& out) const;

 private:
  struct Count {
    std::string name;
    int fights = 0, wins = 0, replays = 0, replays_won = 0;
  };
  std::map<int, Count> leagues_;
};

}  // namespace zub::career_run
