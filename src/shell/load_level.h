#pragma once
// The scene hub: every change of scene that a menu makes. It sets the time scale back to 1, remembers
// which main menu the back buttons return to ("MenuScene"), covers the screen with the input blocker
// or the loading screen, lets the versus screen's fighters play their ready animation, and loads the
// next scene asynchronously. It also leaves a fight for the menu of its game mode, and routes the
// challenge and tournament buttons to the fighter choice, the ladder or the main menu.
//
// Bind its operations to buttons with ZUB_ACTION: "LoadLevel.LoadLevelFunc(Career)".
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/clip.h"
#include "platform/scene/component.h"

namespace zub {

class LoadLevel : public Component {
 public:
  bool Connected_Bool = false;  // the online menu may open; set by the main menu's sign-in
  bool BackBtn = false;         // a back button: it goes to "MenuScene" whatever its argument
  bool DelayBool = false;       // cover with the input blocker first, and show the loading screen later
  Object* UIBlockerGO = nullptr;
  Object* LoadingScreen = nullptr;
  bool SelectionSceneBool = false;  // on a versus screen: the fighters get ready before the load
  std::string currentLevelName;     // the active scene when LoadLevelFunc last ran
  bool OfflineBool = false;         // set by the connectivity check
  bool DoNotCalcLooseBool = false;  // the results board has already counted this online fight
  // The versus screen's two fighter models as they are at the press; their animators get "Ready".
  std::function<std::vector<Object*>()> ReadyFighters;
  std::shared_ptr<AudioClip> BoostSound;  // the ready sound
  Object* FlashLightsGO = nullptr;        // optional
  Object* PleaseConnectToGoogleplayBorder = nullptr;
  int YourStageInt = 0;  // the last ladder stage read

  // Seconds the blocker covers the screen before the loading screen, and the versus screen's extra.
  static constexpr float kBlockerSeconds = 1;
  static constexpr float kSelectionExtraSeconds = 0.75f;

  void LoadLevelFunc(std::string LevelName);
  // Opens "Multiplayer" only while signed in; otherwise shows the panel that asks to connect.
  void LoadLevelFunc_Multiplayer(std::string LevelName);
  // Loads a scene at once, with no cover and no wait.
  void LoadLevel2(std::string LevelName);
  // A challenge or tournament button: to the fighter choice, the running ladder, or the main menu
  // when the ladder is finished (whose stage is then deleted).
  void LoadLevel_Challenge(std::string GameModeCheck);
  // The same for the tournaments alone, whose fighter choice is then "Tournament_Fighter".
  void LoadLevel_Tournament(std::string GameModeCheck);
  // Leaves the fight for the game mode's menu; an abandoned online fight counts as a loss.
  void Exit_InGame();
  void SaveGameMode(std::string GameModeS);
  void Play2Anims();
  // Waits as DelayBool and SelectionSceneBool say, shows the loading screen and loads the scene.
  Routine StartLoading(std::string LevelName);

 private:
  void route_ladder(std::string_view mode, bool tournament_button);
  void cover();
  void load(std::string target);
};

}  // namespace zub
