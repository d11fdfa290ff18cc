#pragma once
// The results board: the last screen of a fight. When the finale shows it, it takes the outcome, pays
// the fight into the stores at once (silver always; career, ladder and online progress after a win; the
// ladder's reset after a loss; the fighter's win or loss count; the missions), chooses the ways out,
// and then fills in the statistics in timed steps, like a broadcast's result card.
//
// Strengths are total strengths; money in whole units of its currency; times in seconds of game time.
#include <functional>
#include <string>
#include <vector>

#include "career/mission_prefab.h"
#include "fight/hit_tally.h"
#include "fighter/game_modes.h"
#include "fighter/templates.h"
#include "platform/scene/component.h"

namespace zub {

class Image;
class LoadLevel;
class Object;
class Text;

constexpr float kBoardStepSeconds = 0.65f;  // between the steps of the statistics
constexpr float kMissionPanelSeconds = 1.5f;
constexpr int kCareerAbilityPoints = 20;  // paid for a career stage won for the first time

// One line of the statistics: landed, thrown and the share of each fighter (player first).
struct StatLine {
  Text* landed[2] = {};
  Text* thrown[2] = {};
  Text* percent[2] = {};
};

// One mission of a category's list: its template's name (its progress key) and its template.
struct MissionEntry {
  std::string name;
  MissionPrefab mission;
};

class WinBoard : public Component {
 public:
  // Written by the decision: the fight went to the cards, and the two sums.
  bool WinningByPointsBool = false;
  int Player1_WinningByPoints = 0;
  int Player2_WinningByPoints = 0;
  // Written by the finale: who won, and whether the fight ended by a knockout (or stoppage) or by a
  // submission, whoever won it.
  bool Player1WinsBool = false;
  bool YouWonByKOBool = false;
  bool YouWonBySubmissionBool = false;
  bool WonFinalFight_OF_Event_Bool = false;  // the finale celebrated a ladder's final

  // Written by the spawn: both fighters' record names (the player first), the names the screens show,
  // total strengths, and their tallies.
  std::string Player1Name, Player2Name;
  std::string Player1Shown, Player2Shown;
  float TotalStrengthP1 = 0, TotalStrengthP2 = 0;
  const HitTally* Player1Tally = nullptr;
  const HitTally* Player2Tally = nullptr;

  // The ways out: quit leaves through the scene hub, rematch fights again.
  Object* QuitGO = nullptr;
  Object* RematchGO = nullptr;
  LoadLevel* QuitLevel = nullptr;  // the quit button's hub

  // The card.
  Text* VictoryLooseText = nullptr;  // "WINNER" or "LOSER"
  Text* WinnerNameText = nullptr;    // the winner's name and how the fight was won
  StatLine Punches, Kicks, Strikes;
  Text* TotalPointsText = nullptr;      // silver earned
  Text* TotalGoldText = nullptr;        // gold earned (ladder completion, online fight)
  Object* GoldIcon = nullptr;           // the gold line, shown when gold is paid
  Object* ChallengeBorderGO = nullptr;  // the ladder-completion frame
  Image* Player1Flag = nullptr;         // flags of an online fight, in place of the two old images
  Image* Player2Flag = nullptr;
  Object* OldImage1 = nullptr;
  Object* OldImage2 = nullptr;
  Object* MissionBorderGO = nullptr;  // the mission reward panel
  Object* CelebrationGO = nullptr;    // carries the flipbook played over the card when the player won
  Text* GoldMIssionText = nullptr;
  Text* BoostMissionText = nullptr;
  Text* AbilityText = nullptr;
  std::function<void()> CashSoundFunc;  // the till, once

  // Online rewards by event number, from the online events (scene data); an event past the lists pays
  // their last entry, and empty lists pay nothing.
  std::vector<int> Gold_Prices_Int;
  std::vector<int> Abillity_Int;

  // The game's missions, checked after every fight; none when the scene gives no folder.
  const TemplateFolder<MissionPrefab>* missions = nullptr;
  // The missions of the last check, all and by category, in the folder's order.
  std::vector<MissionEntry> MissionList, QuickFightList, TournamentList, ChallangeList, SpecialList,
      MultiplayerList;

  // The outcome and the money, as paid.
  bool MultiplayerBool = false;
  bool YouWonByPointsBool = false;
  float TotalPointsF = 0;
  int Player1TotalPunches = 0, Player2TotalPunches = 0;
  int YourStageInt = 0;             // the ladder stage after the update
  int GoldWon = 0;                  // gold paid by the board itself (not the missions)
  bool TournamentGoldBool = false;  // the ladder gold is a tournament's: half the table
  bool You_Won_Gold = false;
  bool player_won() const { return player_won_; }
  bool paid() const { return paid_; }
  GameMode mode() const { return mode_; }

  void Start() override;

  // Progress of the game mode after a win.
  void CheckGameMode();
  // The gold for the last stage of a ladder, by the player's strength (half in a tournament).
  void CalcGoldPrice();
  // An online fight's accounting: the counters, and the event's reward for a win.
  void WonMultiplayer();
  void LooseMultiplayer();
  void RewardOFMultiplayer();
  // After a loss: the challenge or tournament starts again.
  void HandleLooseAfterFight();
  void ChallengeHandleLoose();
  // The mission check: sorts the folder's missions into their categories and checks each whose done
  // counter leaves missions open.
  void MissionSystem_Eskor();
  // Checks one category's missions; MaxCount is its done counter plus one, and a list shorter than
  // that is passed over whole. Progress goes to the mission progress file, rewards into the wallet.
  void MissionCheck(const std::vector<MissionEntry>& MissionListSend, int MaxCount);
  // The statistics in steps.
  Routine ShowWinBoard();

 private:
  GameMode mode_ = GameMode::QuickFight;
  bool player_won_ = false;
  bool paid_ = false;

  std::string verdict() const;  // "NAME WINS BY KNOCKOUT"
  void choose_exits();
  void count_fighter_result();
  void career_win();
  void ladder_win(const GameModeInfo& info);
  void show_online_flags();
  void pay_silver();
  void pay_mission(const MissionPrefab& mission);
  void show_gold(int amount);
  Routine DelayHide();
};

}  // namespace zub
