#pragma once
// The game's window and its OpenGL ES 3.0 context. Under SDL_VIDEODRIVER=offscreen there is no display
// and the picture lives in memory. The window may be resized from 4:3 to 21:9.
#include <glm/glm.hpp>

#include <string>

struct SDL_Window;

namespace zub {

struct WindowOptions {
  std::string title = "Zub";
  glm::ivec2 size{1280, 720};  // pixels
  bool resizable = true;
};

class Window {
 public:
  // Opens the window and makes its context current; throws std::runtime_error with one line naming the
  // cause when there is no display or no OpenGL ES 3.0.
  explicit Window(const WindowOptions& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  glm::ivec2 size() const;  // drawable pixels
  // Asks for a new size; the window keeps to the allowed aspects.
  void resize(glm::ivec2 size);
  // Brings a size that the user dragged back between 4:3 and 21:9.
  void keep_aspect();
  void present();
  SDL_Window* sdl() const { return window_; }

 private:
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
};

// The aspects a window may have.
constexpr float min_aspect = 4.0f / 3.0f;
constexpr float max_aspect = 21.0f / 9.0f;

}  // namespace zub
