#include "overlays.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "content_file.h"
#include "output_folder.h"
#include "svg_image.h"
#include "uv_raster.h"

namespace zub::bake {
namespace {

constexpr int kSize = 1024;     // the skins' size, so an overlay lines up texel for texel
constexpr int kDrawing = 1024;  // the drawing's raster before it is laid on the body

struct Placement {
  glm::vec3 toward;  // from the body to the viewer of the drawing
  glm::vec3 right;   // the drawing's +x on the body
  glm::vec2 centre, size;
  glm::vec2 x_limits{-10.0f, 10.0f}, y_limits{-10.0f, 10.0f};
};

Placement read_placement(const ContentFile& file, const YAML::Node& entry) {
  Placement p;
  const std::string view = file.text(entry, "view");
  // glTF space: the fighter faces +z and his left is +x; the drawing reads unmirrored from its viewer.
  if (view == "front")
    p.toward = {0, 0, 1}, p.right = {1, 0, 0};
  else if (view == "back")
    p.toward = {0, 0, -1}, p.right = {-1, 0, 0};
  else if (view == "left")
    p.toward = {1, 0, 0}, p.right = {0, 0, -1};
  else if (view == "right")
    p.toward = {-1, 0, 0}, p.right = {0, 0, 1};
  else
    file.fail(entry["view"], "view is front, back, left or right");
  const auto pair = [&](const char* key, float low, float high) {
    const YAML::Node n = file.need(entry, key);
    if (!n.IsSequence() || n.size() != 2) file.fail(n, fmt::format("{} is [a, b]", key));
    const glm::vec2 v(file.number(n[0]), file.number(n[1]));
    if (v.x < low || v.x > high || v.y < low || v.y > high)
      file.fail(n, fmt::format("{} lies within {} to {} metres", key, low, high));
    return v;
  };
  p.centre = pair("centre", -2.0f, 2.5f);
  p.size = pair("size", 0.01f, 1.5f);
  if (entry["x"]) p.x_limits = pair("x", -2.0f, 2.0f);
  if (entry["y"]) p.y_limits = pair("y", -0.5f, 2.5f);
  return p;
}

// Calls `visit(x, y, point, drawing_uv, fade)` for every texel of skin that faces the view within the
// drawing's rectangle and its limits.
template <class Visit>
void visit_skin(const Placement& place, const Mesh& body, const Image& out, Visit&& visit) {
  const std::vector<uint32_t>& tris = body.materials[0];
  for (size_t i = 0; i < tris.size(); i += 3) {
    const glm::vec3 a = body.positions[tris[i]], b = body.positions[tris[i + 1]],
                    c = body.positions[tris[i + 2]];
    const glm::vec3 normal = glm::cross(b - a, c - a);
    if (glm::length(normal) <= 0.0f) continue;
    // Skin that turns away from the viewer takes no ink, and ink fades where it turns edge-on.
    const float facing = glm::dot(glm::normalize(normal), place.toward);
    if (facing < 0.2f) continue;
    const float fade = glm::smoothstep(0.2f, 0.45f, facing);
    const glm::vec2 uv[3] = {body.uvs[tris[i]], body.uvs[tris[i + 1]], body.uvs[tris[i + 2]]};
    raster_uv(out, uv, 1.0f, [&](int x, int y, glm::vec3 w) {
      const glm::vec3 p = a * w.x + b * w.y + c * w.z;
      if (p.x < place.x_limits.x || p.x > place.x_limits.y || p.y < place.y_limits.x ||
          p.y > place.y_limits.y)
        return;
      const glm::vec2 d = (glm::vec2(glm::dot(p, place.right), p.y) - place.centre) / place.size + 0.5f;
      if (d.x < 0.0f || d.x > 1.0f || d.y < 0.0f || d.y > 1.0f) return;
      visit(x, y, p, d, fade);
    });
  }
}

Image lay_on_body(const Image& drawing, const Placement& place, const Mesh& body) {
  Image out(kSize, kSize, glm::vec4(0.0f));
  // The skin nearest the viewer in each cell of the drawing: the inside of the mouth and the eyelids'
  // underside face the view too, but lie behind it.
  constexpr int kCells = 128;
  constexpr float kBehind = 0.012f;  // metres behind the nearest skin that still take ink
  std::vector<float> nearest(kCells * kCells, -1e9f);
  const auto cell = [&](glm::vec2 d) {
    return std::min(kCells - 1, static_cast<int>(d.y * kCells)) * kCells +
           std::min(kCells - 1, static_cast<int>(d.x * kCells));
  };
  visit_skin(place, body, out, [&](int, int, glm::vec3 p, glm::vec2 d, float) {
    float& front = nearest[cell(d)];
    front = std::max(front, glm::dot(p, place.toward));
  });
  visit_skin(place, body, out, [&](int x, int y, glm::vec3 p, glm::vec2 d, float fade) {
    if (glm::dot(p, place.toward) < nearest[cell(d)] - kBehind) return;
    glm::vec4 ink = drawing.sample({d.x, 1.0f - d.y});
    ink.a *= fade;
    if (ink.a > out.at(x, y).a) out.set(x, y, ink);
  });
  return out;
}

void bake_folder(const std::filesystem::path& folder, const char* list, const char* output, const Mesh& body,
                 const std::filesystem::path& out) {
  const ContentFile file(folder / list);
  OutputFolder baked(out, output);
  for (const YAML::Node& entry : file.root()) {
    file.only_keys(entry, {"name", "drawing", "view", "centre", "size", "x", "y"});
    const auto drawing = folder / file.text(entry, "drawing");
    if (!std::filesystem::exists(drawing)) file.fail(entry["drawing"], "no such drawing in this folder");
    const Placement place = read_placement(file, entry);
    const int height = std::clamp(static_cast<int>(kDrawing * place.size.y / place.size.x), 16, 2 * kDrawing);
    write_png(lay_on_body(render_svg(drawing, kDrawing, height), place, body),
              baked.file(file.text(entry, "name"), ".png"));
  }
  baked.write_index();
}

}  // namespace

void bake_overlays(const std::filesystem::path& content, const Mesh& body, const std::filesystem::path& out) {
  bake_folder(content / "tattoos", "tattoos.yaml", "Tattoos", body, out);
  bake_folder(content / "cuts", "cuts.yaml", "Cuts", body, out);
}

}  // namespace zub::bake
