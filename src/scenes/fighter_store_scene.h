#pragma once
// The fighter store: the roster fighters on sale on the stage, their strength now and fully trained,
// and their price in gold.
namespace zub {
void register_fighter_store_scene();
}
