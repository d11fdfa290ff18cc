/*
 * Keeps a Bullet world in line with the scene's objects. In each fixed step, step() copies changed
 * object poses into Bullet, simulates, writes the poses of non-kinematic bodies back and then
 * sends the trigger and collision reports. A solid collider on a body's own object becomes a child
 * of that body's compound, while any other collider gets a Bullet object of its own. Transform
 * versions tell a move made by code from one the simulation made.
 */
#include "platform/physics/physics_world.h"

#include <algorithm>

#include "platform/physics/bullet_math.h"
#include "platform/physics/physics_state.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"

namespace zub {
namespace {

// Bullet objects say what they stand for: a body (user index 1) or a collider of its own (0).
constexpr int stands_for_body = 1;

btTransform object_pose(const Object& o) { return to_bt(o.position(), o.rotation()); }

void place_free(ColliderState& st, const Collider& c) {
  st.object->setWorldTransform(collider_pose(c));
  st.seen_version = c.object().transform_version();
}

}  // namespace

btTransform collider_pose(const Collider& c) {
  const Object& o = c.object();
  // Centre (0, 1, 0) at scale 2 on an unrotated object at (5, 0, 0) gives (5, 2, 0).
  return to_bt(o.position() + o.rotation() * (c.center * o.lossy_scale()), o.rotation());
}

Collider* PhysicsWorld::Impl::collider_of(const btCollisionObject* object, int child) {
  if (object->getUserIndex() != stands_for_body) return static_cast<Collider*>(object->getUserPointer());
  auto* body = static_cast<Rigidbody*>(object->getUserPointer());
  const auto& list = body->state_->colliders;
  if (list.empty()) return nullptr;
  return list[child >= 0 && child < static_cast<int>(list.size()) ? child : 0];
}

// Without this the lists would keep pointers to a collider that has left, and one that came back
// would report a stay instead of an enter.
void PhysicsWorld::Impl::forget_pairs(Collider* c) {
  auto involves = [c](const ColliderPair& p) { return p.first == c || p.second == c; };
  std::erase_if(overlaps, involves);
  std::erase_if(touches, involves);
}

PhysicsWorld::PhysicsWorld(Scene& scene) : impl_(std::make_unique<Impl>()) {
  impl_->world.setGravity(btVector3(0, -9.81f, 0));
  scene.add_system(ScenePhase::fixed_step, [this](float dt) { step(dt); });
}

PhysicsWorld::~PhysicsWorld() {
  // Components outlive the scene's systems only as shells; drop what Bullet points into.
  for (Collider* c : impl_->colliders) c->state_.reset();
  for (Rigidbody* b : impl_->bodies) {
    impl_->world.removeRigidBody(b->state_->body.get());
    b->state_.reset();
  }
}

PhysicsWorld& physics_of(Scene& scene) { return scene.extension<PhysicsWorld>(); }

glm::vec3 PhysicsWorld::gravity() const { return to_glm(impl_->world.getGravity()); }
void PhysicsWorld::set_gravity(const glm::vec3& g) { impl_->world.setGravity(to_bt(g)); }

// A body's compound holds the solid colliders on its object that are in the world.
void PhysicsWorld::Impl::rebuild(Rigidbody& rb) {
  Impl& impl = *this;
  BodyState& st = *rb.state_;
  impl.world.removeRigidBody(st.body.get());
  auto compound = std::make_unique<btCompoundShape>();
  st.colliders.clear();
  const glm::vec3 scale = rb.object().lossy_scale();
  for (auto& component : rb.object().components()) {
    auto* c = dynamic_cast<Collider*>(component.get());
    if (!c || !c->in_world() || c->is_trigger()) continue;
    ColliderState& cs = *c->state_;
    // A collider that went in before the body has a fixed object of its own; left in the world, it
    // would push against the body it now belongs to.
    if (cs.object) {
      impl.world.removeCollisionObject(cs.object.get());
      cs.object.reset();
    }
    cs.body = &rb;
    compound->addChildShape(btTransform(btQuaternion::getIdentity(), to_bt(c->center * scale)),
                            cs.shape.get());
    // Same order as the child shapes, since collider_of() uses a child index as a place in this
    // list.
    st.colliders.push_back(c);
  }
  // The body must point at the new compound before the next line frees the old one.
  st.body->setCollisionShape(compound.get());
  st.shape = std::move(compound);
  impl.world.addRigidBody(st.body.get(), group_solid, -1);
}

void PhysicsWorld::add(Collider& c) {
  if (c.state_ || !c.object().alive()) return;
  auto st = std::make_unique<ColliderState>();
  st->shape = c.make_shape(c.object().lossy_scale());
  btVector3 lo, hi;
  st->shape->getAabb(btTransform::getIdentity(), lo, hi);
  const btVector3 half = (hi - lo) * 0.5f;
  st->extent = std::min({half.x(), half.y(), half.z()});
  st->previous = collider_pose(c);
  st->attached = c.attached_rigidbody();
  // Stored before rebuild(), which takes only colliders whose in_world() is true.
  c.state_ = std::move(st);
  impl_->colliders.push_back(&c);
  // Only a body on the same object takes the collider in. With the body on an ancestor, attached
  // is set but a solid collider still gets a fixed object of its own.
  Rigidbody* rb = c.object().get<Rigidbody>();
  if (!c.is_trigger() && rb && rb->state_) {
    impl_->rebuild(*rb);
    return;
  }
  ColliderState& cs = *c.state_;
  cs.object = std::make_unique<btCollisionObject>();
  cs.object->setCollisionShape(cs.shape.get());
  cs.object->setUserPointer(&c);
  cs.object->setUserIndex(0);
  place_free(cs, c);
  if (c.is_trigger()) {
    cs.object->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
    // Bullet needs both sides to accept. Solids take everything, but the trigger's mask of 128
    // shares no bit with groups 1 and 64, so it makes no contacts in the simulation.
    impl_->world.addCollisionObject(cs.object.get(), group_trigger, group_query);
  } else {
    cs.object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    impl_->world.addCollisionObject(cs.object.get(), group_solid, -1);
  }
}

void PhysicsWorld::remove(Collider& c) {
  if (!c.state_) return;
  impl_->forget_pairs(&c);
  std::erase(impl_->colliders, &c);
  // Kept until the body no longer points at its shape.
  std::unique_ptr<ColliderState> st = std::move(c.state_);
  if (st->object) impl_->world.removeCollisionObject(st->object.get());
  // c.state_ is null by now, so rebuild() leaves c out. While the body itself is being removed its
  // state_ is null too, and there is nothing to rebuild.
  if (st->body && st->body->state_) impl_->rebuild(*st->body);
}

void PhysicsWorld::Impl::apply_settings(Rigidbody& rb) {
  btRigidBody& body = *rb.state_->body;
  const bool moving = !rb.kinematic() && rb.mass() > 0;
  btVector3 inertia(0, 0, 0);
  // Without child shapes the inertia stays zero, which Bullet takes as a body that cannot be
  // turned.
  if (moving && rb.state_->shape->getNumChildShapes() > 0)
    rb.state_->shape->calculateLocalInertia(rb.mass(), inertia);
  body.setMassProps(moving ? rb.mass() : 0, inertia);
  // setMassProps() marks a body of mass 0 as static, so the flags are set after it; a kinematic
  // body then carries the kinematic flag and not the static one.
  int flags = body.getCollisionFlags() &
              ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
  if (rb.kinematic()) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  body.setCollisionFlags(flags);
  body.setActivationState(DISABLE_DEACTIVATION);
  const unsigned k = rb.constraints();
  body.setLinearFactor(
      btVector3(k & freeze_position_x ? 0 : 1, k & freeze_position_y ? 0 : 1, k & freeze_position_z ? 0 : 1));
  body.setAngularFactor(
      btVector3(k & freeze_rotation_x ? 0 : 1, k & freeze_rotation_y ? 0 : 1, k & freeze_rotation_z ? 0 : 1));
  // The flag keeps addRigidBody() from handing the body the world's gravity. Once it is cleared,
  // refresh() brings that gravity back by adding the body again.
  body.setFlags(rb.use_gravity() ? 0 : BT_DISABLE_WORLD_GRAVITY);
  body.setGravity(rb.use_gravity() ? body.getGravity() : btVector3(0, 0, 0));
  body.updateInertiaTensor();
}

void PhysicsWorld::add(Rigidbody& rb) {
  if (rb.state_ || !rb.object().alive()) return;
  auto st = std::make_unique<BodyState>();
  st->shape = std::make_unique<btCompoundShape>();
  btRigidBody::btRigidBodyConstructionInfo info(rb.mass(), nullptr, st->shape.get());
  info.m_friction = rb.friction;
  info.m_linearDamping = rb.linear_damping;
  st->body = std::make_unique<btRigidBody>(info);
  st->body->setUserPointer(&rb);
  st->body->setUserIndex(stands_for_body);
  st->body->setWorldTransform(object_pose(rb.object()));
  st->seen_version = rb.object().transform_version();
  rb.state_ = std::move(st);
  impl_->world.addRigidBody(rb.state_->body.get(), group_solid, -1);
  impl_->bodies.push_back(&rb);
  // rebuild() fills the compound first, because refresh() works out the inertia from its children.
  impl_->rebuild(rb);
  refresh(rb);
  if (!rb.kinematic()) {
    rb.state_->body->setLinearVelocity(to_bt(rb.velocity_));
    rb.state_->body->setAngularVelocity(to_bt(rb.angular_velocity_));
  }
}

void PhysicsWorld::remove(Rigidbody& rb) {
  if (!rb.state_) return;
  impl_->world.removeRigidBody(rb.state_->body.get());
  std::erase(impl_->bodies, &rb);
  // With rb.state_ null, remove() below skips the rebuild and add() gives each collider a fixed
  // object of its own.
  std::unique_ptr<BodyState> st = std::move(rb.state_);
  // Its solid colliders stay in the world, fixed where they are.
  for (Collider* c : st->colliders) {
    if (!c->in_world()) continue;
    remove(*c);
    add(*c);
  }
}

void PhysicsWorld::refresh(Rigidbody& rb) {
  if (!rb.state_) return;
  btRigidBody& body = *rb.state_->body;
  // Bullet sorts bodies into static and moving, and hands out gravity, as they are added, so the
  // settings change while the body is out.
  impl_->world.removeRigidBody(&body);
  Impl::apply_settings(rb);
  impl_->world.addRigidBody(&body, group_solid, -1);
  body.activate(true);
}

void PhysicsWorld::step(float dt) {
  Impl& impl = *impl_;
  for (Rigidbody* rb : impl.bodies) {
    BodyState& st = *rb->state_;
    const Object& o = rb->object();
    // A kinematic body follows its object; a dynamic one jumps when code moved the object.
    if (rb->kinematic() || st.seen_version != o.transform_version()) {
      st.body->setWorldTransform(object_pose(o));
      st.body->setInterpolationWorldTransform(st.body->getWorldTransform());
      st.seen_version = o.transform_version();
    }
  }
  for (Collider* c : impl.colliders) {
    ColliderState& cs = *c->state_;
    if (!cs.object || cs.seen_version == c->object().transform_version()) continue;
    place_free(cs, *c);
    impl.world.updateSingleAabb(cs.object.get());
  }
  // With no substeps allowed, Bullet simulates all of dt in one step and carries no remainder
  // over.
  impl.world.stepSimulation(dt, 0, dt);
  for (Rigidbody* rb : impl.bodies) {
    if (rb->kinematic()) continue;
    BodyState& st = *rb->state_;
    const btTransform& t = st.body->getWorldTransform();
    Object& o = rb->object();
    o.set_position(to_glm(t.getOrigin()));
    o.set_rotation(to_glm(t.getRotation()));
    // Taken after both writes, or the next step would mistake them for a move made by code.
    st.seen_version = o.transform_version();
  }
  // Callbacks run only now, when the loops over bodies and colliders are done and the objects have
  // their new poses.
  impl.report_triggers();
  impl.report_collisions();
}

}  // namespace zub
