/*
 * Opens a popup and, on its button, follows the store link if one is set and closes the popup.
 */
#include "online/other_game.h"

#include "platform/device/links.h"
#include "platform/scene/object.h"

namespace zub {

void GooglePlayGamesRedirect::OpenPopUp() {
  if (sovrikUI) sovrikUI->set_active(true);
}

void GooglePlayGamesRedirect::DownloadNewGameBtnSovrik() {
  if (!StoreLink.empty()) open_link(StoreLink);
  if (sovrikUI) sovrikUI->set_active(false);
}

}  // namespace zub
