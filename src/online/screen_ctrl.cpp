/*
 * Picks a scale level when the component wakes and places rectangles with that level's factor. The
 * ScreenCtrl methods build a ScreenLayout from the current window size, factor and origin, so
 * results follow a resize without being stored. The origin itself moves only in
 * CheckScreenDimensions, which has to be called after the window changes.
 */
#include "online/screen_ctrl.h"

#include <cmath>

#include "platform/device/screen.h"
#include "platform/input/input.h"
#include "platform/log.h"
#include "platform/render/renderer.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"

namespace zub {
namespace {

ScreenCtrl* s_Instance = nullptr;

// Halves go to the even neighbour, as the layout has always rounded.
float round_even(float v) { return std::nearbyint(v); }

ScreenCtrl* find_in(Scene* scene) {
  if (!scene) return nullptr;
  // Components on inactive objects are passed over.
  for (const auto& o : scene->objects())
    if (o->active_in_hierarchy())
      if (auto* c = o->get<ScreenCtrl>()) return c;
  return nullptr;
}

glm::vec2 screen_pixels() { return glm::vec2(input().screen_size()); }

}  // namespace

int scale_level(const std::vector<float>& thresholds, float density, int current) {
  if (density <= 1) return current;
  // The last match wins, so thresholds should ascend. With {0, 210}, 160 gives level 0 and 320
  // gives level 1; exactly 210 stays at 0.
  for (std::size_t i = 0; i < thresholds.size(); ++i)
    if (thresholds[i] < density) current = static_cast<int>(i);
  return current;
}

ScreenRect ScreenLayout::scaled(ScreenRect r) const {
  return {r.x * scale, r.y * scale, r.width * scale, r.height * scale};
}

ScreenRect ScreenLayout::top_left(ScreenRect r) const {
  return {r.x * scale - center.x, r.y * scale - center.y, r.width * scale, r.height * scale};
}

ScreenRect ScreenLayout::top_right(ScreenRect r) const {
  // Here x is the gap to the right edge: on a screen 1000 wide at scale 2 with origin 0, x 10 and
  // width 100 give 1000 - 220 = 780, leaving 20 pixels free.
  return {screen.x - center.x - (r.x + r.width) * scale, r.y * scale - center.y, r.width * scale,
          r.height * scale};
}

ScreenRect ScreenLayout::bottom_left(ScreenRect r) const {
  return {r.x * scale - center.x, screen.y - center.y - (r.y + r.height) * scale, r.width * scale,
          r.height * scale};
}

ScreenRect ScreenLayout::bottom_right(ScreenRect r) const {
  return {screen.x - center.x - (r.x + r.width) * scale, screen.y - center.y - (r.y + r.height) * scale,
          r.width * scale, r.height * scale};
}

ScreenRect ScreenLayout::centered(ScreenRect r) const {
  // The halves are rounded before scaling, so an odd size such as 1001 counts its middle as 500.
  return {round_even(screen.x / 2) - center.x + (r.x - round_even(r.width / 2)) * scale,
          round_even(screen.y / 2) - center.y + (r.y - round_even(r.height / 2)) * scale, r.width * scale,
          r.height * scale};
}

ScreenRect ScreenLayout::full_screen() const { return {-center.x, -center.y, screen.x, screen.y}; }

ScreenCtrl* ScreenCtrl::instance() {
  if (s_Instance) return s_Instance;
  if (has_engine()) {
    // The active scene goes first; the persistent one is searched if that finds nothing.
    s_Instance = find_in(engine().active_scene());
    if (!s_Instance) s_Instance = find_in(&engine().persistent_scene());
  }
  if (!s_Instance)
    log::warn("Could not locate an ScreenCtrl object. You have to have exactly one ScreenCtrl in the scene.");
  return s_Instance;
}

void ScreenCtrl::Awake() {
  const glm::vec2 size = screen_pixels();
  Renderer* r = renderer();
  // Without a renderer or window the density is 0, and scale_level keeps the level already set.
  const float density = r && r->window() ? screen_info(r->window()->sdl()).dpi : 0;
  log::info("ScreenCtrl: {}x{} {} dpi", size.x, size.y, density);
  currentLevel = scale_level(dpi, density, currentLevel);
}

void ScreenCtrl::OnDestroy() {
  // Another instance going away must not clear the cached one.
  if (s_Instance == this) s_Instance = nullptr;
}

ScreenLayout ScreenCtrl::layout() const { return {screen_pixels(), ScaleFactor(), matrixCenter}; }

glm::vec2 ScreenCtrl::AlignInput(glm::vec2 in) const {
  // Flips y to count from the top, 100 on a screen 600 high becoming 500, then undoes the layout
  // transform; the 1 in w makes its translation count.
  const glm::vec4 p = glm::inverse(matrix) * glm::vec4(in.x, screen_pixels().y - in.y, 0, 1);
  return {p.x, p.y};
}

void ScreenCtrl::CheckScreenDimensions() {
  const glm::vec2 size = screen_pixels();
  // The saved size starts at zero, so the first call with a real window gets past this test.
  if (size == savedScreen_ && matrixCenterOffset == prevMatrixCenterOffset_) return;
  if (centerMatrixOnScreen) {
    matrixCenter.x = round_even(size.x / 2) + matrixCenterOffset.x;
    matrixCenter.y = round_even(size.y / 2) + matrixCenterOffset.y;
  }
  savedScreen_ = size;
  prevMatrixCenterOffset_ = matrixCenterOffset;
}

}  // namespace zub
