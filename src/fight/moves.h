#pragma once
// The move catalogue's records: a move, and a fighting style with its move lists. Records are values;
// a fighter's scaled moves are copies, so the templates keep their damages from fight to fight.
#include <cstdint>
#include <string>
#include <vector>

namespace zub {

struct Moves {
  std::string template_name;    // the template's name in its folder, also its icon's name
  std::string Name;             // shown, and the tag of the move-level file
  float BaseDamage = 0;         // before the fighter's factors
  std::int32_t Attack_Int = 0;  // 1-12 basic punches, 13-99 kicks, 100-199 special punches, 200+ clinches
  bool PunchBool = false;
  bool KickBool = false;
  bool ClinchBool = false;
  bool SubmissionBool = false;
  bool GroundPunchesBool = false;
  bool TakeDownBool = false;
};

struct Fighting_Styles {
  std::string FightingStyle;  // the style's name: "Styles/" + it
  std::int32_t SilverPrice = 0;
  bool AvaibleOnStart = false;  // owned without buying
  bool Unlocked = false;        // written by the move-set editor
  std::vector<Moves> Standup_List;
  std::vector<Moves> Ground_List;  // takedowns, ground strikes and submissions
};

}  // namespace zub
