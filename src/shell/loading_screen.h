#pragma once
// The loading screen's moving parts: arrows that light up one per half second and start again from
// one, and the tip line that shows the next of the game's tips each time a loading screen appears.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"

namespace zub {

class LoadingScreen : public Component {
 public:
  std::vector<Object*> LoadingArrows;
  int CounterInt = 0;  // arrows lit

  static constexpr float kStepSeconds = 0.5f;

  void Start() override;

 private:
  Routine fill();
};

// The tips, in the order they are shown.
extern const std::array<std::string_view, 17> kGameTips;

// Shows its tip on the Text of its own object.
class RandomGameTips : public Component {
 public:
  std::vector<std::string> TipList;

  // Fills the list and shows the next tip.
  void Awake() override;
  // The tip after the one shown last ("Tips"), wrapping to the first; stores its index.
  void Random_Tips();
};

}  // namespace zub
