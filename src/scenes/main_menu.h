#pragma once
// "MainMenu": the career fighter on a lit podium, the wallet, and the ways to every mode and screen.
// A way appears only when its screen is in the game.
namespace zub {

void register_main_menu();

}  // namespace zub
