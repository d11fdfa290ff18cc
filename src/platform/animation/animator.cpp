#include "platform/animation/animator.h"

#include <algorithm>

#include "platform/animation/animator_binding.h"
#include "platform/animation/property_resolvers.h"
#include "platform/log.h"
#include "platform/scene/engine.h"

namespace zub {
namespace {

// The bone on the other side: " L " for " R ", "Left" for "Right".
std::string mirror_name(const std::string& name) {
  static const std::pair<std::string_view, std::string_view> pairs[] = {
      {" L ", " R "}, {" R ", " L "}, {"Left", "Right"}, {"Right", "Left"}};
  for (auto [from, to] : pairs)
    if (auto at = name.find(from); at != std::string::npos)
      return name.substr(0, at) + std::string(to) + name.substr(at + from.size());
  return name;
}

void index_subtree(Object& root, std::map<std::string_view, Object*>& by_name) {
  by_name.try_emplace(root.name(), &root);
  for (Object* child : root.children()) index_subtree(*child, by_name);
}

Object* find_below(Object& root, std::string_view name) {
  for (Object* child : root.children()) {
    if (child->name() == name) return child;
    if (Object* found = find_below(*child, name)) return found;
  }
  return nullptr;
}

// Each segment of a path is found among the descendants of the previous one.
Object* find_path(Object& root, std::string_view path) {
  Object* at = &root;
  while (at && !path.empty()) {
    const std::size_t slash = path.find('/');
    at = find_below(*at, path.substr(0, slash));
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return at;
}

Transform local_of(const Object& o) { return {o.local_position(), o.local_rotation(), o.local_scale()}; }

}  // namespace

Animator::Animator(std::shared_ptr<const Controller> controller) : controller_(std::move(controller)) {
  machine_.bind(controller_.get());
}

Animator::~Animator() = default;

void Animator::set_controller(std::shared_ptr<const Controller> controller) {
  controller_ = std::move(controller);
  machine_.bind(controller_.get());
  bound_ = false;
}

int Animator::parameter_or_warn(std::string_view name) const {
  const int index = machine_.parameter(name);
  if (index < 0 && controller_ && warned_.insert(std::string(name)).second)
    log::debug("animator of {}: controller {} has no parameter {}", object().name(), controller_->name, name);
  return index;
}

void Animator::set_float(std::string_view name, float value) {
  if (int i = parameter_or_warn(name); i >= 0) machine_.value(i).f = value;
}
void Animator::set_integer(std::string_view name, int value) {
  if (int i = parameter_or_warn(name); i >= 0) machine_.value(i).i = value;
}
void Animator::set_bool(std::string_view name, bool value) {
  if (int i = parameter_or_warn(name); i >= 0) machine_.value(i).b = value;
}
void Animator::set_trigger(std::string_view name) { set_bool(name, true); }
void Animator::reset_trigger(std::string_view name) { set_bool(name, false); }
float Animator::get_float(std::string_view name) const {
  const int i = parameter_or_warn(name);
  return i >= 0 ? machine_.value(i).f : 0.0f;
}
int Animator::get_integer(std::string_view name) const {
  const int i = parameter_or_warn(name);
  return i >= 0 ? machine_.value(i).i : 0;
}
bool Animator::get_bool(std::string_view name) const {
  const int i = parameter_or_warn(name);
  return i >= 0 && machine_.value(i).b;
}

StateInfo Animator::current_state(int layer) const {
  if (!controller_ || layer < 0 || layer >= layer_count()) return {};
  const Playback& p = machine_.layer(layer).current;
  const State& s = controller_->layers[layer].states[p.state];
  return {s.name, p.time, machine_.length(s), s.loop};
}

bool Animator::in_transition(int layer) const {
  return layer >= 0 && layer < layer_count() && machine_.layer(layer).fading.state >= 0;
}

int Animator::find_layer(std::string_view state, int layer, int& state_index) const {
  if (!controller_) return -1;
  for (int i = 0; i < layer_count(); ++i) {
    if (layer >= 0 && i != layer) continue;
    state_index = controller_->state_index(i, state);
    if (state_index >= 0) return i;
  }
  log::warn("animator of {}: no state {} on layer {}", object().name(), state, layer);
  return -1;
}

void Animator::play(std::string_view state, int layer, float normalized_time) {
  int s = -1;
  if (int l = find_layer(state, layer, s); l >= 0) machine_.play(l, s, normalized_time);
}

void Animator::cross_fade(std::string_view state, float duration, int layer, float normalized_time) {
  int s = -1;
  if (int l = find_layer(state, layer, s); l >= 0) machine_.cross_fade(l, s, duration, normalized_time);
}

void Animator::rebind() {
  machine_.reset();
  bound_ = false;
}

float Animator::layer_weight(int layer) const {
  return layer >= 0 && layer < layer_count() ? machine_.layer(layer).weight : 0.0f;
}

void Animator::set_layer_weight(int layer, float weight) {
  if (layer > 0 && layer < layer_count()) machine_.layer(layer).weight = std::clamp(weight, 0.0f, 1.0f);
}

void Animator::set_look_at_bones(std::string chest, std::string head) {
  chest_bone_ = std::move(chest);
  head_bone_ = std::move(head);
  bound_ = false;
}

void Animator::set_look_at(const glm::vec3& target, float weight, float chest_share, float head_share,
                           float max_angle) {
  look_target_ = target;
  look_weight_ = std::clamp(weight, 0.0f, 1.0f);
  chest_share_ = chest_share;
  head_share_ = head_share;
  look_max_angle_ = max_angle;
}

void Animator::bind_objects() {
  bound_ = true;
  if (!binding_) binding_ = std::make_unique<Binding>();
  Binding& b = *binding_;
  std::map<const Object*, Transform> kept = std::move(b.rest_of);
  b = Binding{};
  b.rest_of = std::move(kept);
  if (!controller_ || !object().alive()) return;
  Object& root = object();
  std::map<std::string_view, Object*> by_name;
  index_subtree(root, by_name);
  std::map<Object*, int> slot_of;
  auto bone_slot = [&](const std::string& name) {
    auto it = by_name.find(name);
    if (it == by_name.end()) return -1;
    auto [slot, added] = slot_of.try_emplace(it->second, static_cast<int>(b.bones.size()));
    if (added) {
      b.bones.push_back(it->second);
      auto [rest, fresh] = b.rest_of.try_emplace(it->second, local_of(*it->second));
      b.rest.push_back(rest->second);
    }
    return slot->second;
  };
  std::map<std::pair<Object*, std::string>, int> property_of;
  auto property_slot = [&](const PropertyTrack& track) {
    Object* target = find_path(root, track.path);
    if (!target) return -1;
    auto [it, added] =
        property_of.try_emplace({target, track.property}, static_cast<int>(b.properties.size()));
    if (!added) return it->second;
    PropertySlot slot;
    static const std::pair<std::string_view, PropertyKind> kinds[] = {{"position.", PropertyKind::position},
                                                                      {"euler.", PropertyKind::euler},
                                                                      {"scale.", PropertyKind::scale}};
    for (auto [prefix, kind] : kinds) {
      const std::string_view p = track.property;
      if (p.size() == prefix.size() + 1 && p.starts_with(prefix) && p.back() >= 'x' && p.back() <= 'z') {
        slot.kind = kind;
        slot.axis = p.back() - 'x';
      }
    }
    if (slot.kind == PropertyKind::value) {
      slot.value = resolve_property(*target, track.property);
      if (!slot.value) {
        log::warn("animator of {}: nothing animates {} on {}", root.name(), track.property, target->name());
        property_of.erase(it);
        return -1;
      }
      slot.rest = *slot.value;
    } else {
      auto found = std::find_if(b.targets.begin(), b.targets.end(),
                                [&](const TransformTarget& t) { return t.object == target; });
      if (found == b.targets.end()) {
        TransformTarget t;
        t.object = target;
        t.rest[0] = target->local_position();
        t.rest[1] = target->local_euler_angles();
        t.rest[2] = target->local_scale();
        b.targets.push_back(t);
        found = b.targets.end() - 1;
      }
      slot.target = static_cast<int>(found - b.targets.begin());
      slot.rest = found->rest[static_cast<int>(slot.kind)][slot.axis];
    }
    b.properties.push_back(slot);
    return it->second;
  };
  for (const Layer& layer : controller_->layers)
    for (const State& state : layer.states)
      for (const Motion& m : state.motions) {
        auto [it, added] = b.clips.try_emplace(m.clip.get());
        if (!added) continue;
        ClipBinding& cb = it->second;
        for (const BoneTrack& t : m.clip->bones) {
          cb.bones.push_back(bone_slot(t.bone));
          cb.mirrored.push_back(bone_slot(mirror_name(t.bone)));
        }
        for (const PropertyTrack& t : m.clip->properties) cb.properties.push_back(property_slot(t));
      }
  if (!controller_->root_bone.empty()) b.root = bone_slot(controller_->root_bone);
  for (const Layer& layer : controller_->layers) {
    std::vector<float> mask;
    if (!layer.mask.empty()) {
      mask.assign(b.bones.size(), 0.0f);
      for (const std::string& name : layer.mask) {
        auto it = by_name.find(name);
        if (it == by_name.end()) continue;
        if (auto s = slot_of.find(it->second); s != slot_of.end()) mask[s->second] = 1;
      }
    }
    b.masks.push_back(std::move(mask));
  }
  // A bone's forward is the direction the object faces in the rest pose.
  auto forward_of = [&](const std::string& name, Object*& bone, glm::vec3& forward) {
    auto it = by_name.find(name);
    if (name.empty() || it == by_name.end()) return;
    bone = it->second;
    forward = glm::normalize(glm::inverse(bone->rotation()) * root.forward());
  };
  forward_of(chest_bone_, b.chest, b.chest_forward);
  forward_of(head_bone_, b.head, b.head_forward);
}

void Animator::Awake() { scene().extension<AnimationSystem>().add(this); }

void Animator::OnEnable() { rebind(); }

void Animator::OnDestroy() {
  if (auto* system = scene().find_extension<AnimationSystem>()) system->remove(this);
}

void Animator::update(float dt) {
  if (!controller_) return;
  if (unscaled_time && has_engine()) dt = time().unscaled_delta_time;
  dt *= speed;
  if (!bound_) bind_objects();
  // Held for the frame, so that a handler swapping the controller leaves the events valid.
  const std::shared_ptr<const Controller> playing = controller_;
  events_.clear();
  machine_.advance(dt, events_);
  machine_.evaluate();
  pose();
  look_at();
  // Swapped rather than copied, so that both keep their room from frame to frame.
  std::swap(events_, delivering_);
  for (const PassedEvent& e : delivering_) {
    if (!object().alive()) break;
    object().send_event(e.event->function, e.event->args);
  }
}

AnimationSystem::AnimationSystem(Scene& scene) {
  scene.add_system(ScenePhase::animation, [this](float dt) {
    // By index: an event may add or remove animators.
    for (std::size_t i = 0; i < animators_.size(); ++i)
      if (animators_[i]->active_and_enabled()) animators_[i]->update(dt);
  });
}

void AnimationSystem::add(Animator* animator) { animators_.push_back(animator); }

void AnimationSystem::remove(Animator* animator) { std::erase(animators_, animator); }

}  // namespace zub
