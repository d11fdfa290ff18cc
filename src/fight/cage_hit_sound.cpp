/*
 * Plays the object's own audio source when a body tagged BodyP1 or BodyP2 hits it, and ignores
 * other tags.
 */
#include "fight/cage_hit_sound.h"

#include "platform/audio/source.h"
#include "platform/physics/collider.h"
#include "platform/scene/object.h"

namespace zub {

void CageHitSound::OnCollisionEnter(const Collision& collision) {
  const std::string& tag = collision.object->tag();
  if (tag != "BodyP1" && tag != "BodyP2") return;
  if (auto* sound = object().get<AudioSource>()) sound->play();
}

}  // namespace zub
