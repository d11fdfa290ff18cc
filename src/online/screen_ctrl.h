#pragma once
// The screen's scale level, for screens drawn with the immediate-mode calls: picked once from the
// pixel density, it gives a scale factor, a folder prefix for pictures drawn at that scale, and
// rectangles scaled by the factor and anchored to a screen corner or to the centre.
//
// Rectangles here are in window pixels from the top left, y growing downwards: x, y, width, height.
#include <glm/glm.hpp>

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace zub {

struct ScreenRect {
  float x = 0, y = 0, width = 0, height = 0;
  bool operator==(const ScreenRect&) const = default;
};

// The last level whose density threshold lies below `density`; `current` when none does or when
// the density is 1 or less (the device reports none).
int scale_level(const std::vector<float>& thresholds, float density, int current);

// The rectangle arithmetic for one screen size, scale factor and layout origin.
struct ScreenLayout {
  glm::vec2 screen{0};  // W, H in pixels
  float scale = 1;      // s
  glm::vec3 center{0};  // c, the layout's origin, subtracted by every anchored rectangle

  ScreenRect scaled(ScreenRect r) const;
  ScreenRect top_left(ScreenRect r) const;
  ScreenRect top_right(ScreenRect r) const;
  ScreenRect bottom_left(ScreenRect r) const;
  ScreenRect bottom_right(ScreenRect r) const;
  // Centred on the screen's middle, moved by (x, y) scaled; halves round to the even neighbour.
  ScreenRect centered(ScreenRect r) const;
  ScreenRect full_screen() const;
};

class ScreenCtrl : public Component {
 public:
  std::vector<float> dpi{0, 210};  // the density threshold of each level, dots per inch
  std::vector<std::string> resourcePath{"100percent/", "200percent/"};
  std::vector<float> scaleFactor{1, 2};
  int currentLevel = 0;  // index into the three lists, which have one entry per level
  bool centerMatrixOnScreen = true;
  glm::mat4 matrix{1};              // the layout transform; touches map through its inverse
  glm::vec3 matrixCenter{0};        // pixels
  glm::vec3 matrixCenterOffset{0};  // of matrixCenter from the screen's centre, pixels

  // The one in the loaded scenes, found again when the cached one is gone; none, with a warning,
  // when the scenes have none.
  static ScreenCtrl* instance();

  // Logs the screen and picks the level from the device's density.
  void Awake() override;
  void OnDestroy() override;

  float ScaleFactor() const { return scaleFactor.at(static_cast<std::size_t>(currentLevel)); }
  const std::string& ResourcePath() const { return resourcePath.at(static_cast<std::size_t>(currentLevel)); }

  ScreenRect ScaledRect(ScreenRect r) const { return layout().scaled(r); }
  ScreenRect ScaledRectTopLeft(ScreenRect r) const { return layout().top_left(r); }
  ScreenRect ScaledRectTopRight(ScreenRect r) const { return layout().top_right(r); }
  ScreenRect ScaledRectBottomLeft(ScreenRect r) const { return layout().bottom_left(r); }
  ScreenRect ScaledRectBottomRight(ScreenRect r) const { return layout().bottom_right(r); }
  ScreenRect ScaledRectCenter(ScreenRect r) const { return layout().centered(r); }
  ScreenRect FullScreenRect() const { return layout().full_screen(); }
  glm::vec2 ScaledVector2(glm::vec2 v) const { return v * ScaleFactor(); }
  // A touch position (origin at the bottom left) in the layout's own coordinates.
  glm::vec2 AlignInput(glm::vec2 input) const;
  // Puts matrixCenter on the screen's centre plus its offset, when the screen or the offset changed.
  void CheckScreenDimensions();

  ScreenLayout layout() const;

 private:
  glm::vec3 prevMatrixCenterOffset_{0};
  glm::vec2 savedScreen_{0};
};

}  // namespace zub
