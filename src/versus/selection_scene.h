#pragma once
// The versus screen of every fight but the career's: the player's fighter on the left, the opponent on
// the right, each with his identity and attributes. In a quick fight the player browses both sides
// through weight-class lists (his own fighters first, with their saved records, then the roster); in a
// challenge or tournament both come from the running ladder and the opponent is scaled to the player's
// strength and the step; on the online screen the player's online fighter meets the downloaded
// opponent, whose strength is drawn from the league class and the event. What is shown last is the
// next fight: "Player1" and "Player2" name the two, and the scaling leaves its values for the fight.
//
// Only lightweights and middleweights are browsed: the heavyweight lists stay empty.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "career/shown_fighter.h"
#include "fighter/fighter_display.h"
#include "fighter/fighter_stats.h"
#include "platform/scene/component.h"

namespace zub {

class CountryStrings;
class Texture;
class Text;

class SelectionScene : public Component {
 public:
  bool MultiplayerBool = false;  // the online screen
  FighterDisplay Player1;        // set the anchors in the scene
  FighterDisplay Player2;
  ShownFighterLabels Player1Labels;
  ShownFighterLabels Player2Labels;
  CountryStrings* Countries = nullptr;  // names an online fighter's country; required online
  Text* EventText = nullptr;            // the fight's billing; optional
  Text* Player1Empty = nullptr;         // say why a side shows no one; optional
  Text* Player2Empty = nullptr;
  std::function<void(int weight_class)> ShowClass1;  // the class tabs; optional
  std::function<void(int weight_class)> ShowClass2;
  std::function<void(bool)> ShowReady;  // whether both sides show a fighter, so the fight can start
  bool WarmPictures = false;  // decode the browsing neighbours' pictures ahead; needs the scene object

  FighterStats Script_Prefab_Player1;
  FighterStats Script_Prefab_Player2;
  bool Player1Shown = false;
  bool Player2Shown = false;
  int Player1Counter = 0;
  int Player2Counter = 0;
  int WeightClass_Counter = 0;  // 0 lightweight, 1 middleweight
  int WeightClass_Counter_Player2 = 0;
  std::vector<FighterStats> Light_Weight_list, Middle_Weight_list, Heavy_Weight_list;
  std::vector<FighterStats> Light_Weight_list_Player2, Middle_Weight_list_Player2, Heavy_Weight_list_Player2;
  int FighterInt = 0;              // 1 + where the remembered player 1 was found; 0 when not
  int NoFighterFound = 0;          // hits of the remembered player 2
  float TotalStrengthPlayer1 = 0;  // with his permanent boost
  bool ChallangeBool = false;
  bool TournamentBool = false;
  float ShouldHaveMin = 0;  // lower bound of the last online strength draw

  void Start() override;
  void CheckGameMode(std::string GameModeString);
  void ShowFighters_QuickFight();
  void CreatePlayer1(FighterStats record);
  void CreatePlayer2(FighterStats record);
  void Player1SwipeL();
  void Player1SwipeR();
  void Player2SwipeL();
  void Player2SwipeR();
  void SwipeL_WeightClass_player1();
  void SwipeR_WeightClass_player1();
  void SwipeL_WeightClass_player2();
  void SwipeR_WeightClass_player2();
  // A class tab: that class, the old position + 1 as the class switch does.
  void SelectWeightClass_player1(int WeightClassInt);
  void SelectWeightClass_player2(int WeightClassInt);
  void Check_WeightClass_Left(int Weight_C_Counter);
  void Check_WeightClass_Right(int Weight_C_Counter);
  void Check_WeightClass_Left_Player2(int Weight_C_Counter);
  void Check_WeightClass_Right_Player2(int Weight_C_Counter);

  // Records an online opponent's strength in a file of its own.
  void SaveMultiplayerOppoenentStrenght(int StrenghtInt);

  // The two models, for the hub's ready animation.
  std::vector<Object*> shown_models() const;

 private:
  void build_lists();
  std::vector<FighterStats>* list1(int weight_class);
  std::vector<FighterStats>* list2(int weight_class);
  void redraw_boosts();
  void step_player1(int weight_class, int delta);  // delta: +1 the next fighter, -1 the one before
  void step_player2(int weight_class, int delta);
  void show_ladder(std::string_view ladder_file);
  void show_online();
  void empty_side(int side, std::string why);
  void report_ready();
  void scale_opponent(FighterStats& record);
  // A moment after a fighter is shown, the pictures of both sides' neighbours are decoded, so that the
  // next step of either arrow shows its fighter at once.
  Routine WarmNeighbours();
  std::vector<std::shared_ptr<Texture>> warm_;
  bool warming_ = false;
};

}  // namespace zub
