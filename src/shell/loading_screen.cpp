/*
 * Animates the loading screen and picks its tip. LoadingScreen runs one endless routine that
 * redraws the row of arrows at each step. RandomGameTips keeps its place in the protected prefs,
 * so the tips go round in order from one loading screen to the next, despite its name.
 */
#include "shell/loading_screen.h"

#include "fighter/store_keys.h"
#include "platform/scene/object.h"
#include "platform/storage/stores.h"
#include "platform/ui/text.h"

namespace zub {

// The stored "Tips" value is an index into this order, so moving entries changes which tip comes
// next. The size must match the header's: too few entries would leave empty tips at the end.
const std::array<std::string_view, 17> kGameTips{
    "Don't Forget to Block!",
    "If the fight is too hard remember to use boost before entering the ring.",
    "Keep an eye on your stamina, don't get too tired or you will not be able to Punch.",
    "Mix the punches for better efficiency, don't be too predictable.",
    "Stack your super moves, use them all to cause critical hit on your opponents.",
    "Auto train your Fighter so he becomes more powerfull.",
    "Once you reach maximum power of your Fighter you can use Permanent Boost to make him even stronger.",
    "You can allways purchase Ability Points from the store.",
    "Stuck on a match? OverBoost your Fighter and beat up your opponent.",
    "If the career is too hard, play challenges and earn gold.",
    "You can use your silver for training tickets, to improve your Fighter.",
    "Check out the big amount of visuals in the Store.",
    "Stamina: Increase the regeneration and stamina pool.",
    "Power: It increase your damage.",
    "Health: It increase your Life and Life regeneration.",
    "Defence: It reduce the amount of damage that you recieve.",
    "Speed: It increase the speed of your Fighter and the damage.",
};

void LoadingScreen::Start() { start_routine(fill()); }

Routine LoadingScreen::fill() {
  // The count is taken once, so arrows added or removed after Start are not followed.
  const int arrows = static_cast<int>(LoadingArrows.size());
  for (;;) {
    // Real time: the arrows move while a paused fight is left.
    co_await real_seconds(kStepSeconds);
    for (Object* arrow : LoadingArrows)
      if (arrow) arrow->set_active(false);
    // Three arrows give 1, 2, 3, then 1 again. With no arrows the counter stays at 1, and the i <
    // arrows test below keeps the list from being indexed.
    if (++CounterInt > arrows) CounterInt = 1;
    for (int i = 0; i < CounterInt && i < arrows; ++i)
      if (Object* arrow = LoadingArrows[static_cast<std::size_t>(i)]) arrow->set_active(true);
  }
}

void RandomGameTips::Awake() {
  TipList.assign(kGameTips.begin(), kGameTips.end());
  Random_Tips();
}

void RandomGameTips::Random_Tips() {
  if (TipList.empty()) return;
  int next = protected_prefs().get_int(keys::Tips) + 1;
  // With 17 tips a stored 16 gives 17, which is past the last index and wraps to 0. A stored value
  // out of range, negative or too large, also restarts at 0.
  if (next > static_cast<int>(TipList.size()) - 1 || next < 0) next = 0;
  if (auto* label = object().get<Text>()) label->text = TipList[static_cast<std::size_t>(next)];
  protected_prefs().set_int(keys::Tips, next);
}

}  // namespace zub
