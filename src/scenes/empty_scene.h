#pragma once
// "EmptyScene": a plain dark pause between a menu and a heavy scene, so that the menu's assets are
// released before the next scene loads.
namespace zub {

void register_empty_scene();

}  // namespace zub
