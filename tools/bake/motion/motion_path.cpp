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

}  // namespace

bool is_position(Channel c) {
  return c == Channel::pelvis || c == Channel::l_hand || c == Channel::r_hand || c == Channel::l_foot ||
         c == Channel::r_foot;
}

const Key& key_at(const KeyClip& clip, float t) {
  for (const Key& k : clip.keys)
    if (k.time >= t) return k;
  return clip.keys.back();
}

PoseValues pose_at(const KeyClip& clip, float t) {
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

}  // namespace zub::bake
