#pragma once
// A scene object: a named node of the transform hierarchy that carries components.
//
// Space is left-handed, y up, in metres: +z is forward, +x right. Rotations are quaternions; Euler
// angles are degrees, applied z, then x, then y, so that +90 degrees of yaw turns forward into right.
// Objects are owned by their scene. A destroyed object leaves the hierarchy at the end of the frame,
// but its shell (and its components) live until the scene ends, so pointers never dangle: alive() tells.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/scene/component.h"

namespace zub {

class Object {
 public:
  Object(Scene& scene, std::string name);
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  ~Object();

  Scene& scene() const { return *scene_; }
  const std::string& name() const { return name_; }
  void set_name(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void set_tag(std::string tag) { tag_ = std::move(tag); }
  // A bit mask that cameras and lights select by; 1 unless a scene says otherwise.
  unsigned layer() const { return layer_; }
  void set_layer(unsigned layer) { layer_ = layer; }

  bool alive() const { return alive_; }
  bool active_self() const { return active_; }
  bool active_in_hierarchy() const;
  void set_active(bool active);

  // Hierarchy. Children keep the order in which they were attached.
  Object* parent() const { return parent_; }
  const std::vector<Object*>& children() const { return children_; }
  Object* child(std::string_view name) const;  // the first direct child of that name
  // The first descendant of that name: the direct children are compared before any is searched, and
  // each child's subtree is searched whole before the next child's. This object is never compared.
  Object* descendant(std::string_view name) const;
  // Reparents; keep_world keeps the world position, rotation and scale.
  void set_parent(Object* parent, bool keep_world = true);
  bool is_descendant_of(const Object& other) const;

  // Components, in the order they were added.
  template <class T, class... Args>
  T* add(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    attach(std::move(owned));
    return raw;
  }
  template <class T>
  T* get() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  T* get_in_children() const {  // this object first, then its descendants depth-first
    if (auto* t = get<T>()) return t;
    for (auto* c : children_)
      if (auto* t = c->get_in_children<T>()) return t;
    return nullptr;
  }
  template <class T>
  void get_all_in_children(std::vector<T*>& out) const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (auto* c : children_) c->get_all_in_children(out);
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Delivers an animation event to every component of this object that handles it.
  bool send_event(std::string_view name, const EventArgs& args = {});

  // Local transform, relative to the parent.
  const glm::vec3& local_position() const { return local_position_; }
  const glm::quat& local_rotation() const { return local_rotation_; }
  const glm::vec3& local_scale() const { return local_scale_; }
  void set_local_position(const glm::vec3& p);
  void set_local_rotation(const glm::quat& q);
  void set_local_scale(const glm::vec3& s);
  void set_local(const glm::vec3& p, const glm::quat& q);
  glm::vec3 local_euler_angles() const;
  void set_local_euler_angles(const glm::vec3& degrees);

  // World transform.
  const glm::mat4& world_matrix() const;
  glm::vec3 position() const { return glm::vec3(world_matrix()[3]); }
  glm::quat rotation() const;
  glm::vec3 lossy_scale() const;
  void set_position(const glm::vec3& p);
  void set_rotation(const glm::quat& q);
  glm::vec3 euler_angles() const;
  void set_euler_angles(const glm::vec3& degrees);
  glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
  glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
  glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }
  // Turns the object so that forward points at target and up leans toward world_up.
  void look_at(const glm::vec3& target, const glm::vec3& world_up = {0, 1, 0});
  void translate(const glm::vec3& world_offset) { set_position(position() + world_offset); }
  glm::vec3 transform_point(const glm::vec3& local) const {
    return glm::vec3(world_matrix() * glm::vec4(local, 1));
  }
  glm::vec3 inverse_transform_point(const glm::vec3& world) const;

  // Bumped whenever this object's world transform may have changed.
  unsigned transform_version() const { return version_; }

 private:
  friend class Scene;
  friend class Component;
  void attach(std::unique_ptr<Component> component);
  void mark_dirty();
  void activation_changed(bool was_active);
  void awake_tree();

  Scene* scene_;
  std::string name_;
  std::string tag_;
  unsigned layer_ = 1;
  bool active_ = true;
  bool alive_ = true;
  Object* parent_ = nullptr;
  std::vector<Object*> children_;
  std::vector<std::unique_ptr<Component>> components_;

  glm::vec3 local_position_{0};
  glm::quat local_rotation_{1, 0, 0, 0};
  glm::vec3 local_scale_{1};
  mutable glm::mat4 world_{1};
  mutable bool dirty_ = true;
  unsigned version_ = 0;
};

// Shows or hides an object that a scene may leave out: nothing happens without one.
inline void set_shown(Object* object, bool shown) {
  if (object) object->set_active(shown);
}

// Euler angles in degrees (z, then x, then y) to a rotation and back.
glm::quat euler_to_quat(const glm::vec3& degrees);
glm::vec3 quat_to_euler(const glm::quat& q);

}  // namespace zub
