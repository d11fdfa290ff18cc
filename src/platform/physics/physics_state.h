#pragma once
// What the physics world keeps for each collider and body while they are in it.
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace zub {

struct ColliderState {
  std::unique_ptr<btCollisionShape> shape;
  // A collider of its own: a trigger, or a solid one with no body. Null when part of a body.
  std::unique_ptr<btCollisionObject> object;
  Rigidbody* body = nullptr;      // the body whose compound holds it
  Rigidbody* attached = nullptr;  // the body on its object or the nearest ancestor, found as it went in
  btTransform previous;           // its pose at the last step, for sweeps
  unsigned seen_version = ~0u;
  float extent = 0;  // metres: the smallest half size, below which a step's motion needs no sweep
};

struct BodyState {
  std::unique_ptr<btCompoundShape> shape;
  std::unique_ptr<btRigidBody> body;
  std::vector<Collider*> colliders;  // the compound's children, in order
  unsigned seen_version = ~0u;
};

// Collision groups: triggers meet nothing in the simulation and are found by the world's own queries.
constexpr int group_solid = 1;
constexpr int group_trigger = 64;
constexpr int group_query = 128;

// Two colliders that overlap or touch, the lower address first.
using ColliderPair = std::pair<Collider*, Collider*>;
inline ColliderPair make_pair_of(Collider* a, Collider* b) {
  return a < b ? ColliderPair{a, b} : ColliderPair{b, a};
}

struct PhysicsWorld::Impl {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  std::vector<Collider*> colliders;  // in the world, in the order they joined
  std::vector<Rigidbody*> bodies;
  std::vector<ColliderPair> overlaps;  // trigger pairs at the last step
  std::vector<ColliderPair> touches;   // solid pairs at the last step

  // The collider that a Bullet object (and, for a body, its compound child) stands for.
  static Collider* collider_of(const btCollisionObject* object, int child);
  void forget_pairs(Collider* collider);
  void rebuild(Rigidbody& body);
  static void apply_settings(Rigidbody& body);
  void report_triggers();
  void report_collisions();
};

// The world pose of a collider: its object's, moved by its centre.
btTransform collider_pose(const Collider& collider);

}  // namespace zub
