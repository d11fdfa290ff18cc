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
  Text* Empty_Text = nullptr;                        // says why nothing is shown
  Object* EmptyPanel = nullptr;                      // under Empty_Text, shown with it; optional
  Text* Fighter_Text = nullptr;                      // the entered fighter
  std::function<void(LadderGroup)> ShowGroup;        // the group tabs
  std::function<void(int step, StepLook)> ShowStep;  // a step button's colours
  LoadLevel* hub = nullptr;

  const FighterStats* YourFighter = nullptr;
  int YourStageInt = 0;
  std::vector<const FighterStats*> ChallengeSorted_List;
  std::optional<Bracket> bracket;
  bool tournament = false;  // the screen's kind, when no mode of it is stored

  void Start() override;
  void CheckGameMode(std::string GameModeString);
  // A group tab: its running ladder, or the fighter choice when it has none.
  void ChangeGameMode(std::string GameModeString_ToChange);
  void StartChallenge(int StageID);
  // Gives the running ladder up and opens the fighter choice.
  void Reset_Challenge();

  static constexpr float kStartDelaySeconds = 1;

 private:
  Routine StartDelay(int StageID);
  void build_ladder(const GameModeInfo& info, const GroupContent& group);
  void build_bracket_of(const GameModeInfo& info, const GroupContent& group);
  void clear(std::string why);
  void look(int index, StepLook look);
  std::optional<GameMode> mode_;
};

// The surname shown for a fighter: an editable fighter's from his file, another's from his template.
std::string shown_surname(const FighterStats& fighter);

}  // namespace zub
