/*
 * Gathers the window's and the display's measures from SDL into one ScreenInfo.
 */
#include "platform/device/screen.h"

#include <SDL.h>

namespace zub {

ScreenInfo screen_info(SDL_Window* window) {
  ScreenInfo info;
  SDL_GetWindowSize(window, &info.window_width, &info.window_height);
  SDL_GetWindowSizeInPixels(window, &info.width, &info.height);
  int display = SDL_GetWindowDisplayIndex(window);
  SDL_DisplayMode mode;
  // SDL gives a negative index when it cannot tell the display; the display's fields then keep
  // their zeros, as they do when a query fails.
  if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0) {
    info.display_width = mode.w;
    info.display_height = mode.h;
    info.refresh_rate = mode.refresh_rate;
  }
  float diagonal = 0;
  if (display >= 0 && SDL_GetDisplayDPI(display, &diagonal, nullptr, nullptr) == 0) info.dpi = diagonal;
  return info;
}

}  // namespace zub
