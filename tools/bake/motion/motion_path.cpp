#include "motion_path.h"

#include <algorithm>

namespace zub::bake {
namespace {

float eased(Ease ease, float s) {
  switch (ease) {
    case Ease::in:
      return s * s;
    case Ease::out:
      return 1 - (1 - s) * (1 - s);
    case Ease::linear:
      return s;
    case Ease::in_out:
      break;
  }
  return s * s * (3 - 2 * s);
}

glm::vec3 world(const Key& key, int c) {
  glm::vec3 v = key.values[static_cast<size_t>(c)];
  if (is_position(static_cast<Channel>(c))) v += key.values[static_cast<size_t>(Channel::root)];
  return v;
}

// The tangent at key i: through its neighbours, but none where the value rests against a neighbour
// (a hold) or at the ends.
glm::vec3 tangent(const std::vector<Key>& keys, size_t i, int c) {
  if (i == 0 || i + 1 >= keys.size()) return glm::vec3(0);
  const glm::vec3 a = world(keys[i - 1], c), b = world(keys[i], c), n = world(keys[i + 1], c);
  if (glm::length(b - a) < 1e-3f || glm::length(n - b) < 1e-3f) return glm::vec3(0);
  // A key at a turning point of every axis is an extreme, not a pass.
  const glm::vec3 in = b - a, out = n - b;
  glm::vec3 m = (n - a) / (keys[i + 1].time - keys[i - 1].time);
  for (int k = 0; k < 3; ++k)
    if (in[k] * out[k] <= 0) m[k] = 0;
  return m;
}

float smooth(float from, float to, float t) {
  const float u = std::clamp((t - from) / (to - from), 0.0f, 1.0f);
  return u * u * (3 - 2 * u);
}

constexpr float kGrounded = 0.10f;  // an ankle below this height stands, and steps rather than flies
constexpr float kAirborne = 0.08f;  // metres over which a rising foot passes from stepping to flying
constexpr float kLift = 0.06f;      // how high a stepping foot clears the canvas

// A far version's body carried forward: the trunk and hands with the root, a foot on the canvas in its own
// steps, a foot in the air (a kicking leg) with the root.
void lunge(const Lunge& l, float t, PoseValues& out) {
  const float carried = l.reach * smooth(l.start, l.end, t);
  for (Channel c : {Channel::root, Channel::pelvis, Channel::l_hand, Channel::r_hand})
    out[static_cast<size_t>(c)].z += carried;
  for (int foot = 0; foot < 2; ++foot) {
    glm::vec3& p = out[static_cast<size_t>(foot == 0 ? Channel::l_foot : Channel::r_foot)];
    float stepped = 0, lift = 0;
    for (const Lunge::Step& s : l.steps) {
      if (s.foot != foot) continue;
      stepped += l.reach * smooth(s.start, s.end, t);
      const float u = std::clamp((t - s.start) / (s.end - s.start), 0.0f, 1.0f);
      lift = std::max(lift, kLift * std::sin(3.14159265f * u));
    }
    const float air = std::clamp((p.y - kGrounded) / kAirborne, 0.0f, 1.0f);
    p.z += stepped + (carried - stepped) * air;
    p.y += lift * (1 - air);
  }
}

PoseValues keyed(const KeyClip& clip, float t);

}  // namespace

PoseValues pose_at(const KeyClip& clip, float t) {
  PoseValues out = keyed(clip, t);
  if (clip.lunge) lunge(*clip.lunge, t, out);
  return out;
}

bool is_position(Channel c) {
  return c == Channel::pelvis || c == Channel::l_hand || c == Channel::r_hand || c == Channel::l_foot ||
         c == Channel::r_foot;
}

const Key& key_at(const KeyClip& clip, float t) {
  for (const Key& k : clip.keys)
    if (k.time >= t) return k;
  return clip.keys.back();
}

namespace {

PoseValues keyed(const KeyClip& clip, float t) {
  const std::vector<Key>& keys = clip.keys;
  PoseValues out{};
  if (t <= keys.front().time || keys.size() == 1) {
    for (int c = 0; c < kChannels; ++c) out[static_cast<size_t>(c)] = world(keys.front(), c);
    return out;
  }
  if (t >= keys.back().time) {
    for (int c = 0; c < kChannels; ++c) out[static_cast<size_t>(c)] = world(keys.back(), c);
    return out;
  }
  size_t i = 0;
  while (keys[i + 1].time < t) ++i;
  const Key &a = keys[i], &b = keys[i + 1];
  const float span = b.time - a.time;
  const float u = eased(b.ease, (t - a.time) / span);
  // Cubic Hermite over the eased parameter; tangents are per second, so scaled by the span.
  const float u2 = u * u, u3 = u2 * u;
  const float h00 = 2 * u3 - 3 * u2 + 1, h10 = u3 - 2 * u2 + u, h01 = -2 * u3 + 3 * u2, h11 = u3 - u2;
  for (int c = 0; c < kChannels; ++c)
    out[static_cast<size_t>(c)] = h00 * world(a, c) + h10 * span * tangent(keys, i, c) + h01 * world(b, c) +
                                  h11 * span * tangent(keys, i + 1, c);
  return out;
}

}  // namespace

}  // namespace zub::bake
