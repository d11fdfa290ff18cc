/*
 * Builds the pause button, the options panel and the leave question as one tree under the canvas,
 * and puts the components that act on them, AI_Options and pauseGame, on the logic object. Each
 * button is bound straight to a method of those components, so this code runs once and afterwards
 * only the bound actions work. AI_Options gets the panel's root and the value texts of the rows,
 * which it needs before any button is pressed. The panel and the question are built active and
 * hidden at the end.
 */
#include "scenes/fight_options.h"

#include "platform/input/input.h"
#include "platform/scene/object.h"
#include "platform/ui/text.h"
#include "scenes/theme/back_key.h"
#include "scenes/theme/buttons.h"
#include "scenes/theme/icons.h"
#include "scenes/theme/palette.h"
#include "scenes/theme/panels.h"
#include "scenes/theme/parts.h"
#include "shell/load_level.h"

namespace zub {
namespace {

using namespace theme;

// The width holds two blocks side by side: the settings from 28 to 408 and the controls card from
// 432 to 872, which leaves 28 at the right edge. Changing it moves the card, which hangs from the
// right, but not the settings.
constexpr glm::vec2 kPanel{900, 560};

// A setting's row: its name, and a button that shows its value and moves it on.
Text* setting_row(Object& column, const char* name, int index, Button*& toggle) {
  RectTransform* row = node(column, name);
  // Rows hang from the column's top, 66 apart and 58 high. The fifth, index 4, starts at 264 and
  // ends at 322, inside the column's 340; a sixth would not fit.
  row->place({0, 1}, {0, 1}, {0, -66.0f * static_cast<float>(index)}, {380, 58});
  label(row->object(), name, heading(30), {0, 0, 190, 0})->style.align = {0, 0.5f};
  toggle = button(row->object(), ButtonKind::secondary, "", {180, 56});
  toggle->object().get<RectTransform>()->place({1, 0.5f}, {1, 0.5f}, {0, 0}, {180, 56});
  // The caller gets two results: the button through the reference, to bind an action, and this
  // text inside it, where the setting's value is shown.
  return toggle->object().get_in_children<Text>();
}

// One gesture of the controls: its icon in a round badge, what it does and how.
void gesture(Object& card, float x, float y, char32_t glyph, const char* does, const char* how) {
  RectTransform* r = node(card, does);
  r->place({0, 1}, {0, 1}, {x, y}, {200, 60});
  RectTransform* badge = node(r->object(), "Badge");
  badge->place({0, 0.5f}, {0, 0.5f}, {0, 0}, {52, 52});
  // A badge is only a picture, so it is kept out of touch handling, as is the card behind it.
  disc(badge->object(), color::red * glm::vec4(1, 1, 1, 0.18f))->raycast_target = false;
  icon_label(badge->object(), glyph, 30, color::red);
  // The text starts at 62, 10 past the 52 wide badge. The name takes the upper 32 of the row's 60
  // and the explanation the 28 below it.
  label(r->object(), does, heading(26), {62, 28, 0, 0})->style.align = {0, 0.5f};
  label(r->object(), how, body(15, color::text_dim), {62, 2, 0, 30})->style.align = {0, 0.5f};
}

// The controls as a picture: the stick on the left half of the screen, the gestures on the right.
void controls_card(Object& panel) {
  RectTransform* card = node(panel, "Controls");
  card->place({1, 1}, {1, 1}, {-28, -84}, {440, 360});
  rounded(card->object(), color::surface_raised, 14)->raycast_target = false;
  Object& c = card->object();
  label(c, "CONTROLS", strong(16, color::text_dim), {20, 324, 20, 12})->style.align = {0, 0.5f};
  // Two columns, at 20 and 230, and four rows 76 apart. The last row ends at 276 + 60 = 336,
  // inside the card's height of 360.
  gesture(c, 20, -48, icon::stick, "MOVE", "hold the stick, left side");
  gesture(c, 230, -48, icon::tap, "JAB", "tap the right side");
  gesture(c, 20, -124, icon::swipe_right, "HOOK", "swipe right");
  gesture(c, 230, -124, icon::swipe_up, "UPPERCUT", "swipe up");
  gesture(c, 20, -200, icon::swipe_down, "BODY", "swipe down");
  gesture(c, 230, -200, icon::shield, "BLOCK", "stick and a second finger");
  gesture(c, 20, -276, icon::tap_hold, "DODGE", "hold the stick still, let go");
  gesture(c, 230, -276, icon::star, "SPECIALS", "the round buttons, 1 2 3");
}

}  // namespace

FightOptionsUi fight_options(Object& canvas, Object& logic) {
  FightOptionsUi ui;
  ui.options = logic.add<AI_Options>();
  AI_Options& o = *ui.options;

  // Under the player's bar, clear of the clock and of the round's cards below it.
  ui.open = icon_button(canvas, icon::pause, "PAUSE", {56, 56});
  ui.open->object().get<RectTransform>()->place({0, 1}, {0, 1}, {24, -116}, {56, 56});
  auto* pause = logic.add<pauseGame>();
  // Opening takes two actions on one button: pauseGame stops the fight and AI_Options shows the
  // panel. The resume button undoes both, so a change to one pair needs the matching change in the
  // other.
  ZUB_ACTION(ui.open, pauseGame, pause, PauseGame);
  ZUB_ACTION(ui.open, AI_Options, ui.options, OpenUI);
  bind_back_key(*ui.open);

  RectTransform* shade = filler(canvas, "Options");
  flat(shade->object(), color::shade);
  o.UI_Border = &shade->object();
  RectTransform* p = panel(shade->object(), kPanel, "PAUSED");
  Object& panel_object = p->object();

  RectTransform* column = node(panel_object, "Settings");
  column->place({0, 1}, {0, 1}, {28, -90}, {380, 340});
  Button* quality = nullptr;
  Button* shadows = nullptr;
  Button* music = nullptr;
  Button* sound = nullptr;
  Button* camera = nullptr;
  o.QualityText = setting_row(column->object(), "QUALITY", 0, quality);
  o.Shadow_Text = setting_row(column->object(), "SHADOWS", 1, shadows);
  o.Music_Text = setting_row(column->object(), "MUSIC", 2, music);
  o.Sound_Text = setting_row(column->object(), "SOUND", 3, sound);
  o.CameraText = setting_row(column->object(), "CAMERA", 4, camera);
  ZUB_ACTION(quality, AI_Options, ui.options, SetQuality);
  ZUB_ACTION(shadows, AI_Options, ui.options, ShadowBtn);
  ZUB_ACTION(music, AI_Options, ui.options, MusicBtn);
  ZUB_ACTION(sound, AI_Options, ui.options, Sound_Btn);
  ZUB_ACTION(camera, AI_Options, ui.options, CameraBtn);
  controls_card(panel_object);

  ui.resume = button(panel_object, ButtonKind::primary, "RESUME", {260, 64}, icon::next);
  ui.resume->object().get<RectTransform>()->place({1, 0}, {1, 0}, {-28, 24}, {260, 64});
  ZUB_ACTION(ui.resume, AI_Options, ui.options, CloseUI);
  ZUB_ACTION(ui.resume, pauseGame, pause, ReturnGame);
  ui.leave = button(panel_object, ButtonKind::secondary, "LEAVE FIGHT", {260, 64}, icon::leave);
  ui.leave->object().get<RectTransform>()->place({0, 0}, {0, 0}, {28, 24}, {260, 64});
  ui.end_round = button(panel_object, ButtonKind::secondary, "END ROUND", {220, 64});
  ui.end_round->object().get<RectTransform>()->place({0.5f, 0}, {0.5f, 0}, {0, 24}, {220, 64});
  ZUB_ACTION(ui.end_round, AI_Options, ui.options, EndRound);
  // The developer keys are read once, while the scene is built; switching them later does not show
  // or hide this button.
  ui.end_round->object().set_active(input().developer_keys());
  bind_back_key(*ui.resume);

  // Leaving asks first; the panel stays open under the question.
  Dialog ask = dialog(canvas, "LEAVE THE FIGHT?",
                      "The fight ends here, unscored. An online fight counts as lost.", "LEAVE", "STAY");
  ui.exit = ask.confirm->object().add<LoadLevel>();
  ZUB_ACTION(ask.confirm, LoadLevel, ui.exit, Exit_InGame);
  Object* question = ask.root;
  PanelMotion* motion = ask.motion;
  // The lambda copies the two pointers because the Dialog they come from is a local that is gone
  // when the button is pressed. The root is activated before its motion is started.
  ui.leave->add_action("Dialog.Open", [question, motion] {
    question->set_active(true);
    motion->show();
  });
  bind_back_key(*ask.cancel);
  question->set_active(false);
  shade->object().set_active(false);
  return ui;
}

}  // namespace zub
