/*
 * Adds the games service to a menu: a player chip, two icon buttons, a sign-in dialog and the
 * components behind them. The buttons call MainGui, which reaches back to the interface through
 * the Redraw and AskName callbacks set here. The achievements and leaderboards take another path:
 * ServiceScreens registers callbacks with the service, and these build a panel of rows from the
 * service's current data. The callbacks point into this menu, so they are removed when the
 * component is destroyed.
 */
#include "scenes/games_service_panel.h"

#include <fmt/format.h>

#include "online/country_detection.h"
#include "online/loading_indicator.h"
#include "online/main_gui.h"
#include "online/screen_ctrl.h"
#include "online/upload_db_multiplayer.h"
#include "platform/device/settings.h"
#include "platform/render/texture.h"
#include "platform/services/games_service.h"
#include "platform/ui/button.h"
#include "scenes/theme/buttons.h"
#include "scenes/theme/icons.h"
#include "scenes/theme/palette.h"
#include "scenes/theme/panels.h"
#include "scenes/theme/parts.h"
#include "scenes/theme/text_field.h"
#include "shell/load_level.h"
#include "versus/countries.h"

namespace zub {
namespace {

constexpr std::size_t kNameLimit = 16;
constexpr glm::vec2 kChip{330, 64};

// The names of the achievements, in the order of their ids.
constexpr const char* kAchievementNames[] = {
    "Lightweight: stage 50",   "Lightweight: stage 100", "Lightweight champion",   "Middleweight: stage 50",
    "Middleweight: stage 100", "Middleweight champion",  "Lightweight tournament", "Middleweight tournament",
    "Rumble tournament",       "Lightweight challenge",  "Middleweight challenge", "Rumble challenge",
    "10 online wins",          "25 online wins",         "50 online wins",
};

// Holds plain pointers to parts that belong to the scene's objects, so copying a Chip into a
// callback copies no interface and keeps none alive.
struct Chip {
  Button* button = nullptr;
  Image* picture = nullptr;
  Text* name = nullptr;
  Text* hint = nullptr;
  Image* flag = nullptr;
  RectTransform* flag_spot = nullptr;  // where the flag comes, shown or not
};

Chip player_chip(Object& root) {
  Chip chip;
  chip.button = theme::button(root, theme::ButtonKind::secondary, "", kChip);
  chip.button->object().set_name("PlayerChip");
  chip.button->object().get<RectTransform>()->place({0, 1}, {0, 1}, {28, -118}, kChip);
  Object& o = chip.button->object();
  RectTransform* disc = theme::node(o, "Avatar");
  disc->place({0, 0.5f}, {0, 0.5f}, {8, 0}, {48, 48});
  theme::disc(disc->object(), theme::color::line)->raycast_target = false;
  theme::icon_label(disc->object(), theme::icon::player, 40, theme::color::text_dim);
  // The picture covers the whole disc and its player icon. While it is inactive, the icon beneath
  // serves as the avatar.
  RectTransform* pic = theme::filler(disc->object(), "Picture");
  chip.picture = pic->object().add<Image>();
  chip.picture->raycast_target = false;
  pic->object().set_active(false);
  // The texts start at 68, 12 past the avatar, which ends at 8 + 48 = 56. In the chip's height of
  // 64, the insets give the name a band of 38 and the hint 22.
  chip.name = theme::label(o, "SIGN IN", theme::strong(22), {68, 22, 12, 4});
  chip.name->style.align = {0, 0.5f};
  chip.hint = theme::label(o, "Play online under your name", theme::body(15, theme::color::text_dim),
                           {68, 6, 12, 36});
  chip.hint->style.align = {0, 0.5f};
  RectTransform* flag = theme::node(o, "Flag");
  flag->place({1, 0.5f}, {1, 0.5f}, {-12, 0}, {40, 30});
  chip.flag = flag->object().add<Image>();
  chip.flag->preserve_aspect = true;
  chip.flag->raycast_target = false;
  flag->object().set_active(false);
  // The flag's object starts inactive, so the same rectangle is repeated on an active one, which
  // can mark the place while there is no flag to show.
  chip.flag_spot = theme::node(o, "FlagSpot");
  chip.flag_spot->place({1, 0.5f}, {1, 0.5f}, {-12, 0}, {40, 30});
  return chip;
}

// A screen of the games service: a panel of rows over a shade, closed by its button or the back key.
Object* service_screen(Object& root, const char* title, std::vector<std::pair<std::string, std::string>> rows,
                       bool gold_when_done) {
  RectTransform* shade = theme::filler(root, std::string(title));
  theme::flat(shade->object(), theme::color::shade);
  // The panel grows by 38 a row up to a limit of 640: two rows give 186, while fifteen would give
  // 680 and are held at 640.
  const float height = std::min(640.0f, 110 + 38.0f * static_cast<float>(rows.size()));
  RectTransform* p = theme::panel(shade->object(), {640, height}, title);
  float y = -78;
  for (const auto& [left, right] : rows) {
    RectTransform* row = theme::node(p->object(), "Row");
    row->place({0.5f, 1}, {0.5f, 1}, {0, y}, {580, 34});
    // The state is recognised by the exact word that achievement_rows writes, so the two must
    // change together. Leaderboard rows carry figures and do not match it.
    const bool done = right == "UNLOCKED";
    theme::label(row->object(), left, theme::body(20, done ? theme::color::text : theme::color::text_dim))
        ->style.align = {0, 0.5f};
    theme::label(row->object(), right,
                 theme::strong(20, done && gold_when_done ? theme::color::gold : theme::color::text))
        ->style.align = {1, 0.5f};
    y -= 38;
  }
  Button* close = theme::icon_button(p->object(), theme::icon::close, "CLOSE", {64, 64});
  close->object().get<RectTransform>()->place({1, 1}, {1, 1}, {-10, -10}, {64, 64});
  // The action keeps the shade's object, so hiding it takes the panel and all its rows along.
  Object* screen = &shade->object();
  close->add_action(action_name("GamesService", "Close"), [screen] { screen->set_active(false); });
  return screen;
}

// Pairs ids with names by position and stops at the end of the shorter list, so a reordered id
// list would put names on the wrong progress. A progress of 42.4 reads "42 %", and 100 or more
// reads "UNLOCKED".
std::vector<std::pair<std::string, std::string>> achievement_rows() {
  std::vector<std::pair<std::string, std::string>> rows;
  const auto& ids = settings().achievement_ids;
  for (std::size_t i = 0; i < ids.size() && i < std::size(kAchievementNames); ++i) {
    const double percent = games_service().progress(ids[i]);
    rows.emplace_back(kAchievementNames[i], percent >= 100 ? "UNLOCKED" : fmt::format("{:.0f} %", percent));
  }
  return rows;
}

std::vector<std::pair<std::string, std::string>> leaderboard_rows() {
  const auto& ids = settings().leaderboard_ids;
  std::vector<std::pair<std::string, std::string>> rows;
  const char* names[] = {"Online wins", "Online rating"};
  // The bound of 2 is the length of names; further ids are ignored, and fewer ids give fewer rows.
  // The score loses any fraction in the cast to long.
  for (std::size_t i = 0; i < ids.size() && i < 2; ++i)
    rows.emplace_back(fmt::format("{}  ·  {}", names[i], games_service().player_name()),
                      theme::figure_text(static_cast<long>(games_service().best_score(ids[i]))));
  return rows;
}

// The routine resumes a frame after it was started, so the field must still exist then.
Routine focus_next_frame(InputField* field) {
  co_await next_frame{};
  field->focus();
}

// Shows the service's screens on this menu while it exists.
struct ServiceScreens : Component {
  // Must be set before Start runs, because Start copies the pointer into both callbacks and a
  // later change would not reach them.
  Object* root = nullptr;
  void Start() override {
    // The rows are collected when the screen opens, not here, so they show the progress of that
    // moment.
    games_service().achievements_screen = [r = root] {
      service_screen(*r, "ACHIEVEMENTS", achievement_rows(), true);
    };
    games_service().leaderboards_screen = [r = root] {
      service_screen(*r, "LEADERBOARDS", leaderboard_rows(), false);
    };
  }
  void OnDestroy() override {
    // The callbacks hold a pointer to this menu's root, which would dangle if the service called
    // them after the menu is gone.
    games_service().achievements_screen = nullptr;
    games_service().leaderboards_screen = nullptr;
  }
};

}  // namespace

MainGui* add_games_service(theme::ScreenFrame& frame, LoadLevel* hub) {
  Object& root = *frame.root;
  Chip chip = player_chip(root);

  Button* medals = theme::icon_button(root, theme::icon::medal, "ACHIEVEMENTS", {64, 64});
  // The two icons follow the chip at 28 + 330 + 10 = 368 and 28 + 330 + 84 = 442, so with a width
  // of 64 there is a gap of 10 before each.
  medals->object().get<RectTransform>()->place({0, 1}, {0, 1}, {28 + kChip.x + 10, -118}, {64, 64});
  Button* boards = theme::icon_button(root, theme::icon::podium, "LEADERBOARDS", {64, 64});
  boards->object().get<RectTransform>()->place({0, 1}, {0, 1}, {28 + kChip.x + 84, -118}, {64, 64});

  theme::Dialog ask = theme::dialog(root, "SIGN IN", "", "SIGN IN");
  // The dialog's first child is taken as the panel that holds its content, so the hint and the
  // field depend on the order in which theme::dialog creates its children.
  Object& asking = *ask.root->children().front();
  Text* why = theme::label(asking, "Choose the name that other players will see.",
                           theme::body(22, theme::color::text_dim));
  why->object().get<RectTransform>()->place({0.5f, 1}, {0.5f, 1}, {0, -78}, {560, 32});
  InputField* field = theme::text_field(asking, "Your name", kNameLimit, {420, 64});
  field->object().get<RectTransform>()->place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, -4}, {420, 64});
  ask.root->set_active(false);

  Object* game = frame.root;
  auto* exchange = game->add<UploadDBMultiplayer>();
  // The country is asked once and kept, for the flag here and the online fighter.
  game->add<CountryData>();
  auto* detector = game->add<CountryDetection1>();
  detector->autoStart = true;
  detector->saveCountryCode = true;
  detector->FlagImage = chip.flag;
  // While the country is looked up, a spinner turns where its flag will be.
  game->add<ScreenCtrl>();
  detector->Loading = game->add<LoadingIndicator>();
  detector->Loading->loadingIndicatorTex = Sprite::load("100percent/Loading");
  // The spinner gets the spot, not the flag itself, whose object is inactive at this point.
  detector->LoadingSpot = chip.flag_spot;
  auto* gui = game->add<MainGui>();
  gui->G_Play_Image = chip.picture;
  gui->LoadLeveGO = hub;
  gui->Exchange = exchange;

  gui->NameField = field;
  // The chip is captured by value because the local one is gone by the time MainGui calls this.
  gui->Redraw = [chip] {
    const bool in = games_service().signed_in();
    chip.name->text = in ? games_service().player_name() : "SIGN IN";
    chip.hint->text = in ? "Signed in  ·  online fighter ready" : "Play online under your name";
  };
  // The chip was built with its signed-out texts, so one call now corrects them for a player who
  // is already signed in.
  gui->Redraw();
  // Each opening starts with an empty field. The dialog is activated before its motion and the
  // focus, since both work on objects inside it.
  gui->AskName = [ask, field, gui] {
    field->set_text("");
    ask.root->set_active(true);
    ask.motion->show();
    // The press that opened the question keeps the focus for its own frame.
    gui->start_routine(focus_next_frame(field));
  };
  // The chip starts the sign-in, and the dialog's confirm button completes it through Login2.
  ZUB_ACTION(chip.button, MainGui, gui, SignInt);
  ZUB_ACTION(ask.confirm, MainGui, gui, Login2);
  ZUB_ACTION(medals, MainGui, gui, ShowAchivements);
  ZUB_ACTION(boards, MainGui, gui, ShowLeaderBoard);
  game->add<ServiceScreens>()->root = &root;
  return gui;
}

}  // namespace zub
