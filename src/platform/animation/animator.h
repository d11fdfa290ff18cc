#pragma once
// Animator: plays a controller on the bones under its object. It runs in the scene's animation phase,
// after routines, on the scaled frame time (or the real one, for screens that move at time scale 0):
// transitions, the pose, float properties, root motion, look-at, then the events passed.
//
// Events reach the components of the animator's object by name (Object::send_event), enabled or not;
// where none handles one it is dropped. The states of a layer that fire events, whatever the layer's
// weight, are the current one and the one fading out, until its fade ends (so a clip's closing event
// still fires when a transition leaves it early); a blend tree fires those of its heaviest child.
// Disabling the animator freezes it; enabling it or activating its object again restarts it (rebind).
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/sampling.h"
#include "platform/animation/state_machine.h"
#include "platform/scene/component.h"

namespace zub {

struct StateInfo {
  std::string_view name;      // empty when the layer does not exist
  float normalized_time = 0;  // unwrapped: 1.5 is half way through the second loop
  float length = 0;           // seconds of one pass
  bool loop = false;
  bool is_name(std::string_view n) const { return name == n; }
};

class Animator : public Component {
 public:
  explicit Animator(std::shared_ptr<const Controller> controller = nullptr);
  ~Animator() override;

  // Swaps the controller; the new one starts from its defaults.
  void set_controller(std::shared_ptr<const Controller> controller);
  const Controller* controller() const { return controller_.get(); }

  // Parameters by name. An unknown name is ignored (a display body's controller lacks the fight's
  // parameters) and reads as 0 or false.
  void set_float(std::string_view name, float value);
  void set_integer(std::string_view name, int value);
  void set_bool(std::string_view name, bool value);
  void set_trigger(std::string_view name);  // stays set until a transition consumes it
  void reset_trigger(std::string_view name);
  float get_float(std::string_view name) const;
  int get_integer(std::string_view name) const;
  bool get_bool(std::string_view name) const;
  bool has_parameter(std::string_view name) const { return machine_.parameter(name) >= 0; }

  // The state that a layer is in (the target, from the first frame of a transition).
  StateInfo current_state(int layer) const;
  bool in_transition(int layer) const;
  // Plays a state at once; layer -1 picks the first layer that has it. An unknown state is ignored.
  void play(std::string_view state, int layer = -1, float normalized_time = 0);
  // Fades into a state over duration seconds, as a transition would.
  void cross_fade(std::string_view state, float duration, int layer = -1, float normalized_time = 0);
  // Default states, default parameters, the controller's layer weights; bones are found again.
  void rebind();

  int layer_count() const { return static_cast<int>(machine_.layer_count()); }
  float layer_weight(int layer) const;
  void set_layer_weight(int layer, float weight);  // 0 to 1; the first layer always weighs 1

  // Root motion: the controller's root bone keeps its rest x and z, and its horizontal motion moves
  // the object instead, or goes to the handler (in world metres) so that a rigid body can take it.
  bool apply_root_motion = true;
  std::function<void(const glm::vec3& world_delta)> root_motion_handler;
  bool unscaled_time = false;  // plays on real time, so that a screen moves at time scale 0
  float speed = 1;             // a factor on the whole animator

  // Look-at: turns the chest and then the head toward a world point after the pose, each weight x its
  // share of the way that is left, and never by more than max_angle degrees. Bones are named; an empty
  // name is skipped.
  void set_look_at_bones(std::string chest, std::string head);
  void set_look_at(const glm::vec3& target, float weight, float chest_share = 0.5f, float head_share = 1.0f,
                   float max_angle = 70);
  void clear_look_at() { look_weight_ = 0; }

  // One frame of dt seconds; the animation system calls it.
  void update(float dt);

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  struct Binding;
  int parameter_or_warn(std::string_view name) const;
  int find_layer(std::string_view state, int layer, int& state_index) const;
  void bind_objects();
  void pose();
  void look_at();

  std::shared_ptr<const Controller> controller_;
  StateMachine machine_;
  std::unique_ptr<Binding> binding_;
  bool bound_ = false;  // bones and properties are found on the first frame after a change
  std::vector<PassedEvent> events_, delivering_;
  mutable std::set<std::string, std::less<>> warned_;

  std::string chest_bone_, head_bone_;
  glm::vec3 look_target_{0};
  float look_weight_ = 0, chest_share_ = 0, head_share_ = 0, look_max_angle_ = 0;
};

// Runs a scene's animators in the animation phase, in the order they woke.
class AnimationSystem {
 public:
  explicit AnimationSystem(Scene& scene);
  void add(Animator* animator);
  void remove(Animator* animator);

 private:
  std::vector<Animator*> animators_;
};

}  // namespace zub
