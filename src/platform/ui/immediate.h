#pragma once
// Immediate-mode calls for simple screens: a component calls them every frame in Update, and they are
// drawn on top of every canvas in that frame's picture. Rectangles are in reference units of a
// 1280 x 720 screen scaled by the window height, from the bottom left.
#include <glm/glm.hpp>

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/canvas.h"
#include "platform/ui/text_layout.h"

namespace zub {

class Painter;
struct Sprite;

class Immediate {
 public:
  void box(const Rect& r, glm::vec4 color);
  void label(const Rect& r, std::string_view text, const TextStyle& style = {});
  // True in the frame in which a finger that went down on it lifts over it. The action names it for
  // the driver, as a bound button's does.
  bool button(std::string_view action, const Rect& r, std::string_view label);
  // A picture stretched over any four corners (bottom left, bottom right, top right, top left), so
  // that it can be turned.
  void image(const std::array<glm::vec2, 4>& corners, std::shared_ptr<Sprite> sprite);

  // What was shown this frame, in window pixels, for the driver.
  struct Label {
    std::string text;
    Rect rect;
    bool clipped = false;
  };
  struct ButtonShown {
    std::string action, label;
    Rect rect;
  };
  const std::vector<Label>& labels() const { return labels_; }
  const std::vector<ButtonShown>& buttons() const { return buttons_; }

  void begin_frame();
  void draw(Painter& painter);

 private:
  struct Command {
    Rect rect;  // pixels
    glm::vec4 color;
    std::string text;
    TextStyle style;
    std::shared_ptr<Sprite> sprite;  // with the corners below, in pixels; the rect is then unused
    std::array<glm::vec2, 4> corners{};
  };
  float scale() const;
  Rect to_pixels(const Rect& r) const;
  std::vector<Command> commands_;
  std::vector<Label> labels_;
  std::vector<ButtonShown> buttons_;
};

Immediate& immediate();

}  // namespace zub
