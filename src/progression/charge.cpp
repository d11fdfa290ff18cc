/*
 * Changes a wallet balance through its label where there is one, and plays an object's sound for
 * the stores.
 */
#include "progression/charge.h"

#include "fighter/store_keys.h"
#include "fighter/wallet.h"
#include "fighter/wallet_labels.h"
#include "platform/scene/object.h"
#include "shell/button_feedback.h"

namespace zub {

void charge(std::string_view key, int amount, Object* label_holder) {
  if (label_holder != nullptr) {
    // Each label call returns, so the price is taken once; a missing label or another key falls
    // through to spend.
    if (key == keys::Gold)
      if (auto* label = label_holder->get<GlobalGoldScript>()) return label->CalcGold(amount);
    if (key == keys::Silver)
      if (auto* label = label_holder->get<GlobalExpScript>()) return label->CalcSilver(amount);
  }
  spend(key, amount);
}

void sound_on(Object* holder) {
  if (holder != nullptr)
    if (auto* sound = holder->get<PlaySingleAudio>()) sound->SucessSound();
}

}  // namespace zub
