// A fighter's body: the dressed model under his root, bound to his animator, with the hit volumes
// and the sweat and blood effects moved onto its bones.
#include "fight/head_look_controller.h"
#include "fight/look_at_script.h"
#include "fighter/looks.h"
#include "fighter/looks_rows.h"
#include "fightflow/spawn_script.h"
#include "platform/animation/animator.h"
#include "platform/log.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/model.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"

namespace zub {
namespace {

constexpr float kFistReach = 0.07f;  // metres from the wrist to the middle of the glove

// Puts an object under a bone, keeping the offset it was given from the bone.
void onto(Object* o, Object& model, std::string_view bone) {
  if (!o) return;
  Object* b = model.descendant(bone);
  if (!b) {
    log::warn("the body has no bone {}", bone);
    return;
  }
  const glm::vec3 at = o->local_position();
  const glm::quat turn = o->local_rotation();
  o->set_parent(b, false);
  o->set_local(at, turn);
}

// A forearm's volume sits in the glove: a fist's width past the wrist, along the forearm, as the
// bones rest unrotated.
void onto_fist(Object* o, Object& model, std::string_view forearm, std::string_view hand) {
  onto(o, model, forearm);
  Object* h = model.descendant(hand);
  if (!o || !h) return;
  const glm::vec3 wrist = h->local_position();
  const float length = glm::length(wrist);
  if (length > 0) o->set_local_position(wrist * ((length + kFistReach) / length));
}

}  // namespace

void SpawnScript::build_body(FighterRig& rig, FighterStats& record) {
  if (!rig.root) return;
  const std::string name = record.Prefab_MeshName.empty() ? "Base" : record.Prefab_MeshName;
  auto model = Model::load("PrefabMeshes/" + name);
  if (!model) {
    log::error("no body PrefabMeshes/{} for {}", name, record.Name);
    return;
  }
  Object* body = model->instantiate(rig.root->scene(), rig.root);
  rig.model = body;
  if (Object* shirt = body->descendant("RippedShirt")) shirt->set_active(true);
  SkinnedMeshRenderer* mesh = body_mesh(*body);
  if (rig.animator) rig.animator->rebind();
  body->set_active(false);
  body->set_active(true);
  move_volumes(rig, *body);
  if (&rig == &player) onto(GlasGO, *body, "Bip001 R Hand");
  if (mesh) ChangeTextures(*mesh, record, *body, kFightLooks);
  if (Object* face = body->descendant("Mesh"))
    if (auto* face_animator = face->get<Animator>(); face_animator && rig.look)
      rig.look->MeshAnimator = face_animator;
}

void SpawnScript::aim_heads() {
  for (auto [rig, other] : {std::pair{&player, &opponent}, std::pair{&opponent, &player}}) {
    auto* look = rig->root ? rig->root->get<HeadLookController>() : nullptr;
    if (!look || !rig->model || !other->model) continue;
    BendingSegment neck;
    neck.firstTransform = rig->model->descendant("Bip001 Neck");
    neck.lastTransform = rig->model->descendant("Bip001 Head");
    look->segments = {neck};
    look->targetGO = other->model->descendant("Bip001 Head");
    look->PlayerAnim = rig->root;
  }
}

void SpawnScript::move_volumes(FighterRig& rig, Object& model) {
  onto(rig.left_leg_hit, model, "Bip001 L Calf");
  onto(rig.left_leg_body, model, "Bip001 L Calf");
  onto(rig.right_leg_hit, model, "Bip001 R Calf");
  onto(rig.right_leg_body, model, "Bip001 R Calf");
  onto_fist(rig.left_arm_hit, model, "Bip001 L Forearm", "Bip001 L Hand");
  onto_fist(rig.right_arm_hit, model, "Bip001 R Forearm", "Bip001 R Hand");
  onto(rig.head, model, "Bip001 Head");
  onto(rig.water_drops, model, "Bip001 Head");
  onto(rig.blood_drops, model, "Bip001 Head");
  onto(rig.body, model, "Bip001 Spine1");
}

}  // namespace zub
