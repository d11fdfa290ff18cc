#pragma once
// Equips the player's fighter for one fight from the move catalogue: his damage table, his special
// punches and kicks (each twice, in two shuffled orders), his takedowns, ground strikes and
// submissions with their damages, and the icons of his moves on the opponent's life model, which
// hands out the special buttons.
//
// Load_MY_Fighter serves the player's editable fighters, whose specials are their style's stand-up
// moves; Load_CustomFighter every other fighter, whose specials are the record's own. A move's level
// comes from the fighter's move-level file. Both append to the outputs.
#include <array>
#include <string>
#include <vector>

#include "fight/move_catalogue.h"
#include "fight/moves.h"
#include "platform/scene/component.h"

namespace zub {

struct FighterStats;
class HealthScript;
class SaveStore;

// What a load hands the fighter's fight components: the damage table and special ids to the strike
// input, the takedown and ground-strike damages and the submissions to the grappling game, the
// submission damages to the struggle bar and the takedown sequence to the controller.
struct FighterMoveSet {
  std::vector<float> AttackListDmg;  // by attack id, negative (a loss)
  std::vector<int> SuperKicksF;
  std::vector<int> SuperPunchesF;
  std::array<float, 3> TakeDownDamageF{};  // slam, throw, trip; positive
  float Damage_LeftElbow = 0, Damage_RightElbow = 0;
  float Damage_LeftGroundHammer = 0, Damage_RightGroundHammer = 0;
  std::vector<int> SubmissionList;  // 1 armbar, 2 kneebar, 3 guillotine
  float ArmbarDmg_P1 = 0, KneeBarDmg_P1 = 0, GuitineDmg_P1 = 0;
  std::vector<int> TakeDownList;  // 1 slam, 2 throw, 3 trip
};

class Load_Moves : public Component {
 public:
  const MoveCatalogue* catalogue = nullptr;  // the running game's when left empty

  // Working state of the last load.
  std::vector<Moves> All_Moves;
  std::vector<Moves> MY_Punches, My_Kicks, My_TakeDowns, My_Submissions, My_GroundPunches;
  float DamageMultiplicator = 0;

  // Fighter_Script is the record after the spawn built its special-move lists; opponent receives the
  // icons (it may be null).
  void Load_CustomFighter(FighterStats Fighter_Script, FighterMoveSet& out, HealthScript* opponent);
  void Load_MY_Fighter(const FighterStats& Fighter_Script, FighterMoveSet& out, HealthScript* opponent);

  // Shuffles in place, one pass, from the game's random source.
  static std::vector<Moves>& Fisher_Yates_CardDeck_Shuffle(std::vector<Moves>& aList);

 private:
  struct Factors;
  const MoveCatalogue& moves() const;
  void take_ground_moves(const Fighting_Styles* style, const Factors& factors, FighterMoveSet& out);
  void hand_out(const FighterStats& fighter, float table_scale, FighterMoveSet& out, HealthScript* opponent);
};

// The icon of a move (its folder and template name), or an empty name where the bake made none.
std::string move_icon(const Moves& move, bool ground);

}  // namespace zub
