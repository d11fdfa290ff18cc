#pragma once
// GLSL ES 3.00 sources of the renderer's programs; the surface program is one source with a switch a
// variant (shading, skinning).
namespace zub::glsl {

extern const char* const surface_vertex;
extern const char* const surface_fragment;
extern const char* const depth_vertex;
extern const char* const depth_fragment;
extern const char* const particle_vertex;
extern const char* const particle_fragment;
extern const char* const canvas_vertex;
extern const char* const canvas_fragment;
extern const char* const fog;  // the fog factor, for the stage that computes it
extern const char* const
    finish;  // fog colour and colour correction, shared by the surface and particle programs

}  // namespace zub::glsl
