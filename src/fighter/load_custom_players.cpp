/*
 * Loads the owned fighters as records, then sorts pointers to them into lists for the screen.
 */
#include "fighter/load_custom_players.h"

#include "fighter/roster.h"
#include "fighter/store_keys.h"
#include "fighter/templates.h"

namespace zub {

void LoadCustomPlayers::Start() {
  const auto& fighters = templates().fighters;
  All_MY_Fighters.clear();
  for (const FighterStats& t : fighters.all()) All_MY_Fighters.push_back(&t);
  All_MY_Avaible_Fighters = roster_templates(fighters);
  All_MY_Avaible_CustomFighters = load_roster(fighters);
  RosterLists lists;
  // The lists point into All_MY_Avaible_CustomFighters, so it must be completely filled first;
  // resizing or reassigning it later would leave them dangling.
  for (FighterStats& f : All_MY_Avaible_CustomFighters) {
    if (f.weightclass == WeightClass::Lightweight) lists.Light_Weight_list.push_back(&f);
    if (f.weightclass == WeightClass::Middleweight) lists.Middle_Weight_list.push_back(&f);
    if (f.Name != files::My_Multiplayer_Fighter) lists.YourFighters.push_back(&f);
  }
  if (on_loaded) on_loaded(lists);
}

}  // namespace zub
