#pragma once
// "Multiplayer": the online menu. The online fighter on its podium with its league class, points and
// record; the events in a row of cards, each with its entry fee and prizes; entering one leads to the
// opponent search.
namespace zub {

void register_multiplayer_menu();

}  // namespace zub
