#pragma once
// The career's versus screen: the career fighter on the left, the chosen stage's opponent on the
// right, each dressed and posed with his identity and attributes. The opponent's attributes are scaled
// to the strength target of the stages the career fighter has won (not of the stage chosen), as the
// fight will scale them. Leaves the two fighters' names for the fight.
#include "career/shown_fighter.h"
#include "fighter/fighter_display.h"
#include "fighter/fighter_stats.h"
#include "platform/scene/component.h"

namespace zub {

class Load_Career_Fighters : public Component {
 public:
  FighterDisplay Player1;  // set the anchors in the scene
  FighterDisplay Player2;
  ShownFighterLabels Player1Labels;
  ShownFighterLabels Player2Labels;
  Text* StageText = nullptr;  // "STAGE n"; optional

  FighterStats Script_Prefab_Player1;  // as shown
  FighterStats Script_Prefab_Player2;  // scaled

  void Start() override;
  // The two models, for the hub's ready animation.
  std::vector<Object*> shown_models() const;
};

// The opponent's five attributes multiplied so that their sum is `target`; a record without strength
// is left as it is.
void scale_to_strength(FighterStats& record, float target);

}  // namespace zub
