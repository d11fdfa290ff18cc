/*
 * Opens an SDL window with an OpenGL ES 3 context and keeps its shape within the allowed aspects.
 * The constructor works in a fixed order: thread count, video system, context attributes, window,
 * context, version check. Only a context that passes the check is announced through
 * gl::context_created, and the destructor announces the loss before it deletes anything.
 */
#include "platform/render/window.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <thread>

#include "platform/log.h"
#include "platform/render/gl.h"

namespace zub {
namespace {

// llvmpipe draws with one thread a core unless told; a few are kept for the game and the sound.
void choose_raster_threads() {
  if (std::getenv("LP_NUM_THREADS")) return;
  // hardware_concurrency may return 0 when the count is unknown.
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  const std::string threads = std::to_string(std::clamp(cores, 1u, 16u));
  setenv("LP_NUM_THREADS", threads.c_str(), 0);
}

}  // namespace

Window::Window(const WindowOptions& options) {
  choose_raster_threads();
  if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    throw std::runtime_error(std::string("no display: ") + SDL_GetError() +
                             " (set SDL_VIDEODRIVER=offscreen to draw without one)");
  // SDL reads these attributes when it creates the window and the context, so they have to be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             options.size.x, options.size.y, flags);
  if (!window_)
    throw std::runtime_error(std::string("no display: cannot open a window: ") + SDL_GetError() +
                             " (set SDL_VIDEODRIVER=offscreen to draw without one)");
  // The smallest size is itself 4:3, the narrowest shape allowed.
  if (options.resizable) SDL_SetWindowMinimumSize(window_, 480, 360);
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    // Copied before the window is destroyed, since later SDL calls may replace the error text. The
    // destructor does not run when a constructor throws, so each failure past this point cleans up
    // by hand.
    const std::string why = SDL_GetError();
    SDL_DestroyWindow(window_);
    throw std::runtime_error("no OpenGL ES 3.0 context: " + why);
  }
  SDL_GL_MakeCurrent(window_, context_);
  const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  // glGetString needs a current context. The search takes any 3.x version, so a driver that offers
  // ES 3.2 passes.
  if (!version || std::string_view(version).find("OpenGL ES 3") == std::string_view::npos) {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    throw std::runtime_error(std::string("no OpenGL ES 3.0 context: the driver offers ") +
                             (version ? version : "nothing"));
  }
  SDL_GL_SetSwapInterval(0);  // the engine paces frames itself
  gl::context_created();
  log::info("graphics: {} on {}", version, reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
}

Window::~Window() {
  gl::context_lost();
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
}

glm::ivec2 Window::size() const {
  int w = 0, h = 0;
  // With high DPI the drawable can have more pixels than the window size that keep_aspect works
  // with.
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return {w, h};
}

void Window::resize(glm::ivec2 size) {
  SDL_SetWindowSize(window_, size.x, size.y);
  keep_aspect();
}

void Window::keep_aspect() {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  if (h <= 0) return;
  // One side is kept and the other shrinks, so a correction never enlarges the window: 800 x 800
  // becomes 800 x 600, and 2000 x 500 becomes 1167 x 500. Adding 0.5 rounds to the nearest whole
  // number.
  const float aspect = float(w) / float(h);
  if (aspect < min_aspect)
    SDL_SetWindowSize(window_, w, int(float(w) / min_aspect + 0.5f));
  else if (aspect > max_aspect)
    SDL_SetWindowSize(window_, int(float(h) * max_aspect + 0.5f), h);
}

void Window::present() { SDL_GL_SwapWindow(window_); }

}  // namespace zub
