/*
 * Draws wallet balances into text components and handles the two gold operations, buying online
 * points and adding free gold. The balances live in the protected preferences; a label keeps only
 * the text it last drew.
 */
#include "fighter/wallet_labels.h"

#include "fighter/wallet.h"
#include "platform/audio/source.h"
#include "platform/scene/object.h"
#include "platform/storage/stores.h"
#include "platform/ui/text.h"

namespace zub {

void WalletLabel::Start() { show(protected_prefs().get_int(key_)); }

void WalletLabel::spend_and_show(int cost) { show(spend(key_, cost)); }

void WalletLabel::show(int balance) {
  shown_ = group_digits(balance);
  // The text component is optional; shown_ is updated either way.
  if (auto* text = object().get<Text>()) text->text = shown_;
}

void GlobalMultiplayerAttributes::Fake_Buy_Points(int Amount_That_You_Buy) {
  auto& prefs = protected_prefs();
  const auto bought = buy_online_points(prefs.get_int(keys::Gold), prefs.get_int(key()), Amount_That_You_Buy);
  if (!bought) {
    if (auto* beep = object().get<AudioSource>()) {
      beep->loop = false;
      beep->play();
    }
    return;
  }
  // Stored before the redraws, because a cost of 0 makes each label read the balance back from the
  // preferences.
  prefs.set_int(key(), bought->points);
  CalcAbillityPoints(0);
  if (FakeGO) FakeGO->CalcAbillityPoints(0);
  prefs.set_int(keys::Gold, bought->gold);
}

void AddGold::AddGoldFunc() {
  auto& prefs = protected_prefs();
  prefs.set_int(keys::Gold, prefs.get_int(keys::Gold) + kAddGoldAmount);
}

}  // namespace zub
