/*
 * Composes a picture from 3D cameras and 2D layers and shows it in the window. The constructor
 * hooks draw into the engine's picture phase; draw and capture both go through render_picture,
 * which opens the window when needed, gathers the scenes into the draw list, lets the drawer
 * prepare it, then walks cameras and layers together by depth. With a separate resolution, each
 * camera is drawn into an offscreen view and stretched onto the window.
 */
#include "platform/render/renderer.h"

#include <algorithm>
#include <chrono>

#include "platform/log.h"
#include "platform/render/draw_list.h"
#include "platform/render/gl.h"
#include "platform/render/gl_canvas.h"
#include "platform/render/scene_drawer.h"
#include "platform/scene/engine.h"

namespace zub {
namespace {

Renderer* current = nullptr;

struct Layer {
  int id;
  float order;
  std::function<void(Canvas2D&)> draw;
};

// The 3D view when it is drawn at another size than the window's.
struct ViewTarget {
  GLuint fbo = 0, color = 0, depth = 0;
  glm::ivec2 size{0};
  // Storage is reallocated only when the size changes, under the same names. On the early return
  // nothing is bound, so the caller binds fbo itself.
  void ensure(glm::ivec2 want) {
    if (size == want) return;
    if (!fbo) {
      glGenFramebuffers(1, &fbo);
      glGenRenderbuffers(1, &color);
      glGenRenderbuffers(1, &depth);
    }
    size = want;
    glBindRenderbuffer(GL_RENDERBUFFER, color);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, want.x, want.y);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, want.x, want.y);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
  }
};

// Copies colour but not depth, with smoothing when the sizes differ, and leaves the target bound
// for both reading and drawing.
void blit(GLuint from, glm::ivec2 from_size, GLuint to, glm::ivec2 to_size) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
  glBlitFramebuffer(0, 0, from_size.x, from_size.y, 0, 0, to_size.x, to_size.y, GL_COLOR_BUFFER_BIT,
                    GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, to);
}

}  // namespace

struct Renderer::Parts {
  DrawList list;
  SceneDrawer drawer;
  GlCanvas canvas;
  ViewTarget view;
  std::vector<Layer> layers;
  int next_id = 1;
};

Renderer* renderer() { return current; }

Renderer::Renderer(Engine& engine, WindowOptions options)
    : engine_(engine),
      options_(std::move(options)),
      parts_(std::make_unique<Parts>()),
      alive_(std::make_shared<bool>(true)) {
  current = this;
  std::weak_ptr<bool> alive = alive_;
  engine_.add_hook(EnginePhase::picture, [this, alive] {
    // The engine may still call this after the renderer is gone: once alive_ is destroyed, lock
    // gives null and this is not touched.
    if (alive.lock()) draw();
  });
}

Renderer::~Renderer() {
  parts_.reset();  // its GL names go while the context is there
  window_.reset();
  // A newer renderer may have taken the place, and it must stay registered.
  if (current == this) current = nullptr;
}

void Renderer::start() {
  if (!window_) window_ = std::make_unique<Window>(options_);
}

glm::ivec2 Renderer::window_size() const { return window_ ? window_->size() : options_.size; }

glm::ivec2 Renderer::resolution() const {
  return resolution_.x > 0 && resolution_.y > 0 ? resolution_ : window_size();
}

int Renderer::add_layer(float order, std::function<void(Canvas2D&)> draw) {
  const int id = parts_->next_id++;
  auto& layers = parts_->layers;
  // Stable among equal orders: the one added first is drawn first.
  auto at = std::upper_bound(layers.begin(), layers.end(), order,
                             [](float o, const Layer& l) { return o < l.order; });
  layers.insert(at, Layer{id, order, std::move(draw)});
  return id;
}

void Renderer::remove_layer(int id) {
  std::erase_if(parts_->layers, [id](const Layer& l) { return l.id == id; });
}

void Renderer::render_picture() {
  start();
  window_->keep_aspect();
  Parts& p = *parts_;
  const glm::ivec2 size = window_->size();
  const glm::ivec2 view_size = resolution();
  const bool scaled = view_size != size;
  p.list.gather({&engine_.persistent_scene(), engine_.active_scene()});
  p.drawer.prepare(p.list);

  // Bound after prepare, so the clear below reaches the window whatever target the shadow work
  // left bound.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // A first camera that clears the whole picture leaves nothing to clear before it.
  const bool covered = !p.list.cameras.empty() && p.list.cameras[0]->clear == ClearMode::color && !scaled &&
                       (p.layers.empty() || p.layers[0].order >= p.list.cameras[0]->depth) &&
                       p.list.cameras[0]->viewport.x <= 0 && p.list.cameras[0]->viewport.y <= 0 &&
                       p.list.cameras[0]->viewport.w >= 1 && p.list.cameras[0]->viewport.h >= 1;
  if (!covered) {
    glViewport(0, 0, size.x, size.y);
    // glClear obeys the scissor and the depth mask, so both are reset, or part of the old picture
    // could remain.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }

  std::size_t next_layer = 0;
  // next_layer carries over between calls, so the layers are walked once per picture. The
  // comparison is strict: a layer whose order equals a camera's depth is drawn over that camera.
  // This relies on cameras arriving in rising depth.
  auto draw_layers_until = [&](float order, bool all) {
    if (next_layer >= p.layers.size()) return;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    p.canvas.begin(size);
    while (next_layer < p.layers.size() && (all || p.layers[next_layer].order < order)) {
      p.layers[next_layer].draw(p.canvas);
      ++next_layer;
    }
    p.canvas.end();
  };
  for (Camera* camera : p.list.cameras) {
    draw_layers_until(camera->depth, false);
    const Rect& r = camera->viewport;
    if (scaled) {
      p.view.ensure(view_size);
      // A camera that keeps the picture needs it in the view first.
      if (camera->clear != ClearMode::color) blit(0, size, p.view.fbo, view_size);
      glBindFramebuffer(GL_FRAMEBUFFER, p.view.fbo);
    }
    const glm::ivec2 target = scaled ? view_size : size;
    // Fractions of the target become pixels: x 0.5 and w 0.5 on a 1280 wide target give 640 and
    // 640. The minimum of 1 keeps a tiny camera from an empty viewport.
    const glm::ivec4 viewport(int(r.x * float(target.x)), int(r.y * float(target.y)),
                              std::max(1, int(r.w * float(target.x))),
                              std::max(1, int(r.h * float(target.y))));
    p.drawer.draw(*camera, p.list, viewport);
    if (scaled) blit(p.view.fbo, view_size, 0, size);
  }
  // With all set the order is ignored, and the layers still waiting after the last camera are
  // drawn.
  draw_layers_until(0, true);
}

void Renderer::draw() {
  const auto begin = std::chrono::steady_clock::now();
  render_picture();
  window_->present();
  // Waits for the GL to finish, so the time covers the rendering and not just the queuing of
  // commands.
  glFinish();
  const auto end = std::chrono::steady_clock::now();
  times_.add(std::chrono::duration<double, std::milli>(end - begin).count());
  if (!shown_) log::info("first picture shown");  // how long a launch takes is read off the log
  shown_ = true;
}

Bitmap Renderer::capture() {
  render_picture();
  Bitmap image;
  const glm::ivec2 size = window_->size();
  image.width = size.x;
  image.height = size.y;
  image.rgba.resize(std::size_t(size.x) * std::size_t(size.y) * 4);
  // Read before present, since a back buffer's content is undefined after a swap.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
  for (std::size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;  // the screen is opaque
  window_->present();
  return image;
}

bool Renderer::shot(const std::filesystem::path& file) { return save_png(file, capture()); }

}  // namespace zub
