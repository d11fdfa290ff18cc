#pragma once
// A scene: the objects of one screen, and the frame phases that run them.
//
// A frame runs, in this order: input; Start of newly enabled components; the fixed steps
// (FixedUpdate, physics, trigger and collision callbacks); Update; routines; animation; LateUpdate;
// removals; the scene change; one commit of the stores; the picture. Within each phase, components
// run in the order the scene added them. The engine (engine.h) runs the phases.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/scene/object.h"

namespace zub {

// The phases in which the platform's own systems (physics, animation, ...) run for a scene.
enum class ScenePhase { fixed_step, animation, late };

class Scene {
 public:
  explicit Scene(std::string name);
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  const std::string& name() const { return name_; }

  // Creates an active object at the origin, as the last child of parent (or as the last root).
  Object* create(std::string name, Object* parent = nullptr);
  // Destroys the object and its descendants at the end of the frame.
  void destroy(Object* object);

  // The first active object of that name, searching roots and their subtrees in order.
  Object* find(std::string_view name) const;
  // Every active object with the tag, in creation order.
  std::vector<Object*> find_with_tag(std::string_view tag) const;
  const std::vector<Object*>& roots() const { return roots_; }
  const std::vector<std::unique_ptr<Object>>& objects() const { return objects_; }

  // While a scene is being built its objects wait to be awoken, so that Awake sees the fields that the
  // builder set; end_build() wakes them in creation order.
  bool building() const { return building_; }
  void end_build();

  // A system of the platform (physics, animation, ...) that runs once a frame or a fixed step.
  void add_system(ScenePhase phase, std::function<void(float dt)> run);
  // One instance per scene of a platform system's state, made on first use from the scene.
  template <class T>
  T& extension() {
    auto& slot = extensions_[std::type_index(typeid(T))];
    if (!slot) slot = std::make_shared<T>(*this);
    return *static_cast<T*>(slot.get());
  }
  template <class T>
  T* find_extension() const {
    auto it = extensions_.find(std::type_index(typeid(T)));
    return it == extensions_.end() ? nullptr : static_cast<T*>(it->second.get());
  }

  // The frame phases, called by the engine.
  void run_starts();
  void run_fixed_step(float dt);
  void run_update();
  void run_routines(const FrameClock& clock);
  void run_animation(float dt);
  void run_late_update();
  void run_removals();
  // Calls OnDestroy on everything; the engine does it before the scene is dropped.
  void unload();

  // Used by Object: components join the scene's order when they are added.
  void register_component(Component* component);
  // Moves a root object and its subtree into another scene, as the engine does for objects kept
  // across scene changes.
  void transfer(Object* root, Scene& target);

 private:
  friend class Object;
  void remove_root(Object* object);
  void add_root(Object* object);

  std::string name_;
  std::vector<std::unique_ptr<Object>> objects_;
  std::vector<Object*> roots_;
  std::vector<Component*> order_;
  std::vector<Object*> pending_destroy_;
  bool building_ = true;
  std::vector<std::function<void(float)>> systems_[3];
  std::unordered_map<std::type_index, std::shared_ptr<void>> extensions_;
};

}  // namespace zub
