/*
 * Draws the 3D part of a picture. prepare runs once per picture to render the shadow map; draw
 * then runs for each camera and relies on that result. draw builds a Frame with the camera's
 * matrices and colour grading, clears the camera's rectangle as its clear mode asks, and passes
 * the Frame to the opaque surfaces, the transparent surfaces and the particles. That order
 * matters, because the later ones are tested against the depth the opaque ones wrote.
 */
#include "platform/render/scene_drawer.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cstdint>

#include "platform/render/shaders.h"
#include "platform/scene/object.h"

namespace zub {

namespace {

// Squaring stands in for the sRGB curve: 0.5 becomes 0.25. graded undoes it with a square root.
glm::vec3 linear(glm::vec3 srgb) { return srgb * srgb; }

std::shared_ptr<Texture> soft_dot() {
  constexpr int n = 32;
  std::vector<std::uint8_t> px(n * n * 4);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      // Pixel centres map into -1 to 1: x 0 gives about -0.969 and x 31 gives 0.969, so the dot is
      // symmetric.
      const float dx = (float(x) + 0.5f) / n * 2 - 1, dy = (float(y) + 0.5f) / n * 2 - 1;
      const float d = std::sqrt(dx * dx + dy * dy);
      const float a = std::clamp(1.0f - d, 0.0f, 1.0f);
      std::uint8_t* p = &px[std::size_t(y * n + x) * 4];
      p[0] = p[1] = p[2] = 255;
      // The power below 1 fattens the falloff: halfway out, 0.5 becomes about 0.574, stored as
      // 146.
      p[3] = std::uint8_t(std::pow(a, 0.8f) * 255);
    }
  return Texture::from_rgba(n, n, px, true);
}

// The camera's colour correction applied to one colour, as the shaders do, for the clear colour.
glm::vec3 graded(glm::vec3 srgb, const glm::vec4& g, const glm::vec3& tint) {
  // g holds the exposure factor, contrast, saturation and an on switch, as draw fills them.
  // Exposure multiplies linear light, while the rest works on the encoded colour.
  glm::vec3 c = glm::sqrt(linear(srgb) * g.x);
  if (g.w > 0.5f) {
    // Contrast pivots on mid-grey: at 2, a value of 0.75 becomes 1 and 0.5 stays.
    c = (c - 0.5f) * g.y + 0.5f;
    const float luma = glm::dot(c, glm::vec3(0.2126f, 0.7152f, 0.0722f));
    c = glm::mix(glm::vec3(luma), c, g.z) * tint;
  }
  return glm::clamp(c, 0.0f, 1.0f);
}

void bind(GLint unit, Texture* t) {
  glActiveTexture(GLenum(GL_TEXTURE0 + unit));
  glBindTexture(GL_TEXTURE_2D, t->gl_handle());
}

}  // namespace

SceneDrawer::SceneDrawer() : dot_(soft_dot()) {}

SceneDrawer::~SceneDrawer() {
  // Names from a lost context are not deleted: in a newer one the same numbers could belong to
  // other objects.
  if (particle_vbo_ && gl::has_context() && generation_ == gl::context_generation()) {
    glDeleteBuffers(1, &particle_vbo_);
    glDeleteVertexArrays(1, &particle_vao_);
  }
}

void SceneDrawer::prepare(DrawList& list) { has_shadow_ = shadow_.render(list); }

void SceneDrawer::draw(Camera& camera, DrawList& list, glm::ivec4 viewport) {
  const float aspect = float(viewport.z) / float(std::max(viewport.w, 1));
  camera.set_aspect(aspect);
  Frame frame{camera,
              list,
              camera.projection_matrix(aspect) * camera.view_matrix(),
              camera.object().position(),
              camera.object().forward(),
              {}};
  // Exposure is in stops: 1 doubles the light and -1 halves it. tint.w scales the tint colour.
  if (auto* cc = camera.object().get<ColorCorrection>(); cc && cc->enabled())
    frame.grade = {{std::exp2(cc->exposure), cc->contrast, cc->saturation, 1},
                   glm::vec3(cc->tint) * cc->tint.w};
  glViewport(viewport.x, viewport.y, viewport.z, viewport.w);
  // glClear ignores the viewport but obeys the scissor, so this confines the clears below to the
  // camera's rectangle.
  glScissor(viewport.x, viewport.y, viewport.z, viewport.w);
  glEnable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  if (camera.clear == ClearMode::color) {
    const glm::vec3 c = graded(glm::vec3(camera.clear_color), frame.grade.params, frame.grade.tint);
    glClearColor(c.x, c.y, c.z, camera.clear_color.w);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  } else if (camera.clear == ClearMode::depth) {
    glClear(GL_DEPTH_BUFFER_BIT);
  }
  glFrontFace(GL_CW);
  glCullFace(GL_BACK);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  draw_surfaces(frame, false);
  draw_surfaces(frame, true);
  draw_particles(frame);
  // Left on, the scissor would crop the renderer's blit to the window.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
}

void SceneDrawer::draw_surfaces(Frame& f, bool transparent) {
  DrawList& list = f.list;
  order_.clear();
  for (std::size_t i = 0; i < list.items.size(); ++i) {
    const DrawItem& item = list.items[i];
    if (!(item.layer & f.camera.culling_mask)) continue;
    if (!in_frustum(f.view_proj, item.bounds)) continue;
    // An item whose submeshes mix solid and blended materials is listed in both passes; the
    // drawing loop below picks the submeshes that belong to each.
    bool wanted = false;
    for (std::size_t s = 0; s < item.renderer->mesh->submesh_count(); ++s)
      if (const Material* m = item.renderer->material(s))
        wanted |= (m->blending == Blending::transparent || m->blending == Blending::additive) == transparent;
    if (wanted) order_.push_back(i);
  }
  if (transparent) {
    // Blending needs what lies behind to be there already, so the farthest along the view comes
    // first.
    std::sort(order_.begin(), order_.end(), [&](std::size_t a, std::size_t b) {
      return glm::dot(list.items[a].bounds.center() - f.eye, f.forward) >
             glm::dot(list.items[b].bounds.center() - f.eye, f.forward);
    });
    glEnable(GL_BLEND);
    // Depth writes are off so that one blended surface does not hide another drawn after it.
    glDepthMask(GL_FALSE);
  } else {
    // Near first by the centre of the bounds, so that the depth test spares hidden pixels their
    // shading: a software rasteriser pays far more for pixels than for switching programs.
    auto reach = [&](const Bounds& b) { return glm::dot(b.center() - f.eye, b.center() - f.eye); };
    std::sort(order_.begin(), order_.end(), [&](std::size_t a, std::size_t b) {
      return reach(list.items[a].bounds) < reach(list.items[b].bounds);
    });
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
  }

  // Lights as the shaders take them: linear colour times intensity.
  glm::vec4 light_vector[max_lights], light_color[max_lights];
  const int light_count = int(std::min<std::size_t>(list.lights.size(), max_lights));
  int directional_count = 0;  // they come first in the list
  while (directional_count < light_count &&
         list.lights[std::size_t(directional_count)]->kind == LightKind::directional)
    ++directional_count;
  for (int i = 0; i < light_count; ++i) {
    const Light& l = *list.lights[std::size_t(i)];
    // w tells the kinds apart: 0 with a direction towards the light, 1 with a position.
    light_vector[i] = l.kind == LightKind::directional ? glm::vec4(-glm::normalize(l.object().forward()), 0)
                                                       : glm::vec4(l.object().position(), 1);
    light_color[i] = glm::vec4(linear(l.color) * l.intensity, std::max(l.range, 0.01f));
  }
  // The first light is taken as the shadow's source, so has_shadow_ must imply that the list has
  // one.
  const float shadow_strength = has_shadow_ ? list.lights[0]->shadow_strength : 0;
  const glm::vec3 sky = linear(list.settings.ambient_sky), ground = linear(list.settings.ambient_ground);

  glActiveTexture(GL_TEXTURE0 + unit_shadow);
  glBindTexture(GL_TEXTURE_2D, has_shadow_ ? shadow_.texture() : 0);
  GLuint current = 0;
  const DrawItem* uploaded = nullptr;  // whose matrices the current program holds
  for (std::size_t index : order_) {
    DrawItem& item = list.items[index];
    MeshRenderer& r = *item.renderer;
    const MeshBuffers& mb = r.mesh->buffers();
    GLuint vao = mb.vao;
    if (auto* s = dynamic_cast<SkinnedMeshRenderer*>(&r))
      if (GLuint own = s->vertex_array()) vao = own;
    glBindVertexArray(vao);
    for (std::size_t sub = 0; sub < r.mesh->submesh_count(); ++sub) {
      const Material* m = r.material(sub);
      if (!m) continue;
      const bool blended = m->blending == Blending::transparent || m->blending == Blending::additive;
      if (blended != transparent) continue;
      const bool skin = m->shading == Shading::skin;
      const auto main = m->texture(skin ? "_DiffuseBase" : "_MainTex");
      const auto normal = m->texture("_NormalMap");
      const auto spec = m->texture("_Spec");
      const auto overlay1 = skin ? m->texture("_Overlay_copy") : nullptr;
      const auto overlay2 = skin ? m->texture("_Overlay") : nullptr;
      SurfaceVariant variant;
      variant.shading = m->shading;
      variant.skinned = item.skinned;
      variant.cutout = m->blending == Blending::cutout;
      variant.shadowed =
          has_shadow_ && r.receives_shadows && m->shading != Shading::unlit && shadow_.covers(item.bounds);
      variant.main_texture = main != nullptr;
      variant.normal_map = normal != nullptr && m->shading != Shading::unlit;
      variant.spec_map = spec != nullptr && m->shading != Shading::unlit;
      variant.overlay1 = overlay1 != nullptr;
      variant.overlay2 = overlay2 != nullptr;
      const SurfaceProgram& p = surface_program(variant);
      // Uniforms belong to a program, so a switch sends the camera, light and finish values again
      // and forgets whose matrices were sent. current starts at 0, which names no program, so the
      // first submesh drawn comes through here.
      if (p.id != current) {
        glUseProgram(p.id);
        current = p.id;
        glUniformMatrix4fv(p.view_proj, 1, GL_FALSE, glm::value_ptr(f.view_proj));
        glUniformMatrix4fv(p.shadow_matrix, 1, GL_FALSE, glm::value_ptr(shadow_.matrix()));
        glUniform4fv(p.light_vector, light_count, glm::value_ptr(light_vector[0]));
        glUniform4fv(p.light_color, light_count, glm::value_ptr(light_color[0]));
        glUniform1i(p.light_count, light_count);
        glUniform1i(p.directional_count, directional_count);
        glUniform1f(p.shadow_strength, shadow_strength);
        glUniform3fv(p.ambient_sky, 1, glm::value_ptr(sky));
        glUniform3fv(p.ambient_ground, 1, glm::value_ptr(ground));
        set_finish_uniforms(p, list.settings, f.eye, f.grade.params, f.grade.tint);
        uploaded = nullptr;
      }
      // Consecutive submeshes of one item under the same program share one upload.
      if (uploaded != &item) {
        upload_placement(p, item, list);
        uploaded = &item;
      }
      if (main) bind(unit_main, main.get());
      if (variant.normal_map) bind(unit_normal, normal.get());
      if (variant.spec_map) bind(unit_spec, spec.get());
      if (overlay1) bind(unit_overlay1, overlay1.get());
      if (overlay2) bind(unit_overlay2, overlay2.get());
      const glm::vec4 color = m->color("_Color");
      glUniform4fv(p.color, 1, glm::value_ptr(color));
      const glm::vec4 emission = m->color("_Emission", glm::vec4(0));
      glUniform3fv(p.emission, 1, glm::value_ptr(emission));
      // Shininess maps to the exponent by powers of two: 0 gives 2, 0.45 about 45 and 1 gives
      // 2048.
      glUniform1f(p.exponent, std::exp2(1 + 10 * m->get_float("_Shininess", skin ? 0.45f : 0.55f)));
      glUniform1f(p.gloss, m->get_float("_Glossiness", skin ? 0.55f : 0.5f));
      glUniform1f(p.cutout, m->blending == Blending::cutout ? m->get_float("_Cutoff", 0.5f) : 0.0f);
      // Set for each submesh, as the previous one or draw_particles may have left culling the
      // other way.
      if (m->double_sided)
        glDisable(GL_CULL_FACE);
      else
        glEnable(GL_CULL_FACE);
      if (transparent)
        glBlendFunc(GL_SRC_ALPHA, m->blending == Blending::additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
      const SubMesh sm = r.mesh->submesh(sub);
      // The offset is in bytes: a submesh starting at index 300 begins at 1200 with 4-byte indices
      // and at 600 with 2-byte ones.
      glDrawElements(GL_TRIANGLES, GLsizei(sm.count), mb.wide_indices ? GL_UNSIGNED_INT : GL_UNSIGNED_SHORT,
                     reinterpret_cast<void*>(std::uintptr_t(sm.first) * (mb.wide_indices ? 4 : 2)));
    }
  }
  // Unbound so that a later index buffer binding cannot alter the last mesh's vertex array.
  glBindVertexArray(0);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
}

}  // namespace zub
