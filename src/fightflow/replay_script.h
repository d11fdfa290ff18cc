#pragma once
// The older end's replays and celebration: the replay cameras follow the fighters one after another,
// then the confetti, the logo and the win sound, each fighter's last animation, a celebration camera,
// and the win cameras of WinScript. It can also set up the next fight in the same ring.
#include <array>

#include "fightflow/old_end_fighters.h"
#include "platform/scene/component.h"

namespace zub {

class Animator;
class Object;
class ReplayCams;
class Sounds;
class StartScript;
class WinScript;
namespace fight {
class Controller;
}

inline constexpr float kFirstCamLog = 2.5f;     // seconds: the first replay camera's mark
inline constexpr float kCelebrationAfter = 3;   // seconds before the celebration begins
inline constexpr float kWinSoundAfter = 0.5f;   // from the logo to the win sound
inline constexpr float kCelebrationCamFor = 3;  // the celebration camera, before the win cameras
inline constexpr float kNextFightAfter = 3;     // seconds before the next fight is set up
inline constexpr float kStayUpFor = 0.15f;      // the computer's get-up flag is held this long

class ReplayScript : public Component {
 public:
  StartScript* start = nullptr;
  fight::Controller* controller = nullptr;
  WinScript* win = nullptr;
  OldEndFighters fighters;
  std::array<ReplayCams*, 3> replay_cams{};  // on the three replay cameras
  std::array<Object*, 3> ReplayCam{};        // the three replay cameras
  Object* MainCamera = nullptr;
  Object *CelebrationCamPlayer1Loose = nullptr, *CelebrationCamPlayerWin = nullptr;
  Object* WinCamera1 = nullptr;
  Object* ParticlePapersGO = nullptr;  // confetti
  Sounds* WhooshSounds = nullptr;      // the logo's whoosh
  Sounds* SoundsS = nullptr;           // the win sound
  Object* BoxingLogo = nullptr;        // the logo's sweep, shown and its "BoxingLogoAnim" played
  bool Playerbool = false;             // the player's fighter was knocked out
  bool CelebrateOnce = false;
  int CamCounter = 0;  // the replay camera on show, 0 before the first

  // Takes the knockout from WinScript: Player1Wins carries its Player1KO flag.
  void FirsCamStart(bool Player1Wins);
  void SecondCam();
  void ThirdCam();
  void LastCam();
  void StartCelebration();
  void StartNextFight();

 private:
  void fight_frozen();
  void logo();
  Routine StartFirstCam();
  Routine celebration();
  Routine next_fight();
  Routine ReSetStayUp();
};

}  // namespace zub
