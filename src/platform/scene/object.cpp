/*
 * Keeps the scene tree and works out what follows from it: which components are awake and enabled,
 * and where each object is in the world. The local position, rotation and scale are the stored
 * truth; the world matrix is a cache that setters mark stale down the subtree and world_matrix
 * rebuilds on demand. Switching an object on or off and reparenting it both end in
 * activation_changed, which needs the activity from before the change.
 */
#include "platform/scene/object.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/matrix_decompose.hpp>

#include <algorithm>
#include <cmath>

#include "platform/scene/scene.h"

namespace zub {

glm::quat euler_to_quat(const glm::vec3& degrees) {
  const glm::vec3 r = glm::radians(degrees);
  const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
  const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
  const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
  return qy * qx * qz;
}

// Gives an equivalent triple, not necessarily the one that was set: asin keeps x within 90 degrees
// of level, so (100, 0, 0) comes back as (80, 180, 180).
glm::vec3 quat_to_euler(const glm::quat& q) {
  // Inverse of qy * qx * qz: read x from the rotated forward and up axes.
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  const float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
  float x = std::asin(sx);
  float y, z;
  if (std::abs(sx) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Within about 0.8 degrees of straight up or down, yaw and roll turn about nearly the same
    // axis and can't be told apart. Roll is set to 0 and yaw takes both: (90, 30, 10) comes back
    // as (90, 20, 0).
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0;
  }
  auto wrap = [](float d) { return d < 0 ? d + 360.0f : d; };
  return {wrap(glm::degrees(x)), wrap(glm::degrees(y)), wrap(glm::degrees(z))};
}

Object::Object(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {}

Object::~Object() = default;

bool Object::active_in_hierarchy() const {
  for (const Object* o = this; o; o = o->parent_)
    if (!o->active_) return false;
  return true;
}

void Object::set_active(bool active) {
  if (active_ == active) return;
  const bool was = active_in_hierarchy();
  active_ = active;
  activation_changed(was);
}

// Walks the subtree after its activity may have changed: wakes, enables, disables and ends routines.
void Object::activation_changed(bool was_active) {
  // Switching on a child of an inactive parent gives false before and after, so no callback runs.
  const bool now = active_in_hierarchy();
  if (was_active == now) return;
  // Waking comes first so that Awake precedes OnEnable. awake_tree sets was_active_ on what it
  // enables, which keeps the loop below from calling OnEnable a second time.
  if (now && !scene_->building()) awake_tree();
  std::vector<Object*> stack{this};
  while (!stack.empty()) {
    Object* o = stack.back();
    stack.pop_back();
    if (o != this && !o->active_) continue;  // a switched-off child stays as it was
    for (auto& c : o->components_) {
      if (!now) c->stop_routines();
      const bool should = now && c->enabled_;
      if (should && !c->was_active_ && c->awoken_) {
        c->was_active_ = true;
        c->OnEnable();
      } else if (!should && c->was_active_) {
        c->was_active_ = false;
        c->OnDisable();
      }
    }
    for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(*it);
  }
}

void Object::awake_tree() {
  std::vector<Object*> stack{this};
  while (!stack.empty()) {
    Object* o = stack.back();
    stack.pop_back();
    if (!o->active_) continue;
    // By index: an Awake may add components to its own object.
    for (std::size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      if (c->awoken_) continue;
      c->awoken_ = true;
      c->Awake();
      // Checked again here because the Awake just run may have switched off the object or an
      // ancestor.
      if (c->enabled_ && !c->was_active_ && o->active_in_hierarchy()) {
        c->was_active_ = true;
        c->OnEnable();
      }
    }
    for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(*it);
  }
}

void Object::attach(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  raw->object_ = this;
  components_.push_back(std::move(component));
  scene_->register_component(raw);
  if (!scene_->building() && active_in_hierarchy()) {
    raw->awoken_ = true;
    raw->Awake();
    if (raw->enabled_) {
      raw->was_active_ = true;
      raw->OnEnable();
    }
  }
}

Object* Object::child(std::string_view name) const {
  for (auto* c : children_)
    if (c->name_ == name) return c;
  return nullptr;
}

Object* Object::descendant(std::string_view name) const {
  if (Object* direct = child(name)) return direct;
  for (auto* c : children_)
    if (Object* found = c->descendant(name)) return found;
  return nullptr;
}

bool Object::is_descendant_of(const Object& other) const {
  for (const Object* o = parent_; o; o = o->parent_)
    if (o == &other) return true;
  return false;
}

void Object::set_parent(Object* parent, bool keep_world) {
  // Refuses a parent from the object's own subtree: the resulting loop would make every walk up
  // the parents endless.
  if (parent == parent_ || parent == this || (parent && parent->is_descendant_of(*this))) return;
  const bool was = active_in_hierarchy();
  // A copy, taken under the old parent: world_matrix returns a reference to the cache, which is
  // rebuilt after the move.
  glm::mat4 world = world_matrix();
  if (parent_) {
    std::erase(parent_->children_, this);
  } else {
    scene_->remove_root(this);
  }
  parent_ = parent;
  if (parent_) {
    parent_->children_.push_back(this);
  } else {
    scene_->add_root(this);
  }
  if (keep_world) {
    glm::mat4 local = parent_ ? glm::inverse(parent_->world_matrix()) * world : world;
    glm::vec3 skew;
    glm::vec4 perspective;
    // Skew is dropped, so under a rotated parent with unequal scales the old world shape may be
    // kept only approximately.
    glm::decompose(local, local_scale_, local_rotation_, local_position_, skew, perspective);
  }
  mark_dirty();
  activation_changed(was);
}

bool Object::send_event(std::string_view name, const EventArgs& args) {
  bool any = false;
  // The |= doesn't short-circuit, so later components get the event even after one has handled it.
  // Indexing allows a handler to add components.
  for (std::size_t i = 0; i < components_.size(); ++i) any |= components_[i]->receive_event(name, args);
  return any;
}

void Object::mark_dirty() {
  ++version_;
  if (dirty_) return;  // descendants of a dirty node are dirty already
  dirty_ = true;
  for (auto* c : children_) c->mark_dirty();
}

void Object::set_local_position(const glm::vec3& p) {
  local_position_ = p;
  mark_dirty();
}
void Object::set_local_rotation(const glm::quat& q) {
  local_rotation_ = q;
  mark_dirty();
}
void Object::set_local_scale(const glm::vec3& s) {
  local_scale_ = s;
  mark_dirty();
}
void Object::set_local(const glm::vec3& p, const glm::quat& q) {
  local_position_ = p;
  local_rotation_ = q;
  mark_dirty();
}

glm::vec3 Object::local_euler_angles() const { return quat_to_euler(local_rotation_); }
void Object::set_local_euler_angles(const glm::vec3& degrees) { set_local_rotation(euler_to_quat(degrees)); }

const glm::mat4& Object::world_matrix() const {
  if (dirty_) {
    glm::mat4 local = glm::translate(glm::mat4(1), local_position_) * glm::mat4_cast(local_rotation_) *
                      glm::scale(glm::mat4(1), local_scale_);
    // Asking the parent first also refreshes every ancestor, so a clean object never sits below a
    // stale one. The early return in mark_dirty relies on that.
    world_ = parent_ ? parent_->world_matrix() * local : local;
    dirty_ = false;
  }
  return world_;
}

glm::quat Object::rotation() const {
  glm::quat q = local_rotation_;
  // Built from the rotations alone, since the world matrix also carries scale. Each parent goes on
  // the left because it acts after its child.
  for (const Object* o = parent_; o; o = o->parent_) q = o->local_rotation_ * q;
  return glm::normalize(q);
}

glm::vec3 Object::lossy_scale() const {
  const glm::mat4& m = world_matrix();
  return {glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))};
}

void Object::set_position(const glm::vec3& p) {
  // Parent scale counts: under an unrotated parent at x = 10 with scale 2, world x = 14 becomes
  // local x = 2. The parent's scale must not be 0 on any axis.
  set_local_position(parent_ ? glm::vec3(glm::inverse(parent_->world_matrix()) * glm::vec4(p, 1)) : p);
}

void Object::set_rotation(const glm::quat& q) {
  set_local_rotation(parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * q) : q);
}

glm::vec3 Object::euler_angles() const { return quat_to_euler(rotation()); }
void Object::set_euler_angles(const glm::vec3& degrees) { set_rotation(euler_to_quat(degrees)); }

void Object::look_at(const glm::vec3& target, const glm::vec3& world_up) {
  glm::vec3 dir = target - position();
  if (glm::dot(dir, dir) < 1e-12f) return;
  dir = glm::normalize(dir);
  glm::vec3 right = glm::cross(world_up, dir);
  // With the target straight above or below, the default world_up gives no sideways direction, so
  // world x stands in: looking straight up, the object's up becomes (0, 0, -1).
  if (glm::dot(right, right) < 1e-12f) right = glm::vec3(1, 0, 0);
  right = glm::normalize(right);
  const glm::vec3 up = glm::cross(dir, right);
  set_rotation(glm::quat_cast(glm::mat3(right, up, dir)));
}

glm::vec3 Object::inverse_transform_point(const glm::vec3& world) const {
  return glm::vec3(glm::inverse(world_matrix()) * glm::vec4(world, 1));
}

}  // namespace zub
