/*
 * Sets up the screen that the stores share and makes the pieces they are put together from: cards,
 * text lines, arrows, prices, sounds and notices. screen runs first, as shown_player needs the
 * game object, frame and stage it returns. ShownPlayer keeps the fighter's record as loaded and
 * shows changed copies of it, so reload is what brings in new saved data. Layout is in units of a
 * screen 720 high, the width following from the aspect ratio.
 */
#include "scenes/store_parts.h"

#include <fmt/format.h>

#include <algorithm>

#include "fighter/fighter_file_read.h"
#include "fighter/looks_rows.h"
#include "fighter/store_keys.h"
#include "fighter/templates.h"
#include "fighter/wallet_labels.h"
#include "platform/audio/clip.h"
#include "platform/audio/source.h"
#include "platform/log.h"
#include "platform/scene/engine.h"
#include "platform/storage/stores.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "scenes/loading_cover.h"
#include "scenes/theme/back_key.h"
#include "scenes/theme/buttons.h"
#include "scenes/theme/fighter_stage.h"
#include "scenes/theme/icons.h"
#include "scenes/theme/palette.h"
#include "scenes/theme/panels.h"
#include "scenes/theme/parts.h"
#include "shell/button_feedback.h"
#include "shell/load_level.h"

namespace zub::store_parts {

namespace {
// Used for both the plate and the stage floor above it, so the fighter's feet stay clear of the
// plate.
constexpr float kPlateHeight = 84;
}

void ShownPlayer::Start() { reload(); }

void ShownPlayer::Update() {
  Object* body = display.body;
  if (body == nullptr) return;
  glm::vec3 turn = body->local_euler_angles();
  // Unscaled time keeps him turning when game time is slowed or stopped; a full turn takes 360 /
  // 40 = 9 seconds. When turning is off the angle is set to 0 each frame, so he faces front again
  // at once.
  turn.y = turning ? turn.y + kTurnSpeed * time().unscaled_delta_time : 0;
  body->set_local_euler_angles(turn);
}

void ShownPlayer::reload() {
  std::string name = protected_prefs().get_string(keys::Player1);
  // A Player1 name without a template, an empty one included, gives way to the career fighter. If
  // that has no template either, the record and the display stay as they were.
  if (!templates().fighters.get(name))
    name = protected_prefs().get_string(keys::Current_Career_Fighter, "My_LW_Fighter");
  const FighterStats* model = templates().fighters.get(name);
  if (model == nullptr) return log::warn("store: no fighter \"{}\" to show", name);
  // The template is the base, and a saved file is then read over it.
  record = *model;
  // A roster fighter the player does not own has no file: he shows as his template.
  if (saves().exists(file_path(name))) Load_Saved_PlayerStats_To_GO(record, name, readers::Career);
  // These follow the load and come before the plate, which reads the weight class and style texts,
  // so that they work on the fighter just loaded.
  record.Weight_Classes();
  record.Fighting_Style();
  // A change that does nothing shows the record itself and so also undoes an earlier preview.
  preview([](FighterStats&) {});
  if (plate.name != nullptr)
    plate.set(fmt::format("{} {}", record.ShownName, record.Surname),
              fmt::format("{}  \u00B7  {}", record.WeightClassString, record.FightinStyle_String),
              record.CountryName);
}

void ShownPlayer::preview(const std::function<void(FighterStats&)>& change) {
  if (display.anchor == nullptr) return;
  // Each preview starts from the record again, so previews do not add up: gloves tried on earlier
  // are gone when shorts are tried next.
  FighterStats dressed = record;
  change(dressed);
  display.show(dressed);
}

Screen screen(Scene& scene, const std::string& title, const std::string& back_to, bool show_silver,
              float top) {
  Screen s;
  s.game = scene.create("GameLogic");
  auto* hub = s.game->add<LoadLevel>();
  add_loading_cover(scene).attach(*hub);
  s.frame = theme::screen_frame(scene, title, {.back = true, .wallet = true, .behind_3d = true});
  s.frame.wallet.set(0, show_silver ? 0 : -1);
  s.frame.wallet.gold->object().add<GlobalGoldScript>();
  if (show_silver) s.frame.wallet.second->object().add<GlobalExpScript>();
  ZUB_ACTION_WITH(s.frame.back, LoadLevel, hub, LoadLevelFunc, back_to);
  theme::bind_back_key(*s.frame.back);

  const float units_wide = 720 * theme::screen_aspect();
  // A screen 1280 units wide allows 716 and is capped at 600; one 960 wide gets about 537. The cap
  // stops applying below roughly 1071 units.
  const float panel_width = std::min(kPanelWidth, units_wide * 0.56f);
  s.panel_width = panel_width;
  s.panel = theme::node(*s.frame.root, "Panel");
  s.panel->anchor_min = {1, 0};
  s.panel->anchor_max = {1, 1};
  s.panel->pivot = {1, 0.5f};
  // The anchors stretch the panel over the full height, so this negative size is what to take off.
  // With top at 72 it loses 116 + 72 + 28 = 216, and the shift of -80 splits that into 188 above
  // and 28 below.
  s.panel->size = {panel_width, -(kHeader + top + kMargin)};
  s.panel->position = {-kMargin, -(kHeader + top - kMargin) / 2};
  if (top > 0) {
    s.top = theme::node(*s.frame.root, "Strip");
    s.top->anchor_min = {0, 1};
    s.top->anchor_max = {1, 1};
    s.top->pivot = {0.5f, 1};
    // 8 units of the reserved height stay free as a gap between the strip and the panel.
    s.top->size = {-2 * kMargin, top - 8};
    s.top->position = {0, -kHeader};
  }

  const float room = units_wide - panel_width - 2 * kMargin;
  // The middle of the space left of the panel: at 1280 wide, room is 624 and he stands at 340 /
  // 1280, about 0.27.
  s.fighter_x = (kMargin + room * 0.5f) / units_wide;
  theme::StageOptions stage;
  stage.spots = {{.screen_x = s.fighter_x, .turn = 18}};
  stage.floor_y = (kPlateHeight + kMargin + 18) / 720;
  // He shrinks with the room but not below 0.7 of full size: a room of 366 would give 0.61 and is
  // held at 0.7.
  stage.fighter_height = 0.62f * std::clamp(room / 600, 0.7f, 1.0f);
  s.stage = theme::fighter_stage(scene, stage);
  return s;
}

void give_sound(Object& on, const char* clip) {
  on.add<AudioSource>();
  on.add<PlaySingleAudio>()->SoundFile = AudioClip::load(clip);
}

Object* refusal_sound(Object& game) {
  Object* o = game.scene().create("BeepSound");
  give_sound(*o, "Sounds/Refusal");
  return o;
}

RectTransform* card(Object& parent, const std::string& name, glm::vec2 anchor, glm::vec2 at, glm::vec2 size) {
  RectTransform* r = theme::node(parent, name);
  r->place(anchor, anchor, at, size);
  // The card takes touches itself, while line and price turn them off so that their text does not
  // get in the way.
  theme::rounded(r->object(), theme::color::rgb(0x14161C, 0.94f), 16)->raycast_target = true;
  theme::outlined(theme::filler(r->object(), "Edge")->object(), theme::color::line, 16);
  return r;
}

Text* line(Object& parent, const std::string& text, const TextStyle& style, glm::vec2 anchor, glm::vec2 at,
           glm::vec2 size) {
  RectTransform* r = theme::node(parent, "Line");
  r->place(anchor, anchor, at, size);
  Text* t = r->object().add<Text>();
  t->text = text;
  t->style = style;
  // Set after the style is copied, which would otherwise overwrite it.
  t->style.best_fit = true;
  t->raycast_target = false;
  return t;
}

std::pair<Button*, Button*> arrows(Object& card, float y) {
  Button* left = theme::icon_button(card, theme::icon::previous, "PREVIOUS", {64, 64});
  // Anchor and pivot are both on the outer edge, so the button stays 14 units inside the card at
  // any width.
  left->object().get<RectTransform>()->place({0, y}, {0, 0.5f}, {14, 0}, {64, 64});
  Button* right = theme::icon_button(card, theme::icon::next, "NEXT", {64, 64});
  right->object().get<RectTransform>()->place({1, y}, {1, 0.5f}, {-14, 0}, {64, 64});
  return {left, right};
}

Text* price(Object& parent, glm::vec2 anchor, glm::vec2 at, bool gold, float size) {
  // The figure's own object carries the glyph, so that hiding the price hides both.
  RectTransform* r = theme::node(parent, gold ? "GoldPrice" : "SilverPrice");
  // The figure starts 40 units left of the given point and the glyph ends 8 units before it. With
  // at.x 30 and size 40, the figure starts at -10 and the glyph spans -58 to -18.
  r->place(anchor, {0, 0.5f}, at + glm::vec2(-40, 0), {200, size + 8});
  const glm::vec4 tint = gold ? theme::color::gold : theme::color::rgb(0x7FD8FF);
  RectTransform* glyph = theme::node(r->object(), "Glyph");
  glyph->place({0, 0.5f}, {1, 0.5f}, {-8, 0}, {size, size});
  theme::icon_label(glyph->object(), gold ? theme::icon::coin : theme::icon::diamond, size * 0.9f, tint);
  Text* figure = r->object().add<Text>();
  figure->text = std::string(1, '0');
  figure->style = theme::figure(size, tint);
  figure->style.align = {0, 0.5f};
  figure->raycast_target = false;
  return figure;
}

}  // namespace zub::store_parts

namespace zub::store_parts {
ShownPlayer* shown_player(Screen& s) {
  auto* shown = s.game->add<ShownPlayer>();
  // Needs a stage with at least one anchor, which screen provides. Until the anchor is set,
  // preview shows nothing.
  shown->display.anchor = s.stage.anchors.front();
  shown->display.looks = kStoreLooks;
  shown->display.looks.tattoo = true;
  shown->plate = theme::fighter_plate(*s.frame.root, s.fighter_x, kMargin - 8, kPlateHeight);
  return shown;
}
}  // namespace zub::store_parts

namespace zub::store_parts {
namespace {
// Slides the notice in whenever something shows it.
class SlideInOnShow : public Component {
 public:
  theme::PanelMotion* motion = nullptr;
  void OnEnable() override { motion->show(); }
};
}  // namespace

// Callers only have to activate the returned object; its SlideInOnShow then runs the motion, each
// time it is enabled.
Object* hidden_notice(Object& parent, const std::string& title, const std::string& message, bool reward) {
  theme::Notice* n =
      theme::notice(parent, reward ? theme::NoticeKind::reward : theme::NoticeKind::hint, title, message);
  n->object().add<SlideInOnShow>()->motion = n->motion;
  n->object().set_active(false);
  return &n->object();
}
}  // namespace zub::store_parts
