/*
 * Plays a career one fight at a time by sending text commands to the driver and reading its JSON
 * answers. open_career has to run first, because it stores the fighter's save name from which the
 * later save paths and boost keys are built. From then on play_next_stage opens boxes, shops,
 * returns to the map, fights and updates the loss and replay counters, which steer the next call's
 * spending and its choice of stage. Nearly every command goes through must, which throws when a
 * step fails, so that later presses do not land on the wrong screen.
 */
#include "career_run/career_player.h"

#include <fmt/format.h>
#include <stdexcept>
#include <utility>

#include "fighter/store_keys.h"
#include "progression/ability_rules.h"
#include "progression/boosts.h"

namespace zub::career_run {
namespace {

// A stage fight is three rounds and their breaks at most; the limit leaves room for a slow finale.
constexpr double kLongestFight = 1500;
constexpr double kBoardCountsUp = 4;      // seconds the results board takes to show its last figure
constexpr double kTrainingCollect = 2.5;  // seconds the collected gains take to be added
constexpr int kMostPresses = 400;         // on one screen visit, against a screen that never refuses

// The attribute screen's raise buttons and the fighter file's tags, in the order of Attribute.
constexpr std::array<const char*, kAttributes> kRaise = {
    "Abillity_Script.ADD_Abillity_Points_Health", "Abillity_Script.ADD_Abillity_Points_Power",
    "Abillity_Script.ADD_Abillity_Points_Stamina", "Abillity_Script.ADD_Abillity_Points_Speed",
    "Abillity_Script.ADD_Abillity_Points_Defense"};
constexpr std::array<const char*, kAttributes> kTags = {"Health", "Power", "Stamina", "Speed", "Defense"};

// A pack store's card on the store screen: the arrow that steps to the next pack and its buy button.
struct PackCard {
  const char* next;
  const char* buy;
};
constexpr PackCard kPointsCard{"Abilities_Store.SwipeRightAbillityPointss",
                               "Abilities_Store.BuyThisAbillityPoints"};
constexpr PackCard kPermanentCard{"PermanentBoost.SwipeRightPermanentBoosts",
                                  "PermanentBoost.BuyThisPermanentBoost"};
constexpr PackCard kBoostsCard{"Boost_Script_Store.SwipeRightBoosts", "Boost_Script_Store.BuyThisBoost"};
constexpr PackCard kTicketsCard{"TicketScript.SwipeRightTickets", "TicketScript.BuyThisTicket"};

// Compares the whole action text, argument included: LoadLevel.LoadLevelFunc(MainMenu) does not
// match the same call with another scene.
bool carries(const drive::Json& button, const std::string& action) {
  for (const auto& a : button["actions"])
    if (a.get<std::string>() == action) return true;
  return false;
}

// The text that follows the first text equal to `label` on the screen, or "".
std::string text_after(const drive::Json& screen, const std::string& label) {
  const auto& texts = screen["texts"];
  // Stopping one short keeps texts[i + 1] in range. Writing i + 1 < size, not i < size - 1, also
  // holds for an empty list, where the unsigned subtraction would wrap.
  for (std::size_t i = 0; i + 1 < texts.size(); ++i)
    if (texts[i]["text"] == label) return texts[i + 1]["text"];
  return "";
}

}  // namespace

// The driver is held by reference and has to outlive the player.
CareerPlayer::CareerPlayer(drive::Driver& driver, std::string bot, PackLists packs)
    : driver_(driver), bot_(std::move(bot)), packs_(std::move(packs)) {}

// An answer without an "ok" field counts as failed, just like no answer at all. The exception
// carries the command and the answer, which is what the run's log shows when it stops.
drive::Json CareerPlayer::must(const std::string& line) {
  const auto answer = driver_.run_line(line);
  if (!answer || !answer->value("ok", false))
    throw std::runtime_error(line + " -> " + (answer ? answer->dump() : std::string("no answer")));
  return *answer;
}

// Reads the screen afresh on each call. A button without an "enabled" field counts as disabled,
// and a disabled match does not end the search, since another button may carry the same action.
bool CareerPlayer::has_enabled_button(const std::string& action) {
  const drive::Json screen = must("screen");
  for (const auto& b : screen["buttons"])
    if (carries(b, action) && b.value("enabled", false)) return true;
  return false;
}

// For presses whose refusal is an ordinary result: it returns false where must would throw.
bool CareerPlayer::try_press(const std::string& action) {
  const auto answer = driver_.run_line("press " + action);
  return answer && answer->value("ok", false);
}

// Travels by way of the main menu: from Store to Attributes it loads MainMenu first, then
// Attributes. If the scene is already showing it returns at once, without a wait or a dismiss.
void CareerPlayer::go_to(const std::string& scene) {
  if (must("screen")["scene"] == scene) return;
  if (must("screen")["scene"] != "MainMenu") {
    must("press LoadLevel.LoadLevelFunc(MainMenu)");
    must("until scene MainMenu 20");
    must("wait 0.5");
    must("dismiss");
  }
  must("press LoadLevel.LoadLevelFunc(" + scene + ")");
  must("until scene " + scene + " 20");
  must("wait 0.8");
  must("dismiss");
}

// A value that is not a number reads as 0, so callers treat it as an empty wallet, not as an
// error.
int CareerPlayer::protected_int(const std::string& key) {
  const drive::Json v = must("get protected " + key)["value"];
  return v.is_number() ? v.get<int>() : 0;
}

int CareerPlayer::save_int(const std::string& path) {
  const drive::Json v = must("get save " + path)["value"];
  return v.is_number() ? v.get<int>() : 0;
}

// Asks the save anew for all five values, so a caller sees the effect of its last press.
Attributes CareerPlayer::attributes() {
  Attributes a{};
  for (int i = 0; i < kAttributes; ++i) {
    const drive::Json v = must("get save " + tag_path(fighter_, kTags[i]))["value"];
    a[i] = v.is_number() ? v.get<float>() : 0;
  }
  return a;
}

int CareerPlayer::stage() { return save_int(tag_path(fighter_ + "Career", tags::CareerStage)); }

void CareerPlayer::open_career() {
  must("set protected TutorialVisited int 1");  // he has been through the tutorial
  must("start");
  must("until scene MainMenu 60");
  must("wait 0.5");
  must("dismiss");
  go_to("Career");
  // Read once: every later save path and boost key uses this name, so the run stays with this
  // fighter.
  fighter_ = must("get protected " + std::string(keys::Current_Career_Fighter))["value"];
}

// Looks at the screen again after each box, so several boxes are opened one after another. Without
// an enabled box button it does nothing, which lets play_next_stage call it both before and after
// shopping.
void CareerPlayer::open_boxes() {
  while (has_enabled_button("CareerStageSwiping.PressOnBox")) {
    must("press CareerStageSwiping.PressOnBox");
    must("until button Unboxing.CollectItems 8");
    must("press Unboxing.CollectItems");
    must("wait 1");
    must("dismiss");
  }
}

// Steps the card forward only, wrapping past the last pack: with four packs and picks 2, 0 it
// presses next twice, buys, presses next twice more (2, 3, 0) and buys. A pick has to be an index
// into packs, or the inner loop would never reach it. The count starts at the first pack, so use
// this once per kind on a store visit.
void CareerPlayer::buy_packs(const std::string& kind, const std::vector<Pack>& packs,
                             std::vector<int> picks) {
  const PackCard card = kind == "points"      ? kPointsCard
                        : kind == "permanent" ? kPermanentCard
                        : kind == "boosts"    ? kBoostsCard
                                              : kTicketsCard;
  int shown = 0;  // every card opens on its first pack
  for (int pick : picks) {
    for (; shown != pick; shown = (shown + 1) % static_cast<int>(packs.size()))
      must(std::string("press ") + card.next);
    must(std::string("press ") + card.buy);
  }
}

// Plans from balances read at the start, buys in one store visit, then uses what was bought:
// permanent boosts in the club, the rest on the attribute screen. Gold goes to one kind of pack
// per call, and so does silver.
void CareerPlayer::shop(bool before_replay) {
  const Attributes a = attributes();
  const Attributes caps{kMostAttribute, kMostAttribute, kMostAttribute, kMostAttribute, kMostAttribute};
  const int gold = protected_int(std::string(keys::Gold));
  const int silver = protected_int(std::string(keys::Silver));
  const int on_fighter = fighter_boosts_now();
  const int wallet_boosts = protected_int(std::string(keys::Boosts));

  std::vector<std::pair<std::string, std::vector<int>>> buys;
  if (!packs_.ability_points.empty() && !packs_.permanent_boosts.empty()) {
    // The last points pack and the first permanent pack stand for their whole lists in this
    // comparison. If either list is empty, gold is left unspent.
    const GoldUse use = gold_use(a, caps, packs_.ability_points.back(), packs_.permanent_boosts.front());
    if (use == GoldUse::ability_points)
      buys.emplace_back("points", packs_for(gold, packs_.ability_points));
    else
      buys.emplace_back("permanent", packs_for(gold, packs_.permanent_boosts));
  }
  if (silver_use(losses_here_, !weakest(a, caps), on_fighter, wallet_boosts) == SilverUse::boosts) {
    std::vector<int> one_by_one;
    // Buys the first pack repeatedly, counting one boost for each. With 3 on the fighter, 4 in the
    // wallet and silver for five packs, have goes from 7 to 10 and three are bought.
    for (int have = on_fighter + wallet_boosts, left = silver;
         have < kMostBoosts && left >= packs_.boosts.front().price;
         ++have, left -= packs_.boosts.front().price)
      one_by_one.push_back(0);
    buys.emplace_back("boosts", one_by_one);
  } else {
    buys.emplace_back("tickets", packs_for(silver, packs_.tickets));
  }
  // Skips the trip to the store when the balances buy nothing.
  bool any = false;
  for (const auto& [kind, picks] : buys) any = any || !picks.empty();
  if (any) {
    go_to("Store");
    for (const auto& [kind, picks] : buys) {
      const std::vector<Pack>& packs = kind == "points"      ? packs_.ability_points
                                       : kind == "permanent" ? packs_.permanent_boosts
                                       : kind == "boosts"    ? packs_.boosts
                                                             : packs_.tickets;
      buy_packs(kind, packs, picks);
    }
  }
  if (protected_int(std::string(keys::PermanentBoosts)) > 0) put_on_permanent_boosts();

  // The wallet's boosts are read again because the store may have just added some. on_fighter
  // still holds, as none have been put on since it was read.
  const int to_put_on = before_replay
                            ? 0  // boosts serve the stage he is stuck at, not the replay
                            : boosts_to_put_on(losses_here_, !weakest(attributes(), caps), on_fighter,
                                               protected_int(std::string(keys::Boosts)));
  if (protected_int(std::string(keys::AbillityPoints)) > 0 ||
      protected_int(std::string(keys::TrainingTickets)) > 0 || to_put_on > 0) {
    go_to("Attributes");
    raise_attributes();
    train();
    put_on_boosts(to_put_on);
  }
}

int CareerPlayer::fighter_boosts_now() { return save_int(tag_path(fighter_, tags::Boosts)); }

// Picks the weakest attribute again after each press, so points spread out as the values rise. It
// stops for good at the first press that leaves the point count unchanged, without trying another
// attribute.
void CareerPlayer::raise_attributes() {
  const Attributes caps{kMostAttribute, kMostAttribute, kMostAttribute, kMostAttribute, kMostAttribute};
  for (int press = 0; press < kMostPresses; ++press) {
    const int points = protected_int(std::string(keys::AbillityPoints));
    if (points <= 0) return;
    const std::optional<Attribute> next = weakest(attributes(), caps);
    if (!next) return;
    must(std::string("press ") + kRaise[static_cast<int>(*next)]);
    if (protected_int(std::string(keys::AbillityPoints)) == points) return;  // refused: at its peak
  }
}

// Each pass is one complete training run, with a wait so the gains are added before the tickets
// are read again.
void CareerPlayer::train() {
  for (int press = 0; press < kMostPresses && protected_int(std::string(keys::TrainingTickets)) > 0;
       ++press) {
    must("press TrainingPoints.StartTraining");
    must("until button TrainingPoints.EndTraining 60");
    must("press TrainingPoints.EndTraining");
    must(fmt::format("wait {}", kTrainingCollect));
    must("dismiss");
  }
}

// Has to be called on the attribute screen, as shop does; a count of 0 presses nothing.
void CareerPlayer::put_on_boosts(int count) {
  for (int i = 0; i < count; ++i) must("press Boosts.Add_Boost_Points");
}

void CareerPlayer::put_on_permanent_boosts() {
  go_to("Club");
  const std::string key = keys::permanent_boost(fighter_);
  for (int press = 0; press < kMostPresses && protected_int(std::string(keys::PermanentBoosts)) > 0;
       ++press) {
    // The press is judged by this fighter's own boost value, not by the wallet, so a press that
    // did not reach him ends the loop.
    const int before = protected_int(key);
    if (!try_press("Show_Club_Fighters.PermanentBoost")) return;
    if (protected_int(key) == before) return;  // the club shows another fighter, or refuses
  }
}

StageRecord CareerPlayer::play_next_stage() {
  const int next = stage();
  // last_stage_ starts at -1, so the first call always resets. Later a reset means that the stage
  // was won and its losses and replays no longer count.
  if (next != last_stage_) losses_here_ = 0, replays_left_ = 0, last_stage_ = next;
  // At stage 0 there is no earlier stage to fight again.
  const bool replay = replays_left_ > 0 && next > 0;
  open_boxes();
  shop(replay);
  go_to("Career");
  open_boxes();

  StageRecord r;
  r.replay = replay;
  r.stage = replay ? next - 1 : next;
  const drive::Json map = must("screen");
  for (const auto& t : map["texts"]) {
    const std::string text = t["text"];
    if (text.ends_with(" LEAGUE")) r.league = text;
  }
  // Taken after shopping and before the fight, so the record holds what he fights with; the
  // expected totals in the stage log are worked out from these values.
  r.boosts_on = fighter_boosts_now();
  r.permanent = protected_int(keys::permanent_boost(fighter_));
  r.attributes = attributes();

  // The map shows five stages to a page. With next at 5, the replay is stage 4 on the page before:
  // swipe left, then StartFight(4). With next at 7, stage 6 is on the same page and StartFight(1)
  // is enough.
  if (r.stage / 5 < next / 5) must("press CareerStageSwiping.SwipeStageLeft");
  must(fmt::format("press CareerStageSwiping.StartFight({})", r.stage % 5));
  must("until scene CareerShow 20");
  must("wait 1");
  const std::string poster = text_after(must("screen"), "TOTAL");
  r.poster_total = poster.empty() ? 0 : std::stoi(poster);
  must("until button startsequence.X_StartLoadLevel 10");
  must("press startsequence.X_StartLoadLevel");
  // Strength and life are read once the fight stands, and before the bot starts, so that the life
  // is still the starting life.
  must("until phase stand-up 90");
  const drive::Json start = must("fight");
  r.fight_total = start["player"]["TotalStrength"].get<float>();
  r.fight_life = start["player"]["StartLife"].get<float>();
  r.opponent = start["opponent"]["Name"];
  r.opponent_total = start["opponent"]["TotalStrength"].get<float>();
  must("bot " + bot_);
  bool f_won = false;  // by the fighters' life at the end: a stage fought again moves no counter
  // Sent without must, because running out of time is a result to record here; the bot is switched
  // off either way.
  const auto ended = driver_.run_line(fmt::format("until phase board {}", kLongestFight));
  must("bot off");
  if (ended && ended->value("ok", false)) {
    const drive::Json f = must("fight");
    if (f.contains("ending")) r.ending = f["ending"];
    f_won = f["player"]["life"].get<float>() > f["opponent"]["life"].get<float>();
    must(fmt::format("wait {}", kBoardCountsUp));
    must("press LoadLevel.Exit_InGame");
  } else {
    must("load Career");  // a fight that never ended counts as lost
  }
  must("until scene Career 30");
  must("wait 0.8");
  must("dismiss");

  // A replay leaves losses_here_ alone, so the wall and its spending rules last until the next
  // real try.
  if (replay) {
    r.won = f_won;
    --replays_left_;
  } else {
    r.won = stage() > next;
    losses_here_ = r.won ? 0 : losses_here_ + 1;
    // Two losses in a row bring three replays, then another try; each further loss at that stage
    // brings three more.
    if (losses_here_ >= kWallLosses) replays_left_ = kReplaysAtAWall;
  }
  // Boxes that this fight earned are opened in the next call, so their contents are not in these
  // figures.
  r.gold = protected_int(std::string(keys::Gold));
  r.silver = protected_int(std::string(keys::Silver));
  r.ability_points = protected_int(std::string(keys::AbillityPoints));
  r.tickets = protected_int(std::string(keys::TrainingTickets));
  r.boosts = protected_int(std::string(keys::Boosts));
  return r;
}

}  // namespace zub::career_run
