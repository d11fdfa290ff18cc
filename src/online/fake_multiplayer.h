#pragma once
// The search screen pretends to look for a player for a few seconds, announces the opponent, then
// lets the exchange fetch one.
#include "platform/scene/component.h"

namespace zub {

class UploadDBMultiplayer;

class FakeMultiplayer : public Component {
 public:
  Object* opponentFoundText = nullptr;
  UploadDBMultiplayer* Exchange = nullptr;  // disabled in the scene; enabled to start the fetch
  float GetTime = 0;                        // seconds of pretended search

  static constexpr int kMinHundredths = 100, kMaxHundredths = 600;  // 1.00 to 5.99 s
  static constexpr float kAnnounceSeconds = 1;

  void Start() override;

 private:
  Routine search();
};

}  // namespace zub
