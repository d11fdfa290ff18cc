/*
 * Compares both fighters' life with the previous frame's and plays one coach animation for a heavy
 * loss, then keeps quiet for kCoachReactGap.
 */
#include "fightflow/corner_coach.h"

#include <algorithm>

#include "fight/health_script.h"
#include "platform/animation/animator.h"
#include "platform/scene/engine.h"

namespace zub {

// The own fighter's loss is tested first, so when both are hit hard the coach winces.
CoachReaction coach_reaction(float own_loss, float other_loss) {
  if (own_loss >= kHeavyBlow) return CoachReaction::wince;
  if (other_loss >= kHeavyBlow) return CoachReaction::cheer;
  return CoachReaction::none;
}

void CornerCoach::Update() {
  if (!animator || !own || !other) return;
  quiet_ = std::max(0.0f, quiet_ - time().delta_time);
  // A negative stored life means no reading yet and counts as no loss.
  const float own_loss = own_life_ < 0 ? 0 : own_life_ - own->life;
  const float other_loss = other_life_ < 0 ? 0 : other_life_ - other->life;
  // Stored before the early return, so blows landed during the quiet time are not answered late.
  own_life_ = own->life;
  other_life_ = other->life;
  if (quiet_ > 0 || !animator->current_state(0).is_name("CoachIdle")) return;
  const CoachReaction reaction = coach_reaction(own_loss, other_loss);
  if (reaction == CoachReaction::none) return;
  animator->play(reaction == CoachReaction::cheer ? "Cheer" : "Wince", 0);
  quiet_ = kCoachReactGap;
}

}  // namespace zub
