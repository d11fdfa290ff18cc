#pragma once
// The games service on the main menu: signing in with the player's name (which becomes the online
// fighter's games name), the player's picture, the achievements and leaderboards, and during the
// menu's first moments the way to the online menu and the upload of the own online fighter.
#include <functional>
#include <string>

#include "platform/scene/component.h"
#include "platform/ui/image.h"

namespace zub {

class InputField;
class LoadLevel;
class UploadDBMultiplayer;

class MainGui : public Component {
 public:
  Image* G_Play_Image = nullptr;
  LoadLevel* LoadLeveGO = nullptr;
  UploadDBMultiplayer* Exchange = nullptr;
  InputField* NameField = nullptr;  // where the player types the name to sign in under
  std::function<void()> AskName;    // opens the question for the name
  std::function<void()> Redraw;     // the sign-in chip, after an answer
  float TimerF = 0;
  bool once = false;
  bool LoggedIN = false;
  bool checkOnce = false;

  static constexpr float kStartWindowSeconds = 1.5f;

  void Start() override;
  void Update() override;
  // The sign-in chip: signed out it asks for the name, signed in it shows the achievements.
  void SignInt();
  // Signs in again, without a question, a player whom the service kept signed in.
  void Authenticate();
  // The answer to the question: signs in under the name typed.
  void Login2();
  // Signs in with a name typed by the player; an empty name signs in as the player known before.
  void TryLogin(std::string name = {});
  void ShowAchivements();
  void CheckAllAchievments();
  void ShowLeaderBoard();

 private:
  Routine Get_Other_Player_Image(std::string Avatar_URL);
  void show_picture(std::shared_ptr<Texture> picture);
  bool synced_ = false;  // the own online fighter was handed to the exchange on this visit
};

}  // namespace zub
