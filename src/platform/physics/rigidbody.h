#pragma once
// A rigid body: the solid colliders on its object move with it. A dynamic body moves by gravity,
// velocity and contacts, and its object follows it after each fixed step; moving the object by code
// teleports the body. A kinematic body follows its object every step and pushes dynamic ones.
#include <glm/glm.hpp>

#include <memory>

#include "platform/physics/physics_world.h"
#include "platform/scene/component.h"

namespace zub {

struct BodyState;

// Axes that contacts and forces may not change, in world space.
enum Constraints : unsigned {
  constraints_none = 0,
  freeze_position_x = 1,
  freeze_position_y = 2,
  freeze_position_z = 4,
  freeze_rotation_x = 8,
  freeze_rotation_y = 16,
  freeze_rotation_z = 32,
  freeze_position = 7,
  freeze_rotation = 56,
  freeze_all = 63,
};

class Rigidbody : public Component {
 public:
  Rigidbody();
  ~Rigidbody() override;

  float mass() const { return mass_; }
  void set_mass(float kilograms);
  bool kinematic() const { return kinematic_; }
  void set_kinematic(bool kinematic);
  bool use_gravity() const { return use_gravity_; }
  void set_use_gravity(bool use);
  unsigned constraints() const { return constraints_; }
  void set_constraints(unsigned constraints);
  float linear_damping = 0;  // per second, read when the body enters the world
  float friction = 0.5f;     // read when the body enters the world

  glm::vec3 velocity() const;  // metres per second
  void set_velocity(const glm::vec3& v);
  glm::vec3 angular_velocity() const;  // radians per second
  void set_angular_velocity(const glm::vec3& w);
  // A force in newtons for the next step, or an impulse in newton seconds now, at the centre.
  void add_force(const glm::vec3& force);
  void add_impulse(const glm::vec3& impulse);

  bool in_world() const { return state_ != nullptr; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class PhysicsWorld;
  std::unique_ptr<BodyState> state_;  // the physics world's record while in the world
  void changed();
  float mass_ = 1;
  bool kinematic_ = false;
  bool use_gravity_ = true;
  unsigned constraints_ = constraints_none;
  glm::vec3 velocity_{0}, angular_velocity_{0};  // kept while out of the world
};

}  // namespace zub
