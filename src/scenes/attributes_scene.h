#pragma once
// The attribute screen: one of the player's fighters on the stage, browsed by weight class, his five
// attributes raised with ability points, training runs and boosts; "AttributesOnline" serves the online
// fighter with the online points.
namespace zub {
void register_attributes_scenes();
}
