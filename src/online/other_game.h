#pragma once
// A button to the store page of one other game of ours: it opens a small popup, whose button leads
// to the store.
#include <string>

#include "platform/scene/component.h"

namespace zub {

class GooglePlayGamesRedirect : public Component {
 public:
  Object* sovrikUI = nullptr;  // the popup
  std::string StoreLink;       // the other game's store page ("market:" or https); empty: no link

  void OpenPopUp();
  // Opens the store page; the popup closes, whether the desktop could open it or not.
  void DownloadNewGameBtnSovrik();
};

}  // namespace zub
