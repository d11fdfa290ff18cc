// The corner teams of the break: at each stool one coach stands and shouts, the other kneels beside
// the fighter. They are roster bodies in the venue's corner colours, with black pads on their hands.
#include "fighter/looks.h"
#include "fighter/looks_rows.h"
#include "fighter/templates.h"
#include "platform/animation/animator.h"
#include "platform/animation/library.h"
#include "platform/log.h"
#include "platform/render/model.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "scenes/fight_scene_parts.h"

namespace zub {
namespace {

// Whose body and face each coach borrows; a missing one is passed over.
constexpr std::array<std::string_view, 4> kCoachLooks{"Basko", "Cadoc", "Corin", "Dario"};
constexpr std::string_view kPads = "Gloves_Black";
// Metres from the sitting place: the shouting coach beside him, the kneeling one at his other knee.
constexpr float kStandingAside = 0.85f, kKneelingAside = 0.62f, kKneelingAhead = 0.45f;

Animator* coach(Scene& scene, Object* parent, std::string_view look, glm::vec3 at, glm::vec3 facing) {
  const FighterStats* t = templates().fighters.get(look);
  auto model =
      t ? Model::load("PrefabMeshes/" + (t->Prefab_MeshName.empty() ? "Base" : t->Prefab_MeshName)) : nullptr;
  if (!model) {
    log::warn("no body for the corner coach {}", look);
    return nullptr;
  }
  FighterStats record = *t;
  record.Gloves_Name = kPads;
  Object* root = scene.create("Zub_Coach", parent);
  root->set_position(at);
  root->look_at({facing.x, at.y, facing.z});
  auto* animator = root->add<Animator>(load_controller("Controllers/NewBoxerAC 1"));
  Object* body = model->instantiate(scene, root);
  animator->rebind();
  if (SkinnedMeshRenderer* mesh = body_mesh(*body)) ChangeTextures(*mesh, record, *body, kFightLooks);
  return animator;
}

}  // namespace

std::vector<Animator*> build_coaches(Scene& scene, Object* parent, std::array<glm::vec3, 2> seats) {
  std::vector<Animator*> coaches;
  for (std::size_t corner = 0; corner < seats.size(); ++corner) {
    const glm::vec3 seat = seats[corner];
    const glm::vec3 in = glm::normalize(glm::vec3(-seat.x, 0, -seat.z));  // toward the ring's centre
    const glm::vec3 side = glm::cross(glm::vec3(0, 1, 0), in);
    coaches.push_back(coach(scene, parent, kCoachLooks[corner * 2], seat + side * kStandingAside, seat));
    coaches.push_back(coach(scene, parent, kCoachLooks[corner * 2 + 1],
                            seat - side * kKneelingAside + in * kKneelingAhead, seat));
  }
  return coaches;
}

}  // namespace zub
