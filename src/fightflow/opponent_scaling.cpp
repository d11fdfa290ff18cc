#include "fightflow/opponent_scaling.h"

#include <algorithm>

#include "fight/move_catalogue.h"
#include "fighter/fighter_stats.h"

namespace zub {
namespace {

constexpr float kAttributeScale = 2000;
constexpr float kLifePerHealth = 10;
constexpr float kEnergyRange = 50, kEnergyBase = 75;
constexpr float kComputerDamageShare = 0.85f;
constexpr float kDefenceDivisor = -4750;
constexpr float kMinDefenceValue = 0.5f;
constexpr float kGroundStrengthScale = 7000;
constexpr float kPunchDamage = -50, kKickDamage = -150;
constexpr int kBasicPunchIds = 13;  // 0 and the twelve basic punches
constexpr int kTableSize = 150;
constexpr float kLowGroundAppetite = 10;

}  // namespace

Attributes attributes_of(const FighterStats& r) { return {r.Health, r.Stamina, r.Power, r.Defense, r.Speed}; }

float career_target(int c) {
  return (static_cast<float>(c) * 0.2f + static_cast<float>(((c + 1) / 5) * 4)) * 96 + 420;
}
float career_multiplicator(int c) { return (c + 1) % 10 == 0 ? kMilestoneMultiplicator : 1; }

ScaledOpponent scale_opponent(const Attributes& record, const OpponentSetup& s) {
  ScaledOpponent out{s.online ? s.online_attributes : record, 1};
  float sum = record.sum();
  if (sum <= 0) return out;
  std::string_view m = s.game_mode;
  if (m == "Career") {
    out.attributes = record.scaled(career_target(s.career_stage) / sum);
    out.OverallMultiplicator = career_multiplicator(s.career_stage);
  }
  if (m == "LW_Challenge" || m == "MW_Challenge" || m == "HW_Challenge" || m == "Rumble_Challenge")
    out.attributes = record.scaled(challenge_factor(s.player_strength, sum, s.challenge_stage));
  if (m == "LW_Tournament" || m == "MW_Tournament" || m == "HW_Tournament" || m == "Rumble_Tournament")
    out.attributes =
        record.scaled(tournament_factor(s.player_strength, sum, s.tournament_round, s.tournament_strength));
  return out;
}

std::vector<float> damage_table(float e, float g) {
  std::vector<float> t(kTableSize);
  for (int id = 0; id < kTableSize; ++id)
    t[id] = id < kBasicPunchIds ? kPunchDamage * e : kKickDamage * e * g;
  return t;
}

ComputerValues computer_values(const Attributes& a, float om) {
  ComputerValues v;
  v.life = a.Health * kLifePerHealth;
  v.energy = a.Stamina * kEnergyRange / kAttributeScale + kEnergyBase;
  float power = a.Power / kAttributeScale;
  v.damage_factor =
      om * ((power + 0.1f + a.Speed * (power * 0.5f) / kAttributeScale) * kComputerDamageShare) * 3;
  v.block_chance = om * (a.Defence * 50 / kAttributeScale);
  v.defence_value = std::max(om * (a.Defence / kDefenceDivisor) + 1, kMinDefenceValue);
  v.total_strength = std::min(a.sum() * om, kMaxOpponentStrength);
  v.ground_factor = v.total_strength / kGroundStrengthScale + 1;
  float e = v.damage_factor, g = v.ground_factor;
  v.ground_strike_damage = e * om * g * 150;
  v.takedown_damage = {e * g * 250, e * g * 500, e * g * 250};
  v.speed = std::max(a.Speed * 0.2f / kAttributeScale + 0.9f, 1.1f);
  v.dodge_chance = a.Speed * 50 / kAttributeScale + 10;
  v.damage_table = damage_table(e, g);
  return v;
}

GroundAppetite ground_appetite(float p) {
  if (p <= kLowGroundAppetite) return {p, 7, 1};
  return {p, 5, 2};
}

SpecialMoves special_moves(const FighterStats& record, const Fighting_Styles* style) {
  SpecialMoves s;
  if (record.Avaible_Store) {
    s.punches.assign(record.SuperPunchesList.begin(), record.SuperPunchesList.end());
    s.kicks.assign(record.SuperKicksList.begin(), record.SuperKicksList.end());
    return s;
  }
  if (!style) return s;
  for (const Moves& m : style->Standup_List) {
    if (m.Attack_Int >= 100 && m.Attack_Int <= 199) s.punches.push_back(m.Attack_Int);
    if (m.Attack_Int <= 99) s.kicks.push_back(m.Attack_Int);
  }
  return s;
}

std::optional<OnlineLevel> online_level(int n) {
  static constexpr OnlineLevel levels[] = {
      {3, 3, 6, 2, 80, 50, 1000}, {2, 3, 6, 2, 90, 50, 76},  {3, 3, 6, 2, 100, 50, 76},
      {3, 4, 6, 2, 100, 50, 76},  {5, 5, 6, 3, 100, 25, 76}, {5, 5, 7, 3, 100, 25, 76},
      {6, 6, 7, 3, 100, 25, 76},  {5, 6, 8, 4, 100, 25, 76}, {6, 6, 9, 4, 100, 25, 76},
      {6, 7, 10, 5, 100, 25, 76},
  };
  if (n < 1 || n > 10) return std::nullopt;
  return levels[n - 1];
}

}  // namespace zub
