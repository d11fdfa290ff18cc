// The fighter roots of the fight scene and the ring they stand in.
#include <cmath>

#include "fight/fix_rotation_on_key_frame.h"
#include "fight/head_look_controller.h"
#include "fight/health_script.h"
#include "fight/hit_script.h"
#include "fight/idle_generator.h"
#include "fight/input_script.h"
#include "fight/look_at_script.h"
#include "fight/mid_position.h"
#include "fightflow/root_motion_body.h"
#include "platform/animation/animator.h"
#include "platform/animation/library.h"
#include "platform/audio/source.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/scene.h"
#include "scenes/fight_scene_parts.h"

namespace zub {
namespace {

constexpr float kCanvasHeight = 1.0f;  // the ring floor, metres above the hall's
constexpr float kRopeWall = 3.75f;     // the ropes' inner face, metres from the centre
constexpr float kRingCount = 4.6f;     // the side of the box that counts fighters inside
// A fighter's solid capsule: two roots never come closer than twice it, the nearest a strike is
// thrown from.
constexpr float kBodyRadius = 0.35f;
constexpr float kBodyHeight = 1.8f;
constexpr float kFighterMass = 80;  // kilograms

CapsuleCollider* capsule(Object& o, float radius, float height, glm::vec3 centre, bool trigger) {
  auto* c = o.add<CapsuleCollider>();
  c->radius = radius;
  c->height = height;
  c->center = centre;
  c->set_trigger(trigger);
  return c;
}

// A volume that takes blows: tagged with its fighter's body tag.
Object* body_volume(Scene& scene, Object* root, const char* name, const std::string& tag, float radius,
                    float height, glm::vec3 centre) {
  Object* o = scene.create(name, root);
  o->set_tag(tag);
  capsule(*o, radius, height, centre, true);
  return o;
}

// A limb that strikes: disarmed until its strike frame.
Object* limb(Scene& scene, Object* root, const char* name, bool computer, float radius, float height,
             glm::vec3 centre) {
  Object* o = scene.create(name, root);
  capsule(*o, radius, height, centre, true);
  auto* hit = o->add<HitScript>();
  hit->AI_Bool = computer;
  return o;
}

}  // namespace

void build_ring_physics(Scene& scene) {
  Object* canvas = scene.create("RingFloor");
  canvas->set_position({0, kCanvasHeight - 0.25f, 0});
  canvas->add<BoxCollider>()->size = {9.2f, 0.5f, 9.2f};
  for (int side = 0; side < 4; ++side) {
    const float a = static_cast<float>(side) * 1.5707963f;
    Object* ropes = scene.create("RopeWall");
    ropes->set_position(
        {(kRopeWall + 0.25f) * std::sin(a), kCanvasHeight + 1, (kRopeWall + 0.25f) * std::cos(a)});
    ropes->set_rotation(glm::angleAxis(a, glm::vec3(0, 1, 0)));
    ropes->add<BoxCollider>()->size = {9, 2, 0.5f};
  }
  Object* middle = scene.create("MidPosition");
  middle->set_position({0, kCanvasHeight + 1, 0});
  auto* count = middle->add<BoxCollider>();
  count->size = {kRingCount, 2, kRingCount};
  count->set_trigger(true);
  middle->add<MidPosition>();
}

FighterRig build_fighter_root(Scene& scene, bool computer, glm::vec3 at, float yaw_degrees) {
  FighterRig rig;
  const std::string name = computer ? "Player2" : "Player1";
  const std::string body_tag = computer ? "BodyP2" : "BodyP1";
  Object* root = scene.create(name);
  rig.root = root;
  root->set_tag(name);
  root->set_position(at);
  root->set_euler_angles({0, yaw_degrees, 0});
  rig.animator = root->add<Animator>(load_controller("Controllers/NewBoxerAC 1"));
  auto* body = root->add<Rigidbody>();
  body->set_mass(kFighterMass);
  body->set_constraints(freeze_rotation);
  body->friction = 0;
  root->add<RootMotionBody>();  // the clips' steps move the body, so the ropes and the other fighter stop it
  capsule(*root, kBodyRadius, kBodyHeight, {0, kBodyHeight / 2, 0}, false);
  root->add<AudioSource>();
  rig.health = root->add<HealthScript>();
  rig.health->AIBool = computer;
  rig.input = root->add<InputScript>();
  rig.input->AI_Bool = computer;
  rig.look = root->add<LookAtScript>();
  rig.look->set_enabled(false);     // the walk to the centre turns it on
  root->add<HeadLookController>();  // aimed at the other's head by the spawn
  root->add<Idle_Generator>();
  root->add<FixRotationOnKeyFrame>();

  // Volumes, placed on the bones by the spawn; the offsets are from each bone.
  // A strike lands when the glove arrives within ten centimetres of the skin: the volumes that take
  // blows reach that far past it.
  rig.body = body_volume(scene, root, "BodyCollider", body_tag, 0.25f, 0.8f, {0, 0.16f, 0.04f});
  rig.head = body_volume(scene, root, "Head", body_tag, 0.17f, 0.38f, {0, 0.1f, 0.04f});
  rig.left_leg_body = body_volume(scene, root, "LowerLegPassiv_Left", body_tag, 0.07f, 0.4f, {0, -0.2f, 0});
  rig.right_leg_body = body_volume(scene, root, "LowerLegPassiv_Right", body_tag, 0.07f, 0.4f, {0, -0.2f, 0});
  rig.left_arm_hit = limb(scene, root, "LeftArm", computer, 0.1f, 0.2f, {0, 0, 0});
  rig.right_arm_hit = limb(scene, root, "RightArm", computer, 0.1f, 0.2f, {0, 0, 0});
  rig.left_leg_hit = limb(scene, root, "LowerLegLeg_Left", computer, 0.08f, 0.45f, {0, -0.22f, 0});
  rig.right_leg_hit = limb(scene, root, "LowerLegLeg_Right", computer, 0.08f, 0.45f, {0, -0.22f, 0});
  return rig;
}

void pair_fighters(FighterRig& a, FighterRig& b) {
  for (auto [f, other] : {std::pair{&a, &b}, std::pair{&b, &a}}) {
    HealthScript* h = f->health;
    h->PlayerAnimator = f->animator;
    h->OtherPlayerAnimC = other->animator;
    h->own_tally = &f->input->tally;
    h->attacker_tally = &other->input->tally;
    InputScript* in = f->input;
    in->PlayerAnimator = f->animator;
    in->OtherPlayerAnimC = other->animator;
    in->look = f->look;
    in->MyLeftHand = f->left_arm_hit->get<HitScript>();
    in->MyRightHand = f->right_arm_hit->get<HitScript>();
    in->MyLeftLegLow = f->left_leg_hit->get<HitScript>();
    in->MyRightLegLow = f->right_leg_hit->get<HitScript>();
    for (HitScript* hit : in->limbs()) {
      hit->InputScript = in;
      hit->otherHealthScript = other->health;
      hit->arm(false);
    }
    f->look->OtherOpponent = other->root;
    f->look->PlayerAnimator = f->animator;
  }
}

}  // namespace zub
