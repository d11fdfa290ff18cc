// The particles of a camera's view: quads built on the CPU facing the camera, one draw a system.
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>

#include "platform/render/scene_drawer.h"
#include "platform/render/shaders.h"
#include "platform/scene/object.h"

namespace zub {
namespace {

// Nine packed floats, 36 bytes: position at byte 0, uv at 12, color at 20. The attribute pointers
// in draw_particles spell those offsets as literals, so a field moved or added here must change
// them too.
struct ParticleVertex {
  glm::vec3 position;
  glm::vec2 uv;
  glm::vec4 color;
};

}  // namespace

void SceneDrawer::draw_particles(Frame& f) {
  if (f.list.particles.empty()) return;
  // A new context knows none of the old names, so they are dropped without a delete and the block
  // below makes fresh ones.
  if (generation_ != gl::context_generation()) {
    particle_vbo_ = particle_vao_ = 0;
    generation_ = gl::context_generation();
  }
  if (!particle_vbo_) {
    glGenBuffers(1, &particle_vbo_);
    glGenVertexArrays(1, &particle_vao_);
    // The vertex array records the attribute layout and the buffer bound at each pointer call, so
    // this setup is needed once per context.
    glBindVertexArray(particle_vao_);
    glBindBuffer(GL_ARRAY_BUFFER, particle_vbo_);
    constexpr GLsizei stride = sizeof(ParticleVertex);
    glEnableVertexAttribArray(gl::attr_position);
    glVertexAttribPointer(gl::attr_position, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(gl::attr_uv);
    glVertexAttribPointer(gl::attr_uv, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(12));
    glEnableVertexAttribArray(gl::attr_color);
    glVertexAttribPointer(gl::attr_color, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(20));
  }
  const ParticleProgram& p = particle_program();
  glUseProgram(p.id);
  glUniformMatrix4fv(p.view_proj, 1, GL_FALSE, glm::value_ptr(f.view_proj));
  set_finish_uniforms(p, f.list.settings, f.eye, f.grade.params, f.grade.tint);
  glBindVertexArray(particle_vao_);
  glBindBuffer(GL_ARRAY_BUFFER, particle_vbo_);
  glEnable(GL_BLEND);
  // Depth writes stay off so that overlapping quads do not cut holes in each other; the depth test
  // left on by draw still hides them behind solid surfaces.
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  const glm::vec3 cam_right = f.camera.object().right(), cam_up = f.camera.object().up();
  std::vector<ParticleVertex> vertices;
  for (ParticleSystem* ps : f.list.particles) {
    if (!(ps->object().layer() & f.camera.culling_mask)) continue;
    vertices.clear();
    for (const auto& q : ps->particles()) {
      const float t = std::clamp(q.age / q.life, 0.0f, 1.0f);
      // Sizes are full widths, so the corner offset is half: 0.04 to 0.02 at mid-life mixes to
      // 0.03 and gives 0.015.
      const float half = glm::mix(ps->size, ps->end_size, t) * 0.5f;
      glm::vec4 color = glm::mix(ps->start_color, ps->end_color, t) * q.color;
      glm::vec3 a = cam_right * half, b = cam_up * half;
      const float speed = glm::length(q.velocity);
      if (ps->stretch > 0 && speed > 1e-3f) {
        // Streak along the motion as seen from the camera.
        glm::vec3 along = q.velocity - f.forward * glm::dot(q.velocity, f.forward);
        // Motion straight towards or away from the camera leaves almost nothing across the view,
        // and normalizing it would divide by about zero, so such a particle keeps its square.
        if (glm::length(along) > 1e-4f) {
          along = glm::normalize(along);
          // The streak is size plus stretch times speed long: a stretch of 0.05 at 4 metres a
          // second adds 0.2 metres.
          b = along * (half + ps->stretch * speed * 0.5f);
          a = glm::normalize(glm::cross(f.forward, along)) * half;
        }
      } else if (ps->flutter > 0) {
        const float spin = q.phase + q.age * 7.0f;
        const glm::vec3 r = cam_right * std::cos(spin) + cam_up * std::sin(spin);
        const glm::vec3 u = glm::cross(f.forward, r);
        a = r * half;
        b = u * half * std::abs(std::cos(q.age * 9.0f + q.phase));  // the paper turns edge-on and back
      }
      const glm::vec3 c = q.position;
      const ParticleVertex v0{c - a - b, {0, 0}, color}, v1{c + a - b, {1, 0}, color},
          v2{c + a + b, {1, 1}, color}, v3{c - a + b, {0, 1}, color};
      // Two triangles share the v0 to v2 diagonal, six vertices a quad without an index buffer.
      vertices.insert(vertices.end(), {v0, v1, v2, v0, v2, v3});
    }
    if (vertices.empty()) continue;
    glUniform1i(p.additive, ps->blending == Blending::additive ? 1 : 0);
    glBlendFunc(GL_SRC_ALPHA, ps->blending == Blending::additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, (ps->texture ? ps->texture : dot_)->gl_handle());
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(ParticleVertex)), vertices.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(vertices.size()));
  }
  glBindVertexArray(0);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
}

}  // namespace zub
