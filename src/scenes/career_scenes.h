#pragma once
// The career's screens: the start screen that picks the fighter, the map, and the versus screen.
namespace zub {

void register_career_start_scene();
void register_career_scene();
void register_career_show_scene();

}  // namespace zub
