#pragma once
// "MultiPlayerSelection": the online versus screen. It pretends to search, draws another player's
// fighter from the server, shows both fighters with their names, flags and pictures, and starts the
// fight; when no opponent has ever come, it says so and leads back.
namespace zub {

void register_multiplayer_selection();

}  // namespace zub
