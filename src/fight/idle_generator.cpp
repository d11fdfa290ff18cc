/*
 * A routine started with the component redraws the idle pose at a fixed interval, using the
 * distance kept by the look-at script.
 */
#include "fight/idle_generator.h"

#include "fight/look_at_script.h"
#include "platform/animation/animator.h"
#include "platform/random.h"
#include "platform/scene/object.h"

namespace zub {
namespace {

constexpr float kEvery = 2;  // seconds
constexpr float kApart = 2;  // metres beyond which the fighter shows his variants
constexpr int kDraws = 5000;
constexpr int kDrawsPerVariant = 1000;

}  // namespace

// Integer division makes the variant: a draw of 3500 at 2.5 metres gives 3, while at exactly 2
// metres it gives 0.
int idle_variant(int draw, float distance) { return distance > kApart ? draw / kDrawsPerVariant : 0; }

void Idle_Generator::Start() { start_routine(vary()); }

Routine Idle_Generator::vary() {
  for (;;) {
    co_await seconds(kEvery);
    auto* look = object().get<LookAtScript>();
    auto* animator = object().get<Animator>();
    if (look && animator)
      animator->set_integer("IdleInt", idle_variant(random().range(0, kDraws), look->Distance));
  }
}

}  // namespace zub
