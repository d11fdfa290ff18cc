#pragma once
// A fighter shown on a menu screen: the display body of a record, dressed, idling in its selection
// animation under the screen's anchor. Showing the next fighter replaces it.
#include <string>

#include "fighter/looks_rows.h"

namespace zub {

class Object;
struct FighterStats;

inline constexpr float kDisplaySize = 30;              // the anchor's scale for a 182.5 cm fighter
inline constexpr float kLeagueDisplaySize = 22;        // on the online league panel
inline constexpr float kDisplayHeight = 182.5f;        // cm
inline constexpr float kDisplayAspect = 16.0f / 9.0f;  // the screen shape at which the body keeps its size

struct FighterDisplay {
  Object* anchor = nullptr;  // the screen's placement of the fighter
  float size = kDisplaySize;
  bool opponent = false;  // the right-hand fighter of a versus screen, in its mirrored animation
  LooksOptions looks = kVersusLooks;
  // The animation controller; empty: the selection animation ("SelectionAnimP2" for the opponent).
  std::string controller;
  Object* body = nullptr;  // the body shown, or none

  // Scales the anchor by the record's Height, replaces the shown body by one dressed from `record`
  // and returns it; none when the body model is missing (logged). `record` gets its hair colour.
  Object* show(FighterStats& record);
};

}  // namespace zub
