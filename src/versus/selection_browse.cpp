// Browsing the versus screen: each side steps through the fighters of its weight class, and the
// classes step round.
#include "progression/boosts.h"
#include "shell/browse.h"
#include "versus/selection_scene.h"
#include "versus/versus_content.h"

namespace zub {
namespace {

constexpr const char* kNoOwnFighter = "No fighter of yours fights in this class yet.";
constexpr const char* kNoOpponent = "No opponent fights in this class.";

}  // namespace

void SelectionScene::redraw_boosts() {
  if (Player1Labels.RecalcBoosts) Player1Labels.RecalcBoosts->CalcAndShow_Boosts();
}

void SelectionScene::step_player1(int k, int delta) {
  auto* list = list1(k);
  if (!list) return;
  // The class is announced before the list is tested, so an empty class still counts as the chosen
  // one.
  if (ShowClass1) ShowClass1(k);
  if (list->empty()) return empty_side(1, kNoOwnFighter);
  // The counter carries over between classes and is wrapped to the new list's size. CreatePlayer1
  // takes the record by value, so its changes do not reach the list.
  Player1Counter = wrap_step(Player1Counter, delta, static_cast<int>(list->size()));
  CreatePlayer1((*list)[static_cast<std::size_t>(Player1Counter)]);
}

// A fighter who is never the computer's opponent is stepped over.
void SelectionScene::step_player2(int k, int delta) {
  auto* list = list2(k);
  if (!list) return;
  if (ShowClass2) ShowClass2(k);
  if (list->empty()) return empty_side(2, kNoOpponent);
  const int n = static_cast<int>(list->size());
  Player2Counter = wrap_step(Player2Counter, delta, n);
  // One extra step in the direction of browsing, so stepping left past such a fighter goes on to
  // the left.
  if (versus_content().not_an_opponent((*list)[static_cast<std::size_t>(Player2Counter)].Name))
    Player2Counter = wrap_step(Player2Counter, delta, n);
  // Scaling works on a copy of the entry, so coming back to the same opponent does not scale him
  // twice.
  CreatePlayer2((*list)[static_cast<std::size_t>(Player2Counter)]);
}

void SelectionScene::Check_WeightClass_Right(int k) { step_player1(k, 1); }
void SelectionScene::Check_WeightClass_Left(int k) { step_player1(k, -1); }
void SelectionScene::Check_WeightClass_Right_Player2(int k) { step_player2(k, 1); }
void SelectionScene::Check_WeightClass_Left_Player2(int k) { step_player2(k, -1); }

void SelectionScene::Player1SwipeR() {
  // The step comes first, so the boosts are redrawn with the new fighter already in place.
  Check_WeightClass_Right(WeightClass_Counter);
  redraw_boosts();
}

void SelectionScene::Player1SwipeL() {
  Check_WeightClass_Left(WeightClass_Counter);
  redraw_boosts();
}

void SelectionScene::Player2SwipeR() { Check_WeightClass_Right_Player2(WeightClass_Counter_Player2); }
void SelectionScene::Player2SwipeL() { Check_WeightClass_Left_Player2(WeightClass_Counter_Player2); }

void SelectionScene::SwipeR_WeightClass_player1() {
  // The count of 2 goes round classes 0 and 1, light and middle; build_lists puts no heavyweight
  // in a list.
  SelectWeightClass_player1(wrap_step(WeightClass_Counter, 1, 2));
}
void SelectionScene::SwipeL_WeightClass_player1() {
  SelectWeightClass_player1(wrap_step(WeightClass_Counter, -1, 2));
}
void SelectionScene::SwipeR_WeightClass_player2() {
  SelectWeightClass_player2(wrap_step(WeightClass_Counter_Player2, 1, 2));
}
void SelectionScene::SwipeL_WeightClass_player2() {
  SelectWeightClass_player2(wrap_step(WeightClass_Counter_Player2, -1, 2));
}

void SelectionScene::SelectWeightClass_player1(int k) {
  WeightClass_Counter = wrap_index(k, 2);
  // Choosing a class also steps one to the right: from counter 3 the new class opens on index 4 if
  // its list is that long, and choosing the current class again moves on by one.
  Player1SwipeR();
}

void SelectionScene::SelectWeightClass_player2(int k) {
  WeightClass_Counter_Player2 = wrap_index(k, 2);
  Player2SwipeR();
}

}  // namespace zub
