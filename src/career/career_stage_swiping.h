#pragma once
// The career map: the career fighter's ladder as 26 pages of five stages. The player pages with two
// arrows, sees the won stages (stars), the next one (pulsing) and the closed ones, opens the reward box
// of each completed page, and starts a fight from a stage button. The ladder is generated the first
// time a fighter's map opens, and extended once when it was stored shorter.
//
// The component decides what each piece shows; the scene draws it through the Show... calls.
#include <functional>
#include <string>
#include <vector>

#include "career/career_file.h"
#include "career/career_ladder.h"
#include "platform/scene/component.h"

namespace zub {

class LoadLevel;
class Text;
class Unboxing;

enum class StageLook { closed, won, next };
enum class BoxLook { closed, waiting, opened };

class CareerStageSwiping : public Component {
 public:
  // Set by the scene.
  Text* CareerStage_Text = nullptr;  // "page / 26"
  std::function<void(int button, StageLook look)> ShowStage;
  std::function<void(BoxLook look, bool gold)> ShowBox;    // gold: the last page's box
  std::function<void(int page, int stage_from)> ShowPage;  // the page's five stages begin at stage_from
  Object* SwipeLeft_GO = nullptr;
  Object* SwipeRight_GO = nullptr;
  Object* BlockingLayer = nullptr;  // covers the map while a box breaks open
  Unboxing* unboxing_script = nullptr;
  LoadLevel* LoadingScreenGO = nullptr;

  // State, read by the portrait, the banners and the box display.
  std::string fighter;          // whose career is shown
  int CurrentStageCounter = 0;  // stages won, 0 to 130
  int MaxStages = kCareerStages;
  int PageCounter_Index = 0;        // the page shown, 0 to 25
  int My_Current_Page = 0;          // the current stage's page, 0 to 26
  int CurrentBtnInt = 0;            // the current stage's button on its page
  int AvaibleBoxes = 0;             // boxes earned: stages won / 5
  bool box_waiting = false;         // a page box is earned and not yet collected
  bool no_career = false;           // the fighter's class has no ladder; nothing can be started
  std::vector<std::string> ladder;  // the opponents by stage, as stored

  // Reads the career fighter's ladder, generating or extending it first where needed, and sets up the
  // map on the current page. Runs at scene start and after every change of career fighter.
  void Load_On_Start();
  void First_Time_Career(std::string LoadCurrentFighter);
  void ExpandCareer(std::string LoadCurrentFighter, int DifferenceInCareer, int OldMAx);

  // Bound to the map's buttons.
  void StartFight(int ButtonInt);
  void SwipeStageLeft();
  void SwipeStageRight();
  void PressOnBox();
  // For development: counts the chosen stage as won (when it is the current one) without a fight.
  void SimulateFight();
  // The box display collected the box: it counts, and the map is free again.
  void BoxCollected();

  // The page set-up: the current page, its arrows, label, league and buttons, then the box check.
  void CheckCurrentStage();
  void ActivateCurrentBtn();
  void Calc_If_Box();
  // The league banner of the page shown, and the page's stage numbers.
  void Calc_Classes();

  void Start() override;

 private:
  Routine DelayShowOf();
  void show_label();
  void show_arrows();
  LadderCursor cursor_;  // the closing stretch goes on where the last generation in this visit stopped
};

// The page reached with `stage` stages won: 0 to 26 (26 once the career is complete).
constexpr int career_page(int stage) { return stage / kStagesPerPage; }
// The league of a page: two pages each, the last league taking the rest.
constexpr int career_league(int page, int leagues) { return page / 2 < leagues - 1 ? page / 2 : leagues - 1; }

}  // namespace zub
