#pragma once
// The renderer draws the picture at the end of each drawn frame (the engine's picture phase): the
// cameras of the shown scenes and the screen toolkit's layers, in the order of their depth. A layer
// with a lower order than a camera's depth is drawn before it (behind its 3D, if the camera keeps the
// picture: ClearMode::depth), and one with a higher order over it. Graphics start at the first picture,
// so a game that is never drawn opens no window.
#include <filesystem>
#include <functional>
#include <memory>

#include "platform/render/canvas.h"
#include "platform/render/image_io.h"
#include "platform/render/picture_times.h"
#include "platform/render/window.h"

namespace zub {

class Engine;

class Renderer {
 public:
  explicit Renderer(Engine& engine, WindowOptions options = {});
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Opens the window now, if it is not open; throws as Window does.
  void start();
  bool started() const { return window_ != nullptr; }
  Window* window() const { return window_.get(); }
  glm::ivec2 window_size() const;  // pixels; the asked size before the start

  // The size at which the 3D view is drawn, scaled to the window; {0, 0} follows the window.
  void set_resolution(glm::ivec2 size) { resolution_ = size; }
  glm::ivec2 resolution() const;

  // A layer of the screen toolkit; returns its id.
  int add_layer(float order, std::function<void(Canvas2D&)> draw);
  void remove_layer(int id);

  // Draws one picture and shows it.
  void draw();
  // Draws the picture and returns it (window size, first row at the bottom).
  Bitmap capture();
  // Draws the picture and writes it as a PNG; false when it cannot.
  bool shot(const std::filesystem::path& file);
  // The time of each picture, drawing through to the last pixel.
  PictureTimes& times() { return times_; }

 private:
  struct Parts;
  void render_picture();
  Engine& engine_;
  WindowOptions options_;
  std::unique_ptr<Window> window_;
  std::unique_ptr<Parts> parts_;
  glm::ivec2 resolution_{0};
  PictureTimes times_;
  bool shown_ = false;           // a picture has been shown
  std::shared_ptr<bool> alive_;  // the engine's hook outlives the renderer
};

// The renderer that is running, or none.
Renderer* renderer();

}  // namespace zub
