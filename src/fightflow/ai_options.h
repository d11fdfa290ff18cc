#pragma once
// The fight's options panel: it opens over the fight and stops it (time scale 0), and it sets the
// display quality, the shadows, the music, the sound and the fight camera's angle, each kept in the
// protected preferences; the panel also shows the controls and offers to leave the fight. Losing the
// window's focus opens it.
#include <functional>
#include <string>

#include "platform/scene/component.h"

namespace zub {

class Light;
class Object;
class RoundTimer;
class Text;

constexpr int kQualityHigh = 1, kQualityMedium = 2, kQualityLow = 3;
constexpr int kShadowsOn = 1, kShadowsOff = 2;
constexpr int kCameraAngles = 3;            // the fight camera's angles, from 0
constexpr float kEndRoundClockSpeed = 300;  // the developer button's clock speed

// The next value of a setting that cycles from first to last.
constexpr int cycle(int value, int first, int last) {
  return value >= last || value < first ? first : value + 1;
}

class AI_Options : public Component {
 public:
  Object* UI_Border = nullptr;  // the panel
  Text* QualityText = nullptr;
  Text* Shadow_Text = nullptr;
  Text* Music_Text = nullptr;
  Text* Sound_Text = nullptr;
  Text* CameraText = nullptr;
  int QualityCounter = kQualityHigh;
  int ShadowCounter = kShadowsOn;
  int MusicCounter = 0;
  int SoundCounter = 0;
  int CameraCounter = 0;
  Light* Mainlight = nullptr;  // the light with shadows; without it neither lights nor resolution change
  Light* NO_ShadowLight = nullptr;
  RoundTimer* RoundTimer_S = nullptr;
  // The fight camera's angle, by number (the names are the texts the panel shows).
  std::function<void(int angle)> set_camera_angle;
  // False once the fight is over: the finale and the board are not paused by a lost focus.
  std::function<bool()> fight_running;

  bool open() const { return open_; }

  void Start() override;
  void Update() override;

  void OpenUI();
  void CloseUI();
  void SetQuality();
  void ShadowBtn();
  void MusicBtn();
  void Sound_Btn();
  void CameraBtn();
  void EndRound();

  void CalcSettings(int QualitySettingInt);
  void HIGH();    // the whole start resolution
  void Medium();  // half of it
  void Low();     // half of it too, as the quality steps run
  void CalcShadows(int ShadowINT);
  void CalcMusic(int SoundInt);
  void CalcSound(int SoundInt);

 private:
  bool open_ = false;
  void resolution(bool half);
};

// The plain pause buttons: the fight stands still, and goes on.
class pauseGame : public Component {
 public:
  void PauseGame();
  void ReturnGame();
};

}  // namespace zub
