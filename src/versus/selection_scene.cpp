/*
 * Fills the two sides of the versus screen for the current game mode. Start builds the per-class
 * lists, and CheckGameMode then picks the quick-fight, online or ladder path; each side ends in
 * CreatePlayer1, CreatePlayer2 or empty_side, which report whether both fighters stand. Player 1
 * has to be created before a ladder opponent, whose scaling reads TotalStrengthPlayer1. The mode
 * flags must be set before that too, because scaling, flags and countries depend on them. Names,
 * the tournament draw and online attributes go to the protected preferences.
 */
#include "versus/selection_scene.h"

#include <fmt/format.h>
#include <algorithm>

#include "fighter/fighter_file_read.h"
#include "fighter/game_modes.h"
#include "fighter/looks.h"
#include "fighter/roster.h"
#include "fighter/store_keys.h"
#include "fighter/templates.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/render/texture.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/storage/stores.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progression/boosts.h"
#include "shell/browse.h"
#include "versus/countries.h"
#include "versus/opponent_scaling.h"
#include "versus/versus_content.h"

namespace zub {
namespace {

constexpr int kDefaultPosition = 8;  // a first quick fight opens on the eighth entry of each list
constexpr std::string_view kOnlineOpponentTemplate = "MultiplayerOpponent";

// Takes out the digits alone: "Ruiz 2" becomes "Ruiz " with its space kept.
std::string without_digits(std::string text) {
  std::erase_if(text, [](char c) { return c >= '0' && c <= '9'; });
  return text;
}

std::string online_code(std::string_view file) {
  return saves().load_string(tag_path(file, tags::CountryCode));
}

std::string round_name(int round) {
  constexpr const char* kRounds[] = {"QUARTER-FINAL", "SEMI-FINAL", "FINAL"};
  // A round outside the range takes the nearest name, so a negative one reads "QUARTER-FINAL". The
  // array needs at least kTournamentRounds entries.
  return kRounds[std::clamp(round, 0, kTournamentRounds - 1)];
}

int find(const std::vector<FighterStats>& list, std::string_view name) {
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].Name == name) return static_cast<int>(i);
  return -1;
}

}  // namespace

void SelectionScene::Start() {
  // The lists must exist before the mode is checked, since the quick fight searches and steps
  // through them.
  build_lists();
  if (const auto mode = current_game_mode()) CheckGameMode(std::string(game_mode_info(*mode).name));
  report_ready();
}

void SelectionScene::build_lists() {
  std::vector<std::string> owned_names;
  for (FighterStats& own : load_roster(templates().fighters)) {
    // Called before weightclass is read, because that value picks the list.
    own.Weight_Classes();
    // The name is noted before the record is moved away, and also for an owned heavyweight, who
    // joins no list.
    owned_names.push_back(own.Name);
    if (auto* list = list1(static_cast<int>(own.weightclass));
        list && own.weightclass != WeightClass::Heavyweight)
      list->push_back(std::move(own));
  }
  for (const FighterStats& t : templates().fighters.all()) {
    if (!t.QuickFight || t.YourFighter || t.weightclass == WeightClass::Heavyweight) continue;
    // A copy, so that Weight_Classes() leaves the shared template untouched.
    FighterStats entry = t;
    entry.Weight_Classes();
    const int k = static_cast<int>(entry.weightclass);
    // This list takes a copy because the entry may still be moved into the player's list below. An
    // owned fighter therefore stays available as an opponent, with his template's record.
    list2(k)->push_back(entry);
    // An owned roster fighter is listed once on the player's side, as his own with his saved record.
    if (std::find(owned_names.begin(), owned_names.end(), entry.Name) == owned_names.end())
      list1(k)->push_back(std::move(entry));
  }
}

// The index is the numeric value of WeightClass. Other numbers give null, which the stepping
// methods check; callers that dereference at once must pass 0 to 2.
std::vector<FighterStats>* SelectionScene::list1(int k) {
  switch (k) {
    case 0:
      return &Light_Weight_list;
    case 1:
      return &Middle_Weight_list;
    case 2:
      return &Heavy_Weight_list;
    default:
      return nullptr;
  }
}

std::vector<FighterStats>* SelectionScene::list2(int k) {
  switch (k) {
    case 0:
      return &Light_Weight_list_Player2;
    case 1:
      return &Middle_Weight_list_Player2;
    case 2:
      return &Heavy_Weight_list_Player2;
    default:
      return nullptr;
  }
}

void SelectionScene::CheckGameMode(std::string GameModeString) {
  const auto mode = parse_game_mode(GameModeString);
  // An unknown mode name leaves the screen as it is.
  if (!mode) return;
  const GameModeInfo& info = game_mode_info(*mode);
  switch (info.kind) {
    case GameModeKind::quick_fight:
    case GameModeKind::online:
      // Both kinds come here because ShowFighters_QuickFight itself branches on MultiplayerBool,
      // which has to be set by then.
      ShowFighters_QuickFight();
      return;
    case GameModeKind::challenge:
      // Set before show_ladder, whose CreatePlayer2 call chooses the scaling by this flag.
      ChallangeBool = true;
      // The stored stage counts from 0: stage 0 reads "STEP 1 OF 7", and a stage of 7 is held at
      // "STEP 7 OF 7". The clamp touches the caption alone; scale_opponent reads the stored stage
      // itself.
      if (EventText)
        EventText->text = fmt::format(
            "STEP {} OF {}",
            std::clamp(protected_prefs().get_int(keys::My_Slected_Opponent_Stage), 0, kChallengeStages - 1) +
                1,
            kChallengeStages);
      show_ladder(info.ladder_file);
      return;
    case GameModeKind::tournament:
      TournamentBool = true;
      if (EventText)
        EventText->text = round_name(protected_prefs().get_int(keys::My_Slected_Opponent_Stage_Tournament));
      show_ladder(info.ladder_file);
      return;
    default:
      return;
  }
}

void SelectionScene::show_ladder(std::string_view ladder_file) {
  const std::string player = saves().load_string(tag_path(ladder_file, tags::Name));
  const std::string opponent = saves().load_string(tag_path(ladder_file, "MyOpponent"));
  if (const FighterStats* t = templates().fighters.get(player)) {
    // The template supplies the base record and the fighter's saved stats are loaded over this
    // copy.
    FighterStats record = *t;
    Load_Saved_PlayerStats_To_GO(record, record.Name, readers::SelectionScene);
    CreatePlayer1(std::move(record));
    redraw_boosts();
  } else {
    log::warn("versus: the ladder's fighter \"{}\" is not known", player);
    empty_side(1, "This ladder's fighter is not known.");
  }
  // An opponent needs player 1 on the screen, because his attributes are scaled against player 1's
  // total. Without one the second side stays empty even when the opponent is known.
  if (const FighterStats* t = templates().fighters.get(opponent); t && Player1Shown) {
    CreatePlayer2(*t);
  } else {
    log::warn("versus: the ladder's opponent \"{}\" is not known", opponent);
    empty_side(2, "This step's opponent is not known.");
  }
}

void SelectionScene::ShowFighters_QuickFight() {
  if (MultiplayerBool) {
    show_online();
    return;
  }
  if (EventText) EventText->text = "QUICK FIGHT";
  const std::string remembered1 = protected_prefs().get_string(keys::Player1);
  if (!remembered1.empty()) {
    log::info("versus: player 1 was {}", remembered1);
    if (const FighterStats* t = templates().fighters.get(remembered1);
        t && t->weightclass != WeightClass::Heavyweight) {
      // The template's class chooses which list to search. If the fighter is not in it, FighterInt
      // stays 0 and the default below applies.
      const int k = static_cast<int>(t->weightclass);
      if (const int i = find(*list1(k), remembered1); i >= 0) {
        // Stored as index plus one, so that 0 can mean that no remembered fighter was restored,
        // even when he is the first entry.
        FighterInt = i + 1;
        WeightClass_Counter = k;
        if (ShowClass1) ShowClass1(k);
        Player1Counter = i;
        CreatePlayer1((*list1(k))[static_cast<std::size_t>(i)]);
        redraw_boosts();
      }
    }
  }
  const std::string remembered2 = protected_prefs().get_string(keys::Player2);
  log::info("versus: player 2 was {}", remembered2);
  // An empty name skips the lookup and counts as no remembered opponent.
  if (const FighterStats* t = remembered2.empty() ? nullptr : templates().fighters.get(remembered2);
      t && t->weightclass != WeightClass::Heavyweight) {
    const int k = static_cast<int>(t->weightclass);
    if (const int i = find(*list2(k), remembered2); i >= 0) {
      // Despite its name this counts up when the remembered opponent is found; 0 is the case that
      // needs the default.
      ++NoFighterFound;
      WeightClass_Counter_Player2 = k;
      // Set one short so that the step right lands on i and goes through the usual display path: i
      // = 0 starts from -1 and steps to 0.
      Player2Counter = i - 1;
      Check_WeightClass_Right_Player2(k);
    }
  }
  // A list shorter than the default position opens on its last entry.
  const auto default_player2 = [this] {
    // The start is one past the entry wanted, as the step left takes one off: 8 opens index 7, and
    // a list of 5 starts at 5 and opens index 4.
    Player2Counter = std::min(kDefaultPosition, static_cast<int>(list2(WeightClass_Counter_Player2)->size()));
    Check_WeightClass_Left_Player2(WeightClass_Counter_Player2);
  };
  if (NoFighterFound == 0) default_player2();
  if (FighterInt == 0) {
    Player1Counter = std::min(kDefaultPosition, static_cast<int>(list1(WeightClass_Counter)->size()));
    Player1SwipeL();
    // The second call starts again from the default position rather than from the current counter,
    // so it does not move player 2 on by another entry.
    if (NoFighterFound == 0) default_player2();
  }
}

void SelectionScene::show_online() {
  const int event = protected_prefs().get_int(keys::MultiplayerEvent);
  // Events are stored from 0 and shown from 1.
  if (EventText) EventText->text = fmt::format("ONLINE EVENT {}", event + 1);
  if (const FighterStats* t = templates().fighters.get(files::My_Multiplayer_Fighter)) {
    FighterStats record = *t;
    Load_Saved_PlayerStats_To_GO(record, record.Name, readers::SelectionScene);
    CreatePlayer1(std::move(record));
  }
  const std::string opponent = saves().load_string(tag_path(files::MultiplayerOpponent, tags::Name));
  const FighterStats* t = templates().fighters.get(opponent);
  // An opponent whose name has no template is built on a general one, and his saved stats are then
  // loaded over it.
  if (!t) t = templates().fighters.get(kOnlineOpponentTemplate);
  // The saved name is checked separately because the fallback would otherwise supply a template
  // even when no opponent was stored.
  if (!saves().exists(tag_path(files::MultiplayerOpponent, tags::Name)) || !t) {
    empty_side(2, "No online opponent has been found yet.");
    return;
  }
  FighterStats record = *t;
  // The stats come from the online opponent's file, not from one under the template's name, which
  // may be the fallback's.
  Load_Saved_PlayerStats_To_GO(record, files::MultiplayerOpponent, readers::SelectionScene);
  CreatePlayer2(std::move(record));
}

// The first flag set decides, in the order challenge, tournament, online. With none set the record
// keeps its attributes, as in a quick fight.
void SelectionScene::scale_opponent(FighterStats& r) {
  const float s2 = total_strength(r);
  if (ChallangeBool) {
    scale_attributes(r, challenge_factor(TotalStrengthPlayer1, s2,
                                         protected_prefs().get_int(keys::My_Slected_Opponent_Stage)));
  } else if (TournamentBool) {
    const int draw = random().range(0, kTournamentDraws);
    // The draw is stored as well as used, so the same factor can be worked out again from the
    // preferences.
    protected_prefs().set_int(keys::Player2_Tournament_Strength, draw);
    scale_attributes(
        r, tournament_factor(TotalStrengthPlayer1, s2,
                             protected_prefs().get_int(keys::My_Slected_Opponent_Stage_Tournament), draw));
  } else if (MultiplayerBool) {
    // Keeps the lower bound that scale_online returns, not the strength drawn; that strength is in
    // the record's attributes.
    ShouldHaveMin = scale_online(r, protected_prefs().get_int(keys::ClassCounterMultiplayer),
                                 protected_prefs().get_int(keys::MultiplayerEvent), random());
    auto& prefs = protected_prefs();
    // The scaled values are random, so they are stored here for use beyond this screen's copy.
    // Creating the opponent again draws new ones and overwrites them.
    prefs.set_float(keys::Fake_Health, r.Health);
    prefs.set_float(keys::Fake_Stamina, r.Stamina);
    prefs.set_float(keys::Fake_Power, r.Power);
    prefs.set_float(keys::Fake_Defence, r.Defense);
    prefs.set_float(keys::Fake_Speed, r.Speed);
  }
}

void SelectionScene::CreatePlayer1(FighterStats record) {
  Script_Prefab_Player1 = std::move(record);
  FighterStats& r = Script_Prefab_Player1;
  // Digits leave the displayed names only. Name stays whole because the boost lookup and the
  // preferences go by it.
  r.ShownName = without_digits(r.ShownName);
  r.Surname = without_digits(r.Surname);
  const float percent = permanent_boost_percent(r.Name);
  // Ladder scaling reads this total, so it has to be current before CreatePlayer2 runs. A strength
  // of 2000 with 5 per cent gives 2100.
  TotalStrengthPlayer1 = boosted_total(r, percent);
  Player1Labels.show(r, percent);
  if (MultiplayerBool) {
    const std::string code = online_code(files::My_Multiplayer_Fighter);
    if (Player1Labels.identity.flag) {
      Player1Labels.identity.flag->sprite = Sprite::load("RealFlags/" + code);
      // Without a picture for the code the flag is switched off; a later code that has one
      // switches it on again.
      Player1Labels.identity.flag->set_enabled(Player1Labels.identity.flag->sprite != nullptr);
    }
    if (Countries && Player1Labels.identity.country) {
      // Both sides share one Countries object and its single answer, so the text is copied to the
      // label straight after the lookup.
      Countries->GiveMeCountrySting(code);
      Player1Labels.identity.country->text = Countries->CountryString;
    }
  }
  if (Player1.anchor) Player1.show(r);
  if (Player1Empty) Player1Empty->text.clear();
  Player1Shown = true;
  // Written in every mode; the next quick fight reads it back to reopen on this fighter.
  protected_prefs().set_string(keys::Player1, r.Name);
  report_ready();
}

void SelectionScene::CreatePlayer2(FighterStats record) {
  Script_Prefab_Player2 = std::move(record);
  FighterStats& r = Script_Prefab_Player2;
  // Scaling precedes the labels and the model, so both are given the final attributes.
  scale_opponent(r);
  r.ShownName = without_digits(r.ShownName);
  r.Surname = without_digits(r.Surname);
  // No boost percentage is added for the opponent; what the mode gives him is already in the
  // record.
  Player2Labels.show(r, 0);
  if (MultiplayerBool) {
    const std::string code = online_code(files::MultiplayerOpponent);
    if (Player2Labels.identity.flag) {
      Player2Labels.identity.flag->sprite = Sprite::load("RealFlags/" + code);
      Player2Labels.identity.flag->set_enabled(Player2Labels.identity.flag->sprite != nullptr);
    }
    if (Countries && Player2Labels.identity.country) {
      Countries->GiveMeCountrySting(code);
      Player2Labels.identity.country->text = Countries->CountryString;
    }
  }
  // Set before show(), so that the display already knows which side it draws.
  Player2.opponent = true;
  if (Player2.anchor) Player2.show(r);
  if (Player2Empty) Player2Empty->text.clear();
  Player2Shown = true;
  protected_prefs().set_string(keys::Player2, r.Name);
  report_ready();
}

// Takes a side off the screen and puts the reason in its place. Side 1 is player 1, and other
// values mean player 2. The matching Create method clears the reason again.
void SelectionScene::empty_side(int side, std::string why) {
  FighterDisplay& display = side == 1 ? Player1 : Player2;
  if (display.body) {
    display.body->scene().destroy(display.body);
    // Cleared with the destruction, so that shown_models() does not hand out a destroyed object.
    display.body = nullptr;
  }
  (side == 1 ? Player1Shown : Player2Shown) = false;
  const ShownFighterLabels& labels = side == 1 ? Player1Labels : Player2Labels;
  for (Text* t :
       {labels.identity.name, labels.identity.surname, labels.identity.country, labels.identity.style,
        labels.WeightClass, labels.attributes.Power, labels.attributes.Health, labels.attributes.Speed,
        labels.attributes.Stamina, labels.attributes.Defence, labels.attributes.TotalStrength})
    if (t) t->text.clear();
  if (labels.identity.flag) labels.identity.flag->set_enabled(false);
  if (Text* empty = side == 1 ? Player1Empty : Player2Empty) empty->text = std::move(why);
  report_ready();
}

void SelectionScene::report_ready() {
  if (ShowReady) ShowReady(Player1Shown && Player2Shown);
  if (!warming_ && WarmPictures) {
    // Set before the routine starts, so several reports in quick succession share one round of
    // warming.
    warming_ = true;
    start_routine(WarmNeighbours());
  }
}

Routine SelectionScene::WarmNeighbours() {
  // The wait lets a burst of changes settle. The counters are read after it, so the neighbours are
  // those of the latest choice.
  co_await next_frame{};
  co_await next_frame{};
  warming_ = false;
  // Ladder and online fighters are fixed by the mode, so there are no neighbours to browse to.
  if (MultiplayerBool || ChallangeBool || TournamentBool) co_return;
  std::vector<const FighterStats*> next;
  const auto neighbours = [&next](const std::vector<FighterStats>* list, int at) {
    if (!list || list->empty()) return;
    const int n = static_cast<int>(list->size());
    // One step each way from the current entry, wrapped at the ends; a list with a single fighter
    // yields him twice.
    for (int step : {1, -1}) next.push_back(&(*list)[static_cast<std::size_t>(wrap_step(at, step, n))]);
  };
  neighbours(list1(WeightClass_Counter), Player1Counter);
  neighbours(list2(WeightClass_Counter_Player2), Player2Counter);
  // One fighter a frame, so that no frame decodes them all; the lists do not change while it runs.
  std::vector<std::shared_ptr<Texture>> warm;
  for (std::size_t i = 0; i < next.size(); ++i) {
    auto pictures = looks_textures(*next[i], i < 2 ? Player1.looks : Player2.looks);
    warm.insert(warm.end(), pictures.begin(), pictures.end());
    // What was warm stays so until the new set is complete.
    if (i + 1 < next.size()) co_await next_frame{};
  }
  // The old set is released only here, and pictures in both sets stay loaded because the new one
  // already holds them.
  warm_ = std::move(warm);
}

void SelectionScene::SaveMultiplayerOppoenentStrenght(int StrenghtInt) {
  saves().save(tag_path(files::OpponentStrenght, tags::OpponentStrenght), StrenghtInt);
}

std::vector<Object*> SelectionScene::shown_models() const {
  std::vector<Object*> models;
  // Player 1's model comes first when he has one. With his side empty, player 2's is the first
  // element, so a position in the result does not identify a side.
  for (Object* body : {Player1.body, Player2.body})
    if (body) models.push_back(body);
  return models;
}

}  // namespace zub
