#pragma once
// A picture that spins while something is fetched, drawn with the immediate-mode calls at the scale
// level of the scene's ScreenCtrl. Scenes bind Show and Hide to what they wait for.
#include <glm/glm.hpp>

#include <array>
#include <memory>

#include "online/screen_ctrl.h"
#include "platform/scene/component.h"

namespace zub {

struct Sprite;

// The picture's corners (bottom left, bottom right, top right, top left of the picture) in window
// pixels from the top left: its rectangle of `size` centred by the layout, turned by `degrees` about
// the layout's origin, then moved by c - (W/2, H/2) + offset × s.
std::array<glm::vec2, 4> indicator_corners(const ScreenLayout& layout, glm::vec2 size, glm::vec2 offset,
                                           float degrees);

class LoadingIndicator : public Component {
 public:
  bool on = false;                              // the picture is drawn
  float speedFactor = 200;                      // degrees per second
  std::shared_ptr<Sprite> loadingIndicatorTex;  // the scene's picture, then the same at the scale level

  // Takes the picture's size, then swaps it for the one in the scale level's folder (none when that
  // folder has none, and then nothing is drawn).
  void Start() override;
  void Update() override;

  void Show() { Show({0, 0}); }
  // `pos` in unscaled units, moved by the scale factor.
  void Show(glm::vec2 pos) {
    offset_ = pos;
    on = true;
  }
  void Hide() { on = false; }

 private:
  glm::vec2 texSize_{32, 32};
  glm::vec2 offset_{0};
};

}  // namespace zub
