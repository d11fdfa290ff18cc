// The spawn sequence: the fight setup read, both fighters built, the values that need both.
#include "fightflow/spawn_script.h"

#include <algorithm>
#include <cctype>

#include "fight/controller.h"
#include "fight/health_script.h"
#include "fight/input_script.h"
#include "fight/move_catalogue.h"
#include "fighter/fighter_file_read.h"
#include "fighter/game_modes.h"
#include "fighter/store_keys.h"
#include "fighter/templates.h"
#include "fightflow/sounds.h"
#include "fightflow/start_script.h"
#include "platform/animation/animator.h"
#include "platform/log.h"
#include "platform/scene/object.h"
#include "platform/storage/stores.h"
#include "platform/ui/text.h"

namespace zub {
namespace {

// The first quick fight's pair, for a scene opened without a fight setup.
constexpr std::string_view kDefaultPlayer = "Vusk";
constexpr std::string_view kDefaultOpponent = "Amrado";
constexpr std::string_view kTutorialPlayer = "Kelvas";
constexpr std::string_view kTutorialOpponent = "Ruvenhal";
constexpr std::string_view kHeavyweight = "Heavyweight";
constexpr std::string_view kMiddleweight = "Middleweight";
constexpr float kDefaultOpponentRandomGround = 70;  // online opponents
constexpr float kStandUpFighterGround = 10;         // a ground appetite at most this: a stand-up fighter
constexpr int kStrikerSpecials = 7, kGrapplerSpecials = 5;
constexpr int kGroundStepsBase = 8;

// Returns a copy, so callers can change the record without touching the shared template. If the
// fallback is missing too, the fight goes on with an empty record.
FighterStats template_or_default(std::string_view name, std::string_view fallback) {
  if (const FighterStats* t = templates().fighters.get(name)) return *t;
  log::warn("no fighter template \"{}\"; the fight uses \"{}\"", name, fallback);
  if (const FighterStats* t = templates().fighters.get(fallback)) return *t;
  return FighterStats{};
}

// One flag is enough. The answer decides which loader of Load_Moves fills the player's moves.
bool editable(const FighterStats& r) {
  return r.Your_Customize_Fighter_LW || r.Your_Customize_Fighter_MW || r.Your_Customize_Fighter_HW ||
         r.Your_Customize_Fighter_Multiplayer;
}

}  // namespace

std::string shown_surname(const std::string& surname) {
  std::string out;
  // Only the shown text loses its digits, "Abc2" becoming "Abc"; the record keeps its surname. The
  // cast matters because isdigit is undefined for negative char values.
  for (char c : surname)
    if (!std::isdigit(static_cast<unsigned char>(c))) out += c;
  return out;
}

// The order matters: the mode comes first, as the builders read MultiplayerBool, then the player,
// then the opponent, then whatever compares the two. aim_heads comes last because it needs both
// bodies.
void SpawnScript::Awake() {
  if (!moves) moves = object().get<Load_Moves>();
  // The flag is static and outlives a scene, so a fight left during a break would otherwise start
  // the next one with it set.
  StartScript::BetweenTheRoundBool = false;
  const auto mode = current_game_mode();
  if (saves().exists(tag_path(files::Current_GameMode, tags::Name)))
    CheckGameMode = saves().load_string(tag_path(files::Current_GameMode, tags::Name));
  // The tutorial wins over a stored multiplayer mode, so it takes no entry fee and loads no online
  // opponent.
  if (mode == GameMode::Multiplayer && !TutorialBool) {
    MultiplayerBool = true;
    const int event = protected_prefs().get_int(keys::MultiplayerEvent);
    // The stored event is used as an index, so a value outside the fee list costs nothing.
    if (event >= 0 && event < static_cast<int>(EntyFee_Int.size()))
      protected_prefs().set_int(keys::Gold, protected_prefs().get_int(keys::Gold) - EntyFee_Int[event]);
  }

  if (TutorialBool) {
    CreatePlayer1(std::string(kTutorialPlayer));
    CreatePlayer2(std::string(kTutorialOpponent));
  } else {
    std::string a = protected_prefs().get_string(keys::Player1);
    std::string b = protected_prefs().get_string(keys::Player2);
    if (a.empty()) a = kDefaultPlayer;
    if (b.empty()) b = kDefaultOpponent;
    // A name with a saved record is a roster fighter: his template is the starting point and the
    // saved values are read into it. Other names fight as plain templates.
    if (saves().exists(tag_path(files::ALL_MY_FIGHTERS, a))) {
      FighterStats record = template_or_default(a, kDefaultPlayer);
      Load_Saved_PlayerStats_To_GO(record, a, readers::SpawnScript);
      if (MultiplayerBool) {
        // Online the player goes by the name that the other players see, as his opponent does.
        const std::string games = saves().load_string(tag_path(a, tags::GooglePlayName), "");
        if (!games.empty()) {
          record.ShownName.clear();
          // The name texts are filled from Surname, so the online name has to go there.
          record.Surname = games;
        }
      }
      Create_Your_Player(std::move(record));
    } else {
      log::info("the player fights as the template {}", a);
      CreatePlayer1(a);
    }
    CreatePlayer2(b);
  }
  values_of_both();
  aim_heads();
}

void SpawnScript::CreatePlayer1(const std::string& Player_To_Load) {
  build_player(template_or_default(Player_To_Load, kDefaultPlayer), true);
}

void SpawnScript::Create_Your_Player(FighterStats Your_Fighter) {
  build_player(std::move(Your_Fighter), false);
}

void SpawnScript::CreatePlayer2(const std::string& Player_To_Load) {
  FighterStats record = template_or_default(Player_To_Load, kDefaultOpponent);
  // Online, the stored opponent's data is read into the template's record before anything is
  // computed from it.
  if (MultiplayerBool) Load_Saved_PlayerStats_To_GO(record, files::MultiplayerOpponent, readers::SpawnScript);
  build_opponent(std::move(record));
}

void SpawnScript::build_player(FighterStats record, bool from_template) {
  record.CalcAvaiblePunches();
  // The member keeps the record for values_of_both, and r refers to that copy, so later changes
  // through r would be seen there too.
  Script_Prefab_Player1 = record;
  FighterStats& r = Script_Prefab_Player1;
  // A roster fighter keeps the scene's warm-up; a template fighter brings his own.
  if (startscript && from_template) startscript->Player1AnimationWarmUpString = r.AnimationName;

  // One-fight boosts are used up by entering the fight, whatever its end.
  const std::string boost_tag = tag_path(protected_prefs().get_string(keys::Player1), tags::Boosts);
  if (saves().exists(boost_tag)) {
    Load_All_Boosts = saves().load_int(boost_tag);
    // The boost is already held in Load_All_Boosts, so clearing the store does not affect this
    // fight.
    saves().save(boost_tag, 0);
  }
  const int permanent = protected_prefs().get_int(keys::permanent_boost(r.Name));
  // Two sets are kept apart: the boosted one drives life, energy, defence and damage, the
  // unboosted one strength and animation speed.
  const Attributes unboosted = attributes_of(r);
  const Attributes b = boosted(unboosted, Load_All_Boosts, permanent);

  if (HealthScript* h = player.health) {
    h->life = h->StartLife = start_life(b);
    h->energy = h->StartEnergy = start_energy(b);
    h->DefenceValue = player_defence_value(b.Defence);
  }
  grappling.player_damage = player_damage_multiplier(b);
  TotalStrengthP1 = player_strength(unboosted, permanent);
  // The player's kinds are appended to the opponent's HealthScript, and build_opponent does the
  // reverse. The ground interval below crosses over in the same way.
  if (opponent.health)
    for (const std::string& kind : r.FightingStyle_Order_List)
      opponent.health->SpecialGenerationList.push_back(kind);
  for (Text* t : player.name_texts)
    if (t) t->text = shown_surname(r.Surname);
  build_body(player, r);
  // The player evades a strike only inside the dodge window that he opens himself.
  if (player.input) player.input->DodgeChance = 0;
  // The special fighter strikes with his own sounds; a roster fighter given his surname shares them.
  if (player.input) player.input->ZelvoVarrBool = is_special_fighter(r.Name, r.Surname, !from_template);
  const float s = player_speed_factor(unboosted.Speed);
  if (startscript) startscript->Player1SpeedF = s;
  // More ground steps on the player's side give the opponent a lower value: 3 steps leave 8 - 3 =
  // 5.
  if (opponent.health) opponent.health->GroundPunchIntervall2 = kGroundStepsBase - r.GroundStepsInt;

  if (moves) {
    if (editable(r))
      moves->Load_MY_Fighter(r, player_moves, opponent.health);
    else
      moves->Load_CustomFighter(r, player_moves, opponent.health);
    // Input and controller take the lists from player_moves, so this must follow the loading.
    // Without a move loader they keep what they had.
    if (player.input) {
      player.input->AttackListDmg = player_moves.AttackListDmg;
      player.input->SuperPunchesF = player_moves.SuperPunchesF;
      player.input->SuperKicksF = player_moves.SuperKicksF;
    }
    if (controller) controller->TakeDownList = player_moves.TakeDownList;
  }
}

// Mirrors build_player, but no stored boosts apply here: the scaling hook and its multiplier set
// the opponent's level. In Awake the player is built first, so his values are ready when the hook
// runs.
void SpawnScript::build_opponent(FighterStats record) {
  record.CalcAvaiblePunches();
  Script_Prefab_Player2 = record;
  FighterStats& r = Script_Prefab_Player2;
  if (startscript) startscript->Player2AnimationWarmUpString = r.AnimationName;

  Attributes a = attributes_of(r);
  // Without a hook the opponent keeps his own attributes and a multiplier of 1.
  OverallMultiplicator = 1;
  if (seams.scale_opponent) seams.scale_opponent(*this, a, OverallMultiplicator);
  opponent_attributes = a;
  const float om = OverallMultiplicator;
  const float e = opponent_damage_factor(a, om);
  TotalStrengthP2 = opponent_strength(a, om);
  // A strength of 7000 gives a factor of 2, and the ceiling of 14000 limits it to 3.
  const float g = strength_factor(TotalStrengthP2);
  if (HealthScript* h = opponent.health) {
    h->life = h->StartLife = start_life(a);
    h->energy = h->StartEnergy = start_energy(a);
    h->DefenceValue = opponent_defence_value(a.Defence, om);
  }
  // Negated to carry the same sign as player_damage; the strike and takedown damages below stay
  // positive.
  grappling.opponent_damage = -e;
  grappling.computer_strike_damage = e * om * g * kSpecialDamage;
  // With e = 1 and g = 2 the three values are 500, 1000 and 500.
  grappling.TakeDownDamageF = {e * g * 250, e * g * 500, e * g * 250};
  // Defence 1000 with a multiplier of 1.2 gives 1.2 * 25 = 30.
  computer.Blockchance = om * (a.Defence * 50 / 2000);

  for (Text* t : opponent.name_texts)
    if (t) t->text = shown_surname(r.Surname);
  if (startscript) startscript->Player2SpeedF = opponent_speed_factor(a.Speed);
  if (InputScript* in = opponent.input) {
    in->DodgeChance = dodge_chance(a.Speed);
    in->ZelvoVarrBool = is_special_fighter(r.Name, r.Surname, false);
    // The opponent's damage is computed from his strength, while the player's list comes from his
    // loaded moves.
    in->AttackListDmg = opponent_damage_table(e, g);
  }
  if (player.health) player.health->GroundPunchIntervall2 = kGroundStepsBase - r.GroundStepsInt;

  computer.RandomGroundF = r.GroundPercentage;
  // A GroundPercentage of exactly 10 still counts as a striker, who needs 7 special punches; above
  // that it is 5.
  const bool striker = computer.RandomGroundF <= kStandUpFighterGround;
  computer.neededSpecialPunches = striker ? kStrikerSpecials : kGrapplerSpecials;
  computer.GroundFighterInt = striker ? 1 : 2;
  // Fighters with this flag bring their own lists, which replace the computer's. Others draw on
  // their fighting style, and an unknown style adds nothing.
  if (r.Avaible_Store) {
    computer.SuperPunchesF.assign(r.SuperPunchesList.begin(), r.SuperPunchesList.end());
    computer.SuperKicksF.assign(r.SuperKicksList.begin(), r.SuperKicksList.end());
  } else if (const Fighting_Styles* style = move_catalogue().style(r.FightinStyle_String)) {
    for (const Moves& m : style->Standup_List) {
      // The id decides the list: 120 goes to the punches, 45 to the kicks, and 200 or more to
      // neither.
      if (m.Attack_Int >= 200) continue;
      (m.Attack_Int >= 100 ? computer.SuperPunchesF : computer.SuperKicksF).push_back(m.Attack_Int);
    }
  }
  // Copied only now, once the computer's lists are filled.
  if (opponent.input) {
    opponent.input->SuperPunchesF = computer.SuperPunchesF;
    opponent.input->SuperKicksF = computer.SuperKicksF;
  }
  if (player.health)
    for (const std::string& kind : r.FightingStyle_Order_List)
      player.health->SpecialGenerationList.push_back(kind);
  build_body(opponent, r);
}

// Needs both records and both strengths, so it runs after the two builders.
void SpawnScript::values_of_both() {
  const FighterStats& p1 = Script_Prefab_Player1;
  const FighterStats& p2 = Script_Prefab_Player2;
  if (soundScript && p1.WeightClassString == kMiddleweight) soundScript->MuayThaiStartBool = true;
  if (startscript && p1.WeightClassString == kHeavyweight) {
    auto& list = startscript->WarmingUpList;
    // The second erase works on the shortened list: A, B, C, D becomes A, C, D and then A, C, so
    // the second and fourth entries go.
    if (list.size() > 1) list.erase(list.begin() + 1);
    if (list.size() > 2) list.erase(list.begin() + 2);
  }
  // One heavyweight on either side is enough to rule it out.
  BigCelebrationBool = p1.WeightClassString != kHeavyweight && p2.WeightClassString != kHeavyweight;

  const float t1 = TotalStrengthP1, t2 = TotalStrengthP2;
  // Each side is measured against the other, so the stronger fighter gets the higher threshold.
  if (player.health) player.health->MaxStepsCounter = max_steps_counter(t1, t2);
  if (opponent.health) opponent.health->MaxStepsCounter = max_steps_counter(t2, t1);
  computer.MoreAgressivF = more_agressiv(t2);
  // Both speeds come from the records' own Speed, without boosts or scaling.
  grappling.opponent_speed = opponent_speed_factor(p2.Speed);
  grappling.player_speed = player_speed_factor(p1.Speed);

  if (player.root) player.root->set_local_scale(glm::vec3(player_scale(p1.Height)));
  // The opponent's size depends on the player's height too, which is why the scales are set here
  // and not in the builders.
  if (opponent.root) opponent.root->set_local_scale(glm::vec3(opponent_scale(p1.Height, p2.Height)));
  if (player.animator) player.animator->set_float("IdleFloat", p1.IdleFloat);
  if (opponent.animator) opponent.animator->set_float("IdleFloat", p2.IdleFloat);
  if (startscript) {
    startscript->Player1_IdleFloat = p1.IdleFloat;
    startscript->Player2_IdleFloat = p2.IdleFloat;
  }
  // Kept at the end because it overwrites the dodge chance and ground appetite that build_opponent
  // set. The striker or grappler choice made there from the record's own percentage stays as it
  // was.
  if (MultiplayerBool) {
    for (FighterRig* rig : {&player, &opponent})
      if (rig->input) rig->input->DodgeChance = 0;
    if (player.input) player.input->Multiplayerbool = true;
    computer.RandomGroundF = kDefaultOpponentRandomGround;
    MultiPlayerStrenght(protected_prefs().get_int(keys::MultiplayerEvent));
  }
}

}  // namespace zub
