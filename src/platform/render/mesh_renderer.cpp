/*
 * Finds where a mesh lies in the world and, for skinned ones, keeps a renderer's own blended
 * positions and normals. Weight changes only alter weights_ and a flag; the next shape_buffer()
 * call compares the weights with those last applied and refills the buffer when needed.
 * vertex_array() lays that buffer over the shared mesh's other data. With all weights at zero both
 * return 0 and the mesh's own arrays serve.
 */
#include "platform/render/mesh_renderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/gl.h"
#include "platform/scene/object.h"

namespace zub {
namespace {

// The smallest axis-aligned box around the transformed box, without visiting its eight corners:
// each half size is spread by the absolute values of its matrix column. Half sizes (1, 2, 3)
// turned 90 degrees about z give (2, 1, 3).
Bounds transform_bounds(const Bounds& b, const glm::mat4& m) {
  Bounds out;
  const glm::vec3 c = glm::vec3(m * glm::vec4(b.center(), 1));
  glm::vec3 extent(0);
  const glm::vec3 half = (b.max - b.min) * 0.5f;
  for (int i = 0; i < 3; ++i) extent += glm::abs(glm::vec3(m[i])) * half[i];
  out.min = c - extent;
  out.max = c + extent;
  return out;
}

// Depth first, the object before its children; the first match wins.
void find_all(Object& o, std::string_view name, Object*& found) {
  if (found) return;
  if (o.name() == name) {
    found = &o;
    return;
  }
  for (Object* c : o.children()) find_all(*c, name, found);
}

}  // namespace

Bounds MeshRenderer::world_bounds() const {
  if (!mesh) return {object().position(), object().position()};
  return transform_bounds(mesh->bounds(), object().world_matrix());
}

bool SkinnedMeshRenderer::bind_bones(Object& root) {
  bool all = true;
  bones.resize(bone_names.size(), nullptr);
  for (std::size_t i = 0; i < bone_names.size(); ++i) {
    Object* found = nullptr;
    find_all(root, bone_names[i], found);
    if (found)
      bones[i] = found;
    else
      all = false;
  }
  return all;
}

void SkinnedMeshRenderer::set_blend_shape_weight(int index, float weight) {
  if (!mesh || index < 0 || index >= static_cast<int>(mesh->blend_shapes.size())) return;
  if (weights_.size() != mesh->blend_shapes.size()) weights_.resize(mesh->blend_shapes.size(), 0.0f);
  if (weights_[index] == weight) return;
  weights_[index] = weight;
  shapes_dirty_ = true;
}

void SkinnedMeshRenderer::set_blend_shape_weight(std::string_view shape, float weight) {
  if (mesh) set_blend_shape_weight(mesh->blend_shape_index(shape), weight);
}

float* SkinnedMeshRenderer::blend_shape_slot(std::string_view shape) {
  const int index = mesh ? mesh->blend_shape_index(shape) : -1;
  if (index < 0) return nullptr;
  // Sized before the address is taken; the pointer holds until weights_ is resized again or the
  // renderer goes away.
  if (weights_.size() != mesh->blend_shapes.size()) weights_.resize(mesh->blend_shapes.size(), 0.0f);
  return &weights_[std::size_t(index)];
}

float SkinnedMeshRenderer::blend_shape_weight(int index) const {
  return index >= 0 && index < static_cast<int>(weights_.size()) ? weights_[index] : 0.0f;
}

Bounds SkinnedMeshRenderer::world_bounds() const {
  if (!mesh) return MeshRenderer::world_bounds();
  // The pose moves vertices away from the rest shape: cover the bones, padded by the rest size.
  bool any = false;
  Bounds b;
  for (const Object* bone : bones) {
    if (!bone) continue;
    const glm::vec3 p = bone->position();
    // The first bone replaces the zero box, which would otherwise pull the origin in.
    b.min = any ? glm::min(b.min, p) : p;
    b.max = any ? glm::max(b.max, p) : p;
    any = true;
  }
  if (!any) return MeshRenderer::world_bounds();
  const glm::vec3 size = mesh->bounds().max - mesh->bounds().min;
  // A quarter of the largest side: a size of (0.4, 1.6, 0.4) pads by 0.4 on every side.
  const float pad = 0.25f * std::max({size.x, size.y, size.z});
  b.min -= glm::vec3(pad);
  b.max += glm::vec3(pad);
  return b;
}

unsigned SkinnedMeshRenderer::shape_buffer() {
  if (!mesh) return 0;
  // Names from an older context mean nothing here; forget them without deleting and build anew.
  if (generation_ != gl::context_generation()) {
    vao_ = shadow_vao_ = vbo_ = 0;
    generation_ = gl::context_generation();
    shapes_dirty_ = true;
  }
  // Comparing the weights also catches writes made through blend_shape_slot(), which set no flag.
  if (!shapes_dirty_ && weights_ == applied_) return any_shape_ ? vbo_ : 0;
  shapes_dirty_ = false;
  applied_ = weights_;
  any_shape_ = false;
  for (float w : weights_) any_shape_ |= w != 0;
  if (!any_shape_) return 0;
  const Mesh& m = *mesh;
  std::vector<glm::vec3> shape(m.positions.size() * 2);
  for (std::size_t i = 0; i < m.positions.size(); ++i) {
    shape[i * 2] = m.positions[i];
    // Needs a normal for each position, as finish() provides.
    shape[i * 2 + 1] = m.normals[i];
  }
  for (std::size_t s = 0; s < weights_.size(); ++s) {
    const float w = weights_[s] / 100.0f;
    if (w == 0) continue;
    const BlendShape& bs = m.blend_shapes[s];
    for (std::size_t i = 0; i < bs.positions.size() && i < m.positions.size(); ++i)
      shape[i * 2] += bs.positions[i] * w;
    for (std::size_t i = 0; i < bs.normals.size() && i < m.positions.size(); ++i)
      shape[i * 2 + 1] += bs.normals[i] * w;
  }
  if (!vbo_) glGenBuffers(1, &vbo_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(shape.size() * sizeof(glm::vec3)), shape.data(), GL_DYNAMIC_DRAW);
  return vbo_;
}

unsigned SkinnedMeshRenderer::vertex_array(bool shadow) {
  // This comes first: it drops a stale vao_ after a context change. Later refills keep the
  // buffer's name, so a built array stays valid.
  const unsigned shape = shape_buffer();
  if (!shape) return 0;
  unsigned& vao = shadow ? shadow_vao_ : vao_;
  if (!vao) {
    // An upload in buffers() ends with no vertex array bound, so it must run before the new one is
    // bound.
    const MeshBuffers& shared = mesh->buffers();
    glGenVertexArrays(1, &vao);
    glBindVertexArray(vao);
    bind_vertex_layout(shared, shape, shadow);
    glBindVertexArray(0);
  }
  return vao;
}

void SkinnedMeshRenderer::OnDestroy() {
  if (gl::has_context() && generation_ == gl::context_generation()) {
    const unsigned arrays[2] = {vao_, shadow_vao_};
    glDeleteVertexArrays(2, arrays);
    if (vbo_) glDeleteBuffers(1, &vbo_);
  }
  vao_ = shadow_vao_ = vbo_ = 0;
}

}  // namespace zub
