#include "fightflow/computer_tuning.h"

#include "fight/ai_combat.h"
#include "fight/ai_movement.h"
#include "fight/corner_mini_game.h"
#include "fight/health_script.h"
#include "fight/input_script.h"
#include "fight/tackle.h"
#include "platform/log.h"
#include "platform/random.h"

namespace zub {
namespace {

constexpr float kRegenPerLevel = 0.025f;

}  // namespace

void apply_computer_values(const ComputerValues& v, const GroundAppetite& ground,
                           const SpecialMoves& specials, const ComputerParts& p) {
  if (p.health) {
    p.health->life = p.health->StartLife = v.life;
    p.health->energy = p.health->StartEnergy = v.energy;
    p.health->DefenceValue = v.defence_value;
  }
  if (p.tackle) {
    p.tackle->Damage_RegularPunches = 50;
    p.tackle->MultiplyDmgValue = -v.damage_factor;
    p.tackle->Damage_LeftElbow = p.tackle->Damage_RightElbow = v.ground_strike_damage;
    p.tackle->Damage_LeftGroundHammer = p.tackle->Damage_RightGroundHammer = v.ground_strike_damage;
    p.tackle->TakeDownDamageF = v.takedown_damage;
    p.tackle->Player2SpeedF = v.speed;
  }
  if (p.input) {
    p.input->DodgeChance = v.dodge_chance;
    p.input->AttackListDmg.insert(p.input->AttackListDmg.end(), v.damage_table.begin(), v.damage_table.end());
  }
  if (p.combat) {
    p.combat->Blockchance = v.block_chance;
    p.combat->RandomGroundF = ground.clinch_chance;
    p.combat->neededSpecialPunches = ground.needed_special_punches;
    p.combat->GroundFighterInt = ground.ground_class;
    auto append = [](std::vector<int>& to, const std::vector<int>& from) {
      to.insert(to.end(), from.begin(), from.end());
    };
    append(p.combat->SuperPunchesF, specials.punches);
    append(p.combat->SuperKicksF, specials.kicks);
  }
}

void apply_online_level(int n, const Attributes& a, float om, const ComputerParts& p, CornerMiniGame* bar) {
  if (bar) bar->Multiplayerbool = true;
  if (p.combat) {
    p.combat->MoreAgressivF = online_aggression(n);
    int r1 = random().range(0, 750);
    int r2 = random().range(0, 300);
    p.combat->Blockchance += static_cast<float>((r1 / 100) * n + r2 / 10);
  }
  if (p.health) p.health->critcialMultiplayerregen = static_cast<float>(n) * kRegenPerLevel;
  ComputerValues v = computer_values(a, om);
  float e2 = online_damage_boost(n) * v.damage_factor;
  if (p.input) p.input->AttackListDmg = damage_table(e2, v.ground_factor);
  log::info("{}", e2);
  std::optional<OnlineLevel> level = online_level(n);
  if (!level) {
    log::info("NOTHING");
    return;
  }
  if (bar) {
    bar->AI_TackleStrength = level->AI_TackleStrength;
    bar->PlayerGetTackledContinue_Counter = level->PlayerGetTackledContinue_Counter;
    bar->Player_On_Ground_Counter = level->Player_On_Ground_Counter;
    bar->I_TackledownCounter = level->I_TackledownCounter;
  }
  int roll = random().range(0, level->roll_below);
  if (!p.movement) return;
  if (roll >= level->defensive_from)
    p.movement->DefensivBool = true;
  else if (roll >= level->medium_from)
    p.movement->MediumDefensiv = true;
}

}  // namespace zub
