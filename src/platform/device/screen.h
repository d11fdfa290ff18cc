#pragma once
// The screen as the device reports it: the window's size, the display's resolution, its pixel density.
struct SDL_Window;

namespace zub {

struct ScreenInfo {
  int width = 0, height = 0;                  // the window's drawable area, in pixels
  int window_width = 0, window_height = 0;    // the window, in screen coordinates
  int display_width = 0, display_height = 0;  // the display's current mode, in pixels
  int refresh_rate = 0;                       // of the display, in Hz; 0 when unknown
  float dpi = 0;                              // diagonal pixels per inch; 0 when unknown
};

// Of the display that shows the window.
ScreenInfo screen_info(SDL_Window* window);

}  // namespace zub
