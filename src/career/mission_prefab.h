#pragma once
// A mission: a goal checked after every fight (win in a mode, a way, with or against a fighter, or a
// run of wins), with its reward. Missions are templates of the resource folder "Missions", identified
// by their template's name; their progress is kept under that name.
#include <cstdint>
#include <string>

#include "fighter/game_modes.h"
#include "fighter/named_enum.h"

#define ZUB_MISSION_CATEGORIES(X) X(QuickFight) X(Tournament) X(Challanges) X(Special) X(Multiplayer)

namespace zub {

ZUB_NAMED_ENUM(Catetegory, ZUB_MISSION_CATEGORIES)

inline constexpr std::string_view kMissionsFolder = "Missions";

struct MissionPrefab {
  Catetegory category = Catetegory::QuickFight;  // the list the mission is shown in
  std::string MissionName;                       // title on the template; nothing reads it
  std::string MissionText;                       // shown while it is its category's next open mission
  bool WinningBy_Submission_Bool = false;        // the fight must be won by submission
  bool WinningBy_KO_Bool = false;                // ... by knockout
  bool WinningBy_Points_Bool = false;            // ... on points
  GameMode gamemode = GameMode::None;            // the mode the fight must be fought in; None: any
  std::string YourFighterName;                   // Name of the player's fighter; "": any
  std::string OpponentName;                      // Name of the beaten opponent; "": any
  float Your_TotalStrength_Advantage = 0;        // 0: none; else own total below the opponent's plus this
  float PercentageMoreHits = 0;                  // 0: none; else a punch-count condition of the results board
  bool In_A_Row = false;                         // counts wins that follow one another
  std::int32_t Wins_In_A_Row = 0;                // wins in a row that complete it
  std::int32_t RewardGold = 0;                   // gold paid on completion
  std::int32_t RewardBoost = 0;                  // boosts paid on completion
  std::int32_t RewardAbiilityPoints = 0;         // ability points paid on completion
  std::string CatergoryString;                   // written by CatetegoryFunc
  std::string GameModeString;                    // written by Game_Modes

  // Sets CatergoryString to the category's name; a value outside the list leaves it as it was.
  void CatetegoryFunc();
  // Sets GameModeString to the game mode's name; a value outside the list leaves it as it was.
  void Game_Modes();
};

}  // namespace zub
