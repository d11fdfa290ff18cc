// Trigger and collision reports: which pairs overlap or touch after a step, compared with the step
// before, delivered to the components of both sides.
#include <algorithm>

#include "platform/physics/bullet_math.h"
#include "platform/physics/physics_state.h"
#include "platform/scene/object.h"

namespace zub {
namespace {

// Every collider that a trigger's shape touches.
struct TouchCollector : btCollisionWorld::ContactResultCallback {
  const btCollisionObject* self;
  std::vector<Collider*>& out;
  TouchCollector(const btCollisionObject* s, std::vector<Collider*>& o) : self(s), out(o) {
    // Triggers accept group_query alone, so the test must ask as that group to find them; solids
    // accept every group.
    m_collisionFilterGroup = group_query;
    m_collisionFilterMask = -1;
  }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                           const btCollisionObjectWrapper* b, int, int) override {
    // Bullet also reports points where the shapes are near but still apart, with a positive
    // distance.
    if (cp.getDistance() > 0) return 0;
    // Either side may be the trigger. The other one's m_index is the compound child that was hit,
    // which picks the collider within a body.
    const bool a_is_self = a->getCollisionObject() == self;
    const btCollisionObjectWrapper* other = a_is_self ? b : a;
    if (Collider* c = PhysicsWorld::Impl::collider_of(other->getCollisionObject(), other->m_index))
      out.push_back(c);
    return 0;
  }
};

// Every collider that a trigger passes on its way from one pose to the next.
struct SweepCollector : btCollisionWorld::ConvexResultCallback {
  const btCollisionObject* self;
  std::vector<Collider*>& out;
  SweepCollector(const btCollisionObject* s, std::vector<Collider*>& o) : self(s), out(o) {
    m_collisionFilterGroup = group_query;
    m_collisionFilterMask = -1;
  }
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    // The trigger itself sits in the world at the end of its own sweep, so it could be hit too.
    return proxy->m_clientObject != self && ConvexResultCallback::needsCollision(proxy);
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool) override {
    const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : 0;
    if (Collider* c = PhysicsWorld::Impl::collider_of(r.m_hitCollisionObject, child)) out.push_back(c);
    return m_closestHitFraction;  // keep looking: every hit counts, not only the nearest
  }
};

// The components that hear about a collider: its object's, and its body's object's.
template <class Call>
void tell(Collider& about, Rigidbody* body, Call call) {
  Object& own = about.object();
  // A dead object ends the whole call: its body's object is not told either.
  if (!own.alive()) return;
  // By index: a callback may add components.
  for (std::size_t i = 0; i < own.components().size(); ++i) call(*own.components()[i]);
  if (!body || &body->object() == &own || !body->object().alive()) return;
  for (std::size_t i = 0; i < body->object().components().size(); ++i) call(*body->object().components()[i]);
}

enum class Phase { enter, stay, exit };

}  // namespace

// Finds the pairs of this step, compares them with those in overlaps, then calls out. No callback
// runs before the new list is stored, so one that adds or removes volumes cannot disturb the loops
// over colliders and overlaps.
void PhysicsWorld::Impl::report_triggers() {
  std::vector<ColliderPair> now;
  std::vector<Collider*> hits;
  for (Collider* c : colliders) {
    if (!c->is_trigger()) continue;
    ColliderState& cs = *c->state_;
    // The step has just written body poses to their objects, so a trigger on one is placed again
    // before it is tested.
    if (cs.seen_version != c->object().transform_version()) {
      cs.object->setWorldTransform(collider_pose(*c));
      cs.seen_version = c->object().transform_version();
      world.updateSingleAabb(cs.object.get());
    }
    hits.clear();
    TouchCollector touch(cs.object.get(), hits);
    world.contactTest(cs.object.get(), touch);
    const btTransform& pose = cs.object->getWorldTransform();
    // A box with 1 m edges has extent 0.5: after a move of 0.3 m the touch test is enough, but one
    // of 2 m could jump over something, so its path is swept too.
    if ((pose.getOrigin() - cs.previous.getOrigin()).length() > cs.extent) {
      SweepCollector sweep(cs.object.get(), hits);
      // The cast relies on make_shape() giving a convex shape, as box, sphere and capsule are.
      world.convexSweepTest(static_cast<const btConvexShape*>(cs.shape.get()), cs.previous, pose, sweep);
    }
    cs.previous = pose;
    for (Collider* other : hits) {
      if (other == c) continue;
      const ColliderPair pair = make_pair_of(c, other);
      // A collider can be hit at several points, and two triggers find each other, so a pair can
      // turn up more than once.
      if (std::find(now.begin(), now.end(), pair) == now.end()) now.push_back(pair);
    }
  }
  std::vector<std::pair<ColliderPair, Phase>> reports;
  for (const ColliderPair& p : now) {
    const bool before = std::find(overlaps.begin(), overlaps.end(), p) != overlaps.end();
    reports.push_back({p, before ? Phase::stay : Phase::enter});
  }
  for (const ColliderPair& p : overlaps)
    if (std::find(now.begin(), now.end(), p) == now.end()) reports.push_back({p, Phase::exit});
  // Stored first, so that a volume switched off by a callback drops its pairs from it.
  overlaps = std::move(now);
  for (const auto& report : reports) {
    const ColliderPair& pair = report.first;
    const Phase phase = report.second;
    for (int side = 0; side < 2; ++side) {
      Collider* self = side == 0 ? pair.first : pair.second;
      Collider* other = side == 0 ? pair.second : pair.first;
      // A volume switched off by an earlier callback hears and tells no more.
      if (!self->in_world() || !other->in_world()) break;
      tell(*self, self->state_->attached, [&](Component& c) {
        if (phase == Phase::enter) c.OnTriggerEnter(*other);
        if (phase == Phase::stay) c.OnTriggerStay(*other);
        if (phase == Phase::exit) c.OnTriggerExit(*other);
      });
    }
  }
}

// Takes one touch per pair from the step's contact manifolds and reports only pairs that were not
// in touches; a touch that lasts or ends is silent.
void PhysicsWorld::Impl::report_collisions() {
  struct Touch {
    ColliderPair pair;
    Collision first_sees, second_sees;
  };
  std::vector<Touch> now;
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    for (int k = 0; k < m->getNumContacts(); ++k) {
      const btManifoldPoint& p = m->getContactPoint(k);
      // Bullet keeps contact points across small gaps; up to 1 mm still counts as touching.
      if (p.getDistance() > 0.001f) continue;
      Collider* a = collider_of(m->getBody0(), p.m_index0);
      Collider* b = collider_of(m->getBody1(), p.m_index1);
      if (!a || !b || a->is_trigger() || b->is_trigger()) break;
      const ColliderPair pair = make_pair_of(a, b);
      if (std::any_of(now.begin(), now.end(), [&](const Touch& t) { return t.pair == pair; })) break;
      // Bullet's normal points from the second body toward the first.
      const glm::vec3 normal = to_glm(p.m_normalWorldOnB);
      // Read after the step, so the solver's response is already in it; a fixed collider has no
      // rigid body and counts as still. If a moves at (0, -3, 0) and b is a fixed floor, a sees
      // (0, -3, 0) and b sees (0, 3, 0).
      auto velocity = [](const btCollisionObject* o) {
        const btRigidBody* body = btRigidBody::upcast(o);
        return body ? to_glm(body->getLinearVelocity()) : glm::vec3(0);
      };
      const glm::vec3 va = velocity(m->getBody0()), vb = velocity(m->getBody1());
      const glm::vec3 point = to_glm(p.getPositionWorldOnB());
      Collision seen_by_a{b, &b->object(), b->state_->attached, point, normal, va - vb};
      Collision seen_by_b{a, &a->object(), a->state_->attached, point, -normal, vb - va};
      // Bullet's body order is not the address order of the pair, so the views are swapped where
      // needed to keep first_sees with pair.first.
      if (pair.first == a) {
        now.push_back({pair, seen_by_a, seen_by_b});
      } else {
        now.push_back({pair, seen_by_b, seen_by_a});
      }
      break;
    }
  }
  std::vector<Touch> fresh;
  for (const Touch& t : now)
    if (std::find(touches.begin(), touches.end(), t.pair) == touches.end()) fresh.push_back(t);
  // Replaced before any callback, so that forget_pairs() works on the new list.
  touches.clear();
  for (const Touch& t : now) touches.push_back(t.pair);
  for (const Touch& t : fresh) {
    if (!t.pair.first->in_world() || !t.pair.second->in_world()) continue;
    tell(*t.pair.first, t.pair.first->state_->attached,
         [&](Component& c) { c.OnCollisionEnter(t.first_sees); });
    // The first side's callbacks may have taken either collider out, which leaves its state_ null.
    if (!t.pair.first->in_world() || !t.pair.second->in_world()) continue;
    tell(*t.pair.second, t.pair.second->state_->attached,
         [&](Component& c) { c.OnCollisionEnter(t.second_sees); });
  }
}

}  // namespace zub
