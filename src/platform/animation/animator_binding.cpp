// Binding: finding, under the animator's object, the bones and properties that its clips key.
#include <algorithm>

#include "platform/animation/animator_binding.h"
#include "platform/animation/property_resolvers.h"
#include "platform/log.h"
#include "platform/scene/object.h"

namespace zub {
namespace {

// The bone on the other side: " L " for " R ", "Left" for "Right".
std::string mirror_name(const std::string& name) {
  // The first pair found in the name decides, and only its first occurrence is swapped: "Bip L
  // Hand" becomes "Bip R Hand" and returns at once, before the " R " pair could swap it back.
  static const std::pair<std::string_view, std::string_view> pairs[] = {
      {" L ", " R "}, {" R ", " L "}, {"Left", "Right"}, {"Right", "Left"}};
  for (auto [from, to] : pairs)
    if (auto at = name.find(from); at != std::string::npos)
      return name.substr(0, at) + std::string(to) + name.substr(at + from.size());
  return name;
}

void index_subtree(Object& root, std::map<std::string_view, Object*>& by_name) {
  // Parents go in before their children and try_emplace keeps the first entry, so of several
  // objects sharing a name the first in depth-first order is the one bound.
  by_name.try_emplace(root.name(), &root);
  for (Object* child : root.children()) index_subtree(*child, by_name);
}

// Searches a child's whole subtree before its next sibling. The root itself is never returned, so
// each path segment moves at least one level down.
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
    // The last segment has no slash, and substr with npos then takes all that is left. A segment
    // that is not found makes this null and ends the loop; an empty path never enters it and
    // yields the root.
    at = find_below(*at, path.substr(0, slash));
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return at;
}

Transform local_of(const Object& o) { return {o.local_position(), o.local_rotation(), o.local_scale()}; }

}  // namespace

void Animator::bind_objects() {
  bound_ = true;
  if (!binding_) binding_ = std::make_unique<Binding>();
  Binding& b = *binding_;
  // The remembered rest transforms are moved out before the reset would drop them. Slot numbers
  // from an earlier binding mean nothing after this call.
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
    // Slots are keyed by object, so tracks on the same bone share one. The bones and rest lists
    // grow together, which keeps a slot valid as an index into both.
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
    // The slot number is the list's size before the push at the end. When nothing resolves the
    // name, the entry is erased again, so the number stays free for the next property.
    auto [it, added] =
        property_of.try_emplace({target, track.property}, static_cast<int>(b.properties.size()));
    if (!added) return it->second;
    PropertySlot slot;
    static const std::pair<std::string_view, PropertyKind> kinds[] = {{"position.", PropertyKind::position},
                                                                      {"euler.", PropertyKind::euler},
                                                                      {"scale.", PropertyKind::scale}};
    for (auto [prefix, kind] : kinds) {
      const std::string_view p = track.property;
      // Exactly one character may follow the prefix: "position.y" has 10 against a prefix of 9,
      // and 'y' - 'x' gives axis 1. A name that fits no prefix keeps the value kind and goes to
      // the resolvers.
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
      // Tracks on one object share a target, so position.x and position.y end up in the same
      // staged vector.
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
      // Indexing by kind relies on PropertyKind listing position, euler and scale in the order of
      // the rest array.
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
  // The root bone gets a slot even if no clip keys it. This has to come before the masks, which
  // are sized by the final number of slots.
  if (!controller_->root_bone.empty()) b.root = bone_slot(controller_->root_bone);
  for (const Layer& layer : controller_->layers) {
    std::vector<float> mask;
    if (!layer.mask.empty()) {
      mask.assign(b.bones.size(), 0.0f);
      for (const std::string& name : layer.mask) {
        auto it = by_name.find(name);
        if (it == by_name.end()) continue;
        // Listed bones without a slot are skipped, since no clip moves them. The mask keeps its
        // zeros for the bones it does not list.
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
    // Takes the object's forward into the bone's own space, so that aiming can turn the bone
    // however its axes lie. An unknown name leaves the bone null, and pose and look_at then pass
    // over it.
    forward = glm::normalize(glm::inverse(bone->rotation()) * root.forward());
  };
  forward_of(chest_bone_, b.chest, b.chest_forward);
  forward_of(head_bone_, b.head, b.head_forward);
}

}  // namespace zub
