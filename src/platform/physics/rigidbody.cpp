/*
 * Keeps a body's settings and velocities in the component and passes them on to Bullet while
 * state_ is set. Changes to mass, flags or constraints are stored first and then applied by the
 * world's refresh; velocities, forces and impulses go straight to the Bullet body. OnDisable
 * brings the velocities back, so they outlast the time out of the world.
 */
#include "platform/physics/rigidbody.h"

#include "platform/physics/bullet_math.h"
#include "platform/physics/physics_state.h"
#include "platform/scene/scene.h"

namespace zub {

Rigidbody::Rigidbody() = default;
Rigidbody::~Rigidbody() = default;

void Rigidbody::changed() {
  if (state_) physics_of(scene()).refresh(*this);
}

void Rigidbody::set_mass(float kilograms) {
  mass_ = kilograms;
  changed();
}
void Rigidbody::set_kinematic(bool kinematic) {
  if (kinematic_ == kinematic) return;
  kinematic_ = kinematic;
  changed();
}
void Rigidbody::set_use_gravity(bool use) {
  use_gravity_ = use;
  changed();
}
void Rigidbody::set_constraints(unsigned constraints) {
  constraints_ = constraints;
  changed();
}

glm::vec3 Rigidbody::velocity() const {
  return state_ ? to_glm(state_->body->getLinearVelocity()) : velocity_;
}

void Rigidbody::set_velocity(const glm::vec3& v) {
  velocity_ = v;
  // While kinematic, the value is only stored, and velocity() goes on reporting Bullet's.
  if (!state_ || kinematic_) return;
  state_->body->setLinearVelocity(to_bt(v));
  // Bullet does not move a sleeping body, so it must be woken for the new velocity to show.
  state_->body->activate(true);
}

glm::vec3 Rigidbody::angular_velocity() const {
  return state_ ? to_glm(state_->body->getAngularVelocity()) : angular_velocity_;
}

void Rigidbody::set_angular_velocity(const glm::vec3& w) {
  angular_velocity_ = w;
  if (!state_ || kinematic_) return;
  state_->body->setAngularVelocity(to_bt(w));
  state_->body->activate(true);
}

void Rigidbody::add_force(const glm::vec3& force) {
  if (!state_ || kinematic_) return;
  state_->body->applyCentralForce(to_bt(force));
  state_->body->activate(true);
}

void Rigidbody::add_impulse(const glm::vec3& impulse) {
  if (!state_ || kinematic_) return;
  state_->body->applyCentralImpulse(to_bt(impulse));
  state_->body->activate(true);
}

void Rigidbody::OnEnable() { physics_of(scene()).add(*this); }
void Rigidbody::OnDisable() {
  if (!state_) return;
  // Must run before remove(): velocity() reads the Bullet body as long as state_ is set.
  velocity_ = velocity();
  angular_velocity_ = angular_velocity();
  physics_of(scene()).remove(*this);
}
void Rigidbody::OnDestroy() { OnDisable(); }

}  // namespace zub
