/*
 * Turns one touch of an armed limb into one blow on the opponent's life model, then tells the
 * striker's input script.
 */
#include "fight/hit_script.h"

#include "fight/health_script.h"
#include "fight/input_script.h"
#include "platform/physics/collider.h"
#include "platform/scene/object.h"

namespace zub {

void HitScript::arm(bool on) {
  HitCheckBool = on;
  if (auto* capsule = object().get<CapsuleCollider>()) capsule->set_enabled(on);
  object().set_active(on);
}

void HitScript::OnTriggerEnter(Collider& other) {
  if (!HitCheckBool || other.object().tag() != (AI_Bool ? "BodyP1" : "BodyP2")) return;
  HitCheckBool = false;  // before the blow: a knockout may end the strike's clip
  if (otherHealthScript) otherHealthScript->GetLife2();
  if (!InputScript) return;
  // Raised only for the length of the PassivFunction call, after the blow has already been settled
  // by GetLife2.
  InputScript->HittedEnemyBool = true;
  InputScript->PassivFunction();
  InputScript->HittedEnemyBool = false;
}

}  // namespace zub
