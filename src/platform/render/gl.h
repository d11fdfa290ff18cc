#pragma once
// The OpenGL ES 3.0 entry points, and what every drawing file shares: contexts and program linking.
#include <GLES3/gl3.h>

#include <string_view>

namespace zub::gl {

// Bumped each time a context is made; a GL name from an older context is not deleted into a new one.
unsigned context_generation();
bool has_context();
void context_created();
void context_lost();

// Compiles and links a program with the attribute locations of the mesh layout; throws with the log.
GLuint program(std::string_view vertex_source, std::string_view fragment_source);

// The attribute locations that meshes, particles and the 2D canvas bind.
enum Attribute : GLuint {
  attr_position = 0,
  attr_normal = 1,
  attr_tangent = 2,
  attr_uv = 3,
  attr_joints = 4,
  attr_weights = 5,
  attr_color = 6,
};

}  // namespace zub::gl
