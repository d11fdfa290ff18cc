#pragma once
// The fighter entered into the running challenge, standing beside its ladder, with his flag and weight
// class; he is the next fight's player fighter. Tournaments and other modes show nobody.
#include "career/shown_fighter.h"
#include "fighter/fighter_display.h"
#include "fighter/fighter_stats.h"
#include "platform/scene/component.h"

namespace zub {

class Show_Your_Fighter : public Component {
 public:
  FighterDisplay Player1;  // set the anchor in the scene
  ShownFighterLabels Player1Labels;
  FighterStats Script_Prefab_Player1;
  bool shown = false;

  void Start() override;
  void CheckGameMode(std::string GameModeString);
  void CreatePlayer1(std::string Player_To_Load);
};

}  // namespace zub
