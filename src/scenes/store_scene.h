#pragma once
// The store: packs of wallet units, gloves of both kinds, shorts, hair styles, tattoos and coaches, with
// the player's fighter wearing what is on show. "StoreOnline" is the same store for the online fighter:
// it keeps the online game mode and leads back to the online menu.
namespace zub {
void register_store_scenes();
}
