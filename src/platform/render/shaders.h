#pragma once
// The programs of the 3D view and the canvas, compiled on first use in the current context.
#include <glm/glm.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/render/gl.h"
#include "platform/render/light.h"
#include "platform/render/material.h"

namespace zub {

constexpr int max_bones = 96;  // bones a skinned mesh may have
constexpr int max_lights = 6;  // lights that reach a surface: directional ones per pixel, points per vertex

// Uniform locations of a surface program; -1 where the program has no such uniform.
struct SurfaceProgram {
  GLuint id = 0;
  GLint model, view_proj, bones, shadow_matrix, camera_pos;
  GLint light_vector, light_color, directional_count, light_count, shadow_map, shadow_strength;
  GLint ambient_sky, ambient_ground, fog_mode, fog_color, fog_params;
  GLint grade, grade_tint;
  GLint color, emission, exponent, gloss, cutout;
};

// What a surface program is built for: its shading and the features its material and draw use.
struct SurfaceVariant {
  Shading shading = Shading::lit;
  bool skinned = false, cutout = false, shadowed = false;
  bool main_texture = false, normal_map = false, spec_map = false, overlay1 = false, overlay2 = false;
  unsigned key() const;
};

struct DepthProgram {
  GLuint id = 0;
  GLint model, view_proj, bones, tex_main, cutout;
};

struct ParticleProgram {
  GLuint id = 0;
  GLint view_proj, texture, fog_mode, fog_color, fog_params, camera_pos, grade, grade_tint, additive;
};

struct CanvasProgram {
  GLuint id = 0;
  GLint screen, texture;
};

// Texture units of the surface programs.
enum TextureUnit : GLint { unit_main = 0, unit_normal, unit_spec, unit_overlay1, unit_overlay2, unit_shadow };

const SurfaceProgram& surface_program(const SurfaceVariant& variant);
const DepthProgram& depth_program(bool skinned, bool cutout);
const ParticleProgram& particle_program();
const CanvasProgram& canvas_program();

// The uniforms of fog and colour correction, which the surface and particle programs share.
template <class P>
void set_finish_uniforms(const P& p, const RenderSettings& s, const glm::vec3& eye, const glm::vec4& grade,
                         const glm::vec3& tint) {
  glUniform1i(p.fog_mode, int(s.fog));
  glUniform3fv(p.fog_color, 1, glm::value_ptr(s.fog_color));
  glUniform3f(p.fog_params, s.fog_start, s.fog_end, s.fog_density);
  glUniform3fv(p.camera_pos, 1, glm::value_ptr(eye));
  glUniform4fv(p.grade, 1, glm::value_ptr(grade));
  glUniform3fv(p.grade_tint, 1, glm::value_ptr(tint));
}

}  // namespace zub
