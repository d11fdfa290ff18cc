#pragma once
// The screen toolkit's frame: once a frame, after input, it lays out every canvas and hands each
// finger to the control under it; in the picture it draws the canvases and the immediate layer.
#include <glm/glm.hpp>

#include <functional>
#include <string>
#include <string_view>

#include "platform/render/canvas.h"

namespace zub {

class Engine;
class Selectable;
class Canvas;
struct UiNode;

namespace ui {

// Runs the toolkit in the engine's frame from now on.
void attach(Engine& engine);
// Lays out every canvas for the current window size.
void layout_all();
// Draws the canvases that lie behind the 3D view, or those in front of it and then the immediate layer.
void draw(Canvas2D& target, bool behind_3d);
// Hands both to whatever draws the picture: add_layer(order, draw) registers a layer drawn at that
// depth among the cameras (the renderer's add_layer). The back one lies behind every camera, the front
// one over them all.
using AddLayer = std::function<int(float order, std::function<void(Canvas2D&)> draw)>;
void add_layers(const AddLayer& add_layer);
inline constexpr float back_layer_order = -1e6f;
inline constexpr float front_layer_order = 1e6f;

// The topmost graphic that takes touches at a point (window pixels), and the control it belongs to
// (none when a panel without a control takes the touch).
struct Hit {
  Canvas* canvas = nullptr;
  const UiNode* node = nullptr;
  Selectable* control = nullptr;
};
Hit hit_test(glm::vec2 point);

// The focused text field, if any.
Selectable* focused();
void set_focus(Selectable* control);

// Plays a button's sound; the audio system sets the player.
void set_sound_player(std::function<void(const std::string&)> player);
void play_sound(const std::string& name);

}  // namespace ui
}  // namespace zub
