/*
 * Builds plane, box, sphere and cylinder meshes by sampling a formula over a u, v grid. Each
 * builder hands grid one lambda per surface, and grid appends that surface to the mesh, so a box
 * is six grids in one mesh. finished runs Mesh::finish after the last surface is in. In each
 * formula the direction of growing v crossed with that of growing u points along the normal; a
 * formula that breaks this turns its triangles over.
 */
#include "platform/render/shapes.h"

#include <cmath>

namespace zub::shapes {
namespace {

constexpr float pi = 3.14159265f;

// Adds a grid of (nu + 1) x (nv + 1) vertices; point(u, v) gives position and normal.
template <class F>
void grid(Mesh& m, int nu, int nv, F point) {
  // Indices count on from the vertices already in the mesh, so surfaces can follow one another:
  // the second face of a box starts at 4.
  const auto base = std::uint32_t(m.positions.size());
  for (int j = 0; j <= nv; ++j)
    for (int i = 0; i <= nu; ++i) {
      // Both counts are divisors here and must be at least 1. The last column has its own vertices
      // even where it meets the first, so that u reaches 1 there: a 32 x 16 sphere has 33 x 17 =
      // 561 vertices.
      const float u = float(i) / float(nu), v = float(j) / float(nv);
      auto [p, n] = point(u, v);
      m.positions.push_back(p);
      m.normals.push_back(n);
      m.uvs.push_back({u, v});
    }
  for (int j = 0; j < nv; ++j)
    for (int i = 0; i < nu; ++i) {
      const std::uint32_t a = base + std::uint32_t(j * (nu + 1) + i), b = a + 1,
                          c = a + std::uint32_t(nu + 1), d = c + 1;
      // Clockwise as seen from the side the normal points to.
      m.indices.insert(m.indices.end(), {a, c, b, b, c, d});
    }
}

std::shared_ptr<Mesh> finished(std::shared_ptr<Mesh> m) {
  m->finish();
  return m;
}

}  // namespace

std::shared_ptr<Mesh> plane(glm::vec2 size, int divisions) {
  auto m = std::make_shared<Mesh>();
  m->name = "Plane";
  grid(*m, divisions, divisions, [&](float u, float v) {
    return std::pair(glm::vec3((u - 0.5f) * size.x, 0, (v - 0.5f) * size.y), glm::vec3(0, 1, 0));
  });
  return finished(m);
}

std::shared_ptr<Mesh> box(glm::vec3 size) {
  auto m = std::make_shared<Mesh>();
  m->name = "Box";
  const glm::vec3 h = size * 0.5f;
  // Each face: its normal, and two axes (right, up) with up x right = normal.
  const glm::vec3 faces[6][3] = {{{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
                                 {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
                                 {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}}};
  for (const auto& f : faces) {
    const glm::vec3 n = f[0], r = f[1], up = f[2];
    grid(*m, 1, 1, [&](float u, float v) {
      // Each dot product picks the half size along one axis. For size (2, 4, 6) the +x face lies
      // at x = 1 and spans z from -3 to 3 and y from -2 to 2.
      const glm::vec3 p = n * glm::dot(glm::abs(n), h) + r * (u - 0.5f) * 2.0f * glm::dot(glm::abs(r), h) +
                          up * (v - 0.5f) * 2.0f * glm::dot(glm::abs(up), h);
      return std::pair(p, n);
    });
  }
  return finished(m);
}

std::shared_ptr<Mesh> sphere(float radius, int segments, int rings) {
  auto m = std::make_shared<Mesh>();
  m->name = "Sphere";
  grid(*m, segments, rings, [&](float u, float v) {
    const float theta = u * 2 * pi, phi = (v - 0.5f) * pi;
    const glm::vec3 n(std::cos(phi) * std::cos(theta), std::sin(phi), std::cos(phi) * std::sin(theta));
    return std::pair(n * radius, n);
  });
  return finished(m);
}

std::shared_ptr<Mesh> cylinder(float radius, float height, int segments) {
  auto m = std::make_shared<Mesh>();
  m->name = "Cylinder";
  grid(*m, segments, 1, [&](float u, float v) {
    const float a = u * 2 * pi;
    const glm::vec3 n(std::cos(a), 0, std::sin(a));
    return std::pair(n * radius + glm::vec3(0, v * height, 0), n);
  });
  for (int cap = 0; cap < 2; ++cap) {
    const float y = cap ? height : 0;
    const glm::vec3 n(0, cap ? 1 : -1, 0);
    grid(*m, segments, 1, [&](float u, float v) {
      // The top runs its angle backwards because its normal is flipped. At v = 0 the whole row
      // sits on the axis, so one triangle of each quad has no area.
      const float a = (cap ? -u : u) * 2 * pi;
      return std::pair(glm::vec3(std::cos(a) * radius * v, y, std::sin(a) * radius * v), n);
    });
  }
  return finished(m);
}

}  // namespace zub::shapes
