/*
 * Supplies the two inputs of the computer's strength: opponent_setup collects what the scaling
 * needs, and MultiPlayerStrenght applies an online level n on top. The latter writes to the
 * spawn's ComputerTuning, the opponent's health and input, the struggle bar and the movement,
 * skipping each component that is null.
 */
#include "fightflow/computer_tuning.h"

#include "fight/ai_movement.h"
#include "fight/corner_mini_game.h"
#include "fight/health_script.h"
#include "fight/input_script.h"
#include "fighter/store_keys.h"
#include "fightflow/spawn_script.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/storage/stores.h"

namespace zub {
namespace {

constexpr float kRegenPerLevel = 0.025f;

}  // namespace

// Fills in the fields for every mode, whichever is being played; the career stage comes from the
// current fighter's own save file, the rest from preferences and the spawn.
OpponentSetup opponent_setup(const SpawnScript& spawn) {
  const PreferenceStore& p = protected_prefs();
  OpponentSetup s;
  s.game_mode = spawn.CheckGameMode;
  s.online = spawn.MultiplayerBool;
  s.online_attributes = {p.get_float(keys::Fake_Health), p.get_float(keys::Fake_Stamina),
                         p.get_float(keys::Fake_Power), p.get_float(keys::Fake_Defence),
                         p.get_float(keys::Fake_Speed)};
  const std::string fighter = p.get_string(keys::Current_Career_Fighter);
  s.career_stage = saves().load_int(tag_path(files::career(fighter), tags::CareerStage));
  s.challenge_stage = p.get_int(keys::My_Slected_Opponent_Stage);
  s.tournament_round = p.get_int(keys::My_Slected_Opponent_Stage_Tournament);
  s.tournament_strength = p.get_int(keys::Player2_Tournament_Strength);
  s.player_strength = spawn.TotalStrengthP1;
  return s;
}

void SpawnScript::MultiPlayerStrenght(int n) {
  CornerMiniGame* bar = AI_CornerMinigame;
  AIMovement* movement = ai_movement;
  if (bar) bar->Multiplayerbool = true;
  ComputerTuning& c = computer;
  c.MoreAgressivF = online_aggression(n);
  int r1 = random().range(0, 750);
  int r2 = random().range(0, 300);
  // Both divisions are whole-number ones. With n = 3, r1 = 749 and r2 = 299 this adds 7 * 3 + 29 =
  // 50, the most that level can get; it adds to the existing guard rather than replacing it.
  c.Blockchance += static_cast<float>((r1 / 100) * n + r2 / 10);
  if (HealthScript* h = opponent.health) h->critcialMultiplayerregen = static_cast<float>(n) * kRegenPerLevel;
  // Attributes and multiplier are read now, so the damage table does not follow later changes to
  // them.
  const Attributes& a = opponent_attributes;
  const float om = OverallMultiplicator;
  const float e2 = online_damage_boost(n) * opponent_damage_factor(a, om);
  if (InputScript* in = opponent.input)
    in->AttackListDmg = opponent_damage_table(e2, strength_factor(opponent_strength(a, om)));
  log::info("{}", e2);
  // For an n without a level the aggression, guard, regeneration and damage above remain applied;
  // only the bar's strengths and the temperament are left as they were.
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
  if (!movement) return;
  // The defensive band is tested first, so a roll that reaches both thresholds sets DefensivBool
  // alone; one below both sets neither.
  if (roll >= level->defensive_from)
    movement->DefensivBool = true;
  else if (roll >= level->medium_from)
    movement->MediumDefensiv = true;
}

}  // namespace zub
