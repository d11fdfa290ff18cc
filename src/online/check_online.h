#pragma once
// Gates for screens that need the network: CheckOnline shows a screen's offline objects and the
// no-connection border while the device is offline; check_online sends the player back to the main
// menu from a screen that cannot work offline. Neither sends a request to find out.
#include <vector>

#include "platform/scene/component.h"

namespace zub {

class LoadLevel;

class CheckOnline : public Component {
 public:
  std::vector<Object*> OfflineGO;
  std::vector<Object*> OnlineGO;  // hidden while offline: what cannot work without the network
  Object* NoInternetBorderGO = nullptr;
  LoadLevel* loadlevelscript = nullptr;

  static constexpr float kPopupSeconds = 2.5f;

  void Start() override { ApplicationPause(); }
  void ApplicationPause();

 private:
  Routine StartNoConnectionPopup();
};

class check_online : public Component {
 public:
  void Start() override;
};

}  // namespace zub
