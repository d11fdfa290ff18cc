/*
 * Collects the renderers of the ropes and posts once, then moves one shared opacity towards its
 * target and writes it to their materials. Start needs the arena's venue; without it the list
 * stays empty and LateUpdate does nothing.
 */
#include "fightflow/ring_fade.h"

#include <algorithm>

#include "fightflow/arena_script.h"
#include "fightflow/camera_script.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"

namespace zub {

void RingFade::Start() {
  if (!arena || !arena->venue) return;
  for (const char* name : {"Ropes", "CornerPosts"})
    if (Object* o = arena->venue->descendant(name))
      if (auto* r = o->get<MeshRenderer>()) parts_.push_back(r);
}

void RingFade::LateUpdate() {
  if (!camera || parts_.empty()) return;
  const float target = camera->Inside ? 1.0f : kFadedRopes;
  const float step = kFadeRate * time().unscaled_delta_time;
  // The min and max land exactly on the target, so the equality test below ends the material
  // writes. A full fade of 0.75 at 4 a second takes about 0.19 s.
  const float next = alpha < target ? std::min(target, alpha + step) : std::max(target, alpha - step);
  if (next == alpha) return;
  alpha = next;
  for (MeshRenderer* r : parts_)
    for (auto& m : r->materials) {
      glm::vec4 c = m->color("_Color");
      c.w = alpha;
      m->set_color("_Color", c);
      m->blending = alpha < 1 ? Blending::transparent : Blending::opaque;
    }
}

}  // namespace zub
