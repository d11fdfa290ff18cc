#pragma once
// A small scene that shows what the platform draws and reports what reaches it: the theme's frame, a
// button, a line of text, and a lit fighter in the middle. Each press and each back key prints a line
// on standard output, so a script that sends real mouse and key events can tell they arrived.
namespace zub::testing {

inline constexpr const char* probe_scene = "WindowProbe";
void register_probe_scene();

}  // namespace zub::testing
