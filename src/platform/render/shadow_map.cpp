/*
 * Draws the depth of the shadow casters as seen from the first light and builds the matrix that
 * leads from world space into that texture. render() chooses a sphere to cover, sizes the texture
 * through ensure(), fits an orthographic view around the sphere and fills it with draw_depth().
 * The sphere is kept for covers(), which tells whether a box can lie in the shadowed region. After
 * a successful render() the shadow framebuffer and viewport stay bound, so the caller must set its
 * own before drawing colour.
 */
#include "platform/render/shadow_map.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/render/shaders.h"
#include "platform/scene/object.h"

namespace zub {

// Reads the six clip planes from the matrix rows, which the transpose makes indexable. They stay
// unnormalised because only the sign matters. A box is rejected when it lies wholly behind one
// plane; some boxes near a corner pass though they are outside, which costs a draw but loses
// nothing.
bool in_frustum(const glm::mat4& m, const Bounds& b) {
  const glm::mat4 t = glm::transpose(m);
  const glm::vec4 planes[6] = {t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
  const glm::vec3 c = b.center(), e = (b.max - b.min) * 0.5f;
  for (const glm::vec4& p : planes) {
    // The box's half size measured along the plane's normal. For the plane x >= -5 and a centre at
    // x = -6, a half size of 2 gives -6 + 5 + 2 = 1 and is kept, while 0.5 gives -0.5 and is
    // dropped.
    const float reach = std::abs(p.x) * e.x + std::abs(p.y) * e.y + std::abs(p.z) * e.z;
    if (glm::dot(glm::vec3(p), c) + p.w + reach < 0) return false;
  }
  return true;
}

bool ShadowMap::covers(const Bounds& b) const {
  // Clamping the centre to the box yields the box's nearest point, or the centre itself when it is
  // inside, so the distance is then 0.
  const glm::vec3 nearest = glm::clamp(center_, b.min, b.max);
  return glm::dot(nearest - center_, nearest - center_) <= radius_ * radius_;
}

ShadowMap::~ShadowMap() {
  // In a later context the same ids could belong to other objects, so they are deleted only in the
  // one that made them.
  if (texture_ && gl::has_context() && generation_ == gl::context_generation()) {
    glDeleteTextures(1, &texture_);
    glDeleteFramebuffers(1, &fbo_);
  }
}

void ShadowMap::ensure(int size) {
  // The old objects went with their context. Resetting size_ as well forces new storage even when
  // the requested size is the same.
  if (generation_ != gl::context_generation()) {
    texture_ = fbo_ = 0;
    size_ = 0;
    generation_ = gl::context_generation();
  }
  if (size_ == size) return;
  if (!texture_) {
    glGenTextures(1, &texture_);
    glGenFramebuffers(1, &fbo_);
  }
  size_ = size;
  glBindTexture(GL_TEXTURE_2D, texture_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT,
               nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Makes a sampler2DShadow lookup return the result of the comparison, 1 where the point is no
  // farther than the stored depth. In GLES 3.0 a depth texture with linear filtering is incomplete
  // without this mode.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
  const GLenum none = GL_NONE;
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
}

bool ShadowMap::render(DrawList& list) {
  // Only light 0 is considered, the same one that the SHADOWED shader dims, so a directional light
  // must come first in the list.
  if (list.lights.empty() || list.lights[0]->kind != LightKind::directional || !list.lights[0]->shadows)
    return false;
  const Light& light = *list.lights[0];
  glm::vec3 center = light.shadow_center;
  float radius = light.shadow_radius;
  // Without a radius of its own the light is fitted to the casters' bounds. The first caster seeds
  // the box, so the initial value of Bounds plays no part.
  if (radius <= 0) {
    bool any = false;
    Bounds all;
    for (const auto& item : list.items) {
      if (!item.renderer->casts_shadows) continue;
      all.min = any ? glm::min(all.min, item.bounds.min) : item.bounds.min;
      all.max = any ? glm::max(all.max, item.bounds.max) : item.bounds.max;
      any = true;
    }
    if (!any) return false;
    center = all.center();
    // The cap keeps texels fine in a large scene: at 40 and 2048 texels, one covers 80 / 2048,
    // about 0.04 units.
    radius = std::min(all.radius(), 40.0f);
  }
  center_ = center;
  radius_ = radius;
  ensure(std::clamp(light.shadow_resolution, 256, 4096));
  const glm::vec3 dir = glm::normalize(light.object().forward());
  // An up vector nearly parallel to the light's direction would make the view matrix degenerate.
  const glm::vec3 up = std::abs(dir.y) > 0.95f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
  glm::mat4 view = glm::lookAtLH(center - dir * radius * 2.0f, center, up);
  // Whole texels: the shadow's edges stay put while the fitted sphere moves.
  const float texel = 2 * radius / float(size_);
  glm::vec4 origin = view * glm::vec4(0, 0, 0, 1);
  // With radius 16 and size 1024 a texel is 0.03125; an origin at 0.05 is 1.6 texels, rounds to 2
  // and moves the view by 0.0125.
  const glm::vec2 snapped = glm::round(glm::vec2(origin) / texel) * texel;
  view = glm::translate(glm::mat4(1), glm::vec3(snapped - glm::vec2(origin), 0)) * view;
  // The eye is two radii back, so the sphere spans depths of one to three radii; the planes at 0.5
  // and 4 leave room for casters just outside it.
  const glm::mat4 proj = glm::orthoLH_NO(-radius, radius, -radius, radius, radius * 0.5f, radius * 4.0f);
  const glm::mat4 view_proj = proj * view;
  // Turns clip coordinates of -1 to 1 into texture coordinates and depth of 0 to 1; the scale
  // applies first.
  const glm::mat4 bias =
      glm::translate(glm::mat4(1), glm::vec3(0.5f)) * glm::scale(glm::mat4(1), glm::vec3(0.5f));
  matrix_ = bias * view_proj;

  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glViewport(0, 0, size_, size_);
  // glClear obeys both the scissor and the depth mask, so these are set before it.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1.5f, 3.0f);
  // The faces turned away from the light cast: a lit surface then never shadows itself, even where the
  // coarser shadow triangles stand out of it.
  glFrontFace(GL_CW);
  glCullFace(GL_FRONT);
  draw_depth(list, view_proj, true);
  glCullFace(GL_BACK);
  glDisable(GL_POLYGON_OFFSET_FILL);
  return true;
}

void draw_depth(DrawList& list, const glm::mat4& view_proj, bool shadow_casters_only) {
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_BLEND);
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  // Uniforms belong to a program, so switching programs also forgets whose matrices were uploaded.
  GLuint current = 0;
  const DrawItem* uploaded = nullptr;  // whose matrices the current program holds
  for (auto& item : list.items) {
    MeshRenderer& r = *item.renderer;
    if (shadow_casters_only && !r.casts_shadows) continue;
    if (!in_frustum(view_proj, item.bounds)) continue;
    const MeshBuffers& mb = r.mesh->buffers();
    // The coarse mesh has its own index ranges, so this choice must also govern the submesh picked
    // below.
    const bool coarse = shadow_casters_only && mb.shadow_vao;
    GLuint vao = coarse ? mb.shadow_vao : mb.vao;
    // A skinned renderer may have a vertex array of its own; 0 falls back to the mesh's.
    if (auto* s = dynamic_cast<SkinnedMeshRenderer*>(&r))
      if (GLuint own = s->vertex_array(coarse)) vao = own;
    glBindVertexArray(vao);
    for (std::size_t i = 0; i < r.mesh->submesh_count(); ++i) {
      const Material* m = r.material(i);
      // Blended materials are left out, as their depth would hide or shadow things as if they were
      // solid.
      if (!m || (shadow_casters_only && !m->casts_shadows) || m->blending == Blending::transparent ||
          m->blending == Blending::additive)
        continue;
      const bool cut = m->blending == Blending::cutout;
      const DepthProgram& p = depth_program(item.skinned, cut);
      if (p.id != current) {
        glUseProgram(p.id);
        glUniformMatrix4fv(p.view_proj, 1, GL_FALSE, glm::value_ptr(view_proj));
        current = p.id;
        uploaded = nullptr;
      }
      if (uploaded != &item) {
        upload_placement(p, item, list);
        uploaded = &item;
      }
      if (m->double_sided)
        glDisable(GL_CULL_FACE);
      else
        glEnable(GL_CULL_FACE);
      if (cut) {
        glUniform1f(p.cutout, m->get_float("_Cutoff", 0.5f));
        if (auto t = m->main_texture()) {
          glActiveTexture(GL_TEXTURE0 + unit_main);
          glBindTexture(GL_TEXTURE_2D, t->gl_handle());
        }
      }
      const SubMesh sm = coarse ? r.mesh->shadow_submesh(i) : r.mesh->submesh(i);
      // The offset is in bytes: a first index of 300 means 600 with 16-bit indices and 1200 with
      // 32-bit ones.
      glDrawElements(GL_TRIANGLES, GLsizei(sm.count), mb.wide_indices ? GL_UNSIGNED_INT : GL_UNSIGNED_SHORT,
                     reinterpret_cast<void*>(std::uintptr_t(sm.first) * (mb.wide_indices ? 4 : 2)));
    }
  }
  glBindVertexArray(0);
  // Left masked, later colour passes would write nothing.
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

}  // namespace zub
