/*
 * Overwrites the scene's ambient light and fog, then creates three light objects; the caller's
 * StageAir reaches only the settings, not the lamps. A second call on the same scene would add
 * three more lights.
 */
#include "platform/render/stage_lights.h"

#include "platform/render/light.h"
#include "platform/scene/scene.h"

namespace zub {

void build_stage_lights(Scene& scene, const StageAir& air) {
  auto& settings = scene.extension<RenderSettings>();
  settings.ambient_sky = air.ambient_sky;
  settings.ambient_ground = {0.05f, 0.045f, 0.045f};
  settings.fog = FogMode::exponential;
  settings.fog_color = air.fog_color;
  settings.fog_density = air.fog_density;
  Object* key = scene.create("Key Light");
  key->set_euler_angles({64, 30, 0});
  auto* k = key->add<Light>();
  k->color = {1, 0.96f, 0.9f};
  k->intensity = 1.4f;
  k->shadows = true;
  k->shadow_center = {0, 1, 0};
  k->shadow_radius = 5.5f;
  Object* rim = scene.create("Rim Light");
  rim->set_euler_angles({18, 200, 0});
  auto* r = rim->add<Light>();
  r->color = {0.65f, 0.78f, 1};
  r->intensity = 1.1f;
  Object* over = scene.create("Ring Light");
  over->set_position({0, 6.5f, 0});
  auto* o = over->add<Light>();
  o->kind = LightKind::point;
  o->color = {1, 0.97f, 0.92f};
  o->intensity = 1.1f;
  // The lamp hangs 5.5 m above a floor at 1 m, so a reach of 9 m meets that floor up to about 7.1
  // m from the middle.
  o->range = 9.0f;
}

}  // namespace zub
