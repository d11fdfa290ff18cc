#pragma once
// "Tutorial": the fight scene in the gym with its rounds, clock and results board left out, the
// tutorial's driver in charge, and its cards on the fight screen.
namespace zub {

void register_tutorial_scene();

}  // namespace zub
