/*
 * Turns collider fields into Bullet shapes and moves colliders in and out of the scene's physics
 * world. Enabling adds, disabling removes, and a change made while inside goes through reshape(),
 * which removes and adds again, so the pairs known so far are forgotten. The world calls
 * make_shape() as a collider goes in.
 */
#include "platform/physics/collider.h"

#include <algorithm>

#include "platform/physics/physics_state.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"

namespace zub {

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::set_trigger(bool trigger) {
  if (trigger_ == trigger) return;
  trigger_ = trigger;
  reshape();
}

void Collider::reshape() {
  if (!state_) return;
  PhysicsWorld& world = physics_of(scene());
  world.remove(*this);
  world.add(*this);
}

Rigidbody* Collider::attached_rigidbody() const {
  for (Object* o = &object(); o; o = o->parent())
    if (auto* body = o->get<Rigidbody>()) return body;
  return nullptr;
}

void Collider::OnEnable() { physics_of(scene()).add(*this); }
void Collider::OnDisable() {
  if (state_) physics_of(scene()).remove(*this);
}
void Collider::OnDestroy() { OnDisable(); }

std::unique_ptr<btCollisionShape> BoxCollider::make_shape(const glm::vec3& scale) const {
  return std::make_unique<btBoxShape>(btVector3(size.x * scale.x, size.y * scale.y, size.z * scale.z) * 0.5f);
}

std::unique_ptr<btCollisionShape> SphereCollider::make_shape(const glm::vec3& scale) const {
  // A sphere cannot stretch, so the largest axis wins: radius 0.5 at scale (1, 2, 1) gives 1.
  return std::make_unique<btSphereShape>(radius * std::max({scale.x, scale.y, scale.z}));
}

std::unique_ptr<btCollisionShape> CapsuleCollider::make_shape(const glm::vec3& scale) const {
  // Height 2, radius 0.5 and axis 1 at scale (1, 3, 1) give r 0.5 and a cylinder of 6 - 1 = 5; a
  // height under two radii leaves a plain ball.
  const int a = std::clamp(axis, 0, 2);
  const float along = scale[a];
  const float across = std::max(scale[(a + 1) % 3], scale[(a + 2) % 3]);
  const float r = radius * across;
  // Bullet's capsule height is that of the cylinder between the caps.
  const float cylinder = std::max(0.0f, height * along - 2 * r);
  if (a == 0) return std::make_unique<btCapsuleShapeX>(r, cylinder);
  if (a == 2) return std::make_unique<btCapsuleShapeZ>(r, cylinder);
  return std::make_unique<btCapsuleShape>(r, cylinder);
}

}  // namespace zub
