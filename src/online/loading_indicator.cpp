/*
 * Spins a picture while something is awaited. Start swaps in the picture for the screen's scale
 * level, and Update then turns it by elapsed time and draws it on each frame while the indicator
 * is on. The corners come from indicator_corners as window pixels counted from the top left, and
 * Update converts them to the units of the drawing call.
 */
#include "online/loading_indicator.h"

#include <cmath>
#include <string>

#include "platform/input/input.h"
#include "platform/render/texture.h"
#include "platform/scene/engine.h"
#include "platform/ui/immediate.h"

namespace zub {

std::array<glm::vec2, 4> indicator_corners(const ScreenLayout& layout, glm::vec2 size, glm::vec2 offset,
                                           float degrees) {
  const ScreenRect r = layout.centered({0, 0, size.x, size.y});
  const float a = glm::radians(degrees), c = std::cos(a), s = std::sin(a);
  // When the layout's centre is the middle of the window the first part is zero and the scaled
  // offset alone moves the picture.
  const glm::vec2 move = glm::vec2(layout.center) - layout.screen / 2.0f + offset * layout.scale;
  // In a y-down frame this turns clockwise on screen.
  auto place = [&](glm::vec2 p) { return glm::vec2(c * p.x - s * p.y, s * p.x + c * p.y) + move; };
  return {place({r.x, r.y + r.height}), place({r.x + r.width, r.y + r.height}), place({r.x + r.width, r.y}),
          place({r.x, r.y})};
}

void LoadingIndicator::Start() {
  if (!loadingIndicatorTex) return;
  // Taken before the swap below, so the drawn size stays that of the scene's picture.
  if (const auto& t = loadingIndicatorTex->texture) texSize_ = {t->width(), t->height()};
  ScreenCtrl* screen = ScreenCtrl::instance();
  if (!screen) return;
  const std::string& name = loadingIndicatorTex->name;
  // With no slash in the name, npos + 1 wraps to 0 and the whole name is kept.
  const std::string own = name.substr(name.find_last_of('/') + 1);
  loadingIndicatorTex = Sprite::load(screen->ResourcePath() + own);
}

void LoadingIndicator::Update() {
  ScreenCtrl* screen = ScreenCtrl::instance();
  if (!on || !screen || !loadingIndicatorTex) return;
  // Unscaled time keeps the picture turning at any game speed; at 200 degrees per second a turn
  // takes 1.8 seconds.
  const float degrees = static_cast<float>(time().unscaled_time) * speedFactor;
  const ScreenLayout layout = screen->layout();
  // The immediate calls take reference units from the bottom left.
  const float units = layout.screen.y > 0 ? 720.0f / layout.screen.y : 1;
  std::array<glm::vec2, 4> corners = indicator_corners(layout, texSize_, offset_, degrees);
  // In a window 1440 high, units is 0.5, so a corner at y = 0 lands at 720, the top.
  for (glm::vec2& p : corners) p = glm::vec2(p.x, layout.screen.y - p.y) * units;
  immediate().image(corners, loadingIndicatorTex);
}

}  // namespace zub
