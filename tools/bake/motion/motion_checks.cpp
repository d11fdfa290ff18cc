/*
 * Refuses clips that would look or land wrong, by solving poses on the skeleton and measuring the
 * joints. One clip is judged over its samples for joints and feet and at its attack events for
 * strikes; check_pair and check_reach compare two clips. A failed test throws through refuse with
 * a file and line, so only the first mistake is reported. Hands and feet share one numbering, 0 to
 * 3, which strike_limb, end_of and the names in kEnds must agree on.
 */
#include "motion_checks.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "content_file.h"
#include "motion_path.h"

namespace zub::bake {
namespace {

constexpr float kBelowCanvas = 0.02f;  // metres a joint may dip under the floor before it is refused
constexpr float kPlanted = 0.01f;      // an ankle this close to its resting height stands on the canvas
constexpr float kSlide = 0.02f;        // metres a standing foot may drift
constexpr float kArrives = 0.10f;      // a strike's end lands within this of the target's surface
constexpr float kThrough = 0.03f;      // and sinks no deeper into it than this
constexpr float kEndRadius = 0.06f;    // of a glove or a foot
const char* kEnds[4] = {"left hand", "right hand", "left foot", "right foot"};

[[noreturn]] void refuse(const KeyClip& clip, int line, const std::string& what) {
  throw ContentError(fmt::format("{}:{}: {}: {}", clip.file.string(), line, clip.name, what));
}

glm::vec3 end_of(const BodySolver& solver, const BodyFrame& f, int end) {
  if (end < 2) return f.glove[end];
  return f.joint[static_cast<size_t>(solver.bone(end == 2 ? "Bip001 L Foot" : "Bip001 R Foot"))];
}

float segment_distance(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b) {
  const glm::vec3 ab = b - a;
  // The clamp keeps the nearest point on the segment. For a segment from (0, 0, 0) to (0, 1, 0)
  // and a point at (0.3, 1.4, 0), t is 1.4 and becomes 1, so the distance is 0.5 and not the 0.3
  // to the endless line. The ends must differ, as their squared distance is the divisor.
  const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
  return glm::length(p - (a + t * ab));
}

// How a limb bends: the direction from the line of its ends to its middle joint, or none when straight.
std::optional<glm::vec3> bend(const glm::vec3& a, const glm::vec3& m, const glm::vec3& b) {
  const glm::vec3 line = glm::normalize(b - a);
  const glm::vec3 off = (m - a) - glm::dot(m - a, line) * line;
  // Within 3 cm of the line the limb is nearly straight and the direction would swing with tiny
  // changes, so callers get none and skip their test.
  if (glm::length(off) < 0.03f) return std::nullopt;
  return glm::normalize(off);
}

void check_joints(const KeyClip& clip, const BodySolver& solver, const BodyFrame& f, float t) {
  const int line = key_at(clip, t).line;
  const char* sides[2] = {"L", "R"};
  const glm::vec3 pelvis_forward =
      f.world[static_cast<size_t>(solver.bone("Bip001 Pelvis"))] * glm::vec3(0, 0, 1);
  const glm::quat chest = f.world[static_cast<size_t>(solver.bone("Bip001 Spine2"))];
  const glm::vec3 chest_forward = chest * glm::vec3(0, 0, 1), chest_up = chest * glm::vec3(0, 1, 0);
  for (int s = 0; s < 2; ++s) {
    auto at = [&](const char* part) {
      return f.joint[static_cast<size_t>(solver.bone(fmt::format("Bip001 {} {}", sides[s], part).c_str()))];
    };
    const auto knee = bend(at("Thigh"), at("Calf"), at("Foot"));
    // Both are unit vectors, so -0.3 means more than about 107 degrees away from the pelvis's
    // forward. A knee that opens sideways passes.
    if (knee && glm::dot(*knee, pelvis_forward) < -0.3f)
      refuse(clip, line, fmt::format("the {} knee bends backwards at {:.2f} s", s ? "right" : "left", t));
    // An arm reaching forward bends with its elbow down or out; an elbow that points up over it is reversed.
    const auto elbow = bend(at("UpperArm"), at("Forearm"), at("Hand"));
    const glm::vec3 upper = glm::normalize(at("Forearm") - at("UpperArm"));
    // Only an upper arm within 60 degrees of the chest's forward is judged, and only an elbow
    // within about 45 degrees of the chest's up is refused; a raised or hanging arm may bend
    // otherwise. Both directions turn with the chest, so leaning does not trip the test.
    if (elbow && glm::dot(upper, chest_forward) > 0.5f && glm::dot(*elbow, chest_up) > 0.7f)
      refuse(clip, line, fmt::format("the {} elbow bends backwards at {:.2f} s", s ? "right" : "left", t));
  }
  for (size_t b = 0; b < f.joint.size(); ++b)
    if (f.joint[b].y < -kBelowCanvas)
      refuse(clip, line,
             fmt::format("\"{}\" is under the canvas at {:.2f} s", solver.rig().bones[b].name, t));
  // The ankle rests above the sole, so it gets a stricter limit than the floor test above: with a
  // resting height of 0.10 m, an ankle below 0.08 m means that the sole is in the canvas.
  for (int foot = 2; foot < 4; ++foot)
    if (end_of(solver, f, foot).y < solver.ankle_height() - kBelowCanvas)
      refuse(clip, line, fmt::format("the {} sinks into the canvas at {:.2f} s", kEnds[foot], t));
}

void check_feet(const KeyClip& clip, const BodySolver& solver, const SampledClip& s) {
  for (int foot = 2; foot < 4; ++foot) {
    std::optional<glm::vec3> planted;  // where the foot came down
    for (size_t i = 0; i < s.frames.size(); ++i) {
      const glm::vec3 p = end_of(solver, s.frames[i], foot);
      // Rising more than 1 cm above the resting height lifts the foot and forgets its place, so it
      // may come down elsewhere.
      if (p.y > solver.ankle_height() + kPlanted) {
        planted.reset();
        continue;
      }
      if (!planted) planted = p;
      // Measured from where the foot came down and not from the previous sample, so a slow slide
      // adds up: 5 mm a sample is refused by the fifth. Height is left out, as it is judged
      // separately.
      const glm::vec2 drift(p.x - planted->x, p.z - planted->z);
      if (glm::length(drift) > kSlide)
        refuse(clip, key_at(clip, s.times[i]).line,
               fmt::format("the {} slides {:.0f} cm on the canvas by {:.2f} s", kEnds[foot],
                           glm::length(drift) * 100, s.times[i]));
    }
  }
}

// The point of the armed limb that meets the target: the fist or foot, or the knee or elbow on its way.
glm::vec3 landing(const BodySolver& solver, const BodyFrame& f, const StrikeTarget& target, int limb) {
  // Even limbs are left and odd ones right. A target struck with the knee matters only for a leg
  // and one with the elbow only for an arm; otherwise the fist or foot is measured. The wording in
  // with_name follows the same cases and must change with them.
  const char* side = limb % 2 == 0 ? "L" : "R";
  if (target.with == StrikeEnd::knee && limb >= 2)
    return f.joint[static_cast<size_t>(solver.bone(fmt::format("Bip001 {} Calf", side).c_str()))];
  if (target.with == StrikeEnd::elbow && limb < 2)
    return f.joint[static_cast<size_t>(solver.bone(fmt::format("Bip001 {} Forearm", side).c_str()))];
  return end_of(solver, f, limb);
}

const char* with_name(const StrikeTarget& target, int limb) {
  if (target.with == StrikeEnd::knee && limb >= 2) return "'s knee";
  if (target.with == StrikeEnd::elbow && limb < 2) return "'s elbow";
  return "";
}

const char* part_name(TargetPart part) {
  return part == TargetPart::head ? "head" : part == TargetPart::body ? "trunk" : "leg";
}

void check_strikes(const KeyClip& clip, const BodySolver& solver, const BodyFrame& stance) {
  for (size_t e = 0; e < clip.events.size(); ++e) {
    const KeyEvent& event = clip.events[e];
    if (event.function != "AttackFunction") continue;
    const int line = clip.event_lines[e];
    const auto limb = strike_limb(event.int_arg);
    // An id that arms no limb would land nothing in the game, and could not be checked here.
    if (!limb)
      refuse(clip, line,
             fmt::format("attack {} arms no hand or foot: give the id its limb in the strike tables",
                         event.int_arg));
    // The speed of each end around the strike frame.
    const float h = 1.0f / 120;
    // The window is cut short at the clip's ends, which does no harm: the four ends are compared
    // over the same span, so the distance moved can stand in for speed.
    const BodyFrame before = solver.solve(pose_at(clip, std::max(0.0f, event.time - h)));
    const BodyFrame after = solver.solve(pose_at(clip, std::min(clip.duration, event.time + h)));
    int fastest = 0;
    // Starting below zero lets the first end win even when nothing moves; a tie goes to the lower
    // number.
    float top = -1;
    for (int end = 0; end < 4; ++end) {
      const float speed = glm::length(end_of(solver, after, end) - end_of(solver, before, end));
      if (speed > top) top = speed, fastest = end;
    }
    if (fastest != *limb)
      refuse(clip, line,
             fmt::format("attack {} arms the {}, but the {} moves fastest at {:.2f} s", event.int_arg,
                         kEnds[*limb], kEnds[fastest], event.time));
    if (!clip.target) refuse(clip, line, "a strike names its target");
    const BodyFrame at = solver.solve(pose_at(clip, event.time));
    const glm::vec3 lands = landing(solver, at, *clip.target, *limb);
    // The gap is positive short of the surface and negative inside it, so the strike passes from 3
    // cm deep to 10 cm short.
    const float gap = target_gap(solver, stance, *clip.target, lands);
    if (gap > kArrives || gap < -kThrough)
      refuse(clip, line,
             fmt::format(
                 "the {}{} lands {:.0f} cm from the target's {} at {:.2f} m (it must be within {:.0f} cm)",
                 kEnds[*limb], with_name(*clip.target, *limb), gap * 100, part_name(clip.target->part),
                 clip.target->distance, kArrives * 100));
  }
}

// The closest distance between segments pq and rs.
float segments_distance(glm::vec3 p, glm::vec3 q, glm::vec3 r, glm::vec3 s) {
  // Finds the nearest points p + u * d1 and r + v * d2 with u and v both kept within 0 to 1.
  // Segments of no length are treated as points first, as their squared length would be a divisor;
  // the head capsule is such a one, with the same bone at both ends.
  const glm::vec3 d1 = q - p, d2 = s - r, w = p - r;
  const float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, w);
  float u = 0, v = 0;
  if (a < 1e-8f && e < 1e-8f) return glm::length(w);
  if (a < 1e-8f) {
    v = std::clamp(f / e, 0.0f, 1.0f);
  } else {
    const float c = glm::dot(d1, w);
    if (e < 1e-8f) {
      u = std::clamp(-c / a, 0.0f, 1.0f);
    } else {
      const float b = glm::dot(d1, d2), den = a * e - b * b;
      // The denominator vanishes when the segments are parallel. Any u then gives the same
      // distance between their lines, so 0 is taken and the steps below settle v.
      u = den > 1e-8f ? std::clamp((b * f - c * e) / den, 0.0f, 1.0f) : 0.0f;
      v = (b * u + f) / e;
      // When v falls outside its segment it is held at that end, and u must be found again as the
      // point nearest to that end; keeping the old u would give too large a distance.
      if (v < 0)
        v = 0, u = std::clamp(-c / a, 0.0f, 1.0f);
      else if (v > 1)
        v = 1, u = std::clamp((b - c) / a, 0.0f, 1.0f);
    }
  }
  return glm::length((p + u * d1) - (r + v * d2));
}

// The body as capsules between joints, with their radii in metres.
struct Capsule {
  // The name is more than a label for messages: give looks for "arm", "thigh" and "calf" in it to
  // choose the allowance.
  const char* name;
  const char* from;
  const char* to;
  float radius;
};
constexpr Capsule kBody[] = {
    {"trunk", "Bip001 Pelvis", "Bip001 Neck", 0.12f},
    {"head", "Bip001 Head", "Bip001 Head", 0.10f},
    {"left upper arm", "Bip001 L UpperArm", "Bip001 L Forearm", 0.045f},
    {"left forearm", "Bip001 L Forearm", "Bip001 L Hand", 0.04f},
    {"right upper arm", "Bip001 R UpperArm", "Bip001 R Forearm", 0.045f},
    {"right forearm", "Bip001 R Forearm", "Bip001 R Hand", 0.04f},
    {"left thigh", "Bip001 L Thigh", "Bip001 L Calf", 0.07f},
    {"left calf", "Bip001 L Calf", "Bip001 L Foot", 0.05f},
    {"right thigh", "Bip001 R Thigh", "Bip001 R Calf", 0.07f},
    {"right calf", "Bip001 R Calf", "Bip001 R Foot", 0.05f},
};
constexpr float kFlesh = 0.05f;  // how far two trunks or heads may press into one another
constexpr float kLegs = 0.08f;   // legs that tangle or pin
constexpr float kGrip = 0.12f;   // an arm that wraps or pushes, pressing the flesh it holds
bool has(const Capsule& c, const char* part) { return std::string(c.name).find(part) != std::string::npos; }
float give(const Capsule& x, const Capsule& y) {
  // The loosest allowance wins, so the order matters: an arm against a leg gets 12 cm, a leg
  // against the trunk 8 cm, and only trunk and head among themselves get 5 cm.
  if (has(x, "arm") || has(y, "arm")) return kGrip;
  if (has(x, "thigh") || has(x, "calf") || has(y, "thigh") || has(y, "calf")) return kLegs;
  return kFlesh;
}

}  // namespace

void check_pair(const KeyClip& lead, const KeyClip& partner, const BodySolver& solver) {
  const SampledClip a = sample_clip(lead, solver, 30), b = sample_clip(partner, solver, 30);
  const float ahead = lead.partner_distance;
  auto joint = [&](const BodyFrame& f, const char* bone, bool other) {
    glm::vec3 p = f.joint[static_cast<size_t>(solver.bone(bone))];
    // The head's point sits 8 cm above its joint; raising it here moves both ends of the capsule
    // alike.
    if (std::string(bone) == "Bip001 Head") p.y += 0.08f;
    // The partner is turned half round and set ahead of the lead. At 0.8 m his hand at (0.2, 1.4,
    // 0.3) in his own space lies at (-0.2, 1.4, 0.5) in the lead's.
    return other ? glm::vec3(-p.x, p.y, ahead - p.z) : p;
  };
  // Both clips are sampled at the same rate, so equal indices mean equal times; the comparison
  // ends with the shorter clip.
  for (size_t i = 0; i < a.frames.size() && i < b.frames.size(); ++i)
    for (const Capsule& x : kBody)
      for (const Capsule& y : kBody) {
        const float gap =
            segments_distance(joint(a.frames[i], x.from, false), joint(a.frames[i], x.to, false),
                              joint(b.frames[i], y.from, true), joint(b.frames[i], y.to, true)) -
            x.radius - y.radius;
        // Two trunks have radii of 0.12 m each and may press 0.05 m into one another, so they are
        // refused once their centre lines come closer than 0.19 m.
        if (gap < -give(x, y))
          refuse(lead, key_at(lead, a.times[i]).line,
                 fmt::format("{}'s {} passes {:.0f} cm into {}'s {} at {:.2f} s", lead.name, x.name,
                             -gap * 100, partner.name, y.name, a.times[i]));
      }
}

// Maps an attack id to the end that it arms, numbered as in kEnds. An id in none of the lists
// gives nullopt, which check_strikes refuses, so a new attack needs its id added here.
std::optional<int> strike_limb(int id) {
  struct Range {
    int end;
    std::initializer_list<int> ids;
  };
  static const Range table[] = {
      {0, {1, 2, 3, 7, 8, 9, 100, 102, 105, 106, 109, 114, 116, 117}},
      {1, {4, 5, 6, 10, 11, 12, 70, 72, 101, 103, 104, 107, 108, 110, 112, 113, 115}},
      {2, {16, 18, 23, 25, 28, 29, 30, 40, 41, 60}},
      {3, {13, 14, 15, 17, 19, 20, 21, 22, 24, 26, 27, 31, 32, 33, 34, 35, 36, 37, 38, 39, 42, 71}},
  };
  for (const Range& r : table)
    if (std::find(r.ids.begin(), r.ids.end(), id) != r.ids.end()) return r.end;
  return std::nullopt;
}

SampledClip sample_clip(const KeyClip& clip, const BodySolver& solver, float rate) {
  SampledClip out;
  // The small subtraction stops a product such as 15.00001 from adding a step for rounding alone.
  // A clip of 0.51 s at 30 a second gives 15.3, so 16 steps and 17 samples, the last held at 0.51
  // s. There are at least two samples, however short the clip.
  const int steps = std::max(1, static_cast<int>(std::ceil(clip.duration * rate - 1e-3f)));
  for (int i = 0; i <= steps; ++i) {
    const float t = std::min(clip.duration, static_cast<float>(i) / rate);
    out.times.push_back(t);
    out.frames.push_back(solver.solve(pose_at(clip, t)));
  }
  return out;
}

float target_gap(const BodySolver& solver, const BodyFrame& stance, const StrikeTarget& target,
                 const glm::vec3& end) {
  const glm::vec3 far(0, 0, target.distance);
  auto mirrored = [&](int bone) {  // the target's joint: the stance turned to face back
    const glm::vec3 r = stance.joint[static_cast<size_t>(bone)];
    // A half turn about the vertical, not a reflection: x and z both change sign, so the target's
    // left side stays his left.
    return far + glm::vec3(-r.x, r.y, -r.z);
  };
  float surface;
  if (target.part == TargetPart::body) {
    surface =
        segment_distance(end, mirrored(solver.bone("Bip001 Spine")), mirrored(solver.bone("Bip001 Neck"))) -
        0.15f;
  } else if (target.part == TargetPart::leg) {
    // The nearer leg: thigh and calf.
    surface = 1e9f;
    for (const char* side : {"L", "R"}) {
      auto joint = [&](const char* part) {
        return mirrored(solver.bone(fmt::format("Bip001 {} {}", side, part).c_str()));
      };
      surface = std::min({surface, segment_distance(end, joint("Thigh"), joint("Calf")) - 0.08f,
                          segment_distance(end, joint("Calf"), joint("Foot")) - 0.06f});
    }
  } else {
    // The centre lies 7 cm above the head joint and 2 cm toward the striker, which is forward for
    // a target facing back.
    const glm::vec3 centre = mirrored(solver.bone("Bip001 Head")) + glm::vec3(0, 0.07f, -0.02f);
    surface = glm::length(end - centre) - 0.11f;
  }
  // The striking end has a thickness too. A fist whose centre is 0.25 m from the head's centre has
  // a gap of 0.25 - 0.11 - 0.06 = 0.08 m, which is within reach.
  return surface - kEndRadius;
}

void check_reach(const KeyClip& near, const KeyClip& far, const BodySolver& solver, const BodyFrame& stance) {
  auto strike = [&](const KeyClip& c) -> const KeyEvent* {
    for (const KeyEvent& e : c.events)
      if (e.function == "AttackFunction") return &e;
    return nullptr;
  };
  const KeyEvent *a = strike(near), *b = strike(far);
  // An id without a limb is refused by the strike check, which names it.
  if (a && b && a->int_arg == b->int_arg && !strike_limb(a->int_arg)) return;
  // The times are compared exactly. A far version made by the reader passes because its events are
  // copies; one written by hand must give the same time.
  if (!a || !b || !near.target || !far.target || a->int_arg != b->int_arg || a->time != b->time)
    refuse(far, far.near_line,
           fmt::format("a far version strikes as \"{}\" does, at the same time", near.name));
  const int limb = *strike_limb(a->int_arg);
  const BodyFrame from = solver.solve(pose_at(near, a->time)), to = solver.solve(pose_at(far, b->time));
  const float d0 = near.target->distance, d1 = far.target->distance;
  // Tries the distances between the two versions every 5 cm. From 0.85 m to 1.72 m, the step at
  // 0.90 m blends with a weight of 0.05 / 0.87, about 0.06. The slack in the condition keeps
  // rounding from dropping a last step that falls on the far distance.
  for (float d = d0; d <= d1 + 1e-4f; d += 0.05f) {
    const BodyFrame mixed = solver.blend(from, to, std::clamp((d - d0) / (d1 - d0), 0.0f, 1.0f));
    // The part and the striking joint come from the far version; only the distance follows the
    // blend.
    StrikeTarget target = *far.target;
    target.distance = d;
    const float gap = target_gap(solver, stance, target, landing(solver, mixed, target, limb));
    if (gap > kArrives || gap < -kThrough)
      refuse(far, far.near_line,
             fmt::format("blended with \"{}\", the {} lands {:.0f} cm from the target at {:.2f} m", near.name,
                         kEnds[limb], gap * 100, d));
  }
}

void check_clip(const KeyClip& clip, const BodySolver& solver, const BodyFrame& stance,
                const SampledClip& samples) {
  // The samples must come from this same clip, since their times are used to look up the key whose
  // line is reported. Strikes are not taken from them but solved afresh at the exact event time,
  // which may fall between two samples.
  for (size_t i = 0; i < samples.frames.size(); ++i)
    check_joints(clip, solver, samples.frames[i], samples.times[i]);
  check_feet(clip, solver, samples);
  check_strikes(clip, solver, stance);
}

}  // namespace zub::bake
