/*
 * Builds the results card of a fight once, with placeholder values, and returns it hidden. The
 * texts, flags, borders and buttons that change are stored as pointers in a WinBoard component on
 * the root, while the corner names and the two exit buttons go back to the caller. stat_row,
 * money_line and mission_panel each lay out one part of the card. ExitRow keeps the continue
 * button in place as the rematch button comes and goes.
 */
#include "scenes/fight_board.h"

#include "platform/audio/source.h"
#include "platform/scene/object.h"
#include "scenes/celebration.h"
#include "scenes/theme/back_key.h"
#include "scenes/theme/buttons.h"
#include "scenes/theme/icons.h"
#include "scenes/theme/motion.h"
#include "scenes/theme/palette.h"
#include "scenes/theme/panels.h"
#include "scenes/theme/parts.h"
#include "shell/load_level.h"
#include "shell/scene_names.h"

namespace zub {
namespace {

using namespace theme;

constexpr glm::vec2 kCard{900, 624};
constexpr float kRowHeight = 58;
// Measured down from the card's top. The three rows start at 252, 316 and 380, and the last ends
// at 438. The money lines begin 624 - 102 - 64 = 458 from the top, so a fourth row would run into
// them.
constexpr float kRowsTop = -252;
constexpr float kRowStep = kRowHeight + 6;

// at is the offset of the pivot from the anchor point on the parent. The text is no raycast
// target, so it does not take the pointer from a control beneath it.
Text* text_at(Object& parent, const char* name, glm::vec2 anchor, glm::vec2 pivot, glm::vec2 at,
              glm::vec2 size, std::string s, const TextStyle& style) {
  RectTransform* r = node(parent, name);
  r->place(anchor, pivot, at, size);
  Text* t = label(r->object(), std::move(s), style);
  t->raycast_target = false;
  return t;
}

// One row of the statistics: each corner's landed count over thrown and its share, the name between.
void stat_row(Object& card, const char* name, float y, StatLine& line) {
  RectTransform* row = node(card, name);
  row->place({0.5f, 1}, {0.5f, 1}, {0, y}, {kCard.x - 64, kRowHeight});
  rounded(row->object(), color::surface_raised, 10)->raycast_target = false;
  Object& r = row->object();
  text_at(r, "Name", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {240, kRowHeight}, name,
          heading(30, color::text_dim));
  for (int side = 0; side < 2; ++side) {
    // dir points outward, so -dir moves a column inward from its own edge: the left landed count
    // sits at +24 and the right one at -24. Both corners share one set of offsets this way.
    const float dir = side == 0 ? -1.0f : 1.0f;
    const glm::vec2 edge{side == 0 ? 0.0f : 1.0f, 0.5f};
    line.landed[side] = text_at(r, "Landed", edge, {side == 0 ? 0.0f : 1.0f, 0.5f}, {-dir * 24, 0},
                                {90, kRowHeight}, "0", figure(46));
    line.landed[side]->style.align = {side == 0 ? 0.0f : 1.0f, 0.5f};
    line.thrown[side] = text_at(r, "Thrown", edge, {side == 0 ? 0.0f : 1.0f, 0.5f}, {-dir * 118, -4},
                                {70, 40}, "0", figure(26, color::text_dim));
    line.thrown[side]->style.align = {side == 0 ? 0.0f : 1.0f, 0.5f};
    // The share column ends at 200 + 90 = 290 from the row's edge. The row is 836 wide and the
    // centred name takes 240, starting at 298, so a wider column would touch the name.
    line.percent[side] = text_at(r, "Share", edge, {side == 0 ? 0.0f : 1.0f, 0.5f}, {-dir * 200, 0},
                                 {90, kRowHeight}, "-", figure(34, side == 0 ? color::red : color::text));
    line.percent[side]->style.align = {side == 0 ? 0.0f : 1.0f, 0.5f};
  }
}

// A line of money: an icon, a word and the amount.
Text* money_line(Object& card, const char* name, float x, char32_t icon_code, glm::vec4 tint,
                 const char* word, Object** holder) {
  RectTransform* r = node(card, name);
  // x is measured from the card's centre. The callers use -140 and 140, so the two lines, 260
  // wide, leave a gap of 20 between them.
  r->place({0.5f, 0}, {0.5f, 0}, {x, 102}, {260, 64});
  rounded(r->object(), tint * glm::vec4(1, 1, 1, 0.14f), 12)->raycast_target = false;
  RectTransform* icon_box = node(r->object(), "Icon");
  icon_box->place({0, 0.5f}, {0, 0.5f}, {10, 0}, {48, 48});
  icon_label(icon_box->object(), icon_code, 38, tint);
  text_at(r->object(), "Word", {0, 0.5f}, {0, 0.5f}, {64, 0}, {90, 60}, word, heading(26, color::text_dim))
      ->style.align = {0, 0.5f};
  Text* amount =
      text_at(r->object(), "Amount", {1, 0.5f}, {1, 0.5f}, {-14, 0}, {120, 60}, "0", figure(44, tint));
  amount->style.align = {1, 0.5f};
  // holder is optional and receives the whole line, not just its icon, so switching that object
  // off hides the word and the amount too.
  if (holder) *holder = &r->object();
  return amount;
}

// The panel covers the card from 217 to 367 below its top, so it lies over the first statistics
// rows while it is shown.
void mission_panel(Object& card, WinBoard& b) {
  RectTransform* p = panel(card, {520, 150}, "MISSION COMPLETE");
  p->place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 20}, {520, 150});
  outlined(filler(p->object(), "GoldEdge")->object(), color::gold, 16)->raycast_target = false;
  const char* words[3] = {"GOLD", "BOOSTS", "POINTS"};
  // These are the addresses of the board's own fields, so the loop stores each new text straight
  // into the WinBoard. The order must match words.
  Text** targets[3] = {&b.GoldMIssionText, &b.BoostMissionText, &b.AbilityText};
  for (int i = 0; i < 3; ++i) {
    // Columns at -160, 0 and 160 around the panel's middle.
    const float x = (static_cast<float>(i) - 1) * 160;
    *targets[i] = text_at(p->object(), "Reward", {0.5f, 0}, {0.5f, 0}, {x, 40}, {150, 50}, "0",
                          figure(44, color::gold));
    text_at(p->object(), "Word", {0.5f, 0}, {0.5f, 0}, {x, 14}, {150, 28}, words[i],
            body(18, color::text_dim));
  }
  b.MissionBorderGO = &p->object();
  b.MissionBorderGO->set_active(false);
}

// The ways out share the bottom of the card; one alone stands in the middle.
class ExitRow : public Component {
 public:
  // Both pointers must be set before the first Update, which uses them without a null test.
  RectTransform* quit = nullptr;
  Object* rematch = nullptr;
  void Update() override {
    // Read on each update, because the rematch button can be switched on or off after the card is
    // built. With both shown, the continue button's left edge stands 12 right of the centre,
    // mirroring the rematch button's right edge; alone, its pivot moves to the middle and it is
    // centred.
    const bool pair = rematch->active_self();
    quit->pivot = {pair ? 0.0f : 0.5f, 0};
    quit->position = {pair ? 12.0f : 0.0f, 22};
  }
};

}  // namespace

ResultsBoardUi results_board(Object& canvas) {
  ResultsBoardUi ui;
  RectTransform* shade = filler(canvas, "WinBoard");
  flat(shade->object(), color::rgb(0x000000, 0.55f));
  Object& root = shade->object();
  ui.root = &root;
  ui.board = root.add<WinBoard>();
  WinBoard& b = *ui.board;
  root.add<PanelMotion>()->slide = {0, -40};

  RectTransform* card_rect = panel(root, kCard);
  card_rect->place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 6}, kCard);
  Object& card = card_rect->object();

  // The band across the top: who won and how, in the broadcast's red.
  RectTransform* band = node(card, "Band");
  band->place({0.5f, 1}, {0.5f, 1}, {0, 0}, {kCard.x, 120});
  rounded(band->object(), color::red_deep, 16)->raycast_target = false;
  text_at(band->object(), "Official", {0.5f, 1}, {0.5f, 1}, {0, -10}, {400, 26}, "OFFICIAL RESULT",
          strong(18, color::rgb(0xFFD7DA)));
  b.VictoryLooseText =
      text_at(band->object(), "Verdict", {0.5f, 1}, {0.5f, 1}, {0, -32}, {600, 76}, "WINNER", heading(76));
  // The verdict's text is a placeholder, so it stays hidden until it is switched on.
  b.VictoryLooseText->object().set_active(false);
  // A win is cheered at the band's end by our fighter.
  b.CelebrationGO = celebration(card, kVictoryFlipbook, {1, 1}, {-16, -2}, 118);
  b.WinnerNameText = text_at(card, "Winner", {0.5f, 1}, {0.5f, 1}, {0, -128}, {kCard.x - 80, 48}, "",
                             heading(40, color::gold));
  b.WinnerNameText->style.best_fit = true;

  // The two corners.
  ui.player_corner =
      text_at(card, "PlayerCorner", {0, 1}, {0, 1}, {40, -180}, {360, 40}, "", heading(34, color::red));
  ui.player_corner->style.align = {0, 0.5f};
  ui.player_corner->style.best_fit = true;
  ui.opponent_corner =
      text_at(card, "OpponentCorner", {1, 1}, {1, 1}, {-40, -180}, {360, 40}, "", heading(34));
  ui.opponent_corner->style.align = {1, 0.5f};
  ui.opponent_corner->style.best_fit = true;

  // Small captions over each corner's columns.
  for (int side = 0; side < 2; ++side) {
    // Here dir points inward, the opposite sign to the one in stat_row.
    const float dir = side == 0 ? 1.0f : -1.0f;
    const glm::vec2 edge{side == 0 ? 0.0f : 1.0f, 1};
    const char* words[3] = {"LANDED", "THROWN", "SHARE"};
    // These are the row's column offsets plus the 32 by which a row is inset from the card: 24 +
    // 32 = 56, 118 + 32 = 150 and 200 + 32 = 232. Moving a column in stat_row means moving its
    // caption here.
    const float at[3] = {56, 150, 232};
    for (int i = 0; i < 3; ++i)
      text_at(card, "Caption", edge, {edge.x, 1}, {dir * at[i], kRowsTop + 24}, {96, 22}, words[i],
              strong(14, color::text_dim))
          ->style.align = {edge.x, 0.5f};
  }
  // Online fights show each fighter's country flag, on the inner side of his name.
  for (int side = 0; side < 2; ++side) {
    const float edge = side == 0 ? 0.0f : 1.0f;
    RectTransform* f = node(card, "Flag");
    // The corner's name takes 40 to 400 from the card's edge, so the flag starts 4 beyond it.
    f->place({edge, 1}, {edge, 1}, {side == 0 ? 404.0f : -404.0f, -184}, {48, 32});
    Image* flag = f->object().add<Image>();
    flag->preserve_aspect = true;
    flag->raycast_target = false;
    // Hidden with no sprite set, so a fight without flags leaves no empty image on the card.
    f->object().set_active(false);
    (side == 0 ? b.Player1Flag : b.Player2Flag) = flag;
  }
  stat_row(card, "PUNCHES", kRowsTop, b.Punches);
  stat_row(card, "KICKS", kRowsTop - kRowStep, b.Kicks);
  stat_row(card, "ALL STRIKES", kRowsTop - 2 * kRowStep, b.Strikes);

  // Both currencies always have their line, so the card keeps its shape whatever the fight paid.
  b.TotalPointsText = money_line(card, "Silver", -140, icon::diamond, color::silver, "SILVER", nullptr);
  b.TotalGoldText = money_line(card, "Gold", 140, icon::coin, color::gold, "GOLD", &b.GoldIcon);

  // The ways out.
  ui.rematch = button(card, ButtonKind::secondary, "REMATCH", {260, 64}, icon::versus);
  ui.rematch->object().get<RectTransform>()->place({0.5f, 0}, {1, 0}, {-12, 22}, {260, 64});
  auto* again = ui.rematch->object().add<LoadLevel>();
  // The rematch loads the fight scene again by its name.
  ZUB_ACTION_WITH(ui.rematch, LoadLevel, again, LoadLevelFunc, std::string(scene_names::Zub_GameScene));
  ui.quit = button(card, ButtonKind::primary, "CONTINUE", {260, 64}, icon::next);
  ui.quit->object().get<RectTransform>()->place({0.5f, 0}, {0, 0}, {12, 22}, {260, 64});
  // The loader sits on the button, and the board holds the same one, so the button and the board
  // leave through a single component.
  b.QuitLevel = ui.quit->object().add<LoadLevel>();
  ZUB_ACTION(ui.quit, LoadLevel, b.QuitLevel, Exit_InGame);
  // The back key is tied to the continue button, not to the rematch.
  bind_back_key(*ui.quit);
  b.QuitGO = &ui.quit->object();
  // ExitRow watches this same object, so when the board hides it the continue button moves to the
  // middle by itself.
  b.RematchGO = &ui.rematch->object();
  auto* row = root.add<ExitRow>();
  row->quit = ui.quit->object().get<RectTransform>();
  row->rematch = b.RematchGO;

  // A finished ladder frames the whole card in gold.
  RectTransform* crown = filler(card, "LadderComplete");
  outlined(crown->object(), color::gold, 16)->raycast_target = false;
  RectTransform* tag = node(crown->object(), "Tag");
  // The pivot at 0.2 sets the tag across the card's top edge: of its 30 units, 6 hang below the
  // edge and 24 stand above.
  tag->place({0.5f, 1}, {0.5f, 0.2f}, {0, 0}, {260, 30});
  rounded(tag->object(), color::gold, 14)->raycast_target = false;
  label(tag->object(), "LADDER COMPLETE", strong(18, color::backdrop))->raycast_target = false;
  b.ChallengeBorderGO = &crown->object();
  b.ChallengeBorderGO->set_active(false);

  mission_panel(card, b);
  auto* till = root.add<AudioSource>();
  till->clip = AudioClip::load("Sounds/Cash");
  // The callback captures the audio source by raw pointer; the source sits on the board's root, so
  // the two belong to the same object.
  b.CashSoundFunc = [till] { till->play(); };
  // Switched off last, once everything is built and wired. The caller shows the card by activating
  // ui.root.
  root.set_active(false);
  return ui;
}

}  // namespace zub
