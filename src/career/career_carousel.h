#pragma once
// Whose career is played. The career start screen browses the player's own fighters by weight class
// and its start button makes the shown one the career fighter. In the career scene the portrait shows
// the career fighter, and its carousel switches to another own fighter, which the map follows at once.
// Only lightweights and middleweights enter the lists.
#include <functional>
#include <string>
#include <vector>

#include "career/shown_fighter.h"
#include "fighter/fighter_display.h"
#include "fighter/fighter_stats.h"
#include "platform/scene/component.h"

namespace zub {

class CareerStageSwiping;
class LoadLevel;
struct RosterLists;

// The player's own fighters by class (0 lightweight, 1 middleweight, 2 heavyweight, always empty).
struct CareerRoster {
  std::vector<FighterStats> classes[3];
  std::vector<FighterStats>& of(int weight_class);
};

// What the carousels share: a class, a position in it, the shown fighter and his labels.
class FighterCarousel : public Component {
 public:
  FighterDisplay display;
  ShownFighterLabels labels;
  ShownFighterLabels PortraitLabels;                // a second place that shows the same fighter; optional
  Text* Empty_Text = nullptr;                       // says why nothing is shown; optional
  std::function<void(int weight_class)> ShowClass;  // the class tabs
  CareerRoster roster;
  int Player1Counter = 0;
  int WeightClass_Counter = 0;
  FighterStats Script_Prefab_Player1;  // as shown
  bool shown = false;                  // a fighter is shown

  void Player1SwipeR();
  void Player1SwipeL();
  // The roster component's lightweights and middleweights, copied into the classes.
  void take_roster(const RosterLists& lists);

 protected:
  // Shows the fighter at the position (wrapped); false for an empty class.
  bool show_current();
  virtual void fighter_shown() {}
};

// The career scene's portrait and its carousel. Waits disabled until the roster has handed it the
// lists.
class Career : public FighterCarousel {
 public:
  CareerStageSwiping* stages = nullptr;
  Object* CareerSelectionGO = nullptr;  // the carousel panel
  Object* PortraitGO = nullptr;         // hidden while the carousel is open
  // The heavyweight class has no fighters whose stand could settle at once.
  static constexpr float kRootMotionDelaySeconds = 0.25f;

  void Start() override;
  void LoadNewFighter();
  void ChangeWeightClass(int WeightClassInt);
  void ShowCurrentFighter();
  void Select_New_CareerFighter();

 protected:
  void fighter_shown() override;

 private:
  // The carousel's fighter walks in his idle; the portrait holds still.
  void root_motion(bool on);
  Routine DelayRootMotion();
};

// The career start screen's carousel; waits disabled until the roster has handed it the lists.
class CareerSelection : public FighterCarousel {
 public:
  Text* CareerStage = nullptr;  // the shown fighter's stage

  void Start() override;
  void SwipeL_WeightClass_player1();
  void SwipeR_WeightClass_player1();
  void SelectWeightClass(int WeightClassInt);

 protected:
  void fighter_shown() override;
};

// The start screen's button: the shown fighter becomes the career fighter and the career opens.
class StartCareer : public Component {
 public:
  CareerSelection* Career_Selection_Script = nullptr;
  LoadLevel* hub = nullptr;
  void LoadLevelFunc(std::string LevelName);
};

}  // namespace zub
