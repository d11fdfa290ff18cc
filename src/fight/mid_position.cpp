/*
 * Keeps the count of tagged fighters between 0 and 2 as their colliders enter and leave the
 * volume, and can rebuild it from zero.
 */
#include "fight/mid_position.h"

#include <algorithm>

#include "platform/physics/collider.h"
#include "platform/scene/object.h"

namespace zub {
namespace {

constexpr int kFighters = 2;
constexpr float kRecountDelay = 0.35f;

}  // namespace

void MidPosition::OnTriggerEnter(Collider& other) {
  const std::string& tag = other.object().tag();
  if (tag == "Player1") Player1InsideBool = true;
  // The cap at two holds even when one fighter's entry is reported twice.
  if (tag == "Player1" || tag == "Player2") PlayersInTheRing = std::min(PlayersInTheRing + 1, kFighters);
}

void MidPosition::OnTriggerExit(Collider& other) {
  const std::string& tag = other.object().tag();
  if (tag == "Player1") Player1InsideBool = false;
  if (tag == "Player1" || tag == "Player2") PlayersInTheRing = std::max(PlayersInTheRing - 1, 0);
}

Routine MidPosition::ResetFunc() {
  auto* volume = object().get<Collider>();
  if (volume) volume->set_enabled(false);
  // Zeroed while the volume is off, so entries reported once it returns build the count from
  // nothing.
  PlayersInTheRing = 0;
  co_await seconds(kRecountDelay);
  if (volume) volume->set_enabled(true);
}

}  // namespace zub
