/*
 * Builds the fight poster in one pass: frame and hubs first, then the two lit fighter spots, the
 * cards, the middle mark and the fight button, and returns pointers to them for the caller to wire
 * up. A press on the button goes to the countdown component, not straight to a hub. SidePanels
 * then resizes its panels on each LateUpdate, from the position they had when added.
 */
#include "scenes/versus_poster.h"

#include "platform/audio/clip.h"
#include "platform/audio/source.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/shapes.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "scenes/fighter_card.h"
#include "scenes/loading_cover.h"
#include "scenes/theme/buttons.h"
#include "scenes/theme/icons.h"
#include "scenes/theme/palette.h"
#include "scenes/theme/parts.h"
#include "scenes/theme/shapes.h"
#include "shell/button_feedback.h"
#include "shell/load_level.h"
#include "shell/scene_steps.h"
#include "versus/color_script.h"

namespace zub {
namespace {

using namespace theme;

// A tall red glow behind the middle, and "VS" over it.
void versus_mark(Object& parent, Text*& event) {
  RectTransform* mid = node(parent, "Versus");
  mid->place({0.5f, 0.5f}, {0, 60}, {360, 300});
  RectTransform* glow = node(mid->object(), "Glow");
  glow->place({0.5f, 0.5f}, {0, 30}, {520, 420});
  auto* g = glow->object().add<Image>();
  g->sprite = shape::glow();
  g->color = color::red * glm::vec4(1, 1, 1, 0.45f);
  // The glow reaches 80 units past its parent on each side (520 wide against 360), so it must not
  // take touches meant for what it overlaps.
  g->raycast_target = false;
  Text* vs = label(mid->object(), "VS", heading(190, color::text), {0, 70, 0, 0});
  vs->style.effect = TextEffect::shadow;
  vs->style.effect_distance = 6;
  vs->style.effect_color = color::red_deep;
  event = label(mid->object(), "", heading(40, color::gold), {0, 20, 0, 230});
}

// A pool of light on the floor under each fighter, turning red, blue and white.
void corner_lights(Object& controller, std::initializer_list<Object*> spots) {
  // Both pools share this one material, so the single ColorScript below recolours them together.
  auto light = std::make_shared<Material>(Shading::unlit, "CornerLight");
  light->blending = Blending::additive;
  light->casts_shadows = false;
  light->set_color("_Color", {1, 1, 1, 0.3f});
  for (Object* spot : spots) {
    Object* pool = controller.scene().create("CornerLight", spot);
    pool->set_local_position({0, 0.004f, 0});
    pool->add<MeshRenderer>(shapes::cylinder(0.4f, 0.004f, 48), std::vector{light});
  }
  controller.add<ColorScript>()->LightMaterial = light;
}

}  // namespace

// Takes the panel's present position as its wide-screen one, so place the panel first: a position
// set later is overwritten at the next LateUpdate.
void SidePanels::add(RectTransform* panel) { panels_.emplace_back(panel, panel->position); }

// Works from the stored wide position, not the current one, so the shrinking never compounds and a
// wider screen brings back full size. When narrow, the left card's offset (8, -6) becomes (6.4,
// -4.8).
void SidePanels::LateUpdate() {
  const float scale = screen_shape() < kNarrowAspect ? kNarrowScale : 1.0f;
  for (auto& [panel, wide] : panels_) {
    panel->object().set_local_scale({scale, scale, 1});
    panel->position = wide * scale;
  }
}

VersusPoster versus_poster(Scene& scene, const FighterStage& stage, std::string title) {
  VersusPoster p;
  p.frame = screen_frame(scene, std::move(title), {.wallet = false, .behind_3d = true});
  Object& body = p.frame.body->object();
  p.controller = scene.create("Versus controller");
  p.fight_hub = p.controller->add<LoadLevel>();
  p.fight_hub->SelectionSceneBool = true;
  p.fight_hub->BoostSound = AudioClip::load("Sounds/Ready");
  p.back_hub = p.controller->add<LoadLevel>();
  const LoadingCover cover = add_loading_cover(scene);
  cover.attach(*p.fight_hub);
  cover.attach(*p.back_hub);
  p.controller->add<AudioSource>();
  p.controller->add<PlaySingleAudio>()->SoundFile = AudioClip::load("Sounds/Beep");

  // The spots mirror each other about the middle: 0.36 and 0.64 both lie 0.14 from 0.5, 0.385 and
  // 0.615 both 0.115, and the turn changes sign. Move both sides together.
  p.left_spot = fighter_spot(scene, stage, {0.36f, 0.1f}, 18, glm::vec2{0.385f, 0.1f});
  p.right_spot = fighter_spot(scene, stage, {0.64f, 0.1f}, -18, glm::vec2{0.615f, 0.1f});
  p.sides = p.controller->add<SidePanels>();
  corner_lights(*p.controller, {p.left_spot, p.right_spot});

  RectTransform* left = nullptr;
  p.left = fighter_card(body, left, {.size = {300, 390}});
  left->place({0, 1}, {0, 1}, {8, -6}, {300, 390});
  RectTransform* right = nullptr;
  p.right = fighter_card(body, right, {.size = {300, 390}, .right_aligned = true});
  right->place({1, 1}, {1, 1}, {-8, -6}, {300, 390});
  p.sides->add(left);
  p.sides->add(right);
  versus_mark(body, p.event);
  RectTransform* middle = node(body, "Middle");
  middle->place({0.5f, 0}, {0.5f, 0}, {0, 100}, {360, 140});
  p.middle = &middle->object();

  // The button glows red once the countdown nears its end.
  RectTransform* fight_at = node(body, "Fight");
  fight_at->place({0.5f, 0}, {0.5f, 0}, {0, 8}, {320, 76});
  // Made before the button so that it lies behind it. The insets of -10 let it show 10 units past
  // each edge, 340 by 96 around a 320 by 76 button.
  RectTransform* border = filler(fight_at->object(), "Ready", {-10, -10, -10, -10});
  auto* halo = border->object().add<Image>();
  halo->sprite = shape::glow();
  halo->color = color::red * glm::vec4(1, 1, 1, 0.7f);
  halo->raycast_target = false;
  border->object().set_active(false);
  Button* fight = button(fight_at->object(), ButtonKind::primary, "FIGHT", {320, 76}, icon::versus);
  auto* countdown = p.controller->add<startsequence>();
  countdown->ShowUIBorderGO = &border->object();
  ZUB_ACTION(fight, startsequence, countdown, X_StartLoadLevel);
  p.fight = fight;

  return p;
}

}  // namespace zub
