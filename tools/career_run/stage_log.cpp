/*
 * Works out what a fight's totals should be from the attributes and boosts recorded before it, and
 * sets them against what the screens showed. Each record becomes one tab-separated line and one
 * entry in a tally by league, where replays are counted apart so that they do not change the win
 * rate.
 */
#include "career_run/stage_log.h"

#include <fmt/format.h>

#include <cmath>

namespace zub::career_run {

namespace {

// Both percentages are taken from the base value and added, not compounded: 200 with 10 and 5 per
// cent gives 230, not 231.
float boosted(float v, const StageRecord& r) { return v + v * r.boosts_on / 100 + v * r.permanent / 100; }

}  // namespace

float expected_poster_total(const StageRecord& r) { return boosted(total(r.attributes), r); }

// A total of 400 with a permanent 5 per cent gives 380.
float expected_fight_strength(const StageRecord& r) {
  const float s = total(r.attributes);
  return s - s * r.permanent / 100;
}

float expected_fight_life(const StageRecord& r) {
  return 10 * boosted(r.attributes[static_cast<int>(Attribute::Health)], r);
}

// The margin of 1 allows for the poster's whole number against a fractional sum. A poster total
// that could not be read is 0 and normally fails here.
bool gains_shown(const StageRecord& r) {
  return std::abs(r.poster_total - expected_poster_total(r)) <= 1 &&
         std::abs(r.fight_total - expected_fight_strength(r)) <= 1 &&
         std::abs(r.fight_life - expected_fight_life(r)) <= 1;
}

// Column order has to match write_line. The second "opponent" column is his strength, not his
// name.
void write_header(std::ostream& out) {
  out << "stage\tleague\topponent\treplay\tresult\tending\tgold\tsilver\tpoints\ttickets\tboosts\tboosts_"
         "on\tpermanent\t"
         "health\tpower\tstamina\tspeed\tdefence\ttotal\tposter\tstrength\tlife\topponent\tgains_shown\n";
}

void write_line(std::ostream& out, const StageRecord& r) {
  out << fmt::format("{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}", r.stage + 1, r.league, r.opponent,
                     r.replay ? "replay" : "-", r.won ? "won" : "lost", r.ending.empty() ? "-" : r.ending,
                     r.gold, r.silver, r.ability_points, r.tickets, r.boosts, r.boosts_on, r.permanent);
  for (float a : r.attributes) out << fmt::format("\t{:.1f}", a);
  out << fmt::format("\t{:.0f}\t{}\t{:.0f}\t{:.0f}\t{:.0f}\t{}\n", total(r.attributes), r.poster_total,
                     r.fight_total, r.fight_life, r.opponent_total, gains_shown(r) ? "yes" : "NO");
  // Hands over each line at once, so a run cut short keeps its earlier fights.
  out.flush();
}

void LeagueTally::add(const StageRecord& r) {
  // Stages 0 to 9 fall in league 0, 10 to 19 in league 1; the entry is created on first use.
  Count& c = leagues_[r.stage / kStagesPerLeague];
  if (r.replay) {  // read off the page of the stage he is stuck at, which may be the next league's
    ++c.replays;
    if (r.won) ++c.replays_won;
    return;
  }
  if (c.name.empty()) c.name = r.league;
  ++c.fights;
  if (r.won) ++c.wins;
}

void LeagueTally::write(std::ostream& out) const {
  int fights = 0, wins = 0;
  // The map is sorted by league number, and leagues without a fight or replay have no line. One
  // with replays only shows a rate of 0.0, as the check avoids dividing by zero.
  for (const auto& [league, c] : leagues_) {
    out << fmt::format(
        "league {:2} {:<22} stages {:3}-{:3}  fights {:4}  wins {:4}  win rate {:5.1f}%  replays {:3} won "
        "{:3}\n",
        league + 1, c.name, league * kStagesPerLeague + 1, (league + 1) * kStagesPerLeague, c.fights, c.wins,
        c.fights > 0 ? 100.0 * c.wins / c.fights : 0.0, c.replays, c.replays_won);
    fights += c.fights;
    wins += c.wins;
  }
  if (fights > 0)
    out << fmt::format("all{:27}  fights {:4}  wins {:4}  win rate {:5.1f}%\n", "", fights, wins,
                       100.0 * wins / fights);
}

}  // namespace zub::career_run
