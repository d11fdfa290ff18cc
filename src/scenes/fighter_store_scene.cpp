/*
 * Registers the builder of the fighter store. The builder creates the screen, puts a Store_Fighter
 * on the offer card and hands it the labels, sounds and stage anchor it works with. Two groups
 * fill the same card, one for a fighter on sale and one for when all are owned, and the store
 * holds both. The arrows and the buy button call the store directly.
 */
#include "scenes/fighter_store_scene.h"

#include "fighter/looks_rows.h"
#include "platform/scene/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "progression/ad_manager.h"
#include "progression/coach_store.h"
#include "progression/fighter_store.h"
#include "scenes/store_parts.h"
#include "scenes/theme/buttons.h"
#include "scenes/theme/icons.h"
#include "scenes/theme/palette.h"
#include "scenes/theme/parts.h"
#include "shell/scene_names.h"

namespace zub {

namespace {

// A figure with its caption over it.
Text* stat(Object& parent, const char* caption, glm::vec2 anchor, float width, glm::vec4 tint) {
  // Only the figure is returned, since the caption never changes. The figure reads "0" until the
  // store writes a strength into it.
  RectTransform* column = theme::node(parent, caption);
  column->place(anchor, {0.5f, 0.5f}, {0, 0}, {width, 100});
  store_parts::line(column->object(), caption, theme::strong(18, theme::color::text_dim), {0.5f, 0.5f},
                    {0, 22}, {width, 24});
  return store_parts::line(column->object(), "0", theme::figure(46, tint), {0.5f, 0.5f}, {0, -12},
                           {width, 50});
}

}  // namespace

void register_fighter_store_scene() {
  // The body runs when the scene is built, not at registration, so this must be called before
  // anything loads the scene by name.
  Engine::register_scene("FighterStore", [](Scene& scene) {
    store_parts::Screen s = store_parts::screen(scene, "FIGHTERS", std::string(scene_names::MainMenu), false);
    s.game->add<reset_GoldStore>();
    s.game->add<MyBannerAds>();
    Object* beep = store_parts::refusal_sound(*s.game);

    RectTransform* card =
        store_parts::card(s.panel->object(), "Offer", {0.5f, 0.5f}, {0, 0}, {s.panel_width, 520});
    Object& o = card->object();
    // The store sits on the card itself, above both groups, so hiding either group does not
    // deactivate the store with it.
    auto* store = o.add<Store_Fighter>();
    store_parts::give_sound(o, "Sounds/Cash");
    // The displayed fighter stands on the stage's first anchor, so the stage must have at least
    // one.
    store->display.anchor = s.stage.anchors.front();
    store->display.looks = kStoreLooks;
    store->BeepSound = beep;
    store->GlobalGold_GO = &s.frame.wallet.gold->object();

    RectTransform* offer = theme::filler(o, "ForSale");
    store->for_sale = &offer->object();
    Object& f = offer->object();
    // The three lines are 180 narrower than the panel, which leaves 90 on each side for the
    // arrows.
    store->labels.name =
        store_parts::line(f, "", theme::heading(58), {0.5f, 1}, {0, -48}, {s.panel_width - 180, 60});
    store->labels.style = store_parts::line(f, "", theme::strong(22, theme::color::red), {0.5f, 1}, {0, -100},
                                            {s.panel_width - 180, 28});
    store->labels.country = store_parts::line(f, "", theme::body(22, theme::color::text_dim), {0.5f, 1},
                                              {0, -126}, {s.panel_width - 180, 28});
    auto [left, right] = store_parts::arrows(f, 0.86f);
    ZUB_ACTION(left, Store_Fighter, store, SwipeLeft);
    ZUB_ACTION(right, Store_Fighter, store, SwipeRight);

    RectTransform* stats = theme::node(f, "Strength");
    stats->place({0.5f, 0.5f}, {0, 30}, {s.panel_width - 48, 120});
    theme::rounded(stats->object(), theme::color::surface_raised, 12)->raycast_target = false;
    // Each column is half the box less 40. In a panel 600 wide the box is 552 and a column 236;
    // centred on the quarter points, they cover 20 to 256 and 296 to 532, leaving 40 in the middle
    // around the arrow.
    const float column = (s.panel_width - 48) / 2 - 40;
    store->TotalStartStrength =
        stat(stats->object(), "STRENGTH NOW", {0.25f, 0.5f}, column, theme::color::text);
    store->TotalEndStrength =
        stat(stats->object(), "FULLY TRAINED", {0.75f, 0.5f}, column, theme::color::gold);
    RectTransform* arrow = theme::node(stats->object(), "Arrow");
    arrow->place({0.5f, 0.5f}, {0, -10}, {48, 48});
    theme::icon_label(arrow->object(), theme::icon::next, 40, theme::color::text_dim);

    store->StartPrice_Text = store_parts::price(f, {0.5f, 0}, {20, 150}, true, 44);
    Button* buy = theme::button(f, theme::ButtonKind::primary, "BUY FIGHTER", {s.panel_width - 60, 70});
    // The button reaches from 36 to 106 above the card's bottom edge, so the price, placed at 150,
    // comes above it.
    buy->object().get<RectTransform>()->place({0.5f, 0}, {0.5f, 0}, {0, 36}, {s.panel_width - 60, 70});
    ZUB_ACTION(buy, Store_Fighter, store, BuyFighter);

    RectTransform* sold_out = theme::filler(o, "AllOwned", {24, 60, 24, 60});
    store->sold_out = &sold_out->object();
    // The insets stack the three parts. The group is 520 - 120 = 400 high, so 200 below and 60
    // above leave the icon a band of 140, and the heading's 130 and 190 leave it 80 directly
    // underneath.
    theme::icon_label(sold_out->object(), theme::icon::check, 96, theme::color::gold, {0, 200, 0, 60});
    theme::label(sold_out->object(), "EVERY FIGHTER IS YOURS", theme::heading(46), {0, 130, 0, 190});
    theme::label(sold_out->object(), "Train them on the attribute screen.",
                 theme::body(22, theme::color::text_dim), {0, 80, 0, 250});
    // The sale group is active at the start and this one is not, because they occupy the same
    // space and would be drawn over each other.
    sold_out->object().set_active(false);
  });
}

}  // namespace zub
