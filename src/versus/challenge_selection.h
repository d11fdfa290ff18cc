#pragma once
// The choice of the fighter that enters a challenge or tournament: the player's own fighters that fit
// the group (lightweights, middleweights, or both for the open "Rumble"), one at a time on the
// carousel. The start enters the shown one, or continues the group's running ladder, and opens it.
#include <functional>

#include "career/career_carousel.h"
#include "versus/versus_content.h"

namespace zub {

class Button;
class Random;

class ChallengeSelection : public FighterCarousel {
 public:
  LoadLevel* hub = nullptr;
  bool tournament = false;  // the screen's kind, when no mode of it is stored
  std::function<void(std::optional<LadderGroup>)> ShowGroup;  // the group tabs
  std::function<void(bool running)> ShowRunning;              // the start button's words: enter, or continue
  // The player's fighters, filled by the scene's roster before it calls StartChallange.
  std::vector<FighterStats> YourFighters;
  std::vector<FighterStats> All_Avaible_In_This_Category;

  // Offers the fighters of the stored game mode (the screen's first group when another is stored).
  void StartChallange();
  void CheckGameMode(std::string GameModeString);
  // A group tab: stores the mode and offers that group's fighters.
  void ChangeGameMode(std::string GameModeString);
  void Save_Player_When_Click_On_Start();

  // Shuffles in place and returns the list: each position i swaps with one drawn from i to the end.
  static std::vector<std::string>& Fisher_Yates_CardDeck_Shuffle(std::vector<std::string>& aList,
                                                                 Random& random);

 private:
  std::optional<GameMode> mode_;
};

// The player's fighters offered for a mode, in roster order.
std::vector<FighterStats> offered_fighters(GameMode mode, const std::vector<FighterStats>& own);

}  // namespace zub
