#pragma once
// The developer's wipe: every save file and every preference, protected and plain, is deleted when
// the component starts, as on a fresh install. The device id is the device's own and stays, so the
// next cloud restore fetches the same backup.
#include <functional>

#include "platform/scene/component.h"

namespace zub {

class Reset_Saves : public Component {
 public:
  std::function<void()> then;  // run after the wipe (the screen goes on); optional

  void Start() override;
};

// Deletes every save file and every preference.
void wipe_saves();

}  // namespace zub
