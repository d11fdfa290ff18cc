#pragma once
// A scene's physics, on Bullet: it runs in the fixed step after FixedUpdate. Each step it moves
// kinematic bodies and free colliders to their objects, steps the bodies, moves the objects of dynamic
// bodies to them, then reports triggers and collisions. A trigger that moved far in one step is swept
// from its previous pose, so a fast limb does not pass through a body unseen.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace zub {

class Scene;
class Collider;
class Rigidbody;

struct RaycastHit {
  Collider* collider = nullptr;
  glm::vec3 point{0};   // world metres
  glm::vec3 normal{0};  // unit, facing the ray
  float distance = 0;   // metres from the origin
};

// Which colliders a query sees.
struct QueryFilter {
  bool triggers = false;  // triggers are skipped unless asked for
  unsigned layers = ~0u;  // a mask of Object::layer()
  std::string_view tag;   // only objects with this tag; empty: any
};

class PhysicsWorld {
 public:
  explicit PhysicsWorld(Scene& scene);
  ~PhysicsWorld();

  glm::vec3 gravity() const;  // metres per second squared
  void set_gravity(const glm::vec3& g);

  std::optional<RaycastHit> raycast(const glm::vec3& origin, const glm::vec3& direction, float max_distance,
                                    const QueryFilter& filter = {}) const;
  std::optional<RaycastHit> linecast(const glm::vec3& from, const glm::vec3& to,
                                     const QueryFilter& filter = {}) const;
  std::vector<Collider*> overlap_sphere(const glm::vec3& center, float radius,
                                        const QueryFilter& filter = {}) const;
  std::vector<Collider*> overlap_box(const glm::vec3& center, const glm::vec3& half_size,
                                     const glm::quat& rotation, const QueryFilter& filter = {}) const;

  // Colliders and bodies join and leave through their components.
  void add(Collider& collider);
  void remove(Collider& collider);
  void add(Rigidbody& body);
  void remove(Rigidbody& body);
  // A body's mass, flags or constraints changed.
  void refresh(Rigidbody& body);

  void step(float dt);

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

// The physics of the scene that the object belongs to.
PhysicsWorld& physics_of(Scene& scene);

}  // namespace zub
