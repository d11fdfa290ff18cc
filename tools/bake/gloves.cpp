#include "gloves.h"

#include <algorithm>
#include <cmath>

namespace zub::bake {
namespace {

constexpr int kRings = 14, kSegments = 12;
constexpr float kStart = -0.095f, kEnd = 0.165f;  // metres along the hand from the wrist joint

float smoothstep(float edge0, float edge1, float x) {
  const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

glm::vec3 joint(const Athlete& athlete, const HumanSource& human, const std::string& node) {
  glm::vec3 sum(0.0f);
  const auto& vertices = human.joint_vertices.at(node + "____head");
  for (uint32_t v : vertices) sum += athlete.positions[v];
  return sum / static_cast<float>(vertices.size());
}

// Half width (across the knuckles) and half depth (palm to back) at `s`, before the fist's end rounds off.
glm::vec2 radii(float s) {
  const float cuff = 0.043f + 0.006f * smoothstep(kStart, 0.0f, s);
  const float fist = 0.066f * smoothstep(-0.03f, 0.05f, s);
  glm::vec2 r(std::max(cuff, fist), std::max(cuff * 0.9f, 0.06f * smoothstep(-0.03f, 0.05f, s)));
  if (s < kStart + 0.012f)
    r = glm::mix(glm::vec2(0.036f, 0.032f), r, (s - kStart) / 0.012f);  // the lip hugs the arm
  const float cap = std::clamp((s - 0.075f) / (kEnd - 0.075f), 0.0f, 1.0f);
  return r * std::sqrt(std::max(0.0f, 1.0f - cap * cap));
}

void add_glove(Mesh& mesh, const Athlete& athlete, const HumanSource& human, const char* side) {
  const std::string tag = std::string(".") + side;
  const glm::vec3 wrist = joint(athlete, human, "wrist" + tag);
  const glm::vec3 knuckle = joint(athlete, human, "finger3-1" + tag);
  const glm::vec3 thumb = joint(athlete, human, "finger1-2" + tag);
  const glm::vec3 along = glm::normalize(knuckle - wrist);
  const glm::vec3 to_thumb = thumb - wrist;
  const glm::vec3 across = glm::normalize(to_thumb - along * glm::dot(to_thumb, along));
  glm::vec3 back = glm::cross(along, across);
  // The back of the hand faces away from the palm: the fingers curl toward the palm side.
  const glm::vec3 tip = joint(athlete, human, "finger3-3" + tag);
  if (glm::dot(tip - knuckle, back) > 0.0f) back = -back;
  const int hand = athlete.rig.find(std::string("Bip001 ") + side + " Hand");
  const int forearm = athlete.rig.find(std::string("Bip001 ") + side + " Forearm");

  const auto base = static_cast<uint32_t>(mesh.positions.size());
  for (int r = 0; r <= kRings; ++r) {
    const float t = static_cast<float>(r) / kRings;
    const float s = kStart + (kEnd - kStart) * t;
    const glm::vec2 radius = radii(s);
    // The fist rolls toward the palm, and its centre sits a little toward the back of the hand.
    const glm::vec3 centre = wrist + along * s - back * (0.018f * smoothstep(0.04f, kEnd, s)) +
                             back * (0.008f * smoothstep(-0.02f, 0.05f, s));
    for (int k = 0; k <= kSegments; ++k) {
      const float angle = 2.0f * 3.14159265f * static_cast<float>(k) / kSegments;  // 0 at the palm
      const float c = -std::cos(angle), sn = std::sin(angle);
      // A squarish section; the thumb swells the palm-side edge toward the thumb.
      const float square = 1.0f + 0.08f * std::pow(std::abs(std::sin(2.0f * angle)), 2.0f);
      const float thumb_bump = 0.16f * smoothstep(0.0f, 0.04f, s) * (1.0f - smoothstep(0.07f, 0.11f, s)) *
                               std::pow(std::max(0.0f, sn * 0.8f - c * 0.6f), 3.0f);
      const glm::vec3 p = centre + (across * (sn * radius.x) + back * (c * radius.y)) * (square + thumb_bump);
      mesh.positions.push_back(p);
      mesh.uvs.emplace_back(static_cast<float>(k) / kSegments, t);
      const float on_hand = smoothstep(-0.085f, -0.03f, s);
      Influence in;
      in.joints = {static_cast<uint16_t>(hand), static_cast<uint16_t>(forearm), 0, 0};
      in.weights = {on_hand, 1.0f - on_hand, 0.0f, 0.0f};
      mesh.skin.push_back(in);
    }
  }
  // The end of the fist closes on one point.
  const uint32_t row = kSegments + 1;
  auto& tris = mesh.materials[0];
  for (uint32_t r = 0; r < static_cast<uint32_t>(kRings); ++r)
    for (uint32_t k = 0; k < static_cast<uint32_t>(kSegments); ++k) {
      const uint32_t a = base + r * row + k, b = a + 1, c = a + row, d = c + 1;
      tris.insert(tris.end(), {a, c, b, b, c, d});
    }
  // Keep the triangles facing out: test one in the middle of the glove against the way out from its axis.
  const size_t first = tris.size() - 6 * kSegments * kRings;
  const size_t probe = first + 6 * kSegments * (kRings / 2);
  const glm::vec3 a = mesh.positions[tris[probe]], b = mesh.positions[tris[probe + 1]],
                  c = mesh.positions[tris[probe + 2]];
  const glm::vec3 middle = wrist + along * (kStart + (kEnd - kStart) * 0.5f);
  const glm::vec3 outward = a - middle - along * glm::dot(a - middle, along);
  if (glm::dot(glm::cross(b - a, c - a), outward) < 0.0f)
    for (size_t i = first; i < tris.size(); i += 3) std::swap(tris[i + 1], tris[i + 2]);
}

}  // namespace

Mesh build_gloves(const Athlete& athlete, const HumanSource& human) {
  Mesh mesh;
  mesh.materials.resize(1);
  add_glove(mesh, athlete, human, "L");
  add_glove(mesh, athlete, human, "R");
  // Weld the u seam and each closed end, so the shading stays smooth.
  std::vector<uint32_t> weld(mesh.positions.size());
  for (uint32_t v = 0; v < weld.size(); ++v) {
    const uint32_t k = v % (kSegments + 1);
    const uint32_t ring = (v / (kSegments + 1)) % (kRings + 1);
    weld[v] = k == kSegments ? v - kSegments : v;
    if (ring == kRings) weld[v] = v - k;
  }
  mesh.normals = smooth_normals(mesh.positions, mesh.materials, weld);
  return mesh;
}

Image paint_glove(glm::vec3 colour, glm::vec3 trim) {
  Image image(128, 256, glm::vec4(colour, 1.0f));
  for (int y = 0; y < image.height; ++y) {
    const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(image.height);
    const bool band = v > 0.12f && v < 0.3f;
    // A soft sheen along the back of the fist, darker on the palm.
    for (int x = 0; x < image.width; ++x) {
      const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(image.width);
      const float shade = 0.9f + 0.1f * std::cos((u - 0.5f) * 6.2831853f);
      image.set(x, y, glm::vec4((band ? trim : colour) * shade, 1.0f));
    }
  }
  return image;
}

}  // namespace zub::bake
