#include "scenes/main_menu.h"

#include <algorithm>
#include <string>
#include <vector>

#include "fighter/create_new_player.h"
#include "fighter/fighter_display.h"
#include "fighter/fighter_file_read.h"
#include "fighter/store_keys.h"
#include "fighter/templates.h"
#include "fighter/wallet_labels.h"
#include "platform/audio/clip.h"
#include "platform/audio/source.h"
#include "platform/device/network.h"
#include "platform/log.h"
#include "platform/render/texture.h"
#include "platform/scene/engine.h"
#include "platform/storage/stores.h"
#include "platform/ui/image.h"
#include "scenes/cloud_backup.h"
#include "scenes/daily_reward_panel.h"
#include "scenes/games_service_panel.h"
#include "scenes/loading_cover.h"
#include "scenes/menu_entries.h"
#include "scenes/menu_links.h"
#include "scenes/menu_options.h"
#include "scenes/theme/back_key.h"
#include "scenes/theme/buttons.h"
#include "scenes/theme/fighter_plate.h"
#include "scenes/theme/fighter_stage.h"
#include "scenes/theme/icons.h"
#include "scenes/theme/palette.h"
#include "scenes/theme/panels.h"
#include "scenes/theme/parts.h"
#include "scenes/theme/screen_frame.h"
#include "shell/load_level.h"
#include "shell/scene_names.h"
#include "shell/scene_steps.h"
#include "shell/sound_settings.h"

namespace zub {
namespace {

constexpr float kMargin = 28;
constexpr float kPanelWidth = 560;  // at most; half a narrow screen
constexpr float kGap = 12;
constexpr float kRowHeight = 64;
constexpr float kLeadHeight = 80;  // the first way of the fight group
constexpr float kGroupTitle = 26;
constexpr float kGroupGap = 18;
constexpr float kFullRoom = 600;       // the room beside the menu in which the fighter has full size
constexpr float kPlateHeight = 84;     // the fighter's name under the podium
constexpr float kLinksRightGap = 594;  // left of the header's own buttons
constexpr glm::vec2 kDailyButtonAt{28 + 330 + 158, -118};  // after the games service's chip and buttons

const char* group_title(MenuGroup group) {
  switch (group) {
    case MenuGroup::fight:
      return "FIGHT";
    case MenuGroup::fighter:
      return "YOUR FIGHTER";
    case MenuGroup::more:
      return "MORE";
  }
  return "";
}

int group_columns(MenuGroup group) { return group == MenuGroup::more ? 4 : 2; }

// Shows the career fighter once the first-start files exist.
class MainMenuFighter : public Component {
 public:
  FighterDisplay display;
  theme::FighterPlate plate;

  void Start() override {
    const std::string name = protected_prefs().get_string(keys::Current_Career_Fighter, "My_LW_Fighter");
    const FighterStats* model = templates().fighters.get(name);
    if (!model) {
      log::warn("main menu: no fighter template \"{}\"", name);
      return;
    }
    record_ = *model;
    // A damaged file is logged by the reader; the fighter shows the template's values past the damage.
    Load_Saved_PlayerStats_To_GO(record_, name, readers::Career);
    record_.Weight_Classes();
    // The file's style text is the first start's until the style is derived, as the career shows it.
    record_.Fighting_Style();
    display.show(record_);
    plate.set(record_.ShownName + " " + record_.Surname,
              record_.WeightClassString + "  \u00B7  " + record_.FightinStyle_String, record_.CountryName);
  }

 private:
  FighterStats record_;
};

void add_hub(Scene& scene, Object& game, LoadLevel*& hub) {
  hub = game.add<LoadLevel>();
  add_loading_cover(scene).attach(*hub);
  hub->Connected_Bool = network_reachable();
}

void add_sound(Object& game) {
  game.add<Sound_ON_OFF>();
  auto* music = game.add<MusicBetweenScenes>();
  music->MusicLoopSceneBool = true;
  music->InstantiateGO = [](Object& o) {
    auto* source = o.add<AudioSource>();
    source->clip = AudioClip::load("Music/Menu");
    source->loop = true;
    source->play();
  };
}

// A small group heading: a red bar and the group's name.
void group_heading(Object& parent, const char* title, float top, float width) {
  RectTransform* r = theme::node(parent, title);
  r->place({0, 1}, {0, 1}, {0, -top}, {width, kGroupTitle});
  RectTransform* bar = theme::node(r->object(), "Bar");
  bar->place({0, 0.5f}, {0, 0.5f}, {0, 0}, {4, 20});
  theme::flat(bar->object(), theme::color::red)->raycast_target = false;
  theme::label(r->object(), title, theme::strong(19, theme::color::text_dim), {14, 0, 0, 0})->style.align = {
      0, 0.5f};
}

Button* entry_button(Object& parent, const MenuEntry& e, LoadLevel* hub, bool lead, glm::vec2 size) {
  using theme::ButtonKind;
  // The narrow buttons of the last group have room for the word alone.
  const char32_t glyph = e.group == MenuGroup::more ? 0 : e.icon;
  Button* b = theme::button(parent, lead ? ButtonKind::primary : ButtonKind::secondary, std::string(e.label),
                            size, glyph);
  if (e.mode) ZUB_ACTION_WITH(b, LoadLevel, hub, SaveGameMode, std::string(game_mode_info(*e.mode).name));
  if (e.online)
    ZUB_ACTION_WITH(b, LoadLevel, hub, LoadLevelFunc_Multiplayer, std::string(e.scene));
  else
    ZUB_ACTION_WITH(b, LoadLevel, hub, LoadLevelFunc, std::string(e.scene));
  return b;
}

// The ways whose screens exist, by group, stacked down the right side and centred in the room there.
// `below` is the room kept free under the header, for the games service's row where it would meet the
// column.
void menu_column(theme::ScreenFrame& frame, LoadLevel* hub, float panel_width, float below) {
  RectTransform* column = theme::node(*frame.root, "Menu");
  column->anchor_min = {1, 0};
  column->anchor_max = {1, 1};
  column->pivot = {1, 0.5f};
  const float top_gap = 104 + 12 + below;
  column->size = {panel_width, -(top_gap + kMargin)};
  column->position = {-kMargin, -(top_gap - kMargin) / 2};
  RectTransform* stack = theme::node(column->object(), "Stack");

  float top = 0;
  for (MenuGroup group : {MenuGroup::fight, MenuGroup::fighter, MenuGroup::more}) {
    std::vector<const MenuEntry*> shown;
    for (const MenuEntry& e : menu_entries())
      if (e.group == group && Engine::has_scene(std::string(e.scene))) shown.push_back(&e);
    if (shown.empty()) continue;
    if (top > 0) top += kGroupGap;
    group_heading(stack->object(), group_title(group), top, panel_width);
    top += kGroupTitle + 8;
    std::size_t i = 0;
    // The career leads the fight group across the whole width.
    if (group == MenuGroup::fight && shown.front()->mode == GameMode::Career) {
      Button* b = entry_button(stack->object(), *shown.front(), hub, true, {panel_width, kLeadHeight});
      b->object().get<RectTransform>()->place({0, 1}, {0, 1}, {0, -top}, {panel_width, kLeadHeight});
      top += kLeadHeight + kGap;
      ++i;
    }
    const int columns = group_columns(group);
    const std::size_t in_grid = shown.size() - i;
    for (std::size_t n = 0; n < in_grid; ++n) {
      const float y = top + float(n / columns) * (kRowHeight + kGap);
      // A last row with room to spare shares it out among its buttons.
      const std::size_t row_start = n - n % columns;
      const std::size_t in_row = std::min<std::size_t>(columns, in_grid - row_start);
      const float w = (panel_width - kGap * float(in_row - 1)) / float(in_row);
      const float x = float(n - row_start) * (w + kGap);
      Button* b = entry_button(stack->object(), *shown[i + n], hub, false, {w, kRowHeight});
      b->object().get<RectTransform>()->place({0, 1}, {0, 1}, {x, -y}, {w, kRowHeight});
    }
    const std::size_t rows = (in_grid + columns - 1) / columns;
    top += float(rows) * (kRowHeight + kGap) - kGap;
  }
  // Every way in the game may not fit a short column: the stack then shrinks as a whole, towards the
  // right edge that it shares with the header.
  stack->place({1, 0.5f}, {1, 0.5f}, {0, 0}, {panel_width, top});
  const float room = 720 - (top_gap + kMargin);
  if (top > room) stack->object().set_local_scale(glm::vec3(room / top, room / top, 1));
}

// A player of the old version finds his coins turned into silver, and is thanked once.
void thank_players_back(Object& root, CreateNewPlayer& first_start) {
  auto& prefs = protected_prefs();
  if (prefs.get_int(keys::VeryFirstTime) != 0) return;
  const std::optional<int> silver = legacy_silver(prefs.get_int(keys::Coins));
  if (!silver) return;
  theme::Notice* thanks = theme::notice(root, theme::NoticeKind::reward, "THANK YOU FOR COMING BACK",
                                        "Your coins are now " + std::to_string(*silver) + " silver.");
  thanks->object().set_active(false);
  first_start.DemoThankYouBanner = &thanks->object();
  theme::bind_back_key(*thanks->close);
}

}  // namespace

void register_main_menu() {
  Engine::register_scene(std::string(scene_names::MainMenu), [](Scene& scene) {
    // The first-start files come before anything reads them.
    Object* game = scene.create("GameLogic");
    auto* first_start = game->add<CreateNewPlayer>();
    LoadLevel* hub = nullptr;
    add_hub(scene, *game, hub);
    add_sound(*game);

    theme::ScreenFrame frame =
        theme::screen_frame(scene, "ZUB", {.back = false, .wallet = true, .behind_3d = true});
    // The game's badge stands in for the title.
    frame.title->text.clear();
    RectTransform* badge = theme::node(*frame.title->object().parent(), "Logo");
    badge->place({0, 1}, {0, 1}, {kMargin - 8, -10}, {176, 88});
    auto* logo = badge->object().add<Image>();
    logo->sprite = Sprite::load("Logo/zub");
    logo->preserve_aspect = true;
    logo->raycast_target = false;
    // The wallet's labels draw their own balances, grouped by thousands.
    frame.wallet.set(0, 0);
    frame.wallet.gold->object().add<GlobalGoldScript>();
    frame.wallet.second->object().add<GlobalExpScript>();

    const float units_wide = 720 * theme::screen_aspect();
    const float panel_width = std::min(kPanelWidth, units_wide * 0.5f);
    // Where the column would reach the games service's row under the header (with the daily reward's
    // banner), it starts below it.
    const float row_right = kDailyButtonAt.x + kDailyRowReach + kGap;
    const bool crowded = units_wide - kMargin - panel_width < row_right;
    menu_column(frame, hub, panel_width, crowded ? 64 + kGap : 0);

    // The fighter stands in the room left of the menu, smaller on a narrow screen.
    const float room = units_wide - panel_width - 2 * kMargin;
    const float fighter_x = (kMargin + room * 0.5f) / units_wide;
    const float narrow = std::min(1.0f, room / kFullRoom);
    theme::StageOptions stage_options;
    stage_options.spots = {{.screen_x = fighter_x, .turn = 18}};
    // The fighter stands between his name and the games service's row.
    stage_options.floor_y = (kPlateHeight + kMargin + 20) / 720;
    stage_options.fighter_height = 0.62f * (0.7f + 0.3f * narrow);
    theme::FighterStage stage = theme::fighter_stage(scene, stage_options);
    auto* shown = game->add<MainMenuFighter>();
    shown->display.anchor = stage.anchors.front();
    shown->plate = theme::fighter_plate(*frame.root, fighter_x, kMargin - 8, kPlateHeight);

    thank_players_back(*frame.root, *first_start);

    // The quit question binds the back key first, so that an open options panel closes before it.
    add_quit_dialog(frame);
    add_menu_options(frame);
    add_games_service(frame, hub);
    add_daily_reward(frame, kDailyButtonAt);
    add_link_buttons(frame, kLinksRightGap);
    add_promotion(frame);
    // Last, so that its notice lies over everything else.
    add_cloud_backup(frame);
  });
}

}  // namespace zub
