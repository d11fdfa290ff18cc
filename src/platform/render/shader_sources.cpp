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
out vec3 v_world;
out vec3 v_normal;
out vec4 v_tangent;
out vec2 v_uv;
out vec4 v_shadow;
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
  v_shadow = u_shadow_matrix * vec4(world.xyz + normalize(v_normal) * 0.02, 1.0);
  gl_Position = u_view_proj * world;
}
)";

const char* const finish = R"(
uniform int u_fog_mode;
uniform vec3 u_fog_color;
uniform vec3 u_fog_params;  // start, end, density
uniform vec4 u_grade;       // exposure factor, contrast, saturation, on
uniform vec3 u_grade_tint;
vec3 to_linear(vec3 c) { return c * c; }
vec3 to_display(vec3 c) { return sqrt(max(c, vec3(0.0))); }
float fog_factor(float distance) {
  if (u_fog_mode == 1) return clamp((u_fog_params.y - distance) / max(u_fog_params.y - u_fog_params.x, 1e-3), 0.0, 1.0);
  if (u_fog_mode == 2) return exp(-u_fog_params.z * distance);
  return 1.0;
}
// From linear light to what the screen shows: exposure, fog, a filmic curve, then the camera's grade.
vec3 finish_color(vec3 linear, float distance, bool filmic) {
  linear *= u_grade.x;
  linear = mix(to_linear(u_fog_color), linear, fog_factor(distance));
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

const char* const surface_fragment = R"(
in vec3 v_world;
in vec3 v_normal;
in vec4 v_tangent;
in vec2 v_uv;
in vec4 v_shadow;
uniform vec3 u_camera_pos;
uniform vec4 u_light_vector[MAX_LIGHTS];  // xyz: toward a directional light, or a point light's position; w: 0 or 1
uniform vec4 u_light_color[MAX_LIGHTS];   // rgb: linear colour times intensity; a: range
uniform int u_light_count;
uniform int u_shadow_light;  // index of the light with the shadow map, or -1
uniform highp sampler2DShadow u_shadow_map;
uniform float u_shadow_texel;
uniform float u_shadow_strength;
uniform vec3 u_ambient_sky;
uniform vec3 u_ambient_ground;
uniform vec4 u_color;
uniform vec3 u_emission;
uniform float u_shininess;
uniform float u_gloss;
uniform int u_receives_shadows;
uniform float u_cutout;
uniform sampler2D u_tex_main;
uniform sampler2D u_tex_normal;
uniform sampler2D u_tex_spec;
uniform sampler2D u_tex_overlay1;
uniform sampler2D u_tex_overlay2;
uniform int u_has_normal_map;
uniform int u_has_spec_map;
out vec4 o_color;

float shadow_at() {
  vec3 p = v_shadow.xyz / v_shadow.w;
  if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
  // Four bilinear taps on a rotated grid: sixteen texels of soft edge.
  float t = u_shadow_texel;
  float s = texture(u_shadow_map, p + vec3(-0.6 * t, -1.4 * t, 0.0));
  s += texture(u_shadow_map, p + vec3(1.4 * t, -0.6 * t, 0.0));
  s += texture(u_shadow_map, p + vec3(0.6 * t, 1.4 * t, 0.0));
  s += texture(u_shadow_map, p + vec3(-1.4 * t, 0.6 * t, 0.0));
  return s * 0.25;
}

void main() {
#ifdef UNLIT
  vec4 base = texture(u_tex_main, v_uv) * u_color;
  if (base.a < u_cutout) discard;
  o_color = vec4(finish_color(to_linear(base.rgb), distance(u_camera_pos, v_world), false), base.a);
#else
#ifdef SKIN
  vec4 skin = texture(u_tex_main, v_uv);
  vec4 tattoo = texture(u_tex_overlay1, v_uv);
  vec4 cuts = texture(u_tex_overlay2, v_uv);
  vec3 albedo = mix(mix(skin.rgb, tattoo.rgb, tattoo.a * 0.92), cuts.rgb, cuts.a) * u_color.rgb;
  float alpha = u_color.a;
#else
  vec4 base = texture(u_tex_main, v_uv) * u_color;
  vec3 albedo = base.rgb;
  float alpha = base.a;
  if (alpha < u_cutout) discard;
#endif
  albedo = to_linear(albedo);
  vec3 n = normalize(v_normal);
  if (!gl_FrontFacing) n = -n;
  if (u_has_normal_map != 0) {
    vec3 t = normalize(v_tangent.xyz - n * dot(n, v_tangent.xyz));
    vec3 b = cross(t, n) * v_tangent.w;
    vec3 m = texture(u_tex_normal, v_uv).xyz * 2.0 - 1.0;
    n = normalize(t * m.x + b * m.y + n * m.z);
  }
  vec3 v = normalize(u_camera_pos - v_world);
  float spec_mask = u_has_spec_map != 0 ? texture(u_tex_spec, v_uv).r : 1.0;
  float exponent = exp2(1.0 + u_shininess * 10.0);
  float spec_norm = (exponent + 8.0) / 25.0;
  float nv = max(dot(n, v), 0.0);
  float fresnel = 0.04 + 0.96 * pow(1.0 - nv, 5.0);
  vec3 light = vec3(0.0);
  vec3 highlight = vec3(0.0);
  float shadow = (u_receives_shadows != 0 && u_shadow_light >= 0) ? shadow_at() : 1.0;
  for (int i = 0; i < MAX_LIGHTS; ++i) {
    if (i >= u_light_count) break;
    vec3 l = u_light_vector[i].xyz;
    vec3 c = u_light_color[i].rgb;
    if (u_light_vector[i].w > 0.5) {
      vec3 d = l - v_world;
      float dist = length(d);
      l = d / max(dist, 1e-4);
      float f = clamp(1.0 - dist / u_light_color[i].a, 0.0, 1.0);
      c *= f * f;
    }
    if (i == u_shadow_light) c *= mix(1.0, shadow, u_shadow_strength);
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
    vec3 h = normalize(l + v);
    float nh = max(dot(n, h), 0.0);
    highlight += c * (pow(nh, exponent) * spec_norm * max(nl, 0.0));
  }
  vec3 up_mix = vec3(n.y * 0.5 + 0.5);
  vec3 ambient = mix(u_ambient_ground, u_ambient_sky, up_mix);
  vec3 color = albedo * (light + ambient);
#ifdef CLOTH
  // Fibres catch light at grazing angles instead of a sharp highlight.
  color += albedo * ambient * 1.5 * pow(1.0 - nv, 3.0) + highlight * 0.05 * u_gloss;
#else
  color += highlight * spec_mask * u_gloss * (0.25 + fresnel);
  color += ambient * fresnel * spec_mask * u_gloss * 0.6;
#endif
  color += to_linear(u_emission);
  o_color = vec4(finish_color(color, distance(u_camera_pos, v_world), true), alpha);
#endif
}
)";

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

const char* const depth_fragment = R"(
in vec2 v_uv;
uniform sampler2D u_tex_main;
uniform float u_cutout;
void main() {
  if (u_cutout > 0.0 && texture(u_tex_main, v_uv).a < u_cutout) discard;
}
)";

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
  vec3 rgb = finish_color(to_linear(c.rgb), distance(u_camera_pos, v_world), false);
  // Added light fades with the fog rather than turning the fog's colour.
  if (u_additive != 0) rgb *= fog_factor(distance(u_camera_pos, v_world));
  o_color = vec4(rgb, c.a);
}
)";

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

const char* const canvas_fragment = R"(
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_texture;
out vec4 o_color;
void main() { o_color = texture(u_texture, v_uv) * v_color; }
)";

}  // namespace zub::glsl
