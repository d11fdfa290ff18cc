#pragma once
// Clips written as key poses: the YAML form that a designer writes, read into keys that know their line.
#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace zub::bake {

// The twelve vectors of a pose, then the root. Positions are metres in the root's space (left-handed, y up,
// the fighter faces +z, his left hand at -x); turns are Euler degrees (x pitch, y yaw, z roll) applied
// yaw, then pitch, then roll; elbow and knee entries are the directions their joints bend toward.
enum class Channel {
  pelvis,       // pelvis joint position
  pelvis_turn,  // pelvis rotation relative to the root
  chest,        // chest rotation relative to the pelvis, spread over the three spine bones
  head,         // head rotation relative to the chest, spread over neck and head
  l_hand,
  l_elbow,
  r_hand,
  r_elbow,
  l_foot,  // ankle joint position
  l_knee,
  r_foot,
  r_knee,
  root,  // the root's position in the clip's space at this key (root motion); not part of a pose
};
constexpr int kChannels = 13;
constexpr int kPoseChannels = 12;
using PoseValues = std::array<glm::vec3, kChannels>;

const char* channel_name(Channel c);

enum class Ease { in_out, in, out, linear };  // how the motion arriving at a key speeds up and slows down

struct Key {
  float time = 0;  // seconds from the clip's start
  PoseValues values{};
  Ease ease = Ease::in_out;
  int line = 0;  // in the clip's file, 1-based
};

struct KeyEvent {
  float time = 0;
  std::string function;
  int int_arg = 0;
  float float_arg = 0;
  std::string string_arg;
};

// Where a strike is checked: a standard target body stands this far away, root to root, straight ahead.
enum class TargetPart { head, body, leg };
enum class StrikeEnd { end, knee, elbow };  // the fist or foot, the armed leg's knee, the armed arm's elbow

struct StrikeTarget {
  TargetPart part = TargetPart::head;
  float distance = 0.85f;
  StrikeEnd with = StrikeEnd::end;
};

// A far version made from a strike: the whole body travels `reach` metres further toward the target while
// the root moves, and each foot on the canvas steps the same way in its own window, lifted off the canvas.
struct Lunge {
  float reach = 0;           // metres, along +z
  float start = 0, end = 0;  // seconds over which the root travels
  struct Step {
    int foot = 0;  // 0 left, 1 right
    float start = 0, end = 0;
    int line = 0;
  };
  std::vector<Step> steps;
};

// What a near strike says about its far version, "NAMEFar": the distance it lands at and its lunge.
struct FarVersion {
  float distance = 0;
  Lunge lunge;
  int line = 0;
};

struct KeyClip {
  std::string name;  // the clip's asset name, "LeftJab"
  std::filesystem::path file;
  float duration = 0;  // seconds
  bool loop = false;
  std::vector<Key> keys;  // ascending by time
  std::vector<KeyEvent> events;
  std::vector<int> event_lines;
  std::optional<StrikeTarget> target;
  std::string near;  // a far version of a strike names its near version; the two blend by distance
  int near_line = 0;
  bool upper_body =
      false;  // writes only the spine, head and arms, leaving the hips and legs to a layer below
  std::optional<FarVersion> far;  // a near strike whose far version the bake makes
  std::optional<Lunge> lunge;     // a made far version: pose_at carries the body forward
  // A paired move: the other fighter's clip, whose root stands this far ahead facing back at the start.
  std::string partner;
  float partner_distance = 0;
  bool leads = false;  // the clip that holds the pair's keys for both (the partner's names it back)
};

// Every pose of the poses file by name.
std::map<std::string, PoseValues> read_poses(const std::filesystem::path& file);
// Every clip file of the folder (but the poses file), each resolved against the poses and the clips it
// mirrors or extends. Mistakes throw ContentError naming file and line.
std::vector<KeyClip> read_key_clips(const std::filesystem::path& folder);

// The same pose for the other side: left and right swapped, x reflected.
PoseValues mirrored(const PoseValues& pose);

}  // namespace zub::bake
