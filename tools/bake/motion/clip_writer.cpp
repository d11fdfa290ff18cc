/*
 * Turns a sampled clip into JSON tracks by walking the rig's bones and reading each bone's values
 * out of the solved frames. A track pairs the clip's list of sample times with one value per
 * frame, so times and frames must have the same length and order. Which tracks a bone gets depends
 * on its place in the skeleton: bone 0 moves but never turns, the pelvis does both, the others
 * only turn. Events are copied after the bones.
 */
#include "clip_writer.h"

namespace zub::bake {
namespace {

// Rounded in double, so that the file holds the short decimal and not the float nearest to it.
nlohmann::json round_to(float v, double per_unit) {
  return std::round(static_cast<double>(v) * per_unit) / per_unit;
}

}  // namespace

nlohmann::json clip_json(const KeyClip& clip, const BodySolver& solver, const SampledClip& s) {
  nlohmann::json bones = nlohmann::json::array();
  const std::vector<Bone>& rig = solver.rig().bones;
  const int pelvis = solver.bone("Bip001 Pelvis"), spine = solver.bone("Bip001 Spine");
  // Climbs the parents from b until it meets the spine or runs off the root at -1, so the spine
  // counts as above the hips while the pelvis and legs do not.
  auto above_hips = [&](int b) {
    for (; b >= 0; b = rig[static_cast<size_t>(b)].parent)
      if (b == spine) return true;
    return false;
  };
  for (size_t b = 0; b < rig.size(); ++b) {
    if (clip.upper_body && !above_hips(static_cast<int>(b))) continue;
    nlohmann::json track{{"bone", rig[b].name}};
    nlohmann::json times = nlohmann::json::array();
    for (float t : s.times) times.push_back(round_to(t, 1e4));
    if (b == 0 || static_cast<int>(b) == pelvis) {
      nlohmann::json values = nlohmann::json::array();
      for (const BodyFrame& f : s.frames) {
        // The pelvis is stored as its offset from the root, since the root's own track already
        // carries the travel.
        const glm::vec3 v = b == 0 ? f.joint[0] : f.joint[b] - f.joint[0];
        values.push_back({round_to(v.x, 1e4), round_to(v.y, 1e4), round_to(v.z, 1e4)});
      }
      track["translation"] = {{"times", times}, {"values", values}};
    }
    if (b != 0) {
      nlohmann::json values = nlohmann::json::array();
      for (const BodyFrame& f : s.frames) {
        const glm::quat q = f.local[b];
        values.push_back({round_to(q.x, 1e4), round_to(q.y, 1e4), round_to(q.z, 1e4), round_to(q.w, 1e4)});
      }
      track["rotation"] = {{"times", times}, {"values", values}};
    }
    bones.push_back(track);
  }
  nlohmann::json events = nlohmann::json::array();
  for (const KeyEvent& e : clip.events) {
    nlohmann::json event{{"time", e.time}, {"function", e.function}};
    // Zero and empty arguments are left out, so a reader of the JSON must take a missing one as
    // zero or empty.
    if (e.int_arg != 0) event["int"] = e.int_arg;
    if (e.float_arg != 0) event["float"] = e.float_arg;
    if (!e.string_arg.empty()) event["string"] = e.string_arg;
    events.push_back(event);
  }
  return {{"name", clip.name}, {"duration", clip.duration}, {"bones", bones}, {"events", events}};
}

}  // namespace zub::bake
