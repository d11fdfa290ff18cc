/*
 * Reads a folder of YAML into finished key clips in two passes. The first opens each clip file and
 * indexes it by name; the second resolves the clips, following mirror and extends links by
 * recursion, so files may refer to each other in either direction. Poses are read before both,
 * because keys start from them. Each resolved clip may then give rise to a partner's clip and a
 * far version, and an upper-body clip has its hip turn moved into the chest as the last step, on
 * the returned copy only.
 */
#include "key_pose.h"

#include <algorithm>

#include <fmt/format.h>

#include <glm/gtx/euler_angles.hpp>

#include "body_pose.h"
#include "content_file.h"

namespace zub::bake {
namespace {

// Indexed by Channel, so the order must match the enum. The names are also the keys that designers
// write in poses and clips.
constexpr const char* kNames[kChannels] = {"pelvis",  "pelvis_turn", "chest",   "head",   "l_hand",
                                           "l_elbow", "r_hand",      "r_elbow", "l_foot", "l_knee",
                                           "r_foot",  "r_knee",      "root"};
constexpr const char* kPosesFile = "poses.yaml";

// An upper-body clip plays over hips that the layer below holds, so its own hip turn is carried by the
// trunk: the chest turns by the hips' turn away from the stance as well as its own, and the pelvis keys
// go back to the stance's. (A level change of the hips cannot be carried by the spine and is dropped.)
void carry_hips_in_trunk(PoseValues& v, const PoseValues& stance) {
  const size_t pelvis = static_cast<size_t>(Channel::pelvis),
               hips = static_cast<size_t>(Channel::pelvis_turn), chest = static_cast<size_t>(Channel::chest);
  // Chosen so that the stance's hip turn followed by this one equals the clip's hips followed by
  // its chest, which leaves the chest facing the same way in the root's space. With yaw alone, a
  // stance of 30, hips of 50 and a chest of 10 give -30 + 50 + 10 = 30, and 30 + 30 is again the
  // 60 that was keyed.
  const glm::quat trunk = glm::inverse(turn(stance[hips])) * turn(v[hips]) * turn(v[chest]);
  float yaw = 0, pitch = 0, roll = 0;
  glm::extractEulerAngleYXZ(glm::mat4_cast(trunk), yaw, pitch, roll);
  // The extraction hands back yaw first, but a turn is stored as pitch, yaw, roll.
  v[chest] = glm::degrees(glm::vec3(pitch, yaw, roll));
  // The stance's values go in only now, because the trunk turn above needs the clip's own hips.
  v[hips] = stance[hips];
  v[pelvis] = stance[pelvis];
}

glm::vec3 vector(const ContentFile& file, const YAML::Node& node) {
  if (!node.IsSequence() || node.size() != 3) file.fail(node, "a vector is [x, y, z]");
  return {file.number(node[0]), file.number(node[1]), file.number(node[2])};
}

// Writes the channels that a map gives over values.
void read_channels(const ContentFile& file, const YAML::Node& map, PoseValues& values, bool with_root) {
  for (int c = 0; c < kChannels; ++c) {
    // Poses are read without a root. Their key check already refuses one, and this keeps the
    // channel at zero for resolve_keys to fill.
    if (c == static_cast<int>(Channel::root) && !with_root) continue;
    if (map[kNames[c]]) values[static_cast<size_t>(c)] = vector(file, map[kNames[c]]);
  }
}

// A clip file as written, before the clips it names are resolved.
struct RawClip {
  std::unique_ptr<ContentFile> file;
  std::string name;
  std::string mirror, extends;
  // Set at the end of resolve, so a clip that several others draw on is worked out once.
  bool resolved = false;
  KeyClip clip;
};

Ease ease_of(const ContentFile& file, const YAML::Node& key) {
  const std::string e = file.text_or(key, "ease", "in_out");
  if (e == "in_out") return Ease::in_out;
  if (e == "in") return Ease::in;
  if (e == "out") return Ease::out;
  if (e == "linear") return Ease::linear;
  file.fail(key["ease"], "ease is in_out, in, out or linear");
}

// Keys in time order, each filled from its pose or the key before it.
std::vector<Key> resolve_keys(const ContentFile& file, const std::vector<YAML::Node>& nodes,
                              const std::map<std::string, PoseValues>& poses) {
  std::vector<Key> keys;
  for (const YAML::Node& node : nodes) {
    file.only_keys(node, {"time", "pose", "ease", "plant", "pelvis", "pelvis_turn", "chest", "head", "l_hand",
                          "l_elbow", "r_hand", "r_elbow", "l_foot", "l_knee", "r_foot", "r_knee", "root"});
    Key key;
    key.time = file.number(node, "time", 0, 10);
    key.line = node.Mark().line + 1;
    key.ease = ease_of(file, node);
    // Equal times are refused too, so two neighbouring keys always have a span of time between
    // them.
    if (!keys.empty() && key.time <= keys.back().time) file.fail(node, "keys must ascend in time");
    if (node["pose"]) {
      const std::string name = file.text(node, "pose");
      const auto found = poses.find(name);
      if (found == poses.end()) file.fail(node["pose"], fmt::format("no pose \"{}\"", name));
      key.values = found->second;
      // A pose knows nothing of root motion and holds a zero root, which would snap the fighter
      // back to the start of the clip. The root therefore carries on from the key before; it is
      // the last channel, hence back().
      if (!keys.empty()) key.values[static_cast<size_t>(Channel::root)] = keys.back().values.back();
    } else if (keys.empty()) {
      file.fail(node, "the first key names a pose");
    } else {
      key.values = keys.back().values;
    }
    // Channels written on the key itself win over the pose or the previous key. They must be read
    // before planting, which needs this key's final root.
    read_channels(file, node, key.values, true);
    if (node["plant"]) {
      if (keys.empty()) file.fail(node["plant"], "the first key has nothing to plant on");
      for (const auto& foot : node["plant"]) {
        const std::string which = foot.as<std::string>();
        if (which != "l_foot" && which != "r_foot") file.fail(foot, "only l_foot and r_foot can be planted");
        const size_t c = static_cast<size_t>(which == "l_foot" ? Channel::l_foot : Channel::r_foot);
        const size_t root = static_cast<size_t>(Channel::root);
        // Foot positions are relative to the root, so a planted foot takes up the root's move in
        // reverse. With the foot at z 0.2 and the root going from 0.1 to 0.3, the foot becomes 0.2
        // + 0.1 - 0.3 = 0.0 and stays at 0.3 in the clip's space. This replaces a foot position
        // given on the same key.
        key.values[c] = keys.back().values[c] + keys.back().values[root] - key.values[root];
      }
    }
    keys.push_back(key);
  }
  return keys;
}

int foot_of(const ContentFile& file, const YAML::Node& node) {
  const std::string foot = node.as<std::string>();
  if (foot != "l_foot" && foot != "r_foot") file.fail(node, "a step is taken by l_foot or r_foot");
  return foot == "l_foot" ? 0 : 1;
}

// far: {distance: 1.72, travel: [0, 0.14], steps: [[l_foot, 0, 0.12], [r_foot, 0.16, 0.3]]}
FarVersion read_far(const ContentFile& file, const YAML::Node& node) {
  // Leaves the lunge's reach at 0, because the near strike's own distance may come from another
  // clip; far_version fills it in.
  file.only_keys(node, {"distance", "travel", "steps"});
  FarVersion far;
  far.line = node.Mark().line + 1;
  far.distance = file.number(node, "distance", 0.5f, 2.5f);
  const YAML::Node& travel = node["travel"];
  if (!travel || !travel.IsSequence() || travel.size() != 2)
    file.fail(node, "travel is [start, end] in seconds");
  far.lunge.start = file.number(travel[0]);
  far.lunge.end = file.number(travel[1]);
  if (far.lunge.end <= far.lunge.start) file.fail(travel, "travel ends after it starts");
  bool stepped[2] = {false, false};
  for (const auto& step : node["steps"]) {
    if (!step.IsSequence() || step.size() != 3) file.fail(step, "a step is [foot, start, end]");
    Lunge::Step s{foot_of(file, step[0]), file.number(step[1]), file.number(step[2]), step.Mark().line + 1};
    if (s.end <= s.start) file.fail(step, "a step ends after it starts");
    stepped[s.foot] = true;
    far.lunge.steps.push_back(s);
  }
  if (!stepped[0] || !stepped[1]) file.fail(node, "both feet step, or the stance would stretch");
  return far;
}

// The far version of a near strike: the same keys and events, carried the extra distance.
KeyClip far_version(const KeyClip& near) {
  // The near clip must have both a target and a far entry, which read_key_clips checks before
  // calling. Copying the events unchanged keeps the strike at the same time, as check_reach
  // demands.
  KeyClip far = near;
  far.name = near.name + "Far";
  far.near = near.name;
  far.near_line = near.far->line;
  far.upper_body = false;  // its feet step
  far.target->distance = near.far->distance;
  far.lunge = near.far->lunge;
  // The body has to travel just the difference between the two distances: a near strike at 0.85 m
  // with a far one at 1.72 m gives a reach of 0.87 m.
  far.lunge->reach = near.far->distance - near.target->distance;
  // The copy is itself the far version and must not ask for another.
  far.far.reset();
  return far;
}

Lunge mirrored_lunge(Lunge lunge) {
  // Steps name their foot as 0 or 1, so swapping sides is 1 - foot. The times stay, as does the
  // reach, which runs along z and is untouched by a reflection in x.
  for (Lunge::Step& s : lunge.steps) s.foot = 1 - s.foot;
  return lunge;
}

// partner: {name: ClinchDefender, distance: 0.8, keys: [...], events: [...]}: the other fighter of a
// paired move, keyed in his own space like any clip, his root standing `distance` ahead, facing back.
// Without keys the partner plays a clip of that name written elsewhere, and the pair is only checked.
std::optional<KeyClip> partner_clip(const ContentFile& file, KeyClip& lead,
                                    const std::map<std::string, PoseValues>& poses) {
  // Writes to the lead as well as building the partner: the lead learns the partner's name,
  // distance and the shared length. The lead must therefore be resolved already, and be copied
  // into the result only after this call.
  const YAML::Node& node = file.root()["partner"];
  file.only_keys(node, {"name", "distance", "keys", "events", "loop"});
  lead.partner = file.text(node, "name");
  lead.partner_distance = file.number(node, "distance", 0.3f, 2.5f);
  lead.leads = true;
  if (!node["keys"]) return std::nullopt;  // the partner plays a clip of his own
  KeyClip other;
  other.name = lead.partner;
  other.file = file.path();
  // A partner who does not say whether he loops follows the lead.
  other.loop = node["loop"] ? node["loop"].as<bool>() : lead.loop;
  std::vector<YAML::Node> keys;
  for (const auto& k : node["keys"]) keys.push_back(k);
  if (keys.empty()) file.fail(node, "the partner has keys");
  other.keys = resolve_keys(file, keys, poses);
  for (const auto& e : node["events"]) {
    file.only_keys(e, {"time", "function", "int", "float", "string"});
    KeyEvent event;
    event.time = file.number(e, "time", 0, 10);
    event.function = file.text(e, "function");
    event.int_arg = e["int"] ? static_cast<int>(file.number(e["int"])) : 0;
    event.float_arg = e["float"] ? file.number(e["float"]) : 0.0f;
    event.string_arg = file.text_or(e, "string", "");
    other.events.push_back(event);
    other.event_lines.push_back(e.Mark().line + 1);
  }
  // Both clips take the longer of the two lengths so that the pair ends together: a lead of 1.2 s
  // and a partner whose last key lies at 1.5 s both last 1.5 s.
  other.duration = std::max(other.keys.back().time, lead.duration);
  lead.duration = other.duration;
  other.partner = lead.name;
  other.partner_distance = lead.partner_distance;
  return other;
}

// Fills raw.clip from the file and, first, from the clip that it mirrors or extends. What the
// source provides is copied before the file's own events, target and far entry are read, so that
// those replace the inherited ones.
void resolve(RawClip& raw, std::map<std::string, RawClip*>& by_name,
             const std::map<std::string, PoseValues>& poses, int depth) {
  if (raw.resolved) return;
  const ContentFile& file = *raw.file;
  const YAML::Node& root = file.root();
  // A circle never reaches the line that marks a clip resolved, so only the depth stops it. Depth
  // starts at 0, which means that the tenth unresolved clip in a chain is refused as well.
  if (depth > 8) file.fail(root, "clips mirror or extend each other in a circle");
  KeyClip& clip = raw.clip;
  clip.name = raw.name;
  clip.file = file.path();
  // Loop, upper_body and near are read from this file alone and are not inherited from a mirrored
  // or extended clip.
  clip.loop = root["loop"] && root["loop"].as<bool>();
  clip.upper_body = root["upper_body"] && root["upper_body"].as<bool>();
  if (root["near"]) {
    clip.near = file.text(root, "near");
    clip.near_line = root["near"].Mark().line + 1;
  }
  auto source = [&](const std::string& name, const char* key) -> RawClip& {
    const auto found = by_name.find(name);
    if (found == by_name.end()) file.fail(root[key], fmt::format("no clip \"{}\"", name));
    // The source is resolved before it is handed back, so the callers below can copy its clip
    // whatever the order of the files.
    resolve(*found->second, by_name, poses, depth + 1);
    return *found->second;
  };
  std::vector<YAML::Node> own;
  if (root["keys"])
    for (const auto& k : root["keys"]) own.push_back(k);
  if (!raw.mirror.empty()) {
    const KeyClip& from = source(raw.mirror, "mirror").clip;
    clip.keys = from.keys;
    // Only the values change sides; each key keeps its time and ease. The target is copied as it
    // stands, since it names a part and a distance but no side.
    for (Key& k : clip.keys) k.values = mirrored(k.values);
    clip.events = from.events;
    clip.event_lines = from.event_lines;
    clip.target = from.target;
    clip.duration = from.duration;
    if (from.far) {
      clip.far = from.far;
      clip.far->lunge = mirrored_lunge(from.far->lunge);
    }
  } else if (!raw.extends.empty()) {
    RawClip& from = source(raw.extends, "extends");
    // Own keys replace the base's keys at the same time. Nodes are handles that assignment writes
    // through, so the merge orders indices and copies each node once.
    std::vector<YAML::Node> base;
    // The base's keys are taken as written, not as resolved, so that a key without a pose fills
    // itself from whichever key now comes before it, including one that this file inserts.
    for (const auto& k : from.file->root()["keys"]) base.push_back(k);
    std::vector<std::pair<float, const YAML::Node*>> order;
    for (const YAML::Node& k : own) order.emplace_back(file.number(k, "time", 0, 10), &k);
    for (const YAML::Node& k : base) {
      const float t = k["time"].as<float>();
      // Times closer than 0.1 ms count as the same key. Base keys at 0, 0.2 and 0.5 with own keys
      // at 0.2 and 0.3 merge to 0, 0.2, 0.3 and 0.5, the 0.2 being this file's. The pointers in
      // order point into own and base, so neither vector may grow from here until the merge is
      // done.
      if (std::none_of(order.begin(), order.end(),
                       [&](const auto& o) { return std::abs(o.first - t) < 1e-4f; }))
        order.emplace_back(t, &k);
    }
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });
    std::vector<YAML::Node> merged;
    for (const auto& o : order) merged.push_back(*o.second);
    clip.keys = resolve_keys(file, merged, poses);
    clip.events = from.clip.events;
    clip.event_lines = from.clip.event_lines;
    clip.target = from.clip.target;
    clip.far = from.clip.far;
  } else {
    if (own.empty()) file.fail(root, "a clip has keys, or mirrors or extends another");
    clip.keys = resolve_keys(file, own, poses);
  }
  if (root["events"]) {
    // A file's events replace the inherited list as a whole, and an empty list removes it. The
    // lines are cleared and filled alongside, because event i and event_lines i belong together.
    clip.events.clear();
    clip.event_lines.clear();
    for (const auto& e : root["events"]) {
      file.only_keys(e, {"time", "function", "int", "float", "string"});
      KeyEvent event;
      event.time = file.number(e, "time", 0, 10);
      event.function = file.text(e, "function");
      event.int_arg = e["int"] ? static_cast<int>(file.number(e["int"])) : 0;
      event.float_arg = e["float"] ? file.number(e["float"]) : 0.0f;
      event.string_arg = file.text_or(e, "string", "");
      clip.events.push_back(event);
      clip.event_lines.push_back(e.Mark().line + 1);
    }
  }
  if (root["target"]) {
    const YAML::Node& t = root["target"];
    file.only_keys(t, {"part", "distance", "with"});
    const std::string part = file.text(t, "part");
    if (part != "head" && part != "body" && part != "leg")
      file.fail(t["part"], "a target part is head, body or leg");
    const std::string with = file.text_or(t, "with", "end");
    if (with != "end" && with != "knee" && with != "elbow")
      file.fail(t["with"], "a strike lands with its end, its knee or its elbow");
    clip.target = StrikeTarget{part == "head"   ? TargetPart::head
                               : part == "body" ? TargetPart::body
                                                : TargetPart::leg,
                               file.number(t, "distance", 0.5f, 2.5f),
                               with == "end"    ? StrikeEnd::end
                               : with == "knee" ? StrikeEnd::knee
                                                : StrikeEnd::elbow};
  }
  if (root["far"]) clip.far = read_far(file, root["far"]);
  // A written duration can lengthen a clip but not cut off its keys: with the last key at 0.6 s,
  // 0.8 gives 0.8 and 0.4 gives 0.6. Without one, a mirrored clip keeps its source's length, and
  // the others end at their last key.
  clip.duration = std::max(clip.keys.back().time, file.number_or(root, "duration", clip.duration, 0, 10));
  // Checked here rather than while reading, because inherited events must fit the final duration
  // too. An event exactly at the end is allowed.
  for (size_t i = 0; i < clip.events.size(); ++i)
    if (clip.events[i].time > clip.duration)
      throw ContentError(fmt::format("{}:{}: the event lies after the clip's end", file.path().string(),
                                     clip.event_lines[i]));
  raw.resolved = true;
}

}  // namespace

const char* channel_name(Channel c) { return kNames[static_cast<int>(c)]; }

PoseValues mirrored(const PoseValues& pose) {
  PoseValues out = pose;
  auto swap = [&](Channel a, Channel b) {
    std::swap(out[static_cast<size_t>(a)], out[static_cast<size_t>(b)]);
  };
  swap(Channel::l_hand, Channel::r_hand);
  swap(Channel::l_elbow, Channel::r_elbow);
  swap(Channel::l_foot, Channel::r_foot);
  swap(Channel::l_knee, Channel::r_knee);
  for (int c = 0; c < kChannels; ++c) {
    glm::vec3& v = out[static_cast<size_t>(c)];
    const bool turn = c == static_cast<int>(Channel::pelvis_turn) || c == static_cast<int>(Channel::chest) ||
                      c == static_cast<int>(Channel::head);
    // Reflecting x keeps pitch but reverses yaw and roll, so a chest of (10, 30, 5) becomes (10,
    // -30, -5). Positions and bend directions only flip x: a left hand at (-0.2, 1.4, 0.4) becomes
    // a right hand at (0.2, 1.4, 0.4). The root is flipped as well, so sideways travel changes
    // direction, and mirroring twice gives back the first pose.
    v = turn ? glm::vec3(v.x, -v.y, -v.z) : glm::vec3(-v.x, v.y, v.z);
  }
  return out;
}

std::map<std::string, PoseValues> read_poses(const std::filesystem::path& path) {
  const ContentFile file(path);
  std::map<std::string, PoseValues> poses;
  for (const auto& entry : file.root()) {
    const std::string name = entry.first.as<std::string>();
    const YAML::Node& map = entry.second;
    file.only_keys(map, {"base", "mirror", "pelvis", "pelvis_turn", "chest", "head", "l_hand", "l_elbow",
                         "r_hand", "r_elbow", "l_foot", "l_knee", "r_foot", "r_knee"});
    PoseValues values{};
    if (map["base"] || map["mirror"]) {
      const char* key = map["base"] ? "base" : "mirror";
      // Poses are resolved in one pass in file order, so only those above this one can be found,
      // and a circle cannot arise.
      const auto found = poses.find(file.text(map, key));
      if (found == poses.end()) file.fail(map[key], "the pose it starts from must come before it");
      values = map["mirror"] ? mirrored(found->second) : found->second;
    } else {
      for (int c = 0; c < kPoseChannels; ++c)
        if (!map[kNames[c]]) file.fail(map, fmt::format("a pose without a base gives \"{}\"", kNames[c]));
    }
    // Read after any mirroring, so the channels written here are already in terms of the new side.
    read_channels(file, map, values, false);
    poses[name] = values;
  }
  return poses;
}

std::vector<KeyClip> read_key_clips(const std::filesystem::path& folder) {
  const auto poses = read_poses(folder / kPosesFile);
  std::vector<std::filesystem::path> paths;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().extension() == ".yaml" && entry.path().filename() != kPosesFile)
      paths.push_back(entry.path());
  // The order of a directory listing is unspecified; sorting makes the order of the clips, and
  // which mistake is reported first, the same on each run.
  std::sort(paths.begin(), paths.end());
  // Sized once and never grown, because by_name keeps pointers to its elements.
  std::vector<RawClip> raws(paths.size());
  std::map<std::string, RawClip*> by_name;
  for (size_t i = 0; i < paths.size(); ++i) {
    RawClip& raw = raws[i];
    raw.file = std::make_unique<ContentFile>(paths[i]);
    const YAML::Node& root = raw.file->root();
    raw.file->only_keys(root, {"name", "loop", "upper_body", "duration", "mirror", "extends", "near",
                               "target", "far", "keys", "events", "partner"});
    raw.name = raw.file->text(root, "name");
    raw.mirror = raw.file->text_or(root, "mirror", "");
    raw.extends = raw.file->text_or(root, "extends", "");
    if (!by_name.emplace(raw.name, &raw).second) raw.file->fail(root["name"], "another clip has this name");
  }
  std::vector<KeyClip> clips;
  const auto stance = poses.find("stance");
  for (RawClip& raw : raws) {
    resolve(raw, by_name, poses, 0);
    // Comes before the lead is copied for its far version or into the result, since it may still
    // lengthen the lead and fills in its partner fields.
    if (raw.file->root()["partner"])
      if (auto other = partner_clip(*raw.file, raw.clip, poses)) clips.push_back(std::move(*other));
    if (raw.clip.far) {
      if (!raw.clip.target)
        raw.file->fail(raw.file->root()["far"], "a far version is of a strike with a target");
      if (raw.clip.far->distance <= raw.clip.target->distance)
        raw.file->fail(raw.file->root()["far"], "the far version lands farther than the near one");
      // Made from the clip before its hips are carried into the trunk: the far version writes the
      // whole body and needs the hip turn as keyed.
      clips.push_back(far_version(raw.clip));
    }
    clips.push_back(raw.clip);
    if (!clips.back().upper_body) continue;
    if (stance == poses.end())
      raw.file->fail(raw.file->root(), "an upper-body clip needs the pose \"stance\"");
    // Works on the copy in the result and leaves raw.clip alone, so a later clip that mirrors this
    // one still starts from the keyed hips instead of carrying them twice.
    for (Key& k : clips.back().keys) carry_hips_in_trunk(k.values, stance->second);
  }
  return clips;
}

}  // namespace zub::bake
