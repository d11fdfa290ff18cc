/*
 * Compares one mission with one finished fight. Each condition the mission sets raises `set`, and
 * `met` too when the fight fulfils it, so qualifies() holds only if none was missed. Nothing is
 * stored; the result depends on the two arguments alone.
 */
#include "career/mission_conditions.h"

namespace zub {
namespace {

void condition(MissionTally& t, bool set, bool met) {
  if (!set) return;
  ++t.set;
  if (met) ++t.met;
}

}  // namespace

MissionTally tally_conditions(const MissionPrefab& m, const MissionFacts& f) {
  MissionTally t;
  condition(t, m.WinningBy_KO_Bool, f.player_won && f.ended_by_knockout);
  condition(t, m.WinningBy_Points_Bool, f.won_on_points);
  condition(t, m.WinningBy_Submission_Bool, f.player_won && f.ended_by_submission);
  condition(t, m.GameModeString != "None", m.GameModeString == f.game_mode);
  condition(t, !m.YourFighterName.empty(), m.YourFighterName == f.player_name);
  condition(t, !m.OpponentName.empty(), m.OpponentName == f.opponent_name);
  // A negative value demands a real deficit: at -20, an own 270 meets it against 300.
  condition(t, m.Your_TotalStrength_Advantage != 0,
            f.player_strength < f.opponent_strength + m.Your_TotalStrength_Advantage);
  const float p1 = static_cast<float>(f.player_punches);
  condition(t, m.PercentageMoreHits != 0,
            p1 * m.PercentageMoreHits / 100 + p1 >= static_cast<float>(f.opponent_punches));
  return t;
}

}  // namespace zub
