/*
 * Reads the network state once as a screen starts, and again whenever ApplicationPause is called,
 * and switches objects or scenes by it.
 */
#include "online/check_online.h"

#include "platform/device/network.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "shell/load_level.h"
#include "shell/scene_names.h"

namespace zub {

void CheckOnline::ApplicationPause() {
  // One reading serves the whole pass, so the loader's flag, the popup and both object lists agree
  // even if the connection changes meanwhile.
  const bool online = network_reachable();
  if (loadlevelscript) loadlevelscript->OfflineBool = !online;
  if (!online) start_routine(StartNoConnectionPopup());
  for (Object* o : OfflineGO)
    if (o) o->set_active(!online);
  for (Object* o : OnlineGO)
    if (o) o->set_active(online);
}

Routine CheckOnline::StartNoConnectionPopup() {
  if (NoInternetBorderGO) NoInternetBorderGO->set_active(true);
  co_await real_seconds(kPopupSeconds);
}

void check_online::Start() {
  if (!network_reachable()) engine().load_scene(std::string(scene_names::MainMenu));
}

}  // namespace zub
