#pragma once
// The coach store: one coach per fighting style, bought once for gold; a bought coach shows its
// "owned" label in place of its buy button. Its file is read by this store alone.
//
// reset_GoldStore, on every store screen but the online one, makes the next fight a quick fight.
#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace zub {

class Object;

struct Coach {
  std::string name;  // the key in the coach file
  int price = 0;     // in gold
};

class BuyCoach : public Component {
 public:
  std::vector<Coach> AllSyles;     // the coaches on sale
  std::vector<bool> Owned_Coach;   // filled at start, parallel to AllSyles
  std::vector<Object*> OwnedText;  // per coach, the owned label
  std::vector<Object*> Coaches;    // per coach, the buy button
  Object* GlobalGoldGO = nullptr;  // carries the gold label
  Object* BeepSoundGO = nullptr;   // carries the refusal sound

  void Start() override;
  // Buys coach `CoachInt`; an owned coach or too little gold is refused with the refusal sound.
  void Buy_Coach_Store(int CoachInt);

 private:
  void show_owned(std::size_t coach);
};

class reset_GoldStore : public Component {
 public:
  void Start() override;
};

}  // namespace zub
