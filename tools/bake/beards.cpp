/*
 * Grows hair on skin as a thin textured shell over the body mesh. The scalp and beard functions
 * each work out a growth value from 0 to 1 for every body vertex, one from the distance to the
 * hair and the other from the place on the face, and hand it to the same shell builder. That
 * builder selects the triangles, lifts them off the skin and paints strands whose coverage follows
 * the growth.
 */
#include "beards.h"

#include <algorithm>
#include <cmath>

#include "simplify.h"
#include "uv_raster.h"

namespace zub::bake {
namespace {

// The edges may be given in falling order, which turns the ramp round: smoothstep(0.045, 0.02, x)
// is 1 at 0.02, 0.5 at 0.0325 and 0 from 0.045 on. They must not be equal, as their difference is
// the divisor.
float smoothstep(float edge0, float edge1, float x) {
  const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

// The mouth: the mean of the lip joints, and how far its corners reach.
struct Mouth {
  glm::vec3 centre{0.0f};
  float half_width = 0.0f;
};

// The half width is the largest distance of a lip joint from x = 0, so it relies on the face being
// centred there.
Mouth find_mouth(const Athlete& athlete, const HumanSource& human) {
  Mouth mouth;
  int count = 0;
  for (const auto& [node, vertices] : human.joint_vertices) {
    if (!node.starts_with("oris") || !node.ends_with("____head")) continue;
    glm::vec3 mean(0.0f);
    for (uint32_t v : vertices) mean += athlete.positions[v];
    mean /= static_cast<float>(vertices.size());
    mouth.centre += mean;
    mouth.half_width = std::max(mouth.half_width, std::abs(mean.x));
    ++count;
  }
  // With no matching joint the divisor becomes 1 and the mouth stays at the origin with no width.
  mouth.centre /= static_cast<float>(std::max(count, 1));
  return mouth;
}

}  // namespace

// `grow` and `rest` are indexed by the vertices of `body`, so all three must have the same order
// and length.
SkinShell grow_shell(const Athlete& athlete, const Piece& body, const Mesh& rest,
                     const std::vector<float>& grow, float thickness, float fill) {
  Piece shell{body.vertices, body.uvs, body.weld, {{}}};
  const auto& tris = body.materials[0];
  // One corner above the threshold keeps the whole triangle, so the shell reaches a little past
  // the hair and the texture does the fading.
  for (size_t i = 0; i < tris.size(); i += 3)
    if (grow[tris[i]] > 0.02f || grow[tris[i + 1]] > 0.02f || grow[tris[i + 2]] > 0.02f)
      shell.materials[0].insert(shell.materials[0].end(), {tris[i], tris[i + 1], tris[i + 2]});
  // The fixed 1.5 mm keeps the shell off the skin even where growth is zero; thickness comes on
  // top, so 0.0015 at full growth makes 3 mm.
  for (size_t v = 0; v < shell.vertices.size(); ++v)
    shell.vertices[v].offset = rest.normals[v] * (0.0015f + thickness * grow[v]);

  SkinShell out;
  out.mesh = evaluate(athlete, shell, true);
  out.mesh.compact();
  // Strands: streaks that run down the surface, thinning out where the density falls.
  out.texture = Image(1024, 1024, glm::vec4(0.0f));
  // Painting reads the body's triangles and the UVs of `rest`, since the shell mesh has been
  // compacted and its indices need not match any more.
  for (size_t i = 0; i < tris.size(); i += 3) {
    const uint32_t v[3] = {tris[i], tris[i + 1], tris[i + 2]};
    if (grow[v[0]] + grow[v[1]] + grow[v[2]] <= 0.0f) continue;
    const glm::vec2 uv[3] = {rest.uvs[v[0]], rest.uvs[v[1]], rest.uvs[v[2]]};
    raster_uv(out.texture, uv, 1.0f, [&](int x, int y, glm::vec3 w) {
      const float d = grow[v[0]] * w.x + grow[v[1]] * w.y + grow[v[2]] * w.z;
      // Integer division repeats the same noise over several texels in y, which draws it out into
      // strands. A texel is opaque where the noise is below d * fill, so lower growth leaves fewer
      // strands.
      const float streak = texel_noise(x, y / 4, 11) * 0.7f + texel_noise(x / 2, y / 6, 12) * 0.3f;
      const float grey = 0.55f + 0.35f * texel_noise(x, y / 4, 13);
      out.texture.set(x, y, glm::vec4(grey, grey, grey, streak < d * fill ? 1.0f : 0.0f));
    });
  }
  return out;
}

SkinShell grow_scalp(const Athlete& athlete, const Piece& body, const std::vector<glm::vec3>& hair) {
  const Mesh rest = evaluate(athlete, {body.vertices, body.uvs, body.weld, {body.materials[0]}}, false);
  const int head_bone = athlete.rig.find("Bip001 Head");
  const glm::vec3 head = athlete.rig.bones[static_cast<size_t>(head_bone)].position;
  std::vector<float> grow(rest.positions.size(), 0.0f);
  for (size_t v = 0; v < grow.size(); ++v) {
    const glm::vec3 p = rest.positions[v];
    // Only the skull: the face and the neck keep their skin.
    if (p.y < head.y + 0.06f || (p.z > head.z + 0.07f && p.y < head.y + 0.16f)) continue;
    float on_head = 0.0f;
    // The skin weights belong to source vertices, so the piece's vertex is first mapped through
    // weld.
    const Influence& in = athlete.rig.skin[body.weld[v]];
    for (size_t k = 0; k < 4; ++k)
      if (in.joints[k] == head_bone) on_head += in.weights[k];
    if (on_head < 0.9f) continue;
    // Squared distances are compared and the root is taken once at the end. With no hair the start
    // value remains, the growth is 0 and the shell gets no triangles.
    float nearest = 1e9f;
    for (const glm::vec3& h : hair) nearest = std::min(nearest, glm::dot(h - p, h - p));
    grow[v] = smoothstep(0.045f, 0.02f, std::sqrt(nearest));
  }
  return grow_shell(athlete, body, rest, grow, 0.0015f, 1.6f);
}

SkinShell grow_beard(const Athlete& athlete, const HumanSource& human, const Piece& body,
                     const BeardEntry& entry) {
  const Mouth mouth = find_mouth(athlete, human);
  const glm::vec3 head = athlete.rig.bones[static_cast<size_t>(athlete.rig.find("Bip001 Head"))].position;
  const Mesh rest = evaluate(athlete, {body.vertices, body.uvs, body.weld, {body.materials[0]}}, false);
  const int head_bone = athlete.rig.find("Bip001 Head");

  // How much beard each vertex grows, 0 to 1, from its place on the face.
  auto density = [&](const glm::vec3& p, const glm::vec3& n, uint32_t source) {
    float on_head = 0.0f;
    const Influence& in = athlete.rig.skin[source];
    for (size_t k = 0; k < 4; ++k)
      if (in.joints[k] == head_bone) on_head += in.weights[k];
    // From here on heights and widths are relative to the mouth. The factors are multiplied, so a
    // single zero leaves the vertex bare.
    const glm::vec3 m = p - mouth.centre;
    float d = smoothstep(0.6f, 0.95f, on_head);
    d *=
        smoothstep(entry.top, entry.top - 0.012f, m.y) * smoothstep(entry.bottom, entry.bottom + 0.015f, m.y);
    // `back` is measured from the head bone, hence the added head.z; the beard fades in over 2 cm
    // going forward.
    d *= smoothstep(entry.back + head.z - 0.01f, entry.back + head.z + 0.01f, p.z);
    d *= smoothstep(entry.half_width, entry.half_width - 0.008f, std::abs(m.x));
    // The lips stay bare; without a moustache so does the upper lip.
    const float lips = std::pow(m.x / (mouth.half_width + 0.006f), 2.0f) + std::pow(m.y / 0.011f, 2.0f);
    // `lips` is an ellipse around the mouth that equals 1 on its rim. Straight above the centre at
    // 11 mm it is 1, which lets through about a quarter of the growth; from 1.4 outwards all of it
    // remains.
    d *= smoothstep(0.8f, 1.4f, lips);
    if (!entry.moustache) d *= smoothstep(0.004f, -0.006f, m.y);
    // Not on the ears, the neck's back or the underside far behind the jaw.
    d *= smoothstep(-0.6f, -0.2f, n.z + std::max(0.0f, -n.y));
    return d;
  };

  std::vector<float> grow(rest.positions.size());
  for (size_t v = 0; v < grow.size(); ++v)
    grow[v] = density(rest.positions[v], rest.normals[v], body.weld[v]);

  return grow_shell(athlete, body, rest, grow, entry.thickness, entry.density);
}

}  // namespace zub::bake
