#pragma once
// The game's colours and type: near-black arena backdrops, one red for action, gold for rewards;
// Bebas Neue for headings and figures, Roboto for text. Sizes are in reference units (pixels at 720p).
#include <glm/glm.hpp>

#include "platform/ui/text_layout.h"

namespace zub::theme {

namespace color {
constexpr glm::vec4 rgb(int hex, float alpha = 1) {
  return {((hex >> 16) & 255) / 255.0f, ((hex >> 8) & 255) / 255.0f, (hex & 255) / 255.0f, alpha};
}
inline constexpr glm::vec4 backdrop = rgb(0x08090C);
inline constexpr glm::vec4 surface = rgb(0x14161C);         // panels
inline constexpr glm::vec4 surface_raised = rgb(0x1D2028);  // cards, fields, secondary buttons
inline constexpr glm::vec4 line = rgb(0x343947);            // outlines, tracks
inline constexpr glm::vec4 red = rgb(0xD6202F);
inline constexpr glm::vec4 red_deep = rgb(0x8E0F1A);
inline constexpr glm::vec4 gold = rgb(0xF3B63F);
inline constexpr glm::vec4 gold_deep = rgb(0xA66F12);
inline constexpr glm::vec4 silver = rgb(0x7FD8FF);  // the second currency
inline constexpr glm::vec4 text = rgb(0xF2F2F4);
inline constexpr glm::vec4 text_dim = rgb(0x9CA1AE);
inline constexpr glm::vec4 shade = rgb(0x000000, 0.72f);  // under dialogs
}  // namespace color

// The smallest height of anything a finger presses.
inline constexpr float control_height = 64;
inline constexpr float min_control_height = 56;

TextStyle heading(float size, glm::vec4 color = color::text);
TextStyle figure(float size, glm::vec4 color = color::text);
TextStyle body(float size, glm::vec4 color = color::text);
TextStyle strong(float size, glm::vec4 color = color::text);

}  // namespace zub::theme
