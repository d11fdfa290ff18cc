/*
 * Samples keyed tracks at a time, adds the weighted results into sums, and lays the sums over a
 * pose. add_track and add_value must finish for a layer before the matching apply call, which
 * needs the total weights. An additive layer must pass additive when summing and then use
 * apply_additive, because its sums hold changes rather than values. The blend weights for a 1D
 * tree are worked out separately, to serve as weights when summing.
 */
#include "platform/animation/sampling.h"

#include <algorithm>
#include <cmath>

namespace zub {
namespace {

// The key before t and the fraction toward the next one.
template <class T>
std::pair<std::size_t, float> locate(const Keys<T>& keys, float t) {
  // Needs at least one key; the sample functions return their fallback first. With times 0, 1, 3
  // and t = 2 the result is index 1 and fraction 0.5.
  const auto& times = keys.times;
  if (t <= times.front()) return {0, 0.0f};
  if (t >= times.back()) return {times.size() - 1, 0.0f};
  // t lies strictly between the first and last times here, so next is at least 1 and still a valid
  // index.
  const std::size_t next =
      static_cast<std::size_t>(std::upper_bound(times.begin(), times.end(), t) - times.begin());
  const float span = times[next] - times[next - 1];
  return {next - 1, span > 0 ? (t - times[next - 1]) / span : 0.0f};
}

glm::quat nlerp(const glm::quat& a, const glm::quat& b, float f) {
  if (f >= 1) return b;
  const float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  // q and -q are the same rotation, so a negative dot product means that b's other sign is nearer.
  const float g = dot < 0 ? -f : f;  // the shorter arc
  const float k = 1 - f;
  const float x = a.x * k + b.x * g, y = a.y * k + b.y * g, z = a.z * k + b.z * g, w = a.w * k + b.w * g;
  const float inv = 1 / std::sqrt(x * x + y * y + z * z + w * w);
  return glm::quat(w * inv, x * inv, y * inv, z * inv);
}

glm::vec4 as_vec4(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }

void add_rotation(glm::vec4& sum, const glm::quat& q, float w) {
  glm::vec4 v = as_vec4(q);
  // Keep every addend on the hemisphere of the first, or opposite rotations cancel out.
  const glm::vec4 reference = glm::dot(sum, sum) > 0 ? sum : glm::vec4(0, 0, 0, 1);
  if (glm::dot(reference, v) < 0) v = -v;
  sum += v * w;
}

glm::quat to_quat(const glm::vec4& v) {
  // Normalizing also removes the total weight, so rotation sums need no division by it.
  const float len = glm::length(v);
  if (len < 1e-8f) return {1, 0, 0, 0};
  return glm::quat(v.w / len, v.x / len, v.y / len, v.z / len);
}

// A mask that is not empty needs an entry for every bone of the pose.
float mask_at(std::span<const float> mask, std::size_t i) { return mask.empty() ? 1.0f : mask[i]; }

}  // namespace

float sample(const Keys<float>& keys, float t, float fallback) {
  if (keys.empty()) return fallback;
  auto [i, f] = locate(keys, t);
  // Besides saving work, this keeps i + 1 from passing the end: at the last key the fraction is 0
  // and there is no next value.
  if (f == 0) return keys.values[i];
  return keys.values[i] + (keys.values[i + 1] - keys.values[i]) * f;
}

glm::vec3 sample(const Keys<glm::vec3>& keys, float t, const glm::vec3& fallback) {
  if (keys.empty()) return fallback;
  auto [i, f] = locate(keys, t);
  if (f == 0) return keys.values[i];
  return glm::mix(keys.values[i], keys.values[i + 1], f);
}

glm::quat sample(const Keys<glm::quat>& keys, float t, const glm::quat& fallback) {
  if (keys.empty()) return fallback;
  auto [i, f] = locate(keys, t);
  if (f == 0) return keys.values[i];
  return nlerp(keys.values[i], keys.values[i + 1], f);
}

void add_track(BoneSum& sum, const BoneTrack& track, float t, float w, bool additive, bool mirror) {
  if (w <= 0) return;
  if (!track.translation.empty()) {
    glm::vec3 v = sample(track.translation, t, {});
    // The change is taken before mirroring, because the first key is stored unmirrored.
    if (additive) v -= track.translation.values.front();
    if (mirror) v.x = -v.x;
    sum.translation += v * w;
    sum.translation_weight += w;
  }
  if (!track.rotation.empty()) {
    glm::quat q = sample(track.rotation, t, {});
    // The change is expressed in the first key's own space, which is why apply_additive multiplies
    // it on the right of the pose's rotation.
    if (additive) q = glm::inverse(track.rotation.values.front()) * q;
    // Reflection across x keeps turns about x and reverses those about y and z: 30 degrees about y
    // becomes -30.
    if (mirror) q = glm::quat(q.w, q.x, -q.y, -q.z);
    add_rotation(sum.rotation, q, w);
    sum.rotation_weight += w;
  }
  if (!track.scale.empty()) {
    glm::vec3 s = sample(track.scale, t, glm::vec3(1));
    // Stored as a ratio less one, so that no change sums to zero. A first key of 2 and a value of
    // 3 give 0.5, and apply_additive then scales by 1.5 at full weight.
    if (additive) s = s / track.scale.values.front() - glm::vec3(1);
    sum.scale += s * w;
    sum.scale_weight += w;
  }
}

void add_value(float& sum, float& value_weight, const Keys<float>& keys, float t, float w, bool additive) {
  if (w <= 0 || keys.empty()) return;
  float v = sample(keys, t);
  if (additive) v -= keys.values.front();
  sum += v * w;
  value_weight += w;
}

void apply_override(std::span<Transform> pose, std::span<const BoneSum> sums, std::span<const float> mask,
                    float weight) {
  for (std::size_t i = 0; i < pose.size(); ++i) {
    const BoneSum& s = sums[i];
    const float k = weight * mask_at(mask, i);
    if (k <= 0) continue;
    Transform& p = pose[i];
    // Weights above 1 in total still give the mean, and the cap keeps the pose from overshooting
    // it. A channel with no weight is skipped, which also avoids dividing by zero.
    if (s.translation_weight > 0)
      p.translation = glm::mix(p.translation, s.translation / s.translation_weight,
                               k * std::min(1.0f, s.translation_weight));
    if (s.rotation_weight > 0)
      p.rotation = nlerp(p.rotation, to_quat(s.rotation), k * std::min(1.0f, s.rotation_weight));
    if (s.scale_weight > 0)
      p.scale = glm::mix(p.scale, s.scale / s.scale_weight, k * std::min(1.0f, s.scale_weight));
  }
}

void apply_additive(std::span<Transform> pose, std::span<const BoneSum> sums, std::span<const float> mask,
                    float weight) {
  for (std::size_t i = 0; i < pose.size(); ++i) {
    const BoneSum& s = sums[i];
    const float k = weight * mask_at(mask, i);
    if (k <= 0) continue;
    Transform& p = pose[i];
    // Not divided by the total weight, unlike an override: a clip at half weight must add half its
    // change.
    if (s.translation_weight > 0) p.translation += s.translation * k;
    if (s.rotation_weight > 0) {
      // What the weights leave over is no change.
      const glm::vec4 total = s.rotation + glm::vec4(0, 0, 0, 1) * std::max(0.0f, 1.0f - s.rotation_weight);
      p.rotation = glm::normalize(p.rotation * nlerp(glm::quat(1, 0, 0, 0), to_quat(total), k));
    }
    if (s.scale_weight > 0) p.scale *= glm::vec3(1) + s.scale * k;
  }
}

float apply_override(float below, float sum, float value_weight, float weight) {
  if (value_weight <= 0 || weight <= 0) return below;
  // With below 2, sum 3, value_weight 0.5 and weight 1, the mean is 6 and the result moves halfway
  // there, to 4.
  return below + (sum / value_weight - below) * weight * std::min(1.0f, value_weight);
}

float apply_additive(float below, float sum, float weight) { return below + sum * weight; }

void blend_weights_1d(std::span<const float> thresholds, float p, std::span<float> out) {
  std::fill(out.begin(), out.end(), 0.0f);
  if (thresholds.empty()) return;
  // Outside the thresholds the nearest end child takes the full weight, so nothing is
  // extrapolated.
  if (p <= thresholds.front()) {
    out.front() = 1;
    return;
  }
  if (p >= thresholds.back()) {
    out.back() = 1;
    return;
  }
  for (std::size_t i = 0; i + 1 < thresholds.size(); ++i) {
    // Stops at the first pair whose upper threshold is not below p. Thresholds 0, 1, 3 with p = 2
    // skip the first pair and give weights 0, 0.5, 0.5.
    if (p > thresholds[i + 1]) continue;
    const float span = thresholds[i + 1] - thresholds[i];
    const float f = span > 0 ? (p - thresholds[i]) / span : 1.0f;
    out[i] = 1 - f;
    out[i + 1] = f;
    return;
  }
}

}  // namespace zub
