/*
 * Empties the save store and both preference stores before running the optional callback, which
 * therefore starts after the wipe.
 */
#include "online/reset_saves.h"

#include "platform/log.h"
#include "platform/storage/stores.h"

namespace zub {

void wipe_saves() {
  saves().remove_all();
  protected_prefs().clear();
  plain_prefs().clear();
  log::info("All saves and preferences deleted");
}

void Reset_Saves::Start() {
  wipe_saves();
  if (then) then();
}

}  // namespace zub
