/*
 * Lets the player browse copied fighters by class and position, and saves the one shown. Swipes
 * and class changes set the two counters and call show_current(), which copies the fighter, fills
 * the labels and ends in the virtual fighter_shown(). There Career switches the career fighter and
 * reloads the map, while CareerSelection writes the stage. take_roster() has to come before
 * Start(), because both Start() functions look up the saved career fighter in the lists.
 */
#include "career/career_carousel.h"

#include "career/career_file.h"
#include "career/career_stage_swiping.h"
#include "fighter/game_modes.h"
#include "fighter/load_custom_players.h"
#include "fighter/store_keys.h"
#include "fighter/templates.h"
#include "platform/animation/animator.h"
#include "platform/scene/object.h"
#include "platform/storage/stores.h"
#include "platform/ui/text.h"
#include "shell/browse.h"
#include "shell/load_level.h"
#include "shell/scene_names.h"

namespace zub {
namespace {

constexpr const char* kEmptyClass = "No fighter of yours fights in this class yet.";

void show_object(Object* o, bool on) {
  if (o) o->set_active(on);
}

}  // namespace

std::vector<FighterStats>& CareerRoster::of(int weight_class) { return classes[wrap_index(weight_class, 3)]; }

// Clears all three classes and refills two, so the heavyweight list stays empty. The fighters are
// copied, so the source lists need not live on, but none of their pointers may be null.
void FighterCarousel::take_roster(const RosterLists& lists) {
  roster = {};
  for (const FighterStats* f : lists.Light_Weight_list) roster.classes[0].push_back(*f);
  for (const FighterStats* f : lists.Middle_Weight_list) roster.classes[1].push_back(*f);
}

bool FighterCarousel::show_current() {
  auto& list = roster.of(WeightClass_Counter);
  if (ShowClass) ShowClass(WeightClass_Counter);
  if (Empty_Text) Empty_Text->text = list.empty() ? kEmptyClass : "";
  // An empty class stops here, before the list is indexed, and fighter_shown() is not called.
  if (list.empty()) return false;
  // The position may come from a longer list of another class: position 4 in a list of three
  // becomes 1.
  Player1Counter = wrap_index(Player1Counter, int(list.size()));
  Script_Prefab_Player1 = list[std::size_t(Player1Counter)];
  // A fighter without boosts of his own is shown without any.
  protected_prefs().set_string(keys::Player1, Script_Prefab_Player1.Name);
  const float percent = permanent_boost_percent(Script_Prefab_Player1.Name);
  labels.show(Script_Prefab_Player1, percent);
  PortraitLabels.show(Script_Prefab_Player1, percent);
  if (display.anchor) display.show(Script_Prefab_Player1);
  shown = true;
  // Called last, so an override can rely on Script_Prefab_Player1 being the new fighter.
  fighter_shown();
  return true;
}

void FighterCarousel::Player1SwipeR() {
  Player1Counter = wrap_step(Player1Counter, 1, int(roster.of(WeightClass_Counter).size()));
  show_current();
}

void FighterCarousel::Player1SwipeL() {
  Player1Counter = wrap_step(Player1Counter, -1, int(roster.of(WeightClass_Counter).size()));
  show_current();
}

void Career::Start() { LoadNewFighter(); }

// Nothing is shown when the saved name is unknown or a heavyweight. A name that is known but not
// in the list leaves the position as it was, and the fighter there is shown.
void Career::LoadNewFighter() {
  const std::string name = current_career_fighter();
  const FighterStats* career = templates().fighters.get(name);
  if (!career || career->weightclass == WeightClass::Heavyweight) return;
  WeightClass_Counter = int(career->weightclass);
  const auto& list = roster.of(WeightClass_Counter);
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].Name == name) Player1Counter = int(i);
  show_current();
}

// The same hook serves the portrait and the carousel. With the panel closed it only stills the
// model; with it open, or with no panel set, it may also change whose career is played.
void Career::fighter_shown() {
  const bool carousel_open = !CareerSelectionGO || CareerSelectionGO->active_self();
  root_motion(carousel_open);
  if (!carousel_open) return;
  // In the carousel every fighter shown becomes the career fighter, and the map follows.
  if (Script_Prefab_Player1.Name == protected_prefs().get_string(keys::Current_Career_Fighter)) return;
  // Saved before the map reloads, so a load that reads this key finds the new fighter.
  protected_prefs().set_string(keys::Current_Career_Fighter, Script_Prefab_Player1.Name);
  if (stages) stages->Load_On_Start();
}

// Starts the new class at its first fighter, unlike CareerSelection, which keeps the position. All
// three classes can be chosen here, the empty one included.
void Career::ChangeWeightClass(int WeightClassInt) {
  WeightClass_Counter = wrap_index(WeightClassInt, 3);
  Player1Counter = 0;
  ShowCurrentFighter();
}

void Career::ShowCurrentFighter() {
  // The panel must be active before show_current(), because fighter_shown() reads its state to
  // decide whether the fighter shown becomes the career fighter.
  show_object(CareerSelectionGO, true);
  show_object(PortraitGO, false);
  show_current();
  // An empty class never reaches fighter_shown(), so root motion is turned on from here, after a
  // delay for the heavyweights.
  if (WeightClass_Counter == int(WeightClass::Heavyweight))
    start_routine(DelayRootMotion());
  else
    root_motion(true);
}

// The choice was already saved when the fighter was shown, so closing only swaps the panels and
// stops the root motion.
void Career::Select_New_CareerFighter() {
  show_object(CareerSelectionGO, false);
  show_object(PortraitGO, true);
  root_motion(false);
}

void Career::root_motion(bool on) {
  if (!display.body) return;
  if (auto* animator = display.body->get<Animator>()) animator->apply_root_motion = on;
}

Routine Career::DelayRootMotion() {
  co_await seconds(kRootMotionDelaySeconds);
  root_motion(true);
}

void CareerSelection::Start() {
  // Opens on the career fighter when he is one of the list.
  const std::string name = current_career_fighter();
  if (const FighterStats* career = templates().fighters.get(name);
      career && career->weightclass != WeightClass::Heavyweight) {
    WeightClass_Counter = int(career->weightclass);
    const auto& list = roster.of(WeightClass_Counter);
    for (std::size_t i = 0; i < list.size(); ++i)
      if (list[i].Name == name) Player1Counter = int(i);
  }
  show_current();
}

// Wraps over two classes, so the heavyweight list cannot be reached from this screen. The position
// is kept and wrapped to the new list by show_current().
void CareerSelection::SelectWeightClass(int WeightClassInt) {
  WeightClass_Counter = wrap_index(WeightClassInt, 2);
  show_current();
}

void CareerSelection::SwipeL_WeightClass_player1() {
  SelectWeightClass(wrap_step(WeightClass_Counter, -1, 2));
}
void CareerSelection::SwipeR_WeightClass_player1() {
  SelectWeightClass(wrap_step(WeightClass_Counter, 1, 2));
}

void CareerSelection::fighter_shown() {
  if (!CareerStage) return;
  // A stored stage of 0 reads "STAGE 1"; the cap keeps a finished career from showing a number
  // above kCareerStages.
  const CareerFile file{Script_Prefab_Player1.Name};
  // The stage to fight next, counted from 1.
  CareerStage->text = "STAGE " + std::to_string(std::min(file.stage() + 1, kCareerStages));
}

void StartCareer::LoadLevelFunc(std::string LevelName) {
  // Until a fighter has been shown there is no name to save, so the button does nothing.
  if (!Career_Selection_Script || !Career_Selection_Script->shown) return;
  const std::string& fighter = Career_Selection_Script->Script_Prefab_Player1.Name;
  save_game_mode(GameMode::Career);
  protected_prefs().set_string(keys::Current_Career_Fighter, fighter);
  const CareerFile file{fighter};
  // Only a fighter without a saved stage starts at 0; an existing career keeps its progress. All
  // of this is stored before the level is asked for.
  if (!file.has_stage()) file.set_stage(0);
  if (hub) hub->LoadLevelFunc(std::move(LevelName));
}

}  // namespace zub
