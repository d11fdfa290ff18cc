#pragma once
// Colliders: a box, sphere or capsule volume on an object. A solid collider on an object with a
// Rigidbody is part of that body; any other solid collider is fixed in place and follows its object
// every fixed step. A trigger only reports what it overlaps.
//
// A collider is in the world while it is enabled on an active object. Its shape (sizes, centre, and
// the object's scale) is read when it goes in, and again on reshape().
//
// Trigger callbacks (OnTriggerEnter, OnTriggerStay, OnTriggerExit) and OnCollisionEnter reach every
// component of the collider's object, enabled or not, and of its rigid body's object when that is
// another one. "Enter" fires in the first fixed step in which a pair overlaps, and again whenever a
// volume is switched on while it overlaps, even one switched off earlier in the same frame. A volume
// that is switched off gets no callbacks and sends no exit.
#include <glm/glm.hpp>

#include <memory>

#include "platform/physics/physics_world.h"
#include "platform/scene/component.h"

class btCollisionShape;

namespace zub {

class Rigidbody;
struct ColliderState;

class Collider : public Component {
 public:
  Collider();
  ~Collider() override;

  glm::vec3 center{0};  // metres, in the object's space
  bool is_trigger() const { return trigger_; }
  void set_trigger(bool trigger);
  // Reads the shape again after its fields changed.
  void reshape();

  // The rigid body on this object or the nearest ancestor, if any.
  Rigidbody* attached_rigidbody() const;
  bool in_world() const { return state_ != nullptr; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // The Bullet shape, in metres, scaled by the object's scale.
  virtual std::unique_ptr<btCollisionShape> make_shape(const glm::vec3& scale) const = 0;

 private:
  friend class PhysicsWorld;
  std::unique_ptr<ColliderState> state_;  // the physics world's record while in the world
  bool trigger_ = false;
};

class BoxCollider : public Collider {
 public:
  glm::vec3 size{1};  // metres, full edge lengths
  std::unique_ptr<btCollisionShape> make_shape(const glm::vec3& scale) const override;
};

class SphereCollider : public Collider {
 public:
  float radius = 0.5f;  // metres
  std::unique_ptr<btCollisionShape> make_shape(const glm::vec3& scale) const override;
};

class CapsuleCollider : public Collider {
 public:
  float radius = 0.5f;  // metres
  float height = 2;     // metres, end to end including both caps
  int axis = 1;         // 0 x, 1 y, 2 z, in the object's space
  std::unique_ptr<btCollisionShape> make_shape(const glm::vec3& scale) const override;
};

// What OnCollisionEnter tells about a touch between two solid colliders.
struct Collision {
  Collider* collider = nullptr;    // the other one
  Object* object = nullptr;        // the other collider's object
  Rigidbody* rigidbody = nullptr;  // the other's body, if any
  glm::vec3 point{0};              // world metres
  glm::vec3 normal{0};             // from the other toward this one
  glm::vec3 relative_velocity{0};  // metres per second, this one's minus the other's
};

}  // namespace zub
