/*
 * Builds the daily reward interface of a menu and hands its widgets to a RewardSystem, which works
 * through the pointers and callbacks it is given. A tile's claim button calls ClaimReward with its
 * day index. A box travels out through OpenBox to an Unboxing display, whose Collected callback
 * reports back through BoxCollected. Redraw updates the gold mark and the wallet's gold. The
 * panel, the banner and the mark start hidden.
 */
#include "scenes/daily_reward_panel.h"

#include <fmt/format.h>

#include <memory>

#include "career/unboxing.h"
#include "fighter/wallet_labels.h"
#include "online/reward_system.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "scenes/career_overlays.h"
#include "scenes/theme/buttons.h"
#include "scenes/theme/icons.h"
#include "scenes/theme/palette.h"
#include "scenes/theme/panels.h"
#include "scenes/theme/parts.h"

namespace zub {
namespace {

constexpr glm::vec2 kTile{150, 230};
constexpr float kTileGap = 14;

// The two parts of a day tile that add_daily_reward passes on to the reward system.
struct Tile {
  Button* claim = nullptr;
  Text* word = nullptr;
};

// day counts from 0 while the player reads day + 1. The last day, where day + 1 equals days, shows
// a chest and REWARD BOX in place of a gold figure. x is the tile's left edge, measured from the
// parent's left edge.
Tile day_tile(Object& parent, int day, int days, float x) {
  RectTransform* r = theme::node(parent, "Day");
  r->place({0, 0.5f}, {0, 0.5f}, {x, -32}, kTile);
  const bool box_day = day + 1 == days;
  theme::rounded(r->object(),
                 box_day ? theme::color::gold_deep * glm::vec4(1, 1, 1, 0.35f) : theme::color::surface_raised,
                 14)
      ->raycast_target = false;
  theme::label(r->object(), fmt::format("DAY {}", day + 1), theme::heading(30), {0, 180, 0, 8});
  RectTransform* glyph = theme::node(r->object(), "Icon");
  glyph->place({0.5f, 1}, {0.5f, 1}, {0, -56}, {64, 64});
  theme::icon_label(glyph->object(), box_day ? theme::icon::chest : theme::icon::coin, 56,
                    theme::color::gold);
  const auto& gold = daily_content().gold;
  // The conditional evaluates only the branch it takes, so the gold table is not read for the box
  // day and needs no entry for it here.
  theme::label(r->object(), box_day ? "REWARD BOX" : theme::figure_text(gold[static_cast<std::size_t>(day)]),
               box_day ? theme::strong(20, theme::color::gold) : theme::figure(38, theme::color::gold),
               {0, 70, 0, 122});
  Tile t;
  // The caption starts empty; its Text is fetched below so that the reward system can be given it.
  t.claim = theme::button(r->object(), theme::ButtonKind::reward, "", {kTile.x - 20, 52});
  t.claim->object().get<RectTransform>()->place({0.5f, 0}, {0.5f, 0}, {0, 10}, {kTile.x - 20, 52});
  t.word = t.claim->object().get_in_children<Text>();
  return t;
}

}  // namespace

RewardSystem* add_daily_reward(theme::ScreenFrame& frame, glm::vec2 button_at) {
  Object& root = *frame.root;
  auto* rewards = root.add<RewardSystem>();
  const int days = daily_content().days();

  Button* open = theme::icon_button(root, theme::icon::calendar, "DAILY REWARD", {64, 64});
  open->object().get<RectTransform>()->place({0, 1}, {0, 1}, button_at, {64, 64});
  RectTransform* dot = theme::node(open->object(), "Waiting");
  dot->place({1, 1}, {0.5f, 0.5f}, {-10, -10}, {18, 18});
  theme::disc(dot->object(), theme::color::gold)->raycast_target = false;

  // The banner's action is made before the panel exists, so it captures a shared slot that is
  // filled further down. A press dereferences the slot, which must therefore be set before the
  // banner can be used.
  auto panel_ptr = std::make_shared<Object*>(nullptr);
  // The banner beside the button: a day waits to be claimed.
  Button* banner = theme::button(root, theme::ButtonKind::reward, "TODAY'S REWARD", {kDailyBannerWidth, 64},
                                 theme::icon::gift);
  // The button is 64 wide, so the banner starts 64 + 10 = 74 right of button_at and ends at 324,
  // which is kDailyRowReach.
  banner->object().get<RectTransform>()->place({0, 1}, {0, 1}, button_at + glm::vec2(64 + kDailyBannerGap, 0),
                                               {kDailyBannerWidth, 64});
  banner->add_action(action_name("RewardSystem", "Show"), [panel_ptr] { (*panel_ptr)->set_active(true); });
  banner->object().set_active(false);
  rewards->ShowBannerGO = &banner->object();

  RectTransform* shade = theme::filler(root, "DailyReward");
  theme::flat(shade->object(), theme::color::shade);
  // The tiles, the gaps between them and 28 at either end: seven days would give 7 * 150 + 6 * 14
  // + 56 = 1190.
  const float width = days * kTile.x + (days - 1) * kTileGap + 56;
  RectTransform* p = theme::panel(shade->object(), {width, 360}, "DAILY REWARD");
  theme::label(p->object(), "Come back every day: each day pays more, the last opens a box.",
               theme::body(20, theme::color::text_dim), {28, 266, 90, 62})
      ->style.align = {0, 0.5f};
  // Both lists are filled in day order, so an index means the same day in each list and in
  // ClaimReward. Tiles start 164 apart: day index 2 stands at 28 + 2 * 164 = 356.
  for (int d = 0; d < days; ++d) {
    Tile t = day_tile(p->object(), d, days, 28 + d * (kTile.x + kTileGap));
    rewards->Claim_RewardButtons.push_back(t.claim);
    rewards->Claim_Texts.push_back(t.word);
    ZUB_ACTION_WITH(t.claim, RewardSystem, rewards, ClaimReward, d);
  }
  // A developer's way to the next day without waiting for it.
  Button* next_day = theme::button(p->object(), theme::ButtonKind::secondary, "NEXT DAY", {160, 44});
  next_day->object().get<RectTransform>()->place({1, 0}, {1, 0}, {-12, 10}, {160, 44});
  ZUB_ACTION(next_day, RewardSystem, rewards, AddOneDay);
  // The button is always built and wired; developer_keys is asked once, here, whether it is
  // active.
  next_day->object().set_active(input().developer_keys());
  Button* close = theme::icon_button(p->object(), theme::icon::close, "CLOSE", {64, 64});
  close->object().get<RectTransform>()->place({1, 1}, {1, 1}, {-10, -10}, {64, 64});
  Object* panel = &shade->object();
  *panel_ptr = panel;
  close->add_action(action_name("RewardSystem", "Close"), [panel] { panel->set_active(false); });
  open->add_action(action_name("RewardSystem", "Open"), [panel] { panel->set_active(true); });
  panel->set_active(false);

  Unboxing* box = box_display(root, "DAILY REWARD BOX");
  box->GlobalGold = frame.wallet.gold ? frame.wallet.gold->object().get<GlobalGoldScript>() : nullptr;
  // The box and the reward system hold each other through raw captured pointers, so both must live
  // as long as either callback can run.
  rewards->OpenBox = [box](const DailyBox& daily) {
    box->Open(BoxReward{daily.gold, daily.ability_points, daily.boosts});
  };
  box->Collected = [rewards] { rewards->BoxCollected(); };
  Object* waiting = &dot->object();
  GlobalGoldScript* gold = box->GlobalGold;
  // Day index 0 is a real day, so the test is >= 0 and a negative Unlocked means that none waits.
  // A waiting box keeps the mark lit as well. gold is null on a screen without a gold counter.
  rewards->Redraw = [rewards, waiting, gold] {
    waiting->set_active(rewards->Unlocked >= 0 || rewards->box_waiting());
    if (gold) gold->CalcGold(0);
  };
  waiting->set_active(false);
  return rewards;
}

}  // namespace zub
