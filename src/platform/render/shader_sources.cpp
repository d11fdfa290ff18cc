/*
 * Holds the GLSL bodies that shaders.cpp joins into whole programs; a body compiles only behind a
 * header that supplies the version, the precision, MAX_BONES, MAX_LIGHTS and the variant's
 * switches. The fog text has to come before a stage that calls fog_factor, and the finish text
 * before one that calls finish_color. Surfaces and particles square their display colours into
 * approximate linear light, work there and return by square root, while the canvas stays in
 * display values throughout. An output of one stage and the matching input of the next must sit
 * under the same switch.
 */
#include "platform/render/shader_sources.h"

namespace zub::glsl {

const char* const surface_vertex = R"(
in vec3 a_position;
in vec3 a_normal;
in vec4 a_tangent;
in vec2 a_uv;
#ifdef SKINNED
in uvec4 a_joints;
in vec4 a_weights;
uniform mat4 u_bones[MAX_BONES];
#endif
uniform mat4 u_model;
uniform mat4 u_view_proj;
uniform mat4 u_shadow_matrix;
uniform vec3 u_camera_pos;
uniform vec4 u_light_vector[MAX_LIGHTS];  // xyz: toward a directional light, or a point light's position
uniform vec4 u_light_color[MAX_LIGHTS];   // rgb: linear colour times intensity; a: a point light's range
uniform int u_directional_count;          // the first lights are directional, the rest points
uniform int u_light_count;
uniform vec3 u_ambient_sky;
uniform vec3 u_ambient_ground;
out vec3 v_world;
out vec3 v_normal;
out vec4 v_tangent;
out vec2 v_uv;
#ifdef SHADOWED
out vec4 v_shadow;
#endif
out vec3 v_soft_light;  // ambient and point lights, lit per vertex: they are broad and cheap so
out float v_fog;
void main() {
#ifdef SKINNED
  mat4 m = u_bones[a_joints.x] * a_weights.x + u_bones[a_joints.y] * a_weights.y +
           u_bones[a_joints.z] * a_weights.z + u_bones[a_joints.w] * a_weights.w;
#else
  mat4 m = u_model;
#endif
  vec4 world = m * vec4(a_position, 1.0);
  mat3 nm = mat3(m);
  v_normal = nm * a_normal;
  v_tangent = vec4(nm * a_tangent.xyz, a_tangent.w);
  v_world = world.xyz;
  v_uv = a_uv;
  // Offsetting along the normal keeps lit surfaces from shadowing themselves.
  vec3 n = normalize(v_normal);
#ifdef SHADOWED
  v_shadow = u_shadow_matrix * vec4(world.xyz + n * 0.02, 1.0);
#endif
  vec3 soft = mix(u_ambient_ground, u_ambient_sky, n.y * 0.5 + 0.5);
  for (int i = u_directional_count; i < u_light_count; ++i) {
    vec3 d = u_light_vector[i].xyz - world.xyz;
    float dist = length(d);
    float f = clamp(1.0 - dist / u_light_color[i].w, 0.0, 1.0);
    soft += u_light_color[i].rgb * (f * f * max((dot(n, d / max(dist, 1e-4)) + 0.25) / 1.25, 0.0));
  }
  v_soft_light = soft;
  v_fog = fog_factor(distance(u_camera_pos, world.xyz));
  gl_Position = u_view_proj * world;
}
)";

// Returns the share of the surface's own colour that is kept, so 1 means no fog. In mode 1, with
// start 10 and end 50, a distance of 30 gives (50 - 30) / 40 = 0.5; the lower bound on the divisor
// covers an end equal to the start. Mode 2 decays exponentially, and other modes leave the colour
// alone.
const char* const fog = R"(
uniform int u_fog_mode;
uniform vec3 u_fog_params;  // start, end, density
float fog_factor(float distance) {
  if (u_fog_mode == 1) return clamp((u_fog_params.y - distance) / max(u_fog_params.y - u_fog_params.x, 1e-3), 0.0, 1.0);
  if (u_fog_mode == 2) return exp(-u_fog_params.z * distance);
  return 1.0;
}
)";

// Exposure comes before the fog is mixed in, so it does not brighten the fog's colour. Contrast,
// saturation and tint work on display values after the square root: contrast 1.2 moves 0.75 to
// 0.25 * 1.2 + 0.5 = 0.8 and leaves 0.5 in place. A u_grade.w of 0 skips those three but not the
// exposure. Without the filmic curve, fog or grade, and at exposure 1, to_linear and to_display
// cancel out and the colour comes through as it was.
const char* const finish = R"(
uniform vec3 u_fog_color;
uniform vec4 u_grade;  // exposure factor, contrast, saturation, on
uniform vec3 u_grade_tint;
vec3 to_linear(vec3 c) { return c * c; }
vec3 to_display(vec3 c) { return sqrt(max(c, vec3(0.0))); }
// From linear light to what the screen shows: exposure, fog, a filmic curve, then the camera's grade.
vec3 finish_color(vec3 linear, float fog, bool filmic) {
  linear *= u_grade.x;
  linear = mix(to_linear(u_fog_color), linear, fog);
  if (filmic) linear = clamp((linear * (2.51 * linear + 0.03)) / (linear * (2.43 * linear + 0.59) + 0.14), 0.0, 1.0);
  vec3 c = to_display(linear);
  if (u_grade.w > 0.5) {
    c = (c - 0.5) * u_grade.y + 0.5;
    float luma = dot(c, vec3(0.2126, 0.7152, 0.0722));
    c = mix(vec3(luma), c, u_grade.z) * u_grade_tint;
  }
  return clamp(c, 0.0, 1.0);
}
)";

// The normal is flipped for back faces before the normal map is applied, so the tangent frame
// follows the visible side. Directional lights are summed here; point lights arrive already summed
// in v_soft_light and add sheen through fresnel, but no highlight. Shadow dims light 0 only:
// strength 0.8 in full shadow leaves 0.2 of it. Fresnel climbs from 0.04 face-on to 1 at the rim.
// The highlight curve is 1 at x = 1 and falls faster for larger n: x = 0.9 with n = 20 gives 0.9 /
// 2.9, about 0.31. SKIN takes its alpha from u_color alone.
const char* const surface_fragment = R"(
in vec3 v_world;
in vec3 v_normal;
in vec4 v_tangent;
in vec2 v_uv;
#ifdef SHADOWED
in vec4 v_shadow;
#endif
in vec3 v_soft_light;
in float v_fog;
uniform vec3 u_camera_pos;
uniform vec4 u_light_vector[MAX_LIGHTS];
uniform vec4 u_light_color[MAX_LIGHTS];
uniform int u_directional_count;  // light 0 casts the shadow, in the SHADOWED variant
uniform highp sampler2DShadow u_shadow_map;
uniform float u_shadow_strength;
uniform vec4 u_color;
uniform vec3 u_emission;
uniform float u_exponent;  // of the highlight
uniform float u_gloss;
uniform float u_cutout;
uniform sampler2D u_tex_main;
uniform sampler2D u_tex_normal;
uniform sampler2D u_tex_spec;
uniform sampler2D u_tex_overlay1;
uniform sampler2D u_tex_overlay2;
out vec4 o_color;

// Each sample costs much on a software rasteriser, so a variant of this program samples only the
// textures that its material has.
vec4 main_texture() {
#ifdef MAIN_TEX
  return texture(u_tex_main, v_uv);
#else
  return vec4(1.0);
#endif
}

#ifdef SHADOWED
float shadow_at() {
  // One bilinear tap: the hardware compares four texels and blends them, a soft edge for one sample.
  return texture(u_shadow_map, v_shadow.xyz / v_shadow.w);
}
#endif

// pow(x, n) by Schlick's rational form: close enough for a highlight, and no exp or log.
float highlight_curve(float x, float n) { return x / (n - n * x + x); }

void main() {
#ifdef UNLIT
  vec4 base = main_texture() * u_color;
#ifdef CUTOUT
  if (base.a < u_cutout) discard;
#endif
  o_color = vec4(finish_color(to_linear(base.rgb), v_fog, false), base.a);
#else
#ifdef SKIN
  vec3 albedo = main_texture().rgb;
#ifdef OVERLAY1
  vec4 tattoo = texture(u_tex_overlay1, v_uv);
  albedo = mix(albedo, tattoo.rgb, tattoo.a * 0.92);
#endif
#ifdef OVERLAY2
  vec4 cuts = texture(u_tex_overlay2, v_uv);
  albedo = mix(albedo, cuts.rgb, cuts.a);
#endif
  albedo *= u_color.rgb;
  float alpha = u_color.a;
#else
  vec4 base = main_texture() * u_color;
  vec3 albedo = base.rgb;
  float alpha = base.a;
#ifdef CUTOUT
  // Only cut-out materials may discard: any discard turns off the early depth test.
  if (alpha < u_cutout) discard;
#endif
#endif
  albedo = to_linear(albedo);
  vec3 n = normalize(v_normal);
  if (!gl_FrontFacing) n = -n;
#ifdef NORMAL_MAP
  {
    vec3 t = normalize(v_tangent.xyz - n * dot(n, v_tangent.xyz));
    vec3 b = cross(t, n) * v_tangent.w;
    vec3 m = texture(u_tex_normal, v_uv).xyz * 2.0 - 1.0;
    n = normalize(t * m.x + b * m.y + n * m.z);
  }
#endif
  vec3 v = normalize(u_camera_pos - v_world);
#ifdef SPEC_MAP
  float spec_mask = texture(u_tex_spec, v_uv).r;
#else
  float spec_mask = 1.0;
#endif
  float nv = max(dot(n, v), 0.0);
  float edge = 1.0 - nv;
  float edge2 = edge * edge;
  float fresnel = 0.04 + 0.96 * edge2 * edge2 * edge;
  vec3 light = v_soft_light;
  vec3 highlight = vec3(0.0);
  float spec_norm = (u_exponent + 8.0) / 25.0;
  for (int i = 0; i < MAX_LIGHTS; ++i) {
    if (i >= u_directional_count) break;
    vec3 l = u_light_vector[i].xyz;
    vec3 c = u_light_color[i].rgb;
#ifdef SHADOWED
    if (i == 0) c *= mix(1.0, shadow_at(), u_shadow_strength);
#endif
    float nl = dot(n, l);
#ifdef SKIN
    // Light wraps past the terminator and reddens there, as it does through skin.
    float wrap = max((nl + 0.35) / 1.35, 0.0);
    vec3 diffuse = vec3(wrap, mix(wrap * wrap, wrap, 0.55), mix(wrap * wrap, wrap, 0.45));
#elif defined(CLOTH)
    vec3 diffuse = vec3(max((nl + 0.2) / 1.2, 0.0));
#else
    vec3 diffuse = vec3(max(nl, 0.0));
#endif
    light += c * diffuse;
    float nh = max(dot(n, normalize(l + v)), 0.0);
    highlight += c * (highlight_curve(nh, u_exponent) * spec_norm * max(nl, 0.0));
  }
  vec3 color = albedo * light;
#ifdef CLOTH
  // Fibres catch light at grazing angles instead of a sharp highlight.
  color += albedo * v_soft_light * 1.5 * edge2 * edge + highlight * 0.05 * u_gloss;
#else
  color += highlight * spec_mask * u_gloss * (0.25 + fresnel);
  color += v_soft_light * fresnel * spec_mask * u_gloss * 0.6;
#endif
  color += to_linear(u_emission);
  o_color = vec4(finish_color(color, v_fog, true), alpha);
#endif
}
)";

// Repeats the bone blend and the order of products of surface_vertex, so that the depth laid down
// here fits the shapes drawn there; change both together. u_view_proj may be a light's or a
// camera's, and no normals are needed.
const char* const depth_vertex = R"(
in vec3 a_position;
in vec2 a_uv;
#ifdef SKINNED
in uvec4 a_joints;
in vec4 a_weights;
uniform mat4 u_bones[MAX_BONES];
#endif
uniform mat4 u_model;
uniform mat4 u_view_proj;
out vec2 v_uv;
void main() {
#ifdef SKINNED
  mat4 m = u_bones[a_joints.x] * a_weights.x + u_bones[a_joints.y] * a_weights.y +
           u_bones[a_joints.z] * a_weights.z + u_bones[a_joints.w] * a_weights.w;
#else
  mat4 m = u_model;
#endif
  v_uv = a_uv;
  gl_Position = u_view_proj * (m * vec4(a_position, 1.0));
}
)";

// There is no colour output, as the fixed pipeline writes the depth. Without CUTOUT the body is
// empty: nothing is sampled or discarded, and the early depth test stays possible.
const char* const depth_fragment = R"(
in vec2 v_uv;
uniform sampler2D u_tex_main;
uniform float u_cutout;
void main() {
#ifdef CUTOUT
  if (texture(u_tex_main, v_uv).a < u_cutout) discard;
#endif
}
)";

// Positions are already in world space, so there is no model matrix, and a sprite's size and
// facing must be worked into its corners beforehand. v_world lets the fragment stage compute fog
// per pixel.
const char* const particle_vertex = R"(
in vec3 a_position;
in vec2 a_uv;
in vec4 a_color;
uniform mat4 u_view_proj;
out vec2 v_uv;
out vec4 v_color;
out vec3 v_world;
void main() {
  v_uv = a_uv;
  v_color = a_color;
  v_world = a_position;
  gl_Position = u_view_proj * vec4(a_position, 1.0);
}
)";

// An alpha of 1/255, about 0.0039, falls under the limit and is dropped, while 2/255 stays. Alpha
// is not multiplied into the colour, so the blend function has to do that. For additive sprites
// the last product by fog brings the result to black at full fog, which adds nothing.
const char* const particle_fragment = R"(
in vec2 v_uv;
in vec4 v_color;
in vec3 v_world;
uniform sampler2D u_texture;
uniform vec3 u_camera_pos;
uniform int u_additive;
out vec4 o_color;
void main() {
  vec4 c = texture(u_texture, v_uv) * v_color;
  if (c.a < 0.004) discard;
  float fog = fog_factor(distance(u_camera_pos, v_world));
  vec3 rgb = finish_color(to_linear(c.rgb), fog, false);
  // Added light fades with the fog rather than turning the fog's colour.
  if (u_additive != 0) rgb *= fog;
  o_color = vec4(rgb, c.a);
}
)";

// Maps pixels to clip space: on a screen 800 wide, x = 200 gives 200 / 800 * 2 - 1 = -0.5. A y of
// 0 lands on the lower edge in GL's terms. The position's z is ignored, so drawing order decides
// what lies on top.
const char* const canvas_vertex = R"(
in vec3 a_position;
in vec2 a_uv;
in vec4 a_color;
uniform vec2 u_screen;
out vec2 v_uv;
out vec4 v_color;
void main() {
  v_uv = a_uv;
  v_color = a_color;
  gl_Position = vec4(a_position.xy / u_screen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Texture and tint multiply as display values, without fog, exposure or grade, so the camera's
// settings leave the canvas unchanged.
const char* const canvas_fragment = R"(
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_texture;
out vec4 o_color;
void main() { o_color = texture(u_texture, v_uv) * v_color; }
)";

}  // namespace zub::glsl
