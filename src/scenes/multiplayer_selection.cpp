/*
 * Builds the online versus screen and runs it from search to fight. FakeMultiplayer holds the
 * exchange component, which starts disabled; OnlineVersus polls the exchange each frame until it
 * reports that it has finished. The opponent arrives as a saved fighter file, which is loaded over
 * a template and shown on the right side. Pressing the fight button stores both file names and the
 * opponent's attributes in the preferences, then loads the fight scene.
 */
#include "scenes/multiplayer_selection.h"

#include <cmath>

#include "fighter/fighter_display.h"
#include "fighter/fighter_file_read.h"
#include "fighter/game_modes.h"
#include "fighter/store_keys.h"
#include "fighter/templates.h"
#include "fighter/wallet_labels.h"
#include "online/check_online.h"
#include "online/fake_multiplayer.h"
#include "online/get_image_script.h"
#include "online/upload_db_multiplayer.h"
#include "platform/scene/engine.h"
#include "platform/services/games_service.h"
#include "platform/storage/stores.h"
#include "platform/ui/button.h"
#include "scenes/loading_cover.h"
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

namespace zub {
namespace {

// Mirrored around the middle of the screen; stage spots, plates and pictures share these two
// shares of the width.
constexpr float kLeftX = 0.27f, kRightX = 0.73f;
constexpr float kPlateHeight = 96;
const std::string kOwn(files::My_Multiplayer_Fighter);
const std::string kOpponent(files::MultiplayerOpponent);

// A gentle beat of the search icon.
struct Pulse : Component {
  float t = 0;
  void Update() override {
    // Unscaled time keeps the beat going whatever the game's time scale is.
    t += time().unscaled_delta_time;
    // Swings between 0.92 and 1.08 of full size, with one beat in about 1.26 seconds (2 pi / 5).
    const float s = 1 + 0.08f * std::sin(t * 5);
    object().set_local_scale({s, s, 1});
  }
};

// One side of the screen: the fighter on the stage, its plate and its picture.
struct Side {
  FighterDisplay display;
  theme::FighterPlate plate;
  GetImageScript* avatar = nullptr;
  FighterStats record;

  // Looks for a template under the file's own name, then under the fallback, and returns false
  // with nothing changed when neither exists. The opponent's side passes the player's own fighter
  // as its fallback.
  bool show(const std::string& file, const std::string& fallback_template) {
    const FighterStats* model = templates().fighters.get(file);
    if (!model) model = templates().fighters.get(fallback_template);
    if (!model) return false;
    // A copy, so loading the saved values changes this side's record and leaves the template
    // alone. The total strength is worked out after the load and so counts the saved attributes.
    record = *model;
    Load_Saved_PlayerStats_To_GO(record, file, readers::SelectionScene);
    record.Weight_Classes();
    display.show(record);
    // An empty games-service name gives way to the fighter's first shown name and surname.
    const std::string games_name = saves().load_string(tag_path(file, tags::GooglePlayName));
    plate.set(games_name.empty() ? record.ShownName + " " + record.Surname : games_name,
              record.WeightClassString + "  \u00B7  " + theme::figure_text(static_cast<long>(total())) +
                  " strength",
              record.CountryName);
    return true;
  }
  // The plain sum of five attributes, without boosts. The plate cuts the fraction: 350.5 is shown
  // as 350.
  float total() const {
    return record.Health + record.Power + record.Speed + record.Stamina + record.Defense;
  }
};

// The versus screen's own work: both sides, and the fight setup when the fight button is pressed.
class OnlineVersus : public Component {
 public:
  Side me, them;
  UploadDBMultiplayer* exchange = nullptr;
  LoadLevel* hub = nullptr;
  Object* versus_mark = nullptr;

  void Start() override {
    // The picture component gets its fallback name before the fighter is shown. The player's own
    // side needs no exchange and appears at once.
    me.avatar->DefaultName = games_service().player_name();
    me.show(kOwn, kOwn);
  }
  void Update() override {
    // Runs each frame but gets past this line once, after the exchange has finished.
    if (shown_ || !exchange || !exchange->finished()) return;
    shown_ = true;
    // A saved name in the opponent's file is the sign that there is an opponent. Without one the
    // right side stays hidden, and since shown_ is already set, the file is not looked up again.
    if (!saves().exists(tag_path(kOpponent, tags::Name))) return;
    them.avatar->DefaultName = saves().load_string(tag_path(kOpponent, tags::GooglePlayName));
    them.show(kOpponent, kOwn);
    // The plate's root is the parent of its name label. The builder hid it, and it is revealed
    // after show has filled it.
    them.plate.name->object().parent()->set_active(true);
    if (versus_mark) versus_mark->set_active(true);
  }
  // The fighters of the next fight; the opponent fights with the attributes it came with.
  void StartFight() {
    auto& prefs = protected_prefs();
    // The file names go in here, not the names on the plates.
    prefs.set_string(keys::Player1, kOwn);
    prefs.set_string(keys::Player2, kOpponent);
    // Taken from the record that Update loaded through show, so the fight gets the same values the
    // plate summed up. They must be stored before the scene change, since the record goes with
    // this scene.
    prefs.set_float(keys::Fake_Health, them.record.Health);
    prefs.set_float(keys::Fake_Power, them.record.Power);
    prefs.set_float(keys::Fake_Speed, them.record.Speed);
    prefs.set_float(keys::Fake_Stamina, them.record.Stamina);
    prefs.set_float(keys::Fake_Defence, them.record.Defense);
    save_game_mode(GameMode::Multiplayer);
    hub->LoadLevelFunc(std::string(scene_names::Zub_GameScene));
  }

 private:
  bool shown_ = false;
};

GetImageScript* avatar_disc(Object& root, float screen_x) {
  RectTransform* r = theme::node(root, "Avatar");
  r->anchor_min = r->anchor_max = {screen_x, 1};
  r->pivot = {0.5f, 1};
  r->position = {0, -124};
  r->size = {72, 72};
  // The ring comes with the picture, so an empty frame never shows.
  RectTransform* pic = theme::filler(r->object(), "Picture", {4, 4, 4, 4});
  pic->object().add<Image>()->raycast_target = false;
  // A child of the picture, so it is hidden and shown with it. Its insets of -4 undo the picture's
  // 4, which puts the ring on the full 72-unit frame around a picture 64 wide.
  RectTransform* ring = theme::filler(pic->object(), "Ring", {-4, -4, -4, -4});
  theme::ring(ring->object(), theme::color::gold)->raycast_target = false;
  pic->object().set_active(false);
  return pic->object().add<GetImageScript>();
}

// The centre while the search runs: a pulsing magnifier, the words, and the found line under them.
Object* searching_panel(Object& root, Object*& found) {
  // Hands back two objects: the panel as the result and the hidden "Found" line through the
  // reference. The line is a child of the panel, so hiding the panel hides it too.
  RectTransform* p = theme::node(root, "Searching");
  p->place({0.5f, 0.55f}, {0, 0}, {460, 160});
  RectTransform* glyph = theme::node(p->object(), "Icon");
  glyph->place({0.5f, 1}, {0.5f, 1}, {0, 0}, {72, 72});
  theme::icon_label(glyph->object(), theme::icon::search, 64, theme::color::gold);
  glyph->object().add<Pulse>();
  theme::label(p->object(), "SEARCHING FOR AN OPPONENT", theme::heading(34), {0, 40, 0, 76});
  RectTransform* line = theme::node(p->object(), "Found");
  line->place({0.5f, 0}, {0.5f, 0}, {0, 0}, {460, 36});
  theme::label(line->object(), "OPPONENT FOUND", theme::strong(22, theme::color::gold));
  line->object().set_active(false);
  found = &line->object();
  return &p->object();
}

// Built hidden and handed to the exchange. Its own button leads to the same menu as the back
// button of the frame.
Object* not_found_panel(Object& root, LoadLevel* hub) {
  RectTransform* p = theme::panel(root, {620, 260}, "NO OPPONENT FOUND");
  p->place({0.5f, 0.55f}, {0, 0}, {620, 260});
  theme::label(p->object(), "No other fighter could be reached. Try again when you are online.",
               theme::body(22, theme::color::text_dim), {28, 100, 28, 70})
      ->style.wrap = true;
  Button* back =
      theme::button(p->object(), theme::ButtonKind::secondary, "BACK", {250, 64}, theme::icon::back);
  back->object().get<RectTransform>()->place({0.5f, 0}, {0.5f, 0}, {0, 24}, {250, 64});
  ZUB_ACTION_WITH(back, LoadLevel, hub, LoadLevelFunc, std::string(scene_names::Multiplayer));
  p->object().set_active(false);
  return &p->object();
}

}  // namespace

void register_multiplayer_selection() {
  Engine::register_scene(std::string(scene_names::MultiPlayerSelection), [](Scene& scene) {
    Object* game = scene.create("GameLogic");
    game->add<check_online>();
    auto* hub = game->add<LoadLevel>();
    add_loading_cover(scene).attach(*hub);

    theme::ScreenFrame frame =
        theme::screen_frame(scene, "ONLINE FIGHT", {.back = true, .wallet = true, .behind_3d = true});
    frame.wallet.gold->object().add<GlobalGoldScript>();
    frame.wallet.second->object().add<GlobalExpScript>();
    ZUB_ACTION_WITH(frame.back, LoadLevel, hub, LoadLevelFunc, std::string(scene_names::Multiplayer));
    theme::bind_back_key(*frame.back);

    theme::StageOptions stage_options;
    stage_options.spots = {{.screen_x = kLeftX, .turn = 28}, {.screen_x = kRightX, .turn = -28}};
    stage_options.fighter_height = 0.56f;
    // The plate reaches from 20 to 116 units above the bottom edge; the floor at 136 of 720, about
    // 0.19, leaves 20 units between it and the fighters' feet.
    stage_options.floor_y = (kPlateHeight + 40) / 720;
    theme::FighterStage stage = theme::fighter_stage(scene, stage_options);

    auto* versus = game->add<OnlineVersus>();
    versus->hub = hub;
    versus->me.display.anchor = stage.anchors[0];
    versus->them.display.anchor = stage.anchors[1];
    versus->them.display.opponent = true;
    versus->me.plate = theme::fighter_plate(*frame.root, kLeftX, 20, kPlateHeight);
    versus->them.plate = theme::fighter_plate(*frame.root, kRightX, 20, kPlateHeight);
    // The right plate has no fighter yet and stays hidden until OnlineVersus::Update has one.
    versus->them.plate.name->object().parent()->set_active(false);
    versus->me.avatar = avatar_disc(*frame.root, kLeftX);
    versus->them.avatar = avatar_disc(*frame.root, kRightX);

    RectTransform* mark = theme::node(*frame.root, "Versus");
    mark->place({0.5f, 0.55f}, {0, 0}, {120, 120});
    theme::icon_label(mark->object(), theme::icon::versus, 96, theme::color::red);
    mark->object().set_active(false);
    versus->versus_mark = &mark->object();

    Object* found = nullptr;
    Object* searching = searching_panel(*frame.root, found);
    Button* fight =
        theme::button(*frame.root, theme::ButtonKind::primary, "FIGHT", {300, 72}, theme::icon::glove);
    fight->object().get<RectTransform>()->place({0.5f, 0}, {0.5f, 0}, {0, 150}, {300, 72});
    ZUB_ACTION(fight, OnlineVersus, versus, StartFight);
    fight->object().set_active(false);

    auto* exchange = game->add<UploadDBMultiplayer>();
    exchange->SearchingBool = true;
    exchange->SearchingPanelGO = searching;
    exchange->FightBtnGO = &fight->object();
    exchange->NotFoundGO = not_found_panel(*frame.root, hub);
    exchange->Image_Player1 = versus->me.avatar;
    exchange->Image_Player2 = versus->them.avatar;
    // Kept from running at first; the search component below receives the pointer to it.
    exchange->set_enabled(false);
    // Without this pointer OnlineVersus::Update returns in each frame and the opponent never
    // appears.
    versus->exchange = exchange;
    auto* search = game->add<FakeMultiplayer>();
    search->opponentFoundText = found;
    search->Exchange = exchange;
  });
}

}  // namespace zub
