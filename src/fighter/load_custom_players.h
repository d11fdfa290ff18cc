#pragma once
// The roster component of the fighter-choice screens: when its scene loads it reads the fighters the
// player owns and hands them to the screen it sits with, sorted as that screen wants them. The versus
// and career screens take the lightweights and middleweights apart; the challenge screen takes them
// all. Heavyweights and the online fighter never enter.
#include <functional>
#include <vector>

#include "fighter/fighter_stats.h"
#include "platform/scene/component.h"

namespace zub {

struct RosterLists {
  std::vector<FighterStats*> Light_Weight_list;
  std::vector<FighterStats*> Middle_Weight_list;
  std::vector<FighterStats*> YourFighters;  // all of them, for the challenges
};

class LoadCustomPlayers : public Component {
 public:
  std::vector<const FighterStats*> All_MY_Fighters;          // every template, in folder order
  std::vector<const FighterStats*> All_MY_Avaible_Fighters;  // the owned ones taken into the roster
  std::vector<FighterStats> All_MY_Avaible_CustomFighters;   // each filled from its file, same order
  // The screen's hand-over, called once the lists are full (when the scene starts); the records live
  // as long as this component.
  std::function<void(RosterLists&)> on_loaded;

  void Start() override;
};

}  // namespace zub
