/*
 * Builds a GL program the first time it is asked for, then hands out the stored ids and uniform
 * locations. A program dies with its context, so the caches compare their generation with the
 * current one and forget old entries without deleting them. Sources are joined as header, shared
 * GLSL, then the stage's body. Building a program also makes it current, so callers select their
 * program after fetching it.
 */
#include "platform/render/shaders.h"

#include <fmt/format.h>

#include <string>
#include <unordered_map>

#include "platform/render/shader_sources.h"

namespace zub {
namespace {

// GLSL ES wants the version line first, so this text must lead the source of both stages.
std::string header(std::string_view defines) {
  return fmt::format(
      "#version 300 es\nprecision highp float;\nprecision highp int;\n#define MAX_BONES {}\n"
      "#define MAX_LIGHTS {}\n{}\n",
      max_bones, max_lights, defines);
}

// A program cache that forgets what was made in an earlier context.
template <class P, std::size_t N>
struct Programs {
  P slots[N];
  unsigned generation = 0;
  P& at(std::size_t i) {
    // After a context change the old ids may name nothing, or something else, so the slots are
    // cleared before one is read.
    if (generation != gl::context_generation()) {
      for (auto& p : slots) p = {};
      generation = gl::context_generation();
    }
    return slots[i];
  }
};

// glUniform1i writes to the program in use, hence the glUseProgram. A sampler that the variant
// lacks has location -1, which GL ignores, so one list serves all variants.
void bind_units(GLuint p, std::initializer_list<std::pair<const char*, GLint>> units) {
  glUseProgram(p);
  for (auto [name, unit] : units) glUniform1i(glGetUniformLocation(p, name), unit);
}

}  // namespace

// Packs the shading above eight flag bits. Shading 1 with skinned (128) and main_texture (16)
// gives 256 + 128 + 16 = 400. A new flag has to be added here and to the features in
// surface_program, or two variants would share a program.
unsigned SurfaceVariant::key() const {
  const bool bits[] = {skinned, cutout, shadowed, main_texture, normal_map, spec_map, overlay1, overlay2};
  unsigned k = unsigned(shading);
  for (bool b : bits) k = k * 2 + (b ? 1 : 0);
  return k;
}

const SurfaceProgram& surface_program(const SurfaceVariant& v) {
  static std::unordered_map<unsigned, SurfaceProgram> cache;
  static unsigned generation = 0;
  if (generation != gl::context_generation()) {
    cache.clear();
    generation = gl::context_generation();
  }
  // A new key inserts an entry with id 0, which marks it as not built. References into the map
  // survive later inserts but not the clear above, so they must not be kept across contexts.
  SurfaceProgram& s = cache[v.key()];
  if (s.id) return s;
  // Indexed by the value of Shading, so the order must follow that enum.
  static constexpr const char* kinds[] = {"LIT", "SKIN", "CLOTH", "UNLIT"};
  std::string defines = std::string("#define ") + kinds[int(v.shading)] + "\n";
  const std::pair<bool, const char*> features[] = {{v.skinned, "SKINNED"},       {v.cutout, "CUTOUT"},
                                                   {v.shadowed, "SHADOWED"},     {v.main_texture, "MAIN_TEX"},
                                                   {v.normal_map, "NORMAL_MAP"}, {v.spec_map, "SPEC_MAP"},
                                                   {v.overlay1, "OVERLAY1"},     {v.overlay2, "OVERLAY2"}};
  for (auto [on, name] : features)
    if (on) defines += std::string("#define ") + name + "\n";
  const std::string h = header(defines);
  // Fog goes into the vertex stage and the finish into the fragment stage, with v_fog carrying the
  // factor across. Both share the same header so that their inputs and outputs agree.
  const GLuint p =
      gl::program(h + glsl::fog + glsl::surface_vertex, h + glsl::finish + glsl::surface_fragment);
  auto u = [p](const char* name) { return glGetUniformLocation(p, name); };
  // Filled by position: the order must match the fields of SurfaceProgram, and as the locations
  // are all GLint, a swap would compile unnoticed.
  s = SurfaceProgram{p,
                     u("u_model"),
                     u("u_view_proj"),
                     u("u_bones"),
                     u("u_shadow_matrix"),
                     u("u_camera_pos"),
                     u("u_light_vector"),
                     u("u_light_color"),
                     u("u_directional_count"),
                     u("u_light_count"),
                     u("u_shadow_map"),
                     u("u_shadow_strength"),
                     u("u_ambient_sky"),
                     u("u_ambient_ground"),
                     u("u_fog_mode"),
                     u("u_fog_color"),
                     u("u_fog_params"),
                     u("u_grade"),
                     u("u_grade_tint"),
                     u("u_color"),
                     u("u_emission"),
                     u("u_exponent"),
                     u("u_gloss"),
                     u("u_cutout")};
  // Samplers start at unit 0, and GL refuses to draw when samplers of different types share a
  // unit, as u_shadow_map and u_tex_main would. Set once, the units stay with the program.
  bind_units(p, {{"u_tex_main", unit_main},
                 {"u_tex_normal", unit_normal},
                 {"u_tex_spec", unit_spec},
                 {"u_tex_overlay1", unit_overlay1},
                 {"u_tex_overlay2", unit_overlay2},
                 {"u_shadow_map", unit_shadow}});
  return s;
}

const DepthProgram& depth_program(bool skinned, bool cutout) {
  static Programs<DepthProgram, 4> cache;
  // Skinned counts 2 and cutout 1, so the four combinations fill slots 0 to 3.
  DepthProgram& d = cache.at((skinned ? 2 : 0) + (cutout ? 1 : 0));
  if (d.id) return d;
  const std::string h =
      header(std::string(skinned ? "#define SKINNED\n" : "") + (cutout ? "#define CUTOUT" : ""));
  const GLuint p = gl::program(h + glsl::depth_vertex, h + glsl::depth_fragment);
  d = DepthProgram{p,
                   glGetUniformLocation(p, "u_model"),
                   glGetUniformLocation(p, "u_view_proj"),
                   glGetUniformLocation(p, "u_bones"),
                   glGetUniformLocation(p, "u_tex_main"),
                   glGetUniformLocation(p, "u_cutout")};
  bind_units(p, {{"u_tex_main", unit_main}});
  return d;
}

const ParticleProgram& particle_program() {
  static Programs<ParticleProgram, 1> cache;
  ParticleProgram& d = cache.at(0);
  if (d.id) return d;
  const std::string h = header("");
  // Here fog joins the fragment stage, since particles compute it per pixel.
  const GLuint p =
      gl::program(h + glsl::particle_vertex, h + glsl::fog + glsl::finish + glsl::particle_fragment);
  auto u = [p](const char* name) { return glGetUniformLocation(p, name); };
  d = ParticleProgram{p,
                      u("u_view_proj"),
                      u("u_texture"),
                      u("u_fog_mode"),
                      u("u_fog_color"),
                      u("u_fog_params"),
                      u("u_camera_pos"),
                      u("u_grade"),
                      u("u_grade_tint"),
                      u("u_additive")};
  bind_units(p, {{"u_texture", 0}});
  return d;
}

const CanvasProgram& canvas_program() {
  static Programs<CanvasProgram, 1> cache;
  CanvasProgram& d = cache.at(0);
  if (d.id) return d;
  const std::string h = header("");
  // The canvas stages call neither fog_factor nor finish_color, so the header is all they need.
  const GLuint p = gl::program(h + glsl::canvas_vertex, h + glsl::canvas_fragment);
  d = CanvasProgram{p, glGetUniformLocation(p, "u_screen"), glGetUniformLocation(p, "u_texture")};
  bind_units(p, {{"u_texture", 0}});
  return d;
}

}  // namespace zub
