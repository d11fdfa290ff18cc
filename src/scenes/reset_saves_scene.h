#pragma once
// "ResetSaves": the developer's wipe of every save and preference; the game then starts over from its
// start-up scene, as after a fresh install.
namespace zub {

void register_reset_saves_scene();

}  // namespace zub
