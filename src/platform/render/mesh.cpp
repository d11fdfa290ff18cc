/*
 * Prepares a mesh's triangles on the CPU and keeps them in GL buffers. After the public arrays
 * change, finish() reorders the indices, derives missing normals and tangents, builds a coarser
 * index list for shadows, measures the bounds and marks the data dirty. buffers() uploads dirty
 * data the next time it is asked, or everything again when the GL context has been replaced. Each
 * vertex is split over two buffers, so that a renderer with blend shapes can replace positions and
 * normals and share the rest.
 */
#include "platform/render/mesh.h"

#include <algorithm>
#include <cstring>

#include <meshoptimizer.h>

#include "platform/render/gl.h"

namespace zub {
namespace {

// 32 bytes: the tangent at offset 0, uv at 16, joints at 24 and weights at 28.
// bind_vertex_layout() repeats these offsets as numbers, so the two must change together.
struct RestVertex {
  glm::vec4 tangent;
  glm::vec2 uv;
  glm::u8vec4 joints;
  glm::u8vec4 weights;  // 0..255 for 0..1
};

}  // namespace

Mesh::~Mesh() {
  // GL reuses names, so the same number in a newer context may belong to another object; only
  // names of the current context are deleted. The shadow names may still be 0, which GL ignores.
  if (gpu_.vao && gl::has_context() && gpu_.generation == gl::context_generation()) {
    const GLuint arrays[2] = {gpu_.vao, gpu_.shadow_vao};
    glDeleteVertexArrays(2, arrays);
    const GLuint b[4] = {gpu_.shape_vbo, gpu_.rest_vbo, gpu_.ibo, gpu_.shadow_ibo};
    glDeleteBuffers(4, b);
  }
}

int Mesh::blend_shape_index(std::string_view shape) const {
  for (std::size_t i = 0; i < blend_shapes.size(); ++i)
    if (blend_shapes[i].name == shape) return static_cast<int>(i);
  return -1;
}

SubMesh Mesh::submesh(std::size_t i) const {
  if (submeshes.empty()) return {0, static_cast<std::uint32_t>(indices.size())};
  return submeshes[i];
}

void Mesh::finish() {
  // Triangles in the order that reuses the most shaded vertices: vertex work is the part of a picture
  // that a software rasteriser cannot spread over its threads.
  for (std::size_t s = 0; s < submesh_count(); ++s) {
    const SubMesh sub = submesh(s);
    if (sub.first + sub.count > indices.size()) continue;
    // Reordered in place and within one submesh, so each range keeps its triangles and its
    // material.
    meshopt_optimizeVertexCache(indices.data() + sub.first, indices.data() + sub.first, sub.count,
                                positions.size());
  }
  // Normals come first, since compute_tangents() reads one for each position.
  if (normals.size() != positions.size()) recalculate_normals();
  if (tangents.size() != positions.size()) compute_tangents();
  simplify_shadow();
  bounds_ = {};
  if (positions.empty()) return;
  bounds_.min = bounds_.max = positions[0];
  for (const auto& p : positions) {
    bounds_.min = glm::min(bounds_.min, p);
    bounds_.max = glm::max(bounds_.max, p);
  }
  // Blend shapes may push vertices out; the bounds cover every shape at full weight.
  for (const auto& shape : blend_shapes)
    for (std::size_t i = 0; i < shape.positions.size() && i < positions.size(); ++i) {
      bounds_.min = glm::min(bounds_.min, positions[i] + shape.positions[i]);
      bounds_.max = glm::max(bounds_.max, positions[i] + shape.positions[i]);
    }
  dirty_ = true;  // upload again
}

void Mesh::simplify_shadow() {
  shadow_indices_.clear();
  shadow_submeshes_.clear();
  constexpr std::size_t dense = 3000 * 3;  // indices; lighter meshes cast with all their triangles
  if (indices.size() < dense) return;
  for (std::size_t s = 0; s < submesh_count(); ++s) {
    const SubMesh sub = submesh(s);
    std::vector<std::uint32_t> coarse(sub.count);
    // The target is a third of the triangles, rounded down to whole ones: 9000 indices give 9000 /
    // 3 / 3 * 3 = 3000. The simplifier may stop above it once the error would pass 0.02 of the
    // mesh's extent. A range beyond the indices yields 0.
    const std::size_t n =
        sub.first + sub.count > indices.size()
            ? 0
            : meshopt_simplify(coarse.data(), indices.data() + sub.first, sub.count, &positions[0].x,
                               positions.size(), sizeof(glm::vec3), sub.count / 3 / 3 * 3, 0.02f);
    // An entry is stored even when n is 0, so shadow submesh i still matches submesh i.
    shadow_submeshes_.push_back({std::uint32_t(shadow_indices_.size()), std::uint32_t(n)});
    shadow_indices_.insert(shadow_indices_.end(), coarse.begin(), coarse.begin() + std::ptrdiff_t(n));
  }
}

void Mesh::recalculate_normals() {
  normals.assign(positions.size(), glm::vec3(0));
  for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
    const auto a = indices[t], b = indices[t + 1], c = indices[t + 2];
    // The cross product's length is twice the triangle's area, so leaving it unnormalised lets
    // large triangles weigh more in the sum.
    const glm::vec3 n = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
    normals[a] += n;
    normals[b] += n;
    normals[c] += n;
  }
  // A vertex in no triangle, or only in degenerate ones, has a zero sum that cannot be normalised;
  // it points up instead.
  for (auto& n : normals) n = glm::length(n) > 0 ? glm::normalize(n) : glm::vec3(0, 1, 0);
}

void Mesh::compute_tangents() {
  tangents.assign(positions.size(), glm::vec4(1, 0, 0, 1));
  if (uvs.size() != positions.size()) return;
  std::vector<glm::vec3> tan(positions.size(), glm::vec3(0)), bit(positions.size(), glm::vec3(0));
  for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
    const auto a = indices[t], b = indices[t + 1], c = indices[t + 2];
    const glm::vec3 e1 = positions[b] - positions[a], e2 = positions[c] - positions[a];
    const glm::vec2 d1 = uvs[b] - uvs[a], d2 = uvs[c] - uvs[a];
    // The determinant of the uv edges; near zero, the triangle has no usable uv area and the
    // division would blow up. With d1 = (1, 0) and d2 = (0, 1) it is 1, and s = e1, u = e2.
    const float det = d1.x * d2.y - d2.x * d1.y;
    if (std::abs(det) < 1e-12f) continue;
    const float r = 1.0f / det;
    const glm::vec3 s = (e1 * d2.y - e2 * d1.y) * r, u = (e2 * d1.x - e1 * d2.x) * r;
    for (auto v : {a, b, c}) {
      tan[v] += s;
      bit[v] += u;
    }
  }
  for (std::size_t i = 0; i < positions.size(); ++i) {
    const glm::vec3 n = normals[i];
    glm::vec3 t = tan[i] - n * glm::dot(n, tan[i]);
    if (glm::length(t) < 1e-8f) continue;
    t = glm::normalize(t);
    // The bitangent of this space is cross(t, n) (clockwise fronts); w says whether v runs along it.
    const float w = glm::dot(glm::cross(t, n), bit[i]) < 0 ? -1.0f : 1.0f;
    tangents[i] = glm::vec4(t, w);
  }
}

void bind_vertex_layout(const MeshBuffers& mesh, unsigned shape_vbo, bool shadow) {
  glBindBuffer(GL_ARRAY_BUFFER, shape_vbo);
  glEnableVertexAttribArray(gl::attr_position);
  glVertexAttribPointer(gl::attr_position, 3, GL_FLOAT, GL_FALSE, 24, nullptr);
  glEnableVertexAttribArray(gl::attr_normal);
  glVertexAttribPointer(gl::attr_normal, 3, GL_FLOAT, GL_FALSE, 24, reinterpret_cast<void*>(12));
  glBindBuffer(GL_ARRAY_BUFFER, mesh.rest_vbo);
  constexpr GLsizei stride = sizeof(RestVertex);
  glEnableVertexAttribArray(gl::attr_tangent);
  glVertexAttribPointer(gl::attr_tangent, 4, GL_FLOAT, GL_FALSE, stride, nullptr);
  glEnableVertexAttribArray(gl::attr_uv);
  glVertexAttribPointer(gl::attr_uv, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(16));
  glEnableVertexAttribArray(gl::attr_joints);
  glVertexAttribIPointer(gl::attr_joints, 4, GL_UNSIGNED_BYTE, stride, reinterpret_cast<void*>(24));
  glEnableVertexAttribArray(gl::attr_weights);
  glVertexAttribPointer(gl::attr_weights, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(28));
  // The index buffer binding is stored in the bound vertex array, so a draw needs only that array.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, shadow && mesh.shadow_ibo ? mesh.shadow_ibo : mesh.ibo);
}

const MeshBuffers& Mesh::buffers() {
  if (gpu_.generation != gl::context_generation()) {
    gpu_ = {};  // none yet, or names of a context that is gone
    glGenVertexArrays(1, &gpu_.vao);
    GLuint b[3];
    glGenBuffers(3, b);
    gpu_.shape_vbo = b[0];
    gpu_.rest_vbo = b[1];
    gpu_.ibo = b[2];
    gpu_.generation = gl::context_generation();
    dirty_ = true;
  }
  if (!dirty_) return gpu_;
  dirty_ = false;
  const std::size_t n = positions.size();
  std::vector<glm::vec3> shape(n * 2);
  for (std::size_t i = 0; i < n; ++i) {
    shape[i * 2] = positions[i];
    shape[i * 2 + 1] = i < normals.size() ? normals[i] : glm::vec3(0, 1, 0);
  }
  std::vector<RestVertex> rest(n);
  for (std::size_t i = 0; i < n; ++i) {
    rest[i].tangent = i < tangents.size() ? tangents[i] : glm::vec4(1, 0, 0, 1);
    rest[i].uv = i < uvs.size() ? uvs[i] : glm::vec2(0);
    rest[i].joints = i < joints.size() ? joints[i] : glm::u8vec4(0);
    const glm::vec4 w = i < weights.size() ? weights[i] : glm::vec4(1, 0, 0, 0);
    // Adding 0.5 before truncation rounds to nearest: 0.5 * 255 + 0.5 = 128.
    rest[i].weights = glm::u8vec4(glm::clamp(w * 255.0f + 0.5f, 0.0f, 255.0f));
  }
  glBindVertexArray(gpu_.vao);
  glBindBuffer(GL_ARRAY_BUFFER, gpu_.shape_vbo);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(shape.size() * sizeof(glm::vec3)), shape.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ARRAY_BUFFER, gpu_.rest_vbo);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(rest.size() * sizeof(RestVertex)), rest.data(), GL_STATIC_DRAW);
  bind_vertex_layout(gpu_, gpu_.shape_vbo);
  // Up to 65535 vertices the highest index is 65534, which fits 16 bits. The shadow list refers to
  // the same vertices and so shares the width.
  gpu_.wide_indices = n > 65535;
  // Fills the index buffer of the vertex array bound at the time, so the right array must be bound
  // before each call.
  auto upload = [&](const std::vector<std::uint32_t>& list) {
    if (gpu_.wide_indices) {
      glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(list.size() * 4), list.data(), GL_STATIC_DRAW);
    } else {
      std::vector<std::uint16_t> narrow(list.begin(), list.end());
      glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(narrow.size() * 2), narrow.data(), GL_STATIC_DRAW);
    }
  };
  upload(indices);
  if (has_shadow_detail()) {
    if (!gpu_.shadow_vao) {
      glGenVertexArrays(1, &gpu_.shadow_vao);
      glGenBuffers(1, &gpu_.shadow_ibo);
    }
    glBindVertexArray(gpu_.shadow_vao);
    bind_vertex_layout(gpu_, gpu_.shape_vbo, true);
    upload(shadow_indices_);
  }
  glBindVertexArray(0);
  return gpu_;
}

}  // namespace zub
