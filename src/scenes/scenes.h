#pragma once
// Every screen of the game, registered with the engine by name.
namespace zub {

void register_scenes();

}  // namespace zub
