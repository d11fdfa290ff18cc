/*
 * Builds the move-set screen for both the career fighter and the online one. The catalogue's moves
 * and styles are first turned into cards, which are handed to two components on the same game
 * object: Moves_Custom for the styles and stand-up moves, GroundMoves for the ground moves. Each
 * half has a grid of buttons and an info box under it, and the tabs switch between them.
 * Everything below the top of the panel is placed from a running `top`, so the order of the blocks
 * in build() is also their order on the screen.
 */
#include "scenes/move_set_scene.h"

#include <fmt/format.h>

#include "fight/load_moves.h"
#include "fight/move_catalogue.h"
#include "fighter/looks_rows.h"
#include "platform/scene/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progression/ad_manager.h"
#include "progression/move_set.h"
#include "scenes/celebration.h"
#include "scenes/store_parts.h"
#include "scenes/theme/buttons.h"
#include "scenes/theme/icons.h"
#include "scenes/theme/palette.h"
#include "scenes/theme/parts.h"
#include "scenes/theme/tabs.h"
#include "shell/scene_names.h"

namespace zub {

namespace {

constexpr float kMoveRow = 58;
constexpr float kGroundRow = 52;  // five rows of ground moves in the room of four
// Two buttons to a row make four stand-up rows of 58, or 232 units; the ten ground buttons make
// five rows of 52, or 260.
constexpr int kStandupButtons = 8;
constexpr int kGroundButtons = 10;

// `ground` affects nothing but which picture is looked up. The card is filled by position, so the
// values must keep the order of MoveCard's members.
MoveCard card_of(const Moves& m, bool ground) {
  return {m.template_name, m.Name, m.BaseDamage, m.Attack_Int, move_icon(m, ground)};
}

// The style's name fills the first two members of the card. Moves are added in catalogue order, so
// an index into a card's list is also an index into the catalogue's list.
StyleCard card_of(const Fighting_Styles& s) {
  StyleCard c{s.FightingStyle, s.FightingStyle, s.SilverPrice, s.AvaibleOnStart};
  for (const Moves& m : s.Standup_List) c.Standup_List.push_back(card_of(m, false));
  for (const Moves& m : s.Ground_List) c.Ground_List.push_back(card_of(m, true));
  return c;
}

// The style whose ground list holds every ground move, or else the one with the most.
StyleCard ground_style() {
  // The comparison is strict, so the first of equals wins: with lists of 4, 10 and 10 moves the
  // second style is taken. An empty catalogue gives an empty card, and then build() hides every
  // ground button.
  const auto& styles = move_catalogue().styles;
  const Fighting_Styles* best = nullptr;
  for (const Fighting_Styles& s : styles)
    if (best == nullptr || s.Ground_List.size() > best->Ground_List.size()) best = &s;
  return best != nullptr ? card_of(*best) : StyleCard{};
}

// A grid of move buttons, two to a row; each button's action selects its move.
template <class Screen>
std::vector<MoveButton> move_grid(Object& parent, Screen* screen, int count, float width, float row,
                                  const char* type_name) {
  std::vector<MoveButton> buttons;
  // Two columns share the width with a gap of 10 between them: a width of 510 gives buttons of
  // 250, the second starting at 260.
  const float w = (width - 10) / 2;
  for (int i = 0; i < count; ++i) {
    Button* b = theme::button(parent, theme::ButtonKind::secondary, "MOVE", {w, row - 8});
    // The inner brackets matter: i / 2 must stay a whole-number division before it is multiplied
    // by the row height. Button 5 lands in column 1, row 2, so with rows of 58 its y is -116.
    b->object().get<RectTransform>()->place({0, 1}, {0, 1}, {(i % 2) * (w + 10), -((i / 2) * row)},
                                            {w, row - 8});
    // The index is captured by value, since the loop variable is gone by the time of a press.
    // `Screen` can be any type with this method; GroundMoves uses the same method name for its
    // ground moves.
    b->add_action(action_name(type_name, "Move_StandUp_Btn_Pressed", action_argument(i)),
                  [screen, i] { screen->Move_StandUp_Btn_Pressed(i); });
    MoveButton m;
    m.root = &b->object();
    // The title is fetched before the level badge is added, while the button's own text is the
    // only one below it.
    m.title = b->object().get_in_children<Text>();
    m.title->style.best_fit = true;
    // The move's picture at the left, and the name between it and the level badge at the right.
    RectTransform* picture = theme::node(b->object(), "Icon");
    picture->place({0, 0.5f}, {0, 0.5f}, {8 + (row - 14) / 2, 0}, {row - 14, row - 14});
    m.icon = picture->object().add<Image>();
    m.icon->preserve_aspect = true;
    m.icon->raycast_target = false;
    // Kept off because no picture has been set yet.
    m.icon->set_enabled(false);
    auto* words = m.title->object().get<RectTransform>();
    // The anchors span the whole button, so the size is relative to it and a negative width
    // narrows the title. With rows of 58 it is 126 units narrower than the button and its centre
    // lies 4 to the left.
    words->anchor_min = {0, 0};
    words->anchor_max = {1, 1};
    words->pivot = {0.5f, 0.5f};
    words->position = {(row - 14) / 2 - 26, 0};
    words->size = {-(row - 14) - 82, 0};
    RectTransform* badge = theme::node(b->object(), "Level");
    badge->place({1, 0.5f}, {1, 0.5f}, {-8, 0}, {40, 34});
    theme::rounded(badge->object(), theme::color::rgb(0x0B0C10), 8)->raycast_target = false;
    m.level = theme::label(badge->object(), "1", theme::figure(24, theme::color::gold));
    RectTransform* mark = theme::node(b->object(), "Chosen");
    mark->place({0, 0}, {0, 0}, {12, 5}, {w - 70, 4});
    // `face` is this thin strip at the foot of the button and not the button's background, so
    // colouring it marks the choice without repainting the button.
    m.face = theme::flat(mark->object(), glm::vec4(1));
    m.face->raycast_target = false;
    buttons.push_back(m);
  }
  return buttons;
}

// The chosen move's name, damage and level price, with the upgrade or the maximum marker.
struct MoveInfo {
  Text* name = nullptr;
  Text* damage = nullptr;
  Text* price = nullptr;
  Object* upgrade = nullptr;
  Button* upgrade_button = nullptr;
  Object* max = nullptr;
  Object* clinch = nullptr;
};

// The upgrade, maximum and clinch boxes take the same place at the right, so no more than one of
// them should be active at a time; the upgrade box starts as the visible one. Without
// `with_upgrade` the box still has its price, but `upgrade_button` stays null and must not be
// wired.
MoveInfo move_info(Object& parent, float width, float top, bool with_upgrade) {
  MoveInfo info;
  RectTransform* box = theme::node(parent, "MoveInfo");
  box->place({0.5f, 1}, {0.5f, 1}, {0, -top}, {width, 104});
  theme::rounded(box->object(), theme::color::surface_raised, 12)->raycast_target = false;
  Object& o = box->object();
  // The x of 14 + 150 is the left margin plus half of the line's 300 width; the lines below do the
  // same with 14 + 50 and a width of 100.
  info.name = store_parts::line(o, "", theme::heading(34), {0, 1}, {14 + 150, -26}, {300, 40});
  info.name->style.align = {0, 0.5f};
  store_parts::line(o, "DAMAGE", theme::strong(16, theme::color::text_dim), {0, 0}, {14 + 50, 84}, {100, 20})
      ->style.align = {0, 0.5f};
  info.damage =
      store_parts::line(o, "", theme::figure(44, theme::color::red), {0, 0}, {14 + 50, 40}, {100, 46});
  info.damage->style.align = {0, 0.5f};
  RectTransform* up = theme::node(o, "Upgrade");
  up->place({1, 0.5f}, {1, 0.5f}, {-10, 0}, {250, 84});
  info.upgrade = &up->object();
  info.price = store_parts::price(up->object(), {0.5f, 1}, {-20, -18}, true, 26);
  if (with_upgrade) {
    info.upgrade_button = theme::button(up->object(), theme::ButtonKind::primary, "UPGRADE", {240, 50});
    info.upgrade_button->object().get<RectTransform>()->place({0.5f, 0}, {0.5f, 0}, {0, 0}, {240, 50});
  }
  RectTransform* max = theme::node(o, "Max");
  max->place({1, 0.5f}, {1, 0.5f}, {-10, 0}, {250, 84});
  theme::label(max->object(), "MAX LEVEL", theme::heading(38, theme::color::gold));
  info.max = &max->object();
  max->object().set_active(false);
  RectTransform* clinch = theme::node(o, "Clinch");
  clinch->place({1, 0.5f}, {1, 0.5f}, {-10, 0}, {250, 84});
  theme::label(clinch->object(), "CLINCH: NO LEVELS", theme::heading(28, theme::color::text_dim));
  info.clinch = &clinch->object();
  clinch->object().set_active(false);
  return info;
}

// `online` changes the title, the scene the screen goes back to, the flag on Moves_Custom, and
// whether there is a row for browsing fighters. All other parts are built the same way for both.
void build(Scene& scene, bool online) {
  store_parts::Screen s =
      store_parts::screen(scene, online ? "ONLINE MOVES" : "MOVE SET",
                          std::string(online ? scene_names::Multiplayer : scene_names::MainMenu), true);
  s.game->add<MyBannerAds>();
  Object* beep = store_parts::refusal_sound(*s.game);
  Object& panel = s.panel->object();
  const float w = s.panel_width;

  auto* screen = s.game->add<Moves_Custom>();
  store_parts::give_sound(*s.game, "Sounds/Cash");
  screen->Multiplayerbool = online;
  // front() needs a stage with at least one anchor.
  screen->display.anchor = s.stage.anchors.front();
  screen->display.looks = kMoveSetLooks;
  screen->BeepSoundGO = beep;
  // An upgrade or a hire is cheered over the fighter.
  screen->SequenceGO = celebration(*s.frame.root, kBurstFlipbook, {s.fighter_x, 0.5f}, {-70, 60}, 440);
  screen->GlobalGold_GO = &s.frame.wallet.gold->object();
  screen->GlobalSilverGo = &s.frame.wallet.second->object();
  // Both lists are copied into the component as cards, so the screen works on its own data and not
  // on the catalogue.
  for (const Moves& m : move_catalogue().MovesPrefab) screen->All_Moves.push_back(card_of(m, false));
  for (const Fighting_Styles& st : move_catalogue().styles) screen->AllStyles.push_back(card_of(st));
  theme::FighterPlate plate = theme::fighter_plate(*s.frame.root, s.fighter_x, store_parts::kMargin - 8, 84);
  screen->labels.name = plate.name;
  screen->labels.flag = plate.flag;

  float top = 0;
  // Without the browsing row `top` stays 0, and everything below moves up by 62: the grids start
  // at 144 online and at 206 otherwise.
  if (!online) {
    store_parts::fighter_browsing(s, panel, w, 56, screen, "Moves_Custom");
    top = 62;
  }

  // The style row: its name between two arrows, and over it the lock with the price and the hire button.
  RectTransform* style_row = store_parts::card(panel, "Style", {0.5f, 1}, {0, -top}, {w, 74});
  screen->Fighting_Style_Text =
      store_parts::line(style_row->object(), "", theme::heading(40), {0.5f, 0.5f}, {0, 0}, {w - 180, 50});
  auto [style_left, style_right] = store_parts::arrows(style_row->object());
  ZUB_ACTION(style_left, Moves_Custom, screen, SwipeStyleL);
  ZUB_ACTION(style_right, Moves_Custom, screen, SwipeStyleR);
  screen->Swipe_StyleBtnL = &style_left->object();
  screen->Swipe_StyleBtnR = &style_right->object();
  top += 82;

  theme::TabStrip* halves = theme::tab_strip(panel, {"STAND-UP", "GROUND"}, 0, w);
  halves->object().get<RectTransform>()->place({0.5f, 1}, {0.5f, 1}, {0, -top}, {w, 54});
  top += 62;
  // A locked style: a gold strip under the row with its price and the hire button, over the tabs.
  RectTransform* lock = theme::node(panel, "Locked");
  // `top` is already past the tabs here, so 64 is taken off again. In the online screen the strip
  // covers 80 to 138 and the tabs 82 to 136, so it hides them completely.
  lock->place({0.5f, 1}, {0.5f, 1}, {0, -(top - 64)}, {w, 58});
  // Unlike the other backgrounds this one takes pointer hits, which keeps presses on a locked
  // style from reaching the tabs beneath.
  theme::rounded(lock->object(), theme::color::rgb(0x2A2110), 12)->raycast_target = true;
  theme::outlined(theme::filler(lock->object(), "Edge")->object(), theme::color::gold, 12);
  Text* locked =
      theme::label(lock->object(), "LOCKED STYLE", theme::heading(30, theme::color::gold), {18, 0, 0, 0});
  locked->style.align = {0, 0.5f};
  // Three of the component's fields point at one and the same strip. Switching any of them
  // switches the price, the lock and the hire button together, and the last call wins.
  screen->Bloacked_BorderGO = &lock->object();
  screen->ShowUnlockBorderGO = &lock->object();
  screen->HiredBtnGO = &lock->object();
  screen->GoldPriceText = store_parts::price(lock->object(), {0.5f, 0.5f}, {40, 0}, false, 28);
  Button* hire =
      theme::button(lock->object(), theme::ButtonKind::reward, "HIRE", {140, 50}, theme::icon::lock);
  hire->object().get<RectTransform>()->place({1, 0.5f}, {1, 0.5f}, {-6, 0}, {140, 50});
  ZUB_ACTION(hire, Moves_Custom, screen, Buy_New_Style);
  // Both halves fill the same area below `top`, so just one of them may be active at a time.
  RectTransform* standup = theme::filler(panel, "Standup", {0, 0, 0, top});
  RectTransform* groundup = theme::filler(panel, "Ground", {0, 0, 0, top});
  screen->StandupMovesGO = &standup->object();
  screen->GroundMovesGO = &groundup->object();
  // GroundBool says which half is showing. The checks make choosing the current tab again do
  // nothing, so a half is not activated twice.
  halves->on_select = [screen](int half) {
    if (half == 1 && !screen->GroundBool) screen->ActivateGround();
    if (half == 0 && screen->GroundBool) screen->ActivateStandup();
  };

  screen->All_StandUp_Btns =
      move_grid(standup->object(), screen, kStandupButtons, w, kMoveRow, "Moves_Custom");
  // The box starts at 4 * 58 + 4 = 236, just under the four rows of buttons.
  MoveInfo info = move_info(standup->object(), w, 4 * kMoveRow + 4, true);
  screen->Move_Name_Text = info.name;
  screen->Base_Damage_Text = info.damage;
  screen->GoldPrice_Move = info.price;
  screen->UpgradeBtnGO = info.upgrade;
  screen->Max_Upgrade_GO = info.max;
  screen->Clinch_Btn_GO = info.clinch;
  ZUB_ACTION(info.upgrade_button, Moves_Custom, screen, UpgradeMove);

  auto* ground = s.game->add<GroundMoves>();
  screen->ground = ground;
  // The style must be set before the loop below, which reads its list. It is chosen once from the
  // whole catalogue, so it does not depend on the style shown in the row above.
  ground->style = ground_style();
  ground->All_Ground_Btns =
      move_grid(groundup->object(), ground, kGroundButtons, w, kGroundRow, "GroundMoves");
  // Buttons beyond the end of the list are hidden and left unnamed: with seven moves, buttons 0 to
  // 6 are filled and 7 to 9 are switched off. Moves after the tenth get no button.
  for (std::size_t i = 0; i < ground->All_Ground_Btns.size(); ++i) {
    const bool used = i < ground->style.Ground_List.size();
    ground->All_Ground_Btns[i].root->set_active(used);
    if (!used) continue;
    ground->All_Ground_Btns[i].title->text = ground->style.Ground_List[i].Name;
    show_move_icon(ground->All_Ground_Btns[i].icon, ground->style.Ground_List[i]);
  }
  // Ground moves get no upgrade button, so there is nothing to wire here. The box's clinch marker
  // is not handed on either and stays hidden.
  MoveInfo ground_info = move_info(groundup->object(), w, 5 * kGroundRow + 4, false);
  ground->Move_Name_Text = ground_info.name;
  ground->Base_Damage_Text = ground_info.damage;
  ground->GoldPrice_Move = ground_info.price;
  ground->UpgradeBtnGO = ground_info.upgrade;
  ground->Max_Upgrade_GO = ground_info.max;
  // Hidden last, when all its parts are in place, so that the screen opens on the stand-up half.
  groundup->object().set_active(false);
}

}  // namespace

// Two scene names share one builder; the small lambdas fix the `online` flag, since a registered
// builder is given just the scene.
void register_move_set_scenes() {
  Engine::register_scene("MoveSet", [](Scene& scene) { build(scene, false); });
  Engine::register_scene("MoveSetOnline", [](Scene& scene) { build(scene, true); });
}

}  // namespace zub
