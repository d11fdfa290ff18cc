#include <glm/glm.hpp>

#include "fighter/fighter_display.h"
#include "fighter/fighter_stats.h"
#include "fighter/looks.h"
#include "fighter/templates.h"
#include "fightflow/corner_coach.h"
#include "fightflow/start_script.h"
#include "platform/animation/animator.h"
#include "platform/log.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "scenes/fight_scene_parts.h"

namespace zub {
namespace {

// Roster bodies in long shorts, who read as older men in trousers beside the fighters.
constexpr const char* kCoachLooks[] = {"Marduv", "Bexar", "Nilo", "Thorne"};
constexpr const char* kCoachController = "CoachAC";
constexpr const char* kCoachShirt = "CoachKit/Shirt";
// Metres from the stool's mark to the kneeling coach: toward the centre, and aside, away from the corner's
// camera, so that the camera sees the fighter past him.
constexpr float kKneelAhead = 0.62f, kKneelAside = 0.45f;
constexpr float kFloorBeyond =
    1.8f;  // metres from the stool's mark out toward the ring's corner, on the floor
constexpr float kFloorAside = 1.1f;  // and along the ring's side, clear of the corner's steps
constexpr glm::vec4 kBareHands{0.56f, 0.42f, 0.34f, 1};  // the body's gloves, as hands

// A coach dressed from a roster body, at `at` facing `toward`; none when the body is missing (logged).
Animator* coach(Scene& scene, Object* parent, const char* looks, glm::vec3 at, glm::vec3 toward) {
  const FighterStats* found = templates().fighters.get(looks);
  if (!found) {
    log::warn("fight: no roster body \"{}\" for a coach", looks);
    return nullptr;
  }
  FighterStats record = *found;
  FighterDisplay display;
  display.anchor = scene.create(std::string("Coach ") + looks, parent);
  display.anchor->set_position(at);
  display.anchor->look_at(glm::vec3(toward.x, at.y, toward.z));
  display.size = kDisplaySize;  // true to size
  display.controller = kCoachController;
  Object* body = display.show(record);
  if (!body) return nullptr;
  body->set_local_scale(glm::vec3(1));  // not fitted to a menu's screen shape
  if (SkinnedMeshRenderer* mesh = body_mesh(*body)) {
    // The T-shirt lies over the skin where a fighter's tattoo would, and the gloves become plain hands.
    if (Material* skin = mesh->material(0)) skin->set_texture("_Overlay_copy", Texture::load(kCoachShirt));
    if (Material* gloves = mesh->material(1)) {
      gloves->set_main_texture(nullptr);
      gloves->set_color("_Color", kBareHands);
    }
  }
  return body->get_in_children<Animator>();
}

}  // namespace

void build_coaches(Scene& scene, Object& break_only, StartScript& start, const Object& player_stool,
                   const Object& player_camera, HealthScript& player, const Object& opponent_stool,
                   const Object& opponent_camera, HealthScript& opponent) {
  start.coaches.clear();
  int looks = 0;
  struct Corner {
    const Object& stool;
    const Object& camera;
    HealthScript& own;
    HealthScript& other;
  };
  for (Corner c : {Corner{player_stool, player_camera, player, opponent},
                   Corner{opponent_stool, opponent_camera, opponent, player}}) {
    const glm::vec3 seat = c.stool.position();
    const glm::vec3 in = glm::normalize(glm::vec3(-seat.x, 0, -seat.z));  // toward the centre
    // Standing on the hall's floor outside the corner, to one side of its steps, facing in over the apron.
    const glm::vec3 aside = glm::cross(glm::vec3(0, 1, 0), in);
    const glm::vec3 floor = glm::vec3(seat.x, 0, seat.z) - in * kFloorBeyond + aside * kFloorAside;
    Animator* ringside = coach(scene, nullptr, kCoachLooks[looks++], floor, seat);
    start.coaches.push_back(ringside);
    if (ringside) {
      auto* reacts = ringside->object().add<CornerCoach>();
      reacts->animator = ringside;
      reacts->own = &c.own;
      reacts->other = &c.other;
    }
    // On one knee on the canvas before the stool, facing the seated fighter.
    const float away = glm::dot(c.camera.position() - seat, aside) > 0 ? -1.0f : 1.0f;
    start.coaches.push_back(coach(scene, &break_only, kCoachLooks[looks++],
                                  seat + in * kKneelAhead + aside * (away * kKneelAside), seat));
  }
}

}  // namespace zub
