#pragma once
// What every store does alike: take a price through the currency's wallet label, and answer a press
// with the sound on an object.
#include <string_view>

namespace zub {

class Object;

// Takes `amount` from the wallet entry `key` (Gold or Silver) through the label on `label_holder`,
// which redraws; without a label the balance is changed all the same.
void charge(std::string_view key, int amount, Object* label_holder);
// Plays the PlaySingleAudio of the object, when it has one.
void sound_on(Object* holder);

}  // namespace zub
