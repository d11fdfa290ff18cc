#pragma once
// The older end of a fight: it stops the fight, hands the knockout to the replay cameras and, once
// they are done, shows the win cameras one after the other. Nothing in the game starts it; the fight
// scene carries it ready, with its cameras hidden.
#include "fightflow/old_end_fighters.h"
#include "platform/scene/component.h"

namespace zub {

class Object;
class ReplayScript;
class RoundTimer;
class StartScript;
namespace fight {
class Controller;
}

inline constexpr float kWinCameraAfter = 2.5f;   // seconds from the last replay to the first win camera
inline constexpr float kWinCamera2After = 2.5f;  // and from the first win camera to the second

class WinScript : public Component {
 public:
  StartScript* start = nullptr;
  fight::Controller* controller = nullptr;
  RoundTimer* round_timer = nullptr;
  ReplayScript* replay = nullptr;
  OldEndFighters fighters;
  // The fight screen's borders and buttons, hidden while the end plays (each optional).
  Object *BigBorderGO = nullptr, *ButtonsGO = nullptr, *ButtonsGO1 = nullptr, *ButtonsGO2 = nullptr,
         *ButtonsGO3 = nullptr, *KOBarBorder1 = nullptr, *KOBarBorder2 = nullptr, *SuperPunchBorder = nullptr;
  Object* OldCarema = nullptr;  // the camera shown before the win cameras
  Object *WinCamera1 = nullptr, *WinCamera2 = nullptr;
  Object* HidePlayerBorder = nullptr;  // the fighters' bars
  bool StartWinBoardBool = false;      // counting down to the win cameras
  float timer = 0;                     // seconds of that count

  // The fight is over; Player1KO is true when the player's fighter was knocked out.
  void Win(bool Player1KO);
  // The fight screen back for another fight; the computer and both inputs stay off.
  void ActivaceWinAgain();

  void Update() override;

 private:
  void borders(bool shown);
  Routine StartWinCam2(float waitTime);
};

}  // namespace zub
