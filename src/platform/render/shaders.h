#pragma once
// The programs of the 3D view and the canvas, compiled on first use in the current context.
#include "platform/render/gl.h"
#include "platform/render/material.h"

namespace zub {

constexpr int max_bones = 96;  // bones a skinned mesh may have
constexpr int max_lights = 4;  // lights that reach a surface

// Uniform locations of a surface program; -1 where the program has no such uniform.
struct SurfaceProgram {
  GLuint id = 0;
  GLint model, view_proj, bones, shadow_matrix, camera_pos;
  GLint light_vector, light_color, light_count, shadow_light, shadow_map, shadow_texel, shadow_strength;
  GLint ambient_sky, ambient_ground, fog_mode, fog_color, fog_params;
  GLint grade, grade_tint;
  GLint color, emission, shininess, gloss, receives_shadows, cutout;
  GLint tex_main, tex_normal, tex_spec, tex_overlay1, tex_overlay2;
  GLint has_normal_map, has_spec_map;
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

const SurfaceProgram& surface_program(Shading shading, bool skinned);
const DepthProgram& depth_program(bool skinned);
const ParticleProgram& particle_program();
const CanvasProgram& canvas_program();

}  // namespace zub
