/*
 * Gathers 2D triangles between begin() and end(), then uploads them in one buffer and draws them
 * run by run. Draw order is kept, since a triangle only ever joins the last run. Runs hold bare
 * texture pointers, so a texture must live until end().
 */
#include "platform/render/gl_canvas.h"

#include <cmath>

#include "platform/render/shaders.h"

namespace zub {
namespace {

bool same(const Rect& a, const Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

}  // namespace

GlCanvas::GlCanvas() {
  // Flat colour is drawn with one white texel, so it needs no shader of its own.
  const std::uint8_t px[4] = {255, 255, 255, 255};
  white_ = Texture::from_rgba(1, 1, px, false);
}

GlCanvas::~GlCanvas() {
  // After a context change these numbers could name another owner's objects.
  if (vbo_ && gl::has_context() && generation_ == gl::context_generation()) {
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
  }
}

void GlCanvas::begin(glm::ivec2 window_size) {
  size_ = window_size;
  calls_ = 0;
  vertices_.clear();
  runs_.clear();
  if (generation_ != gl::context_generation()) {
    // The old names went with their context, so they are forgotten, not deleted.
    vao_ = vbo_ = 0;
    generation_ = gl::context_generation();
  }
  if (!vbo_) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    constexpr GLsizei stride = sizeof(Vertex2D);
    glEnableVertexAttribArray(gl::attr_position);
    glVertexAttribPointer(gl::attr_position, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(gl::attr_uv);
    // Byte offsets into Vertex2D: two floats of position take 8 bytes, two of uv bring the colour
    // to 16.
    glVertexAttribPointer(gl::attr_uv, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(8));
    glEnableVertexAttribArray(gl::attr_color);
    glVertexAttribPointer(gl::attr_color, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(16));
    glBindVertexArray(0);
  }
}

void GlCanvas::draw(std::span<const Vertex2D> triangles, Texture* texture, const Rect& clip) {
  if (triangles.empty() || clip.w <= 0 || clip.h <= 0) return;
  // Draws with textures A, A, B, A under one clip make three runs.
  if (runs_.empty() || runs_.back().texture != texture || !same(runs_.back().clip, clip))
    runs_.push_back({texture, clip, vertices_.size(), 0, 0});
  runs_.back().count += triangles.size();
  vertices_.insert(vertices_.end(), triangles.begin(), triangles.end());
}

void GlCanvas::end() {
  if (runs_.empty()) return;
  // Pictures that changed go up before the first draw, not between draws that read them.
  for (Run& run : runs_) run.handle = (run.texture ? run.texture : white_.get())->gl_handle();
  const CanvasProgram& p = canvas_program();
  glUseProgram(p.id);
  glUniform2f(p.screen, float(size_.x), float(size_.y));
  glViewport(0, 0, size_.x, size_.y);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  // Alpha has its own factors so that coverage adds up: 0.5 over 0.5 gives 0.75, where the colour
  // factors would give 0.5.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_SCISSOR_TEST);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices_.size() * sizeof(Vertex2D)), vertices_.data(),
               GL_STREAM_DRAW);
  for (const Run& run : runs_) {
    // Rounded outward to whole pixels: x 10.4 and width 5.2 give 10 to 16, so no partly covered
    // edge is lost.
    const int x0 = int(std::floor(run.clip.x)), y0 = int(std::floor(run.clip.y));
    glScissor(x0, y0, int(std::ceil(run.clip.x + run.clip.w)) - x0,
              int(std::ceil(run.clip.y + run.clip.h)) - y0);
    glBindTexture(GL_TEXTURE_2D, run.handle);
    glDrawArrays(GL_TRIANGLES, GLint(run.first), GLsizei(run.count));
    ++calls_;
  }
  glBindVertexArray(0);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  // Depth writes must be back on, or a later depth clear would do nothing.
  glDepthMask(GL_TRUE);
  runs_.clear();
  vertices_.clear();
}

}  // namespace zub
