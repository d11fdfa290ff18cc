#pragma once
// The online opponent exchange. Beside the games-service front end it keeps the player's own online
// fighter on the server (registered once, updated after); on the search screen it draws one online
// fighter at random among all on the server into the multiplayer-opponent file and shows both avatars.
#include <string>

#include "online/get_image_script.h"
#include "platform/scene/component.h"
#include "platform/ui/text.h"

namespace zub {

class UploadDBMultiplayer : public Component {
 public:
  bool SearchingBool = false;  // the search screen's copy
  Object* SearchingPanelGO = nullptr;
  Object* ActivateMultiplayerGO = nullptr;  // shown once a record has been read
  Object* FightBtnGO = nullptr;             // shown when an opponent is ready
  Object* NotFoundGO = nullptr;             // shown when no opponent was ever downloaded
  GetImageScript* Image_Player1 = nullptr;
  GetImageScript* Image_Player2 = nullptr;
  std::string GooglePlayID;
  std::string GooglePlayAvatarURL;
  int AllInfosCollected = 0;
  std::string FightersString;  // the own record built last
  std::string PlayerDLString;  // the last good answer
  int updates_sent = 0;        // for the screen and the tests

  // Seconds the found opponent is announced before the fight button shows.
  static constexpr float kShowSeconds = 0.65f;

  void Start() override;
  void Sync_With_Server();
  void SyncWithServer();
  Routine FirstTime();
  void LoadFighter_Stats();
  Routine GetOppoent();

  // The opponent is ready (the fight button shows) or none was ever found.
  bool finished() const { return finished_; }

 private:
  Routine update();
  bool registering_ = false;
  bool finished_ = false;
};

// The three tags the own online fighter needs before it is sent.
int online_infos_collected();

}  // namespace zub
