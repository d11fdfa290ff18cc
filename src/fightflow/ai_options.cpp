/*
 * Applies the fight's option settings, stores them, and stops game time while the panel is open.
 * Start loads the stored values and applies them; the buttons step a value, store it and apply it
 * through the same Calc methods. The camera angle has no such method and goes out through the
 * set_camera_angle callback. Start also records the window size from which the quality steps
 * compute their resolution, so it has to run before them.
 */
#include "fightflow/ai_options.h"

#include <array>

#include "fighter/store_keys.h"
#include "fightflow/round_timer.h"
#include "platform/audio/output.h"
#include "platform/audio/source.h"
#include "platform/input/input.h"
#include "platform/log.h"
#include "platform/render/light.h"
#include "platform/render/renderer.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/storage/stores.h"
#include "platform/ui/text.h"
#include "shell/sound_settings.h"

namespace zub {
namespace {

constexpr const char* kBadSetting = "Incorrect intelligence level.";
constexpr std::array<const char*, kCameraAngles> kCameraNames{"SIDE", "CORNER", "BEHIND"};

// The label pointers start as null, so a panel may lack some of its texts.
void write(Text* t, const char* s) {
  if (t) t->text = s;
}

// 0 turns a sound setting on and 1 off; anything else was never written by the game.
bool valid_switch(int value) { return value == 0 || value == 1; }

}  // namespace

void AI_Options::Start() {
  auto& prefs = protected_prefs();
  const glm::ivec2 window = input().screen_size();
  // Recorded only while the stored value is 0, so later runs keep the first size. This must
  // precede CalcSettings, which reads both numbers through resolution.
  if (prefs.get_int(keys::StartResultionX) == 0) prefs.set_int(keys::StartResultionX, window.x);
  if (prefs.get_int(keys::StartResultionY) == 0) prefs.set_int(keys::StartResultionY, window.y);
  // Quality and shadow values count from 1, so 0 means nothing was stored yet. Music and sound use
  // 0 for on and need no such default.
  if (prefs.get_int(keys::QualitySetting) == 0) prefs.set_int(keys::QualitySetting, kQualityHigh);
  QualityCounter = prefs.get_int(keys::QualitySetting);
  CalcSettings(QualityCounter);
  if (prefs.get_int(keys::ShadowSetting) == 0) prefs.set_int(keys::ShadowSetting, kShadowsOn);
  ShadowCounter = prefs.get_int(keys::ShadowSetting);
  CalcShadows(ShadowCounter);
  MusicCounter = prefs.get_int(keys::MusicSetting);
  CalcMusic(MusicCounter);
  SoundCounter = prefs.get_int(keys::SoundSetting);
  CalcSound(SoundCounter);
  // Brings a stored number of 3 or more back into the table of names: 5 becomes 2.
  CameraCounter = prefs.get_int(keys::CameraAngleSetting) % kCameraAngles;
  write(CameraText, kCameraNames[static_cast<std::size_t>(CameraCounter)]);
  if (set_camera_angle) set_camera_angle(CameraCounter);
}

// A player who leaves the window finds the fight waiting for him.
void AI_Options::Update() {
  // The open_ test keeps the panel from being opened again on every update while it is already up.
  // An unset fight_running counts as a running fight.
  if (input().focus_lost() && !open_ && (!fight_running || fight_running())) OpenUI();
}

void AI_Options::OpenUI() {
  open_ = true;
  if (UI_Border) UI_Border->set_active(true);
  time().time_scale = 0;
}

void AI_Options::CloseUI() {
  open_ = false;
  time().time_scale = 1;
  if (UI_Border) UI_Border->set_active(false);
}

void AI_Options::SetQuality() {
  // Steps 1, 2, 3 and back to 1; a value outside that range also returns to 1, so a bad stored
  // setting is repaired by the next press.
  QualityCounter = cycle(QualityCounter, kQualityHigh, kQualityLow);
  CalcSettings(QualityCounter);
  protected_prefs().set_int(keys::QualitySetting, QualityCounter);
}

void AI_Options::ShadowBtn() {
  ShadowCounter = cycle(ShadowCounter, kShadowsOn, kShadowsOff);
  protected_prefs().set_int(keys::ShadowSetting, ShadowCounter);
  CalcShadows(ShadowCounter);
}

void AI_Options::MusicBtn() {
  // Steps from the stored value rather than from the counter, alternating 0 and 1; anything else
  // becomes 0, which is on.
  MusicCounter = cycle(protected_prefs().get_int(keys::MusicSetting), 0, 1);
  protected_prefs().set_int(keys::MusicSetting, MusicCounter);
  CalcMusic(MusicCounter);
}

void AI_Options::Sound_Btn() {
  SoundCounter = cycle(protected_prefs().get_int(keys::SoundSetting), 0, 1);
  protected_prefs().set_int(keys::SoundSetting, SoundCounter);
  CalcSound(SoundCounter);
}

void AI_Options::CameraBtn() {
  CameraCounter = (CameraCounter + 1) % kCameraAngles;
  protected_prefs().set_int(keys::CameraAngleSetting, CameraCounter);
  write(CameraText, kCameraNames[static_cast<std::size_t>(CameraCounter)]);
  if (set_camera_angle) set_camera_angle(CameraCounter);
}

// Changes only the clock's speed; without a timer it does nothing.
void AI_Options::EndRound() {
  if (RoundTimer_S) RoundTimer_S->clock.SpeedTime = kEndRoundClockSpeed;
}

void AI_Options::CalcSettings(int q) {
  switch (q) {
    case kQualityHigh:
      HIGH();
      break;
    case kQualityMedium:
      Medium();
      break;
    case kQualityLow:
      Low();
      break;
    // An unknown value leaves the label and the resolution as they were.
    default:
      log::warn(kBadSetting);
  }
}

void AI_Options::HIGH() {
  write(QualityText, "HIGH");
  resolution(false);
}

void AI_Options::Medium() {
  write(QualityText, "MEDIUM");
  resolution(true);
}

void AI_Options::Low() {
  write(QualityText, "LOW");
  resolution(true);
}

// Writes the same time scale as the options panel. Pauses are not counted, so the last call
// decides whether time runs.
void pauseGame::PauseGame() { time().time_scale = 0; }

void pauseGame::ReturnGame() { time().time_scale = 1; }

// Divides the recorded start size, not the current one, so going from Medium to Low does not halve
// twice: 1920 by 1080 gives 960 by 540 for both.
void AI_Options::resolution(bool half) {
  Renderer* r = renderer();
  if (!Mainlight || !r) return;
  const int divisor = half ? 2 : 1;
  r->set_resolution({protected_prefs().get_int(keys::StartResultionX) / divisor,
                     protected_prefs().get_int(keys::StartResultionY) / divisor});
}

// Swaps two lights so that one is active while the other is not. The second light is touched only
// when Mainlight exists, so the scene is not left with both on; the label is written in either
// case.
void AI_Options::CalcShadows(int s) {
  if (s != kShadowsOn && s != kShadowsOff) {
    log::warn(kBadSetting);
    return;
  }
  const bool on = s == kShadowsOn;
  if (Mainlight) {
    Mainlight->object().set_active(on);
    if (NO_ShadowLight) NO_ShadowLight->object().set_active(!on);
  }
  write(Shadow_Text, on ? "ON" : "OFF");
}

void AI_Options::CalcMusic(int m) {
  if (!valid_switch(m)) {
    log::warn(kBadSetting);
    return;
  }
  // The music object is looked up by name at each call, and the label changes even when none is
  // found. Here 1 means muted.
  if (Object* music = engine().find(kMusicObjectName))
    if (auto* source = music->get<AudioSource>()) source->set_mute(m == 1);
  write(Music_Text, m == 0 ? "ON" : "OFF");
}

void AI_Options::CalcSound(int s) {
  if (!valid_switch(s)) {
    log::warn(kBadSetting);
    return;
  }
  // Acts on the listener instead of on single sources, with full volume for 0 and silence for 1.
  audio::set_listener_volume(s == 0 ? 1.0f : 0.0f);
  write(Sound_Text, s == 0 ? "ON" : "OFF");
}

}  // namespace zub
