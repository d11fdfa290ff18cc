// Ray, line and overlap queries.
#include <algorithm>

#include "platform/physics/bullet_math.h"
#include "platform/physics/physics_state.h"
#include "platform/scene/object.h"

namespace zub {
namespace {

// Null, which collider_of() gives for a body with no colliders, does not pass. Layers are compared
// as bits: layer 4 passes a filter of 6, since 4 & 6 is 4. An empty tag in the filter lets any tag
// through.
bool passes(const Collider* c, const QueryFilter& f) {
  if (!c || (c->is_trigger() && !f.triggers)) return false;
  const Object& o = c->object();
  return (o.layer() & f.layers) != 0 && (f.tag.empty() || o.tag() == f.tag);
}

// Triggers accept group_query only, so asking as group_solid leaves them out before their shapes
// are tested; solids accept both.
int query_group(const QueryFilter& f) { return f.triggers ? group_query : group_solid; }

struct NearestRay : btCollisionWorld::RayResultCallback {
  const QueryFilter& filter;
  btVector3 from, to;
  std::optional<RaycastHit> hit;
  NearestRay(const QueryFilter& f, const btVector3& a, const btVector3& b) : filter(f), from(a), to(b) {
    m_collisionFilterGroup = query_group(f);
    m_collisionFilterMask = -1;
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normal_in_world) override {
    const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : 0;
    Collider* c = PhysicsWorld::Impl::collider_of(r.m_collisionObject, child);
    // Returning the old fraction for a refused collider lets the ray go on to what lies behind it.
    // On equal fractions the first hit stays.
    if (!passes(c, filter) || r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
    m_closestHitFraction = r.m_hitFraction;
    m_collisionObject = r.m_collisionObject;
    // Bullet may give the normal in the object's space; the object's rotation then turns it into
    // the world's.
    const btVector3 normal = normal_in_world
                                 ? r.m_hitNormalLocal
                                 : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    // The fraction runs from 0 to 1 along the ray: 0.25 of a 10 m ray gives a distance of 2.5.
    const btVector3 point = from.lerp(to, r.m_hitFraction);
    hit = RaycastHit{c, to_glm(point), glm::normalize(to_glm(normal)), (point - from).length()};
    return r.m_hitFraction;
  }
};

struct OverlapCollector : btCollisionWorld::ContactResultCallback {
  const QueryFilter& filter;
  std::vector<Collider*>& out;
  OverlapCollector(const QueryFilter& f, std::vector<Collider*>& o) : filter(f), out(o) {
    m_collisionFilterGroup = query_group(f);
    m_collisionFilterMask = -1;
  }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                           const btCollisionObjectWrapper* b, int, int) override {
    if (cp.getDistance() > 0) return 0;
    // Bullet may hand the probe on either side.
    const btCollisionObjectWrapper* other = a->getCollisionObject()->getUserPointer() ? a : b;
    Collider* c = PhysicsWorld::Impl::collider_of(other->getCollisionObject(), other->m_index);
    // A collider can touch the probe at several points but is listed once.
    if (passes(c, filter) && std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
    return 0;
  }
};

std::vector<Collider*> overlap(btCollisionWorld& world, btCollisionShape& shape, const btTransform& pose,
                               const QueryFilter& filter) {
  // The probe never joins the world and keeps a null user pointer, which is how OverlapCollector
  // tells it from a collider's object. It only borrows the shape, which must live until the test
  // ends.
  btCollisionObject probe;
  probe.setCollisionShape(&shape);
  probe.setWorldTransform(pose);
  std::vector<Collider*> out;
  OverlapCollector collect(filter, out);
  world.contactTest(&probe, collect);
  return out;
}

}  // namespace

std::optional<RaycastHit> PhysicsWorld::raycast(const glm::vec3& origin, const glm::vec3& direction,
                                                float max_distance, const QueryFilter& filter) const {
  // A direction of no length cannot be normalized and would give NaN. Otherwise only its heading
  // counts: (0, 0, 5) with max_distance 3 ends 3 m away.
  if (glm::length(direction) < 1e-8f) return std::nullopt;
  return linecast(origin, origin + glm::normalize(direction) * max_distance, filter);
}

std::optional<RaycastHit> PhysicsWorld::linecast(const glm::vec3& from, const glm::vec3& to,
                                                 const QueryFilter& filter) const {
  NearestRay ray(filter, to_bt(from), to_bt(to));
  impl_->world.rayTest(ray.from, ray.to, ray);
  return ray.hit;
}

std::vector<Collider*> PhysicsWorld::overlap_sphere(const glm::vec3& center, float radius,
                                                    const QueryFilter& filter) const {
  btSphereShape shape(radius);
  return overlap(impl_->world, shape, to_bt(center, glm::quat(1, 0, 0, 0)), filter);
}

std::vector<Collider*> PhysicsWorld::overlap_box(const glm::vec3& center, const glm::vec3& half_size,
                                                 const glm::quat& rotation, const QueryFilter& filter) const {
  // Takes half of each edge, unlike BoxCollider::size: a 1 m cube needs 0.5 on each axis.
  btBoxShape shape(to_bt(half_size));
  return overlap(impl_->world, shape, to_bt(center, rotation), filter);
}

}  // namespace zub
