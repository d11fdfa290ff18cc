/*
 * Builds the online menu and holds the two components that run it, both on the "GameLogic" object.
 * One judges the league standing, loads the online fighter and spends permanent boosts; the other
 * keeps the chosen event card and leads into the search. The scene builder creates the widgets and
 * hands the components raw pointers to them, so the wiring must be complete before Start runs.
 * What must outlast the scene, such as gold, points and the chosen event, goes through the
 * protected preferences; the fighter's own values come from its template and its saved file.
 */
#include "scenes/multiplayer_menu.h"

#include <fmt/format.h>

#include "career/shown_fighter.h"
#include "fighter/attribute_labels.h"
#include "fighter/fighter_display.h"
#include "fighter/fighter_file_read.h"
#include "fighter/game_modes.h"
#include "fighter/store_keys.h"
#include "fighter/templates.h"
#include "fighter/wallet_labels.h"
#include "online/check_online.h"
#include "online/online_events.h"
#include "platform/audio/clip.h"
#include "platform/audio/source.h"
#include "platform/input/input.h"
#include "platform/scene/engine.h"
#include "platform/storage/stores.h"
#include "platform/ui/button.h"
#include "platform/ui/scrollbar.h"
#include "progression/boosts.h"
#include "scenes/loading_cover.h"
#include "scenes/theme/back_key.h"
#include "scenes/theme/bars.h"
#include "scenes/theme/buttons.h"
#include "scenes/theme/fighter_plate.h"
#include "scenes/theme/fighter_stage.h"
#include "scenes/theme/icons.h"
#include "scenes/theme/palette.h"
#include "scenes/theme/panels.h"
#include "scenes/theme/parts.h"
#include "scenes/theme/screen_frame.h"
#include "shell/button_feedback.h"
#include "shell/load_level.h"
#include "shell/scene_names.h"
#include "versus/club.h"

namespace zub {
namespace {

// The stage spot, the plate, the league block and the attribute strip take their horizontal place
// from this one share of the screen width, so they stay lined up when it changes. The events get
// the width beyond twice this share.
constexpr float kFighterX = 0.2f;
constexpr glm::vec2 kCardMost{230, 214};
constexpr int kCardRows = 2;
constexpr float kCardGap = 16;
const std::string kOwn(files::My_Multiplayer_Fighter);

// The event cards and the way in: a card is chosen by a touch, and entering it needs its fee in gold.
class ScrollScript : public Component {
 public:
  // Set by the builder. It is used without a null check when an event is entered, unlike the
  // refusal line, which may be missing.
  LoadLevel* hub = nullptr;
  // Filled by event_card in the order of the events, so an index here is also an index into the
  // event list.
  std::vector<Object*> highlights;  // one per card
  Text* refusal = nullptr;
  Scrollbar* bar = nullptr;  // none while every card fits the screen
  int chosen = 0;
  float currentvalue = 0;  // the scroll bar's value when last asked; nothing reads it

  void Start() override { ShowAgain(); }
  // Shows the event entered last as the chosen one.
  void ShowAgain() { MultiplayerPressed(protected_prefs().get_int(keys::MultiplayerEvent)); }
  // An event card's button: that card becomes the chosen one.
  void MultiplayerPressed(int card) {
    // The clamp also covers a stored index from a longer event list: with six events, a stored 9
    // chooses card 5, the last one.
    chosen = std::clamp(card, 0, last());
    // Walking through the whole list turns the old frame off and the new one on in one pass, so
    // one card at most is marked.
    for (std::size_t i = 0; i < highlights.size(); ++i)
      highlights[i]->set_active(static_cast<int>(i) == chosen);
    // A refusal belongs to the card it was given for, so choosing again removes it.
    if (refusal) refusal->text.clear();
  }
  // The way in: stores the event and leads through the hop scene to the opponent search, when the
  // wallet holds the fee (the fight takes it).
  void GetCurrentScrollPos() { currentvalue = bar ? bar->value() : 0; }
  void LoadLevelIfClicked() {}  // an older way in, which does nothing
  void TEST_LoadLevelIfClicked() {
    const OnlineEvent& e = online_content().events[static_cast<std::size_t>(chosen)];
    auto& prefs = protected_prefs();
    // Gold equal to the fee is enough: 500 gold enters an event that costs 500. A refusal returns
    // before anything is written, so the stored event and the counters stay as they were.
    if (prefs.get_int(keys::Gold) < e.fee) {
      if (refusal) refusal->text = fmt::format("You need {} gold to enter", theme::figure_text(e.fee));
      return;
    }
    // The fight setup is stored before the scene change, because this component goes with the menu
    // scene. ShowAgain reads the same key to mark this card on the next visit.
    prefs.set_int(keys::MultiplayerEvent, chosen);
    prefs.set_int(keys::MultiplayerEvent_diffuculty,
                  prefs.get_int(keys::MultiplayerEvent_diffuculty) + chosen);
    prefs.set_int(keys::MultiplayerEvent_Started, prefs.get_int(keys::MultiplayerEvent_Started) + 1);
    prefs.set_int(keys::Send_Multiplayer, 1);
    save_game_mode(GameMode::Multiplayer);
    hub->LoadLevelFunc(std::string(scene_names::EmptyScene));
  }

 private:
  int last() const { return static_cast<int>(online_content().events.size()) - 1; }
};

// The league as this visit finds it: class moves are judged when the menu opens.
class LeaguePanel : public Component {
 public:
  FighterDisplay display;
  theme::FighterPlate plate;
  Text* class_name = nullptr;
  theme::ProgressBar progress;
  Text* record_line = nullptr;
  Object* promoted = nullptr;
  Object* relegated = nullptr;
  AttributeLabels attributes;
  GlobalPermanentBoost* stock = nullptr;  // the wallet's permanent boosts
  PlaySingleAudio* success = nullptr;
  PlaySingleAudio* refusal = nullptr;
  Object* none_left = nullptr;  // the word shown when no permanent boost is in stock

  // Judges the league first and loads the fighter after it. The class name, progress bar and
  // record line are used without null checks, so the builder has to set them; the two notices may
  // be missing.
  void Start() override {
    auto& prefs = protected_prefs();
    const auto& classes = online_content().classes;
    const LeagueStanding s = league_standing(prefs.get_int(keys::StageCounterMultiplayer),
                                             prefs.get_int(keys::ClassCounterMultiplayer), classes);
    // Both results are written back at once. Otherwise the next visit would judge the old points
    // and class again.
    prefs.set_int(keys::ClassCounterMultiplayer, s.league_class);
    prefs.set_int(keys::StageCounterMultiplayer, s.points);
    if (promoted) promoted->set_active(s.promoted);
    if (relegated) relegated->set_active(s.relegated);
    const LeagueClass& c = classes[static_cast<std::size_t>(s.league_class)];
    class_name->text = c.name;
    // The cast keeps the share from being cut to a whole number: 45 points of 60 fill 0.75 of the
    // bar. A class with a limit of zero shows a full bar instead of dividing by zero.
    progress.set(c.limit > 0 ? static_cast<float>(s.points) / static_cast<float>(c.limit) : 1,
                 fmt::format("{} / {} POINTS", s.points, c.limit));
    const int wins = prefs.get_int(keys::MultiplayerWins), losses = prefs.get_int(keys::MultiplayerLooses);
    const int total = wins + losses;
    // The percentage is cut, not rounded: 2 wins and 1 loss give 200 / 3 = 66. With no fights yet
    // it is 0, which also avoids a division by zero.
    record_line->text = fmt::format("{} WINS  \u00B7  {} LOSSES  \u00B7  {}% WON", wins, losses,
                                    total > 0 ? wins * 100 / total : 0);

    // Without a template for the online fighter nothing below runs. The stage and the plate then
    // stay unfilled, and shown_ stays false, which RecalcStats and PermanentBoost both test.
    if (const FighterStats* model = templates().fighters.get(kOwn)) {
      // The template is copied first, so the saved values are loaded over this panel's own record.
      // Weight_Classes follows the load and comes before the plate reads the weight class.
      record_ = *model;
      Load_Saved_PlayerStats_To_GO(record_, kOwn, readers::ShowMultiplayerFighter);
      record_.Weight_Classes();
      display.show(record_);
      protected_prefs().set_string(keys::Player1, record_.Name);
      // Has to be set before RecalcStats, which returns at once while it is false.
      shown_ = true;
      RecalcStats();
      // The saved games-service name goes first; the fighter's shown name is the default handed to
      // the load. The style is joined to the weight class with a dot, and the dot is left out when
      // there is no style.
      const std::string name = saves().load_string(tag_path(kOwn, tags::GooglePlayName), record_.ShownName);
      const std::string& style = record_.FightinStyle_String;
      plate.set(name, record_.WeightClassString + (style.empty() ? "" : "  \u00B7  " + style),
                record_.CountryName);
    }
  }

  // Spends one permanent boost from the wallet on the online fighter: 1 % more on every attribute.
  void PermanentBoost() {
    // Works on two counters: the stock in the wallet, and the number already given to this
    // fighter, kept under a key made from his name. permanent_boost_bought decides from both and
    // returns the fighter's new count, or nothing.
    auto& prefs = protected_prefs();
    const int in_stock = prefs.get_int(keys::PermanentBoosts);
    const std::string key = keys::permanent_boost(record_.Name);
    const auto bought = shown_ ? permanent_boost_bought(prefs.get_int(key), in_stock) : std::nullopt;
    // An empty result means a refusal. The beep and the notice follow, and the return comes before
    // either counter is touched, so a refused press costs nothing.
    if (!bought) {
      if (refusal) refusal->SucessSound();
      if (none_left) none_left->set_active(true);
      return;
    }
    // The stock is lowered by one and stored before the label in the menu is told to work it out
    // again.
    prefs.set_int(keys::PermanentBoosts, in_stock - 1);
    if (stock) stock->CalcPermanentBoosts(0);
    prefs.set_int(key, *bought);
    if (success) success->SucessSound();
    // Comes after the fighter's new count is stored, because the percentage is looked up afresh;
    // called earlier, it would show the old figures.
    RecalcStats();
  }
  // The attributes with the permanent boost and the boosts on the fighter file, read afresh.
  void RecalcStats() {
    if (!shown_) return;
    // The two percentages are added, not multiplied: 3 from permanent boosts and 5 from the
    // fighter file are shown as 8.
    attributes.show(record_, permanent_boost_percent(record_.Name) +
                                 static_cast<float>(fighter_boosts(files::My_Multiplayer_Fighter)));
  }

 private:
  // The panel's own copy of the fighter, filled in Start. Its name also forms the key of the
  // permanent boosts.
  FighterStats record_;
  bool shown_ = false;
};

// The online fighter's attributes in one strip of chips: a glyph, and the figure beneath it.
AttributeLabels attribute_strip(Object& parent, float width) {
  AttributeLabels labels;
  // The value member points at a field of the labels struct above, so creating a chip's text
  // through it fills the struct that is returned.
  struct Chip {
    char32_t glyph;
    Text** value;
  };
  const Chip chips[] = {{theme::icon::health, &labels.Health},   {theme::icon::glove, &labels.Power},
                        {theme::icon::next, &labels.Speed},      {theme::icon::energy, &labels.Stamina},
                        {theme::icon::defence, &labels.Defence}, {theme::icon::star, &labels.TotalStrength}};
  constexpr float kChipGap = 4;
  // Six chips have five gaps between them. A strip 392 wide gives (392 - 20) / 6 = 62 for a chip,
  // and the third chip starts at 2 * 66 = 132.
  const float chip_w = (width - 5 * kChipGap) / 6;
  for (int i = 0; i < 6; ++i) {
    // The total is recognised by the address of its field, so it keeps its gold colour and larger
    // figure if the chips are reordered.
    const bool total = chips[i].value == &labels.TotalStrength;
    RectTransform* chip = theme::node(parent, "Attribute");
    chip->place({0, 0.5f}, {0, 0.5f}, {i * (chip_w + kChipGap), 0}, {chip_w, 60});
    theme::rounded(chip->object(), theme::color::surface * glm::vec4(1, 1, 1, 0.85f), 10)->raycast_target =
        false;
    theme::icon_label(chip->object(), chips[i].glyph, 20, total ? theme::color::gold : theme::color::red,
                      {0, 34, 0, 4});
    *chips[i].value = theme::label(
        chip->object(), "", theme::figure(total ? 24 : 22, total ? theme::color::gold : theme::color::text),
        {2, 4, 2, 26});
  }
  return labels;
}

// Must be called in the order of the events: index is bound to the button, while the frame lands
// at the next place in highlights, and MultiplayerPressed treats the two as the same number.
void event_card(Object& row, const OnlineEvent& e, int index, ScrollScript* events, float x, glm::vec2 size) {
  Button* card = theme::button(row, theme::ButtonKind::secondary, "", size);
  card->object().set_name("EventCard");
  card->object().get<RectTransform>()->place({0, 0.5f}, {0, 0.5f}, {x, 0}, size);
  Object& o = card->object();
  // Negative insets let the frame stand 3 units outside the card. Like the prize box, it takes no
  // touches, so they reach the button.
  RectTransform* glow = theme::filler(o, "Chosen", {-3, -3, -3, -3});
  theme::outlined(glow->object(), theme::color::gold, 14)->raycast_target = false;
  events->highlights.push_back(&glow->object());
  theme::label(o, e.name, theme::heading(30), {14, 150, 14, 12})->style.wrap = true;
  theme::label(o, e.fee == 0 ? "FREE ENTRY" : fmt::format("ENTRY  {} GOLD", theme::figure_text(e.fee)),
               theme::strong(17, theme::color::text_dim), {14, 118, 14, 66});
  RectTransform* prize = theme::node(o, "Prize");
  prize->place({0.5f, 0}, {0.5f, 0}, {0, 16}, {size.x - 28, 96});
  theme::rounded(prize->object(), theme::color::backdrop, 10)->raycast_target = false;
  theme::label(prize->object(), "WIN", theme::strong(15, theme::color::text_dim), {12, 64, 12, 6});
  theme::label(prize->object(), theme::figure_text(e.gold), theme::figure(40, theme::color::gold),
               {12, 22, 12, 26})
      ->style.align = {0, 0.5f};
  theme::label(prize->object(), "GOLD", theme::strong(15, theme::color::gold), {12, 22, 12, 26})
      ->style.align = {1, 0.5f};
  theme::label(prize->object(), fmt::format("+{} ABILITY POINTS", e.ability), theme::strong(15),
               {12, 4, 12, 70});
  ZUB_ACTION_WITH(card, ScrollScript, events, MultiplayerPressed, index);
}

}  // namespace

void register_multiplayer_menu() {
  Engine::register_scene(std::string(scene_names::Multiplayer), [](Scene& scene) {
    Object* game = scene.create("GameLogic");
    auto* hub = game->add<LoadLevel>();
    add_loading_cover(scene).attach(*hub);

    theme::ScreenFrame frame =
        theme::screen_frame(scene, "ONLINE", {.back = true, .wallet = true, .behind_3d = true});
    ZUB_ACTION_WITH(frame.back, LoadLevel, hub, LoadLevelFunc, std::string(scene_names::MainMenu));
    theme::bind_back_key(*frame.back);
    frame.wallet.gold->object().add<GlobalGoldScript>();
    frame.wallet.second->object().add<GlobalExpScript>();

    // The layout counts the screen as 720 units high, so a 16:9 screen is 1280 units wide and a
    // 4:3 screen 960.
    const float units_wide = 720 * theme::screen_aspect();
    theme::StageOptions stage_options;
    stage_options.spots = {{.screen_x = kFighterX, .turn = 18}};
    stage_options.fighter_height = 0.5f;
    // A share of the screen height: 0.3 * 720 = 216, a little above the plate, which reaches from
    // 110 to 200.
    stage_options.floor_y = 0.3f;
    theme::FighterStage stage = theme::fighter_stage(scene, stage_options);

    auto* league = game->add<LeaguePanel>();
    league->display.anchor = stage.anchors.front();
    league->display.size = kLeagueDisplaySize;
    league->plate = theme::fighter_plate(*frame.root, kFighterX, 110, 90);
    RectTransform* standing = theme::node(*frame.root, "League");
    standing->anchor_min = standing->anchor_max = {kFighterX, 0};
    standing->pivot = {0.5f, 0};
    standing->position = {0, 16};
    standing->size = {380, 90};
    league->class_name =
        theme::label(standing->object(), "", theme::heading(28, theme::color::gold), {0, 58, 0, 0});
    league->progress = theme::progress_bar(standing->object(), 0, "", {360, 26}, true);
    league->progress.rect->place({0.5f, 0}, {0.5f, 0}, {0, 28}, {360, 26});
    league->record_line =
        theme::label(standing->object(), "", theme::strong(16, theme::color::text_dim), {0, 0, 0, 66});

    // Above the fighter: his attributes, and the button that spends a permanent boost on him.
    RectTransform* strip = theme::node(*frame.root, "Attributes");
    // As wide as the room left of the events allows, at most its natural width.
    const float side_w = std::min(392.0f, units_wide * kFighterX * 2 - 24);
    // Anchored at one point of the top edge with the pivot in the middle, so the strip spreads
    // evenly to both sides of the fighter's centre line. At 4:3 it is 960 * 0.4 - 24 = 360 wide,
    // at 16:9 the full 392.
    strip->anchor_min = strip->anchor_max = {kFighterX, 1};
    strip->pivot = {0.5f, 1};
    strip->position = {0, -112};
    strip->size = {side_w, 60};
    league->attributes = attribute_strip(strip->object(), side_w);
    RectTransform* boost_at = theme::node(*frame.root, "PermanentBoost");
    boost_at->anchor_min = boost_at->anchor_max = {kFighterX, 1};
    boost_at->pivot = {0.5f, 1};
    boost_at->position = {0, -182};
    boost_at->size = {side_w, 52};
    // Keeps 96 units at the right for the stock figure and its caption.
    const float boost_w = side_w - 96;
    Button* boost = theme::button(boost_at->object(), theme::ButtonKind::reward, "PERMANENT BOOST",
                                  {boost_w, 52}, theme::icon::rage);
    boost->object().get<RectTransform>()->place({0, 0.5f}, {0, 0.5f}, {0, 0}, {boost_w, 52});
    ZUB_ACTION(boost, LeaguePanel, league, PermanentBoost);
    theme::label(boost_at->object(), "IN STOCK", theme::strong(13, theme::color::text_dim),
                 {boost_w + 8, 34, 0, 0});
    Text* in_stock =
        theme::label(boost_at->object(), "0", theme::figure(30, theme::color::gold), {boost_w + 8, 0, 0, 16});
    league->stock = in_stock->object().add<GlobalPermanentBoost>();
    game->add<AudioSource>();
    league->success = game->add<PlaySingleAudio>();
    league->success->SoundFile = AudioClip::load("Sounds/Ready");
    // A separate object, so that the beep has its own audio source beside the success sound on
    // "GameLogic".
    Object* beep = scene.create("Refusal");
    beep->add<AudioSource>();
    league->refusal = beep->add<PlaySingleAudio>();
    league->refusal->SoundFile = AudioClip::load("Sounds/Beep");

    // The events fill the room right of the fighter in two rows; a narrow screen gets narrower cards.
    auto* events = game->add<ScrollScript>();
    events->hub = hub;
    const auto& all = online_content().events;
    // Rounds up, so an odd event still finds a place: five events give (5 + 1) / 2 = 3 in a row,
    // three above and two below.
    const int per_row = (static_cast<int>(all.size()) + kCardRows - 1) / kCardRows;
    const float room = units_wide * (1 - 2 * kFighterX) - 40;
    // With three cards in a row, a 16:9 screen has 728 units of room; (728 - 32) / 3 = 232 is cut
    // to the full 230. At 4:3 the room is 536 and a card becomes 168 wide. The height stays the
    // same.
    const glm::vec2 card{std::min(kCardMost.x, (room - (per_row - 1) * kCardGap) / per_row), kCardMost.y};
    RectTransform* grid = theme::node(*frame.root, "Events");
    const float grid_w = per_row * card.x + (per_row - 1) * kCardGap;
    grid->anchor_min = grid->anchor_max = {1, 1};
    grid->pivot = {1, 1};
    grid->position = {-28, -124};
    grid->size = {grid_w, kCardRows * card.y + (kCardRows - 1) * kCardGap};
    for (int i = 0; i < static_cast<int>(all.size()); ++i) {
      RectTransform* row = theme::node(grid->object(), "Row");
      // A row has no height; its position is the middle line on which event_card centres the
      // cards. With cards 214 high and a gap of 16, the rows lie at -107 and -337.
      row->place({0, 1}, {0, 1}, {0, -(i / per_row) * (card.y + kCardGap) - card.y / 2}, {grid_w, 0});
      event_card(row->object(), all[static_cast<std::size_t>(i)], i, events,
                 (i % per_row) * (card.x + kCardGap), card);
    }
    Button* enter = theme::button(*frame.root, theme::ButtonKind::primary, "FIND OPPONENT", {320, 72},
                                  theme::icon::search);
    enter->object().get<RectTransform>()->place({1, 0}, {1, 0}, {-28, 24}, {320, 72});
    ZUB_ACTION(enter, ScrollScript, events, TEST_LoadLevelIfClicked);
    events->refusal = theme::label(*frame.root, "", theme::strong(18, theme::color::red));
    events->refusal->object().get<RectTransform>()->place({1, 0}, {1, 0}, {-28, 100}, {420, 30});
    events->refusal->style.align = {1, 0.5f};

    // Developers may wipe every save from here, to play the online side as a new player would.
    if (input().developer_keys()) {
      Button* wipe = theme::button(*frame.root, theme::ButtonKind::secondary, "RESET SAVES", {200, 56},
                                   theme::icon::warning);
      wipe->object().get<RectTransform>()->place({1, 0}, {1, 0}, {-364, 32}, {200, 56});
      ZUB_ACTION_WITH(wipe, LoadLevel, hub, LoadLevelFunc, std::string(scene_names::ResetSaves));
    }

    // Offline, the events give way to a word on the missing connection.
    RectTransform* offline = theme::panel(*frame.root, {560, 200}, "NO CONNECTION");
    offline->place({1, 0.5f}, {1, 0.5f}, {-60, 0}, {560, 200});
    theme::label(offline->object(), "Online events need the internet. Connect and open this screen again.",
                 theme::body(22, theme::color::text_dim), {28, 28, 28, 70})
        ->style.wrap = true;
    auto* gate = game->add<CheckOnline>();
    gate->loadlevelscript = hub;
    gate->OfflineGO = {&offline->object()};
    gate->NoInternetBorderGO = &offline->object();
    // The cards and the search button depend on the connection. The fighter, his league block and
    // the boost button are in neither list.
    gate->OnlineGO = {&grid->object(), &enter->object()};

    // The notices come last, over everything else.
    theme::Notice* up = theme::notice(*frame.root, theme::NoticeKind::reward, "PROMOTED",
                                      "You move up to the next league class.");
    theme::Notice* down =
        theme::notice(*frame.root, theme::NoticeKind::hint, "RELEGATED", "Win fights to climb back.");
    // Both start hidden; LeaguePanel::Start then sets them from the standing it has judged.
    up->object().set_active(false);
    down->object().set_active(false);
    league->promoted = &up->object();
    league->relegated = &down->object();
    theme::Notice* none = theme::notice(*frame.root, theme::NoticeKind::hint, "NO PERMANENT BOOSTS",
                                        "You have no permanent boost left. The store sells them.");
    none->object().set_active(false);
    league->none_left = &none->object();
  });
}

}  // namespace zub
