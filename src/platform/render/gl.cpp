/*
 * Compiles and links shader programs and keeps count of GL contexts. Owners of GL names store the
 * generation they were made in and compare it later, which tells them whether a name still belongs
 * to the current context.
 */
#include "platform/render/gl.h"

#include <stdexcept>
#include <string>

namespace zub::gl {
namespace {

// 0 until the first context, so an owner that starts at 0 sees a change at its first use.
unsigned generation = 0;
bool alive = false;

GLuint compile(GLenum kind, std::string_view source) {
  const GLuint shader = glCreateShader(kind);
  const char* text = source.data();
  // The length is passed because a string_view need not end in a zero.
  const GLint length = static_cast<GLint>(source.size());
  glShaderSource(shader, 1, &text, &length);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glDeleteShader(shader);
    throw std::runtime_error(std::string("shader does not compile: ") + log);
  }
  return shader;
}

}  // namespace

unsigned context_generation() { return generation; }
bool has_context() { return alive; }
void context_created() {
  ++generation;
  alive = true;
}
void context_lost() { alive = false; }

GLuint program(std::string_view vertex_source, std::string_view fragment_source) {
  const GLuint vs = compile(GL_VERTEX_SHADER, vertex_source);
  const GLuint fs = compile(GL_FRAGMENT_SHADER, fragment_source);
  const GLuint p = glCreateProgram();
  glAttachShader(p, vs);
  glAttachShader(p, fs);
  static constexpr const char* names[] = {"a_position", "a_normal",  "a_tangent", "a_uv",
                                          "a_joints",   "a_weights", "a_color"};
  // Bindings take effect at the next link, so they must come before it. The order of names must
  // match the Attribute enum, as the index is the location.
  for (GLuint i = 0; i < 7; ++i) glBindAttribLocation(p, i, names[i]);
  glLinkProgram(p);
  // GL only marks attached shaders here; they go when the program does.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetProgramInfoLog(p, sizeof log, nullptr, log);
    glDeleteProgram(p);
    throw std::runtime_error(std::string("shader program does not link: ") + log);
  }
  return p;
}

}  // namespace zub::gl
