/*
 * Owns a scene's objects and drives their components through the frame. Ownership lies in
 * objects_, while roots_, the child lists, order_ and pending_destroy_ hold raw pointers to those
 * objects and their components, so run_removals marks an object dead and unlinks it but leaves it
 * in objects_. A component gets its update calls only after run_starts has set started_.
 * Destruction takes two steps: destroy queues, and run_removals later makes the callbacks.
 */
#include "platform/scene/scene.h"

#include <algorithm>

#include "platform/scene/engine.h"

namespace zub {

Scene::Scene(std::string name) : name_(std::move(name)) {}

Scene::~Scene() = default;

Object* Scene::create(std::string name, Object* parent) {
  objects_.push_back(std::make_unique<Object>(*this, std::move(name)));
  Object* o = objects_.back().get();
  if (parent) {
    o->parent_ = parent;
    parent->children_.push_back(o);
  } else {
    roots_.push_back(o);
  }
  return o;
}

void Scene::destroy(Object* object) {
  // An object may be queued twice, or along with its parent; run_removals skips what is already
  // dead when its turn comes.
  if (object && object->alive_) pending_destroy_.push_back(object);
}

Object* Scene::find(std::string_view name) const {
  // Pushing in reverse makes the pops come in forward order: with roots A and B, and C under A,
  // the visit goes A, C, B.
  std::vector<Object*> stack(roots_.rbegin(), roots_.rend());
  while (!stack.empty()) {
    Object* o = stack.back();
    stack.pop_back();
    // An inactive object hides its whole subtree, because its children are not pushed.
    if (!o->active_) continue;
    if (o->name_ == name) return o;
    for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(*it);
  }
  return nullptr;
}

std::vector<Object*> Scene::find_with_tag(std::string_view tag) const {
  std::vector<Object*> out;
  // The flat list still holds dead objects and knows nothing of inactive parents, so both are
  // tested here.
  for (auto& o : objects_)
    if (o->alive_ && o->tag_ == tag && o->active_in_hierarchy()) out.push_back(o.get());
  return out;
}

void Scene::end_build() {
  if (!building_) return;
  // Cleared before waking, so code that awake_tree runs sees building() as false; the index loop
  // also reaches roots added meanwhile.
  building_ = false;
  for (std::size_t i = 0; i < roots_.size(); ++i)
    if (roots_[i]->active_) roots_[i]->awake_tree();
}

void Scene::add_system(ScenePhase phase, std::function<void(float)> run) {
  systems_[static_cast<int>(phase)].push_back(std::move(run));
}

void Scene::register_component(Component* component) { order_.push_back(component); }

// Each pass walks the components present when it began; components added meanwhile wait a frame.
void Scene::run_starts() {
  const std::size_t count = order_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = order_[i];
    if (c->started_ || !c->awoken_ || !c->active_and_enabled()) continue;
    // Set before the call, so Start runs once; a component that is inactive now keeps started_
    // false and gets its turn in a later pass.
    c->started_ = true;
    c->Start();
  }
}

void Scene::run_fixed_step(float dt) {
  const std::size_t count = order_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = order_[i];
    if (c->started_ && c->active_and_enabled()) c->FixedUpdate();
  }
  for (auto& system : systems_[static_cast<int>(ScenePhase::fixed_step)]) system(dt);
}

void Scene::run_update() {
  const std::size_t count = order_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = order_[i];
    if (c->started_ && c->active_and_enabled()) c->Update();
  }
}

void Scene::run_routines(const FrameClock& clock) {
  const std::size_t count = order_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = order_[i];
    if (c->has_routines() && c->object_->alive_ && c->object_->active_in_hierarchy()) c->step_routines(clock);
  }
}

void Scene::run_animation(float dt) {
  for (auto& system : systems_[static_cast<int>(ScenePhase::animation)]) system(dt);
}

void Scene::run_late_update() {
  const std::size_t count = order_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = order_[i];
    if (c->started_ && c->active_and_enabled()) c->LateUpdate();
  }
  for (auto& system : systems_[static_cast<int>(ScenePhase::late)]) system(0);
}

void Scene::run_removals() {
  // Callbacks may queue more objects, so each batch is swapped out before it is walked, and the
  // loop runs until nothing is queued.
  while (!pending_destroy_.empty()) {
    std::vector<Object*> batch;
    batch.swap(pending_destroy_);
    for (Object* root : batch) {
      if (!root->alive_) continue;
      if (root->parent_) {
        std::erase(root->parent_->children_, root);
      } else {
        remove_root(root);
      }
      std::vector<Object*> stack{root};
      while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        if (!o->alive_) continue;
        for (auto& c : o->components_) {
          c->stop_routines();
          if (c->was_active_) {
            c->was_active_ = false;
            c->OnDisable();
          }
          c->OnDestroy();
        }
        // Comes after the callbacks, which thus still see a living object; if one destroys its own
        // object again, the next batch skips it.
        o->alive_ = false;
        for (auto* child : o->children_) stack.push_back(child);
      }
    }
  }
  std::erase_if(order_, [](Component* c) { return !c->object_->alive_; });
}

void Scene::unload() {
  for (auto& o : objects_) {
    if (!o->alive_) continue;
    for (auto& c : o->components_) {
      c->stop_routines();
      c->OnDestroy();
    }
    o->alive_ = false;
  }
  order_.clear();
  roots_.clear();
}

void Scene::remove_root(Object* object) { std::erase(roots_, object); }
void Scene::add_root(Object* object) { roots_.push_back(object); }

void Scene::transfer(Object* root, Scene& target) {
  if (root->parent_ || &target == this) return;
  std::vector<Object*> subtree{root};
  // The list grows while it is walked: R with children A and B, and C under A, gives R, A, B, C.
  for (std::size_t i = 0; i < subtree.size(); ++i)
    for (auto* c : subtree[i]->children_) subtree.push_back(c);
  auto in_subtree = [&](const Object* o) {
    return std::find(subtree.begin(), subtree.end(), o) != subtree.end();
  };
  // Moving the unique_ptr leaves the object at its address, so pointers to it stay valid; the
  // emptied slots are swept out afterwards.
  for (auto& o : objects_) {
    if (o && in_subtree(o.get())) {
      o->scene_ = &target;
      target.objects_.push_back(std::move(o));
    }
  }
  std::erase_if(objects_, [](const std::unique_ptr<Object>& o) { return !o; });
  for (auto* c : order_)
    if (in_subtree(c->object_)) target.order_.push_back(c);
  std::erase_if(order_, [&](Component* c) { return in_subtree(c->object_); });
  remove_root(root);
  target.roots_.push_back(root);
}

}  // namespace zub
