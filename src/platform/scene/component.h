#pragma once
// A component is one role of a scene object. The scene calls its callbacks in the order the scene
// added the components:
//   Awake        once, when the object is first active (whether the component is enabled or not)
//   Start        once, when the component is first enabled on an active object, before its first update
//   FixedUpdate  every fixed step (1/60 s of game time), Update and LateUpdate every frame
// Disabling a component stops Start and the three updates only: its methods, its routines, animation
// events and trigger callbacks still reach it. Deactivating its object ends its routines.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/routine.h"

namespace zub {

class Object;
class Scene;
class Collider;
struct Collision;

// What an animation event carries besides its name.
struct EventArgs {
  int int_value = 0;
  float float_value = 0;
  std::string string_value;
};

class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component();

  Object& object() const { return *object_; }
  Scene& scene() const;

  bool enabled() const { return enabled_; }
  void set_enabled(bool enabled);
  // Enabled, and its object and every ancestor active.
  bool active_and_enabled() const;

  // Starts a routine owned by this component; its first step has already run.
  void start_routine(Routine routine);
  // Ends every routine of this component.
  void stop_routines();
  bool has_routines() const { return !routines_.empty(); }

  // Animation events reach a component by name; a component registers the ones it handles.
  using EventHandler = std::function<void(const EventArgs&)>;
  void on_event(std::string name, EventHandler handler);
  // Delivers an event; false when this component has no handler of that name.
  bool receive_event(std::string_view name, const EventArgs& args);
  const std::map<std::string, EventHandler, std::less<>>& event_handlers() const { return events_; }

  virtual void Awake() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  // Frees what the component holds outside itself (meshes, bodies, sounds) when its object is destroyed.
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerStay(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}
  virtual void OnCollisionEnter(const Collision&) {}

 private:
  friend class Object;
  friend class Scene;
  Object* object_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool was_active_ = false;  // OnEnable/OnDisable bookkeeping
  std::vector<Routine> routines_;
  int running_depth_ = 0;  // routines are being stepped; ending them must wait
  bool stop_requested_ = false;
  std::map<std::string, EventHandler, std::less<>> events_;

  void step_routines(const FrameClock& clock);
};

// Binds a named animation event to a member function: ZUB_EVENT(AttackFunction) in a constructor.
// The handler receives the event's integer, float or string argument, or nothing.
#define ZUB_EVENT_INT(method) on_event(#method, [this](const ::zub::EventArgs& a) { method(a.int_value); })
#define ZUB_EVENT_FLOAT(method) \
  on_event(#method, [this](const ::zub::EventArgs& a) { method(a.float_value); })
#define ZUB_EVENT_STRING(method) \
  on_event(#method, [this](const ::zub::EventArgs& a) { method(a.string_value); })
#define ZUB_EVENT(method) on_event(#method, [this](const ::zub::EventArgs&) { method(); })

}  // namespace zub
