#pragma once
// The ladder screen of a challenge and the bracket screen of a tournament: the running ladder of the
// stored game mode, its steps or rounds open up to the stage reached, the group tabs, and the start of
// the next fight through the versus screen.
#include <functional>
#include <optional>
#include <vector>

#include "platform/scene/component.h"
#include "versus/ladder.h"
#include "versus/versus_content.h"

namespace zub {

class Button;
class Image;
class LoadLevel;
class Text;

class ChallengeScript : public Component {
 public:
  // The ladder's step buttons (seven) or the bracket's three round buttons, and per step its star
  // (shown for a beaten step), its opponent's name and his strength; any may be missing.
  std::vector<Button*> Challenge_Btns_List;
  std::vector<Object*> Stars_List;
  std::vector<Text*> Step_Names;
  std::vector<Text*> Step_Strengths;
  // The bracket's name labels: eight in round 1 (slot 0 the player), four in round 2, two in the final.
  std::vector<Text*> Tournament_Stage1_Names, Tournament_Stage2_Names, Tournament_Stage3_Names;
  Text* Empty_Text = nullptr;                                 // says why nothing is shown
  Object* EmptyPanel = nullptr;                               // under Empty_Text, shown with it; optional
  Text* Fighter_Text = nullptr;                               // the entered fighter
  std::vector<Object*> LadderParts;                           // shown only while a ladder or bracket stands
  std::function<void(std::optional<LadderGroup>)> ShowGroup;  // lights a group's tab; none: all grey
  std::function<void(int step, StepLook)> ShowStep;           // a step button's colours
  LoadLevel* hub = nullptr;

  const FighterStats* YourFighter = nullptr;
  int YourStageInt = 0;
  std::vector<const FighterStats*> ChallengeSorted_List;
  // The bracket's rounds: the player in slot 0 of each, then the seven drawn opponents, the winners of
  // the computer's three quarter-finals, and the winner of the other semi-final.
  std::vector<const FighterStats*> Tournament_Stage1_List, Tournament_Stage2_List, Tournament_Stage3_List;
  bool tournament = false;  // the screen's kind, when no mode of it is stored

  void Start() override;
  void CheckGameMode(std::string GameModeString);
  // A group tab: its running ladder, or the fighter choice when it has none.
  void ChangeGameMode(std::string GameModeString_ToChange);
  void StartChallenge(int StageID);
  // Gives the running ladder up and opens the fighter choice.
  void Reset_Challenge();

  // One of the computer's quarter-finals: the winner goes on to the semi-finals.
  void ClacWhoWin(const FighterStats* Opponent1, const FighterStats* Opponent2);
  // The bracket's later rounds name their fighters once the player has reached them.
  void CalcNames();
  // Every round button shut and dimmed; StartChallenge opens the player's round again.
  void ResetBtns();
  // Every group tab grey.
  void ResetIcons();

  static constexpr float kStartDelaySeconds = 1;

 private:
  Routine StartDelay(int StageID);
  void build_ladder(const GameModeInfo& info, const GroupContent& group);
  void build_bracket_of(const GameModeInfo& info, const GroupContent& group);
  void clear(std::string why);
  void look(int index, StepLook look);
  bool bracket_built() const { return Tournament_Stage1_List.size() == kTournamentOpponents + 1; }
  std::optional<GameMode> mode_;
};

// The surname shown for a fighter: an editable fighter's from his file, another's from his template.
std::string shown_surname(const FighterStats& fighter);

}  // namespace zub
