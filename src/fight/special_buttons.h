#pragma once
// The player's special buttons as the awards fill them. The player's controls own them: they show
// the buttons, run the move a pressed one carries and clear it.
#include <array>
#include <string>

namespace zub {

enum class SpecialKind { none, punch, kick, takedown, clinch, knee_clinch };

struct StandUpButton {
  bool shown = false;
  SpecialKind kind = SpecialKind::none;  // what a press starts
  int punch_id = 0;                      // index into the fighter's special punches (and their pictures)
  int kick_id = 0;                       // index into his special kicks
  bool grappling = false;                // carries a takedown or clinch: the controller handles it
  std::string picture;                   // sprite name
};

struct GroundButton {
  bool shown = false;
  std::string picture;
};

struct SpecialButtons {
  std::array<StandUpButton, 3> stand_up;
  std::array<GroundButton, 3> top;  // elbow, hammer, submission
  std::array<bool, 3> bottom{};     // the three escapes of the fighter at the bottom
};

}  // namespace zub
