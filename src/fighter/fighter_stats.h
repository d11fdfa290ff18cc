#pragma once
// The fighter record: what a fighter template holds, and what a fighter file saves of it.
//
// Three kinds of field: template values (from the template, never written by the game), saved values
// (read back from the fighter's file by the fighter-file reader, written by its writer, each under the
// tag named below), and derived values, which the record's own operations compute and which are valid
// only after that operation ran. Every operation recomputes from scratch, so running one twice gives
// the same record. Records are values: an instance of a template is a copy.
#include <glm/vec4.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "fighter/fighter_enums.h"
#include "fighter/special_moves.h"

namespace zub {

// Attributes of a new fighter; the screens that raise them stop at the cap.
inline constexpr float kNewFighterAttribute = 100;
inline constexpr float kAttributeCap = 2000;
inline constexpr std::int32_t kNewFighterHeight = 170;  // cm

struct FighterStats {
  // Roster and unlock flags (template).
  bool Not_In_Career = false;  // never offered as a generated career opponent
  bool Female = false;
  bool Avaible_Store = false;  // sold in the fighter store; career generation and the fight read it too
  bool YourFighter = false;    // set by readers: loaded from one of the player's fighter files
  std::string Age;
  std::int32_t Price = 0;  // gold price in the fighter store
  float FinalPrice = 0;
  bool ChallengeUnlock = false;  // won in a challenge: while not owned, the career shows an unlock hint
  std::int32_t Level = 0;
  bool QuickFight = false;  // offered in quick fights; readers may set it
  // Which challenge the unlock hint names (hint images 0, 1, 2; Rumble 3). Of several, the last wins.
  bool Lightweight_Challange = false;
  bool Middleweight_Challange = false;
  bool Heavyweight_Challange = false;
  // Marks the templates of the player's editable fighters and of the online fighter.
  bool Your_Customize_Fighter_LW = false;
  bool Your_Customize_Fighter_MW = false;
  bool Your_Customize_Fighter_HW = false;
  bool Your_Customize_Fighter_Multiplayer = false;
  bool Rumble_Challange = false;

  // Identity and looks (saved unless said).
  std::string Name;             // template name = fighter-file name = value of "Player1"/"Player2"
  std::string Skin_Name;        // "Skins/" + it
  std::string ShownName;        // first name shown on screen
  std::string Surname;          // surname shown on screen
  std::string CountryName;      // flag sprite "Flags/" + it
  std::string Prefab_MeshName;  // display body "PrefabMeshes/" + it; "Base" and "BasePants" have blend shapes
  bool PantsBool = false;       // no separate shorts object: the looks applier removes "Shorts"
  std::string Shorts_Name;      // "Shorts/" or "Clothes/" + it
  std::string Gloves_Name;      // "Gloves/" + it
  std::string NormalMap_Name;   // "Normalmap/" + it
  std::string AnimationName;    // template: the walk-in warm-up clip
  float Chinesef = 0;           // face blend shape 6 weight; saved as "Chinese" where a writer does
  float Afrof = 0;              // face blend shape 5 weight; saved as "Afro" where a writer does
  float Intensity = 0;          // template
  std::string SpecularMap_Name;             // "SpecularMap/" + it
  std::string Tattoo_Name;                  // "Tattoos/" + it; "" for none
  std::string Hair_Name;                    // child of the head bone shown as hair
  std::string Beard_Name;                   // child of the head bone shown as beard
  std::int32_t Height = kNewFighterHeight;  // whole centimetres
  float Fat = 0;                            // body blend shape 2 weight, 0 to 100
  float Muscle = 0;                         // body blend shape 3 weight, 0 to 100

  // The five attributes (saved), 0 to kAttributeCap.
  float Health = kNewFighterAttribute;
  float Power = kNewFighterAttribute;
  float Speed = kNewFighterAttribute;
  float Stamina = kNewFighterAttribute;
  float Defense = kNewFighterAttribute;
  float IdleFloat = 0;      // saved: the stance, the animation float "IdleFloat"
  float TrainingBoost = 1;  // template: multiplier of attribute gains bought with ability points

  WeightClass weightclass = WeightClass::Lightweight;  // template
  std::string WeightClassString;                       // derived by Weight_Classes; saved as "weightclass"
  FightingStyle fightingStyle = FightingStyle::Kickboxing;  // saved as "fightingStyleInt"
  float GroundPercentage = 0;       // derived: the computer's ground-game threshold, percent
  std::int32_t GroundStepsInt = 0;  // derived: the opponent's ground punch interval is 8 minus it
  std::string FightinStyle_String;  // derived: style text, "Styles/" + it; saved as "fightingStyle"
  float PunchDmg = 0;               // derived damage factors of the move catalogue
  float SpecialKickDmg = 0;
  float SpecialPunchDmg = 0;

  // The fourteen special-move slots (template).
  SuperPunches1 superpunches1 = SuperPunches1::None;
  SuperPunches2 superpunches2 = SuperPunches2::None;
  SuperPunches3 superpunches3 = SuperPunches3::None;
  SuperPunches4 superpunches4 = SuperPunches4::None;
  SuperPunches5 superpunches5 = SuperPunches5::None;
  SuperPunches6 superpunches6 = SuperPunches6::None;
  SuperPunches7 superpunches7 = SuperPunches7::None;
  SuperKicks1 superkicks1 = SuperKicks1::None;
  SuperKicks2 superkicks2 = SuperKicks2::None;
  SuperKicks3 superkicks3 = SuperKicks3::None;
  SuperKicks4 superkicks4 = SuperKicks4::None;
  SuperKicks5 superkicks5 = SuperKicks5::None;
  SuperKicks6 superkicks6 = SuperKicks6::None;
  SuperKicks7 superkicks7 = SuperKicks7::None;

  HairColor haircolor = HairColor::Blond_Light;  // saved as "ColorEnum"
  BeardColor beardColor = BeardColor::Nothing;   // template

  std::vector<std::string> WeightClass_List;          // derived: WeightClassString, or empty
  std::vector<std::string> FightingStyle_Order_List;  // derived: special-button order; ends "CD" or "CK"
  std::vector<std::int32_t> SuperPunchesList;         // derived: special-punch attack ids, slot order
  std::vector<std::int32_t> SuperKicksList;           // derived: special-kick attack ids, slot order
  std::int32_t CheckErrorInt = 0;                     // template
  std::int32_t ColorSwitchInt = 0;                    // derived: hair palette index, 0 to 14
  glm::vec4 HairColorSetup{0, 0, 0, 0};               // derived: hair and beard colour, r g b a from 0 to 1
  bool Unlock_In_Career = false;                      // template
  std::int32_t Stage_OF_Unlocking = 0;                // template
  std::string WeightClass_To_Unlock;                  // template

  // Weight text and list from weightclass; an unknown class leaves both as they were.
  void Weight_Classes();
  // Style text, ground values, damage factors and button order from fightingStyle; an unknown
  // style logs "NOTHING" and leaves them as they were.
  void Fighting_Style();
  // Each appends its slot's attack id (None adds nothing; an unknown value logs "NOTHING").
  void Super_Punches1();
  void Super_Punches2();
  void Super_Punches3();
  void Super_Punches4();
  void Super_Punches5();
  void Super_Punches6();
  void Super_Punches7();
  void Super_Kicks1();
  void Super_Kicks2();
  void Super_Kicks3();
  void Super_Kicks4();
  void Super_Kicks5();
  void Super_Kicks6();
  void Super_Kicks7();
  // Rebuilds both attack-id lists, then runs Fighting_Style and Weight_Classes.
  void CalcAvaiblePunches();
  // Palette index from haircolor (or from beardColor, shifted by one); unknown values log "NOTHING".
  void HairColorSwitch();
  void BeardColorSwitch();
  // HairColorSetup from ColorSwitchInt; an index outside the palette leaves it as it was.
  void ColorSwitchFunc();
};

}  // namespace zub
