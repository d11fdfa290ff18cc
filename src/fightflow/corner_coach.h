#pragma once
// A corner coach at ringside answers the round's heavy blows: arms up when his fighter lands one, hands to
// his head when his fighter takes one. He reacts only while standing easy, not while he talks in the break.
#include <string_view>

#include "platform/scene/component.h"

namespace zub {

class Animator;
class HealthScript;

inline constexpr float kHeavyBlow = 140;       // life lost in one frame that makes a coach react
inline constexpr float kCoachReactGap = 2.5f;  // seconds from one reaction to the next, at least

enum class CoachReaction { none, cheer, wince };

// What a coach does for the life each fighter lost this frame: a blow taken by his own fighter outweighs
// one landed.
CoachReaction coach_reaction(float own_loss, float other_loss);

class CornerCoach : public Component {
 public:
  Animator* animator = nullptr;   // the coach's own
  HealthScript* own = nullptr;    // his fighter
  HealthScript* other = nullptr;  // the opponent

  void Update() override;

 private:
  float own_life_ = -1, other_life_ = -1;  // at the last frame; -1 before the first
  float quiet_ = 0;                        // seconds until he may react again
};

}  // namespace zub
