/*
 * Builds the options panel and the quit question, each opened by a corner button in the header.
 * Their components are added to the scene's "GameLogic" object, so that object must exist before
 * either add function is called. A switch reads its stored setting, writes the opposite, applies
 * it to what is playing and then redraws both captions from the store.
 */
#include "scenes/menu_options.h"

#include "fighter/store_keys.h"
#include "platform/audio/source.h"
#include "platform/scene/engine.h"
#include "platform/storage/stores.h"
#include "platform/ui/text.h"
#include "scenes/theme/back_key.h"
#include "scenes/theme/buttons.h"
#include "scenes/theme/icons.h"
#include "scenes/theme/palette.h"
#include "scenes/theme/panels.h"
#include "scenes/theme/parts.h"
#include "shell/scene_steps.h"
#include "shell/sound_settings.h"

namespace zub {
namespace {

// Whatever is stored, only the value 1 counts as off; the toggles and the captions both test for
// kOff.
constexpr int kOn = 0, kOff = 1;               // the settings' stored values
constexpr float kCornerRight = 28 + 400 + 16;  // left of the wallet
constexpr glm::vec2 kCorner{64, 64};

// The button becomes a sibling of the title, so it is placed against the header's edges. A
// distance of 444 from the right becomes x = -444.
Button* corner_button(theme::ScreenFrame& frame, char32_t glyph, const char* word, float right) {
  Button* b = theme::icon_button(*frame.title->object().parent(), glyph, word, kCorner);
  b->object().get<RectTransform>()->place({1, 1}, {1, 1}, {-right, -20}, kCorner);
  return b;
}

// Hands back two things: the button through `toggle`, for the caller to wire, and the button's own
// text as the result, for showing ON or OFF. The label stops 200 units short of the right edge to
// leave room for the 180-wide button.
Text* switch_row(Object& panel, const char* name, float top, Button*& toggle) {
  RectTransform* row = theme::node(panel, name);
  row->place({0.5f, 1}, {0.5f, 1}, {0, -top}, {460, 64});
  theme::label(row->object(), name, theme::heading(34), {0, 0, 200, 0})->style.align = {0, 0.5f};
  toggle = theme::button(row->object(), theme::ButtonKind::secondary, "", {180, 60});
  toggle->object().get<RectTransform>()->place({1, 0.5f}, {1, 0.5f}, {0, 0}, {180, 60});
  return toggle->object().get_in_children<Text>();
}

}  // namespace

// The panel is built inactive, so it is activated before its motion starts.
void MenuOptions::Open() {
  panel->set_active(true);
  if (auto* motion = panel->get<theme::PanelMotion>()) motion->show();
}

// Leaves the panel object's active flag alone and only starts the hiding motion; on a panel
// without PanelMotion this does nothing.
void MenuOptions::Close() {
  if (auto* motion = panel->get<theme::PanelMotion>()) motion->hide();
}

// A stored 1 becomes 0, and everything else becomes 1. The write must come before show(), which
// reads the setting back from the store.
void MenuOptions::ToggleSound() {
  auto& prefs = protected_prefs();
  const int next = prefs.get_int(keys::SoundSetting) == kOff ? kOn : kOff;
  prefs.set_int(keys::SoundSetting, next);
  if (auto* sound = object().get<Sound_ON_OFF>()) sound->CalcSound(next);
  show();
}

void MenuOptions::ToggleMusic() {
  auto& prefs = protected_prefs();
  const int next = prefs.get_int(keys::MusicSetting) == kOff ? kOn : kOff;
  prefs.set_int(keys::MusicSetting, next);
  // The music object is looked up by name at each toggle. If it or its source is absent, the
  // setting is still saved and only the immediate mute is skipped.
  if (Object* music = engine().find(kMusicObjectName))
    if (auto* source = music->get<AudioSource>()) source->set_mute(next == kOff);
  show();
}

// Start and both toggles come through here, so the captions follow the store and not a copy that
// could drift from it.
void MenuOptions::show() {
  auto& prefs = protected_prefs();
  sound_state->text = prefs.get_int(keys::SoundSetting) == kOff ? "OFF" : "ON";
  music_state->text = prefs.get_int(keys::MusicSetting) == kOff ? "OFF" : "ON";
}

void add_menu_options(theme::ScreenFrame& frame) {
  Object* game = frame.root->scene().find("GameLogic");
  auto* options = game->add<MenuOptions>();
  Button* open = corner_button(frame, theme::icon::settings, "OPTIONS", kCornerRight);
  ZUB_ACTION(open, MenuOptions, options, Open);

  RectTransform* shade = theme::filler(*frame.root, "Options");
  theme::flat(shade->object(), theme::color::shade);
  options->panel = &shade->object();
  shade->object().add<theme::PanelMotion>()->slide = {0, -30};
  RectTransform* p = theme::panel(shade->object(), {560, 330}, "OPTIONS");
  Button* sound = nullptr;
  Button* music = nullptr;
  options->sound_state = switch_row(p->object(), "SOUND", 92, sound);
  options->music_state = switch_row(p->object(), "MUSIC", 170, music);
  ZUB_ACTION(sound, MenuOptions, options, ToggleSound);
  ZUB_ACTION(music, MenuOptions, options, ToggleMusic);
  Button* done = theme::button(p->object(), theme::ButtonKind::primary, "DONE", {220, 64});
  done->object().get<RectTransform>()->place({0.5f, 0}, {0.5f, 0}, {0, 24}, {220, 64});
  ZUB_ACTION(done, MenuOptions, options, Close);
  theme::bind_back_key(*done);
  shade->object().set_active(false);
}

void add_quit_dialog(theme::ScreenFrame& frame) {
  Object* game = frame.root->scene().find("GameLogic");
  auto* exit = game->add<EXITgame>();
  theme::Dialog ask =
      theme::dialog(*frame.root, "LEAVE ZUB?", "Your fighters and progress are saved.", "QUIT", "STAY");
  ask.confirm->leaves_game = true;
  ZUB_ACTION(ask.confirm, EXITgame, exit, ExitGame);
  // The quit button stands one place further left than the options button: 444 + 64 + 12 = 520
  // units from the right edge.
  Button* quit = corner_button(frame, theme::icon::power, "QUIT", kCornerRight + kCorner.x + 12);
  Object* dialog = ask.root;
  theme::PanelMotion* motion = ask.motion;
  quit->add_action("Dialog.Open", [dialog, motion] {
    dialog->set_active(true);
    motion->show();
  });
  theme::bind_back_key(*quit);
  theme::bind_back_key(*ask.cancel);
  // The dialog is hidden only after all its buttons are wired; the quit button's action turns it
  // on again.
  dialog->set_active(false);
}

}  // namespace zub
