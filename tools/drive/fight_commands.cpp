// `fight`: the state of the fight on show; `until phase PHASE LIMIT`; and the fighters' share of the
// state hash.
#include <fmt/format.h>

#include "drive/driver.h"
#include "drive/state_hash.h"
#include "fight/corner_mini_game.h"
#include "fight/health_script.h"
#include "fight/input_script.h"
#include "fightflow/arena_script.h"
#include "fightflow/fight_phase.h"
#include "fightflow/random_rage.h"
#include "fightflow/round_timer.h"
#include "fightflow/spawn_script.h"
#include "fightflow/start_script.h"
#include "platform/animation/animator.h"
#include "platform/scene/object.h"
#include "platform/ui/text.h"
#include "scenes/fight_scene.h"

namespace zub::drive {
namespace {

// Gives null when no scene is active, when the scene has no object named kFightLogicObject, or
// when that object has no StartScript. The `phase` condition and the hash use it directly, since
// for them the absence of a fight is a normal case.
StartScript* round_flow(Driver& driver) {
  Scene* scene = driver.engine().active_scene();
  Object* logic = scene ? scene->find(kFightLogicObject) : nullptr;
  return logic ? logic->get<StartScript>() : nullptr;
}

// For commands that make no sense without a fight: the null of round_flow becomes the command's
// error. The reference belongs to the active scene, so don't keep it across frames that may change
// the scene.
StartScript& require_fight(Driver& driver) {
  StartScript* start = round_flow(driver);
  if (!start) throw CommandError("no fight on show");
  return *start;
}

Json vec(glm::vec3 v) { return Json::array({v.x, v.y, v.z}); }

// One state name per layer, in layer order. A null animator gives an empty array, so the key
// "states" is there either way.
Json states(const Animator* a) {
  Json names = Json::array();
  if (!a) return names;
  for (int layer = 0; layer < a->layer_count(); ++layer)
    names.push_back(std::string(a->current_state(layer).name));
  return names;
}

// Life, energy and the hit counts are read live from the fighter's own scripts; the name and the
// strength come from the spawn script, so the caller must pair the right record with the right
// fighter. The health, input and root of f must be set, as they are read without a check.
Json fighter(const RoundFighter& f, const FighterStats& record, float strength) {
  const HealthScript* h = f.health;
  const HitTally& t = f.input->tally;
  return Json{{"Name", record.Name},
              {"life", h->life},
              {"StartLife", h->StartLife},
              {"energy", h->energy},
              {"StartEnergy", h->StartEnergy},
              {"DefenceValue", h->DefenceValue},
              {"MaxStepsCounter", h->MaxStepsCounter},
              {"CriticalCounter", h->CriticalCounter},
              {"TotalStrength", strength},
              {"TotalPunches", t.TotalPunches},
              {"TotalKicks", t.TotalKicks},
              {"TotalPunchesStarted", t.TotalPunchesStarted},
              {"TotalKicksStarted", t.TotalKicksStarted},
              {"TotalBlocks", t.TotalBlocks},
              {"position", vec(f.root->position())},
              {"states", states(f.animator)}};
}

// The words are part of the `fight` answer, so a script that compares them depends on their exact
// spelling.
const char* ending_name(FightEnd end) {
  switch (end) {
    case FightEnd::knockout:
      return "ko";
    case FightEnd::technical_knockout:
      return "tko";
    case FightEnd::submission:
      return "submission";
    case FightEnd::decision:
      return "decision";
  }
  return "";
}

// The last hold the ground game started, by the bar's kind of submission.
const char* hold_name(int kind) {
  // A kind without a case here gives the empty string, so the "hold" of an answer can be present
  // and empty.
  switch (kind) {
    case 1:
      return "armbar";
    case 4:
      return "guillotine";
    case 5:
      return "kneebar";
  }
  return "";
}

// Whether each fighter has had his rage in this fight, and the scene's struggle bar.
struct FightExtras {
  bool player_raged = false, opponent_raged = false;
  const CornerMiniGame* bar = nullptr;
};

// Walks every object of the active scene once and gathers both things in that pass. It reads the
// active scene without a null check, so call it only after require_fight has succeeded.
FightExtras extras(Driver& driver) {
  FightExtras e;
  for (const auto& o : driver.engine().active_scene()->objects()) {
    // AIBool chooses which of the two flags is written. The |= keeps a true found on an earlier
    // object when a later one of the same side holds false.
    if (const RandomRage* r = o->get<RandomRage>())
      (r->AIBool ? e.opponent_raged : e.player_raged) |= r->RageBoolOnce;
    // With several bars in the scene the last one in object order is kept.
    if (const CornerMiniGame* bar = o->get<CornerMiniGame>()) e.bar = bar;
  }
  return e;
}

// The contests the struggle bar is deciding now, by who started them.
Json contests(const CornerMiniGame& bar) {
  Json names = Json::array();
  // The flags count only while the bar is showing; a hidden bar gives an empty list whatever they
  // hold.
  if (!bar.showing()) return names;
  // A clinch has one flag for both sides, so Player1_Started_Clinch picks its name; takedowns and
  // submissions have a flag for each side.
  const std::pair<bool, const char*> running[] = {
      {bar.PlayerTackleDown, "player-takedown"},
      {bar.AI_TackleDownBool, "opponent-takedown"},
      {bar.Clich_Stay_Event, bar.Player1_Started_Clinch ? "player-clinch" : "opponent-clinch"},
      {bar.Player1_DMG_MiniGame, "player-submission"},
      {bar.Player2_DMG_MiniGame, "opponent-submission"},
      {bar.PlayerGetTackledContinue, "holding-down"},
      {bar.PlayerPlayer_On_Ground, "escape-from-below"}};
  for (const auto& [on, name] : running)
    if (on) names.push_back(name);
  return names;
}

// The keys of the answer vary: "contests" needs a struggle bar in the scene, and "ending",
// "winner" and "on_ground" appear once the fight has an outcome. A script can therefore test for
// "ending" to learn whether the fight is over.
Json fight(Driver& driver, const Args& args) {
  args.expect(0);
  StartScript& s = require_fight(driver);
  const SpawnScript& spawn = *s.spawn;
  const RoundTimer* timer = s.timer;
  // The round is capped at kRounds, so a counter of kRounds + 1 is still answered as kRounds.
  // Without a timer the round is 1 and the clock is empty; the clock is also empty when the timer
  // has no text object.
  Json answer{{"phase", std::string(phase_name(s.phase()))},
              {"round", timer ? std::min(timer->RoundsInt1, kRounds) : 1},
              {"clock", timer && timer->RoundTimerText ? timer->RoundTimerText->text : std::string()},
              {"distance", glm::distance(s.player.root->position(), s.opponent.root->position())},
              {"player", fighter(s.player, spawn.Script_Prefab_Player1, spawn.TotalStrengthP1)},
              {"opponent", fighter(s.opponent, spawn.Script_Prefab_Player2, spawn.TotalStrengthP2)}};
  // Comes after require_fight, which has shown that there is an active scene.
  const FightExtras e = extras(driver);
  answer["player"]["raged"] = e.player_raged;
  answer["opponent"]["raged"] = e.opponent_raged;
  if (e.bar) answer["contests"] = contests(*e.bar);
  if (s.outcome) {
    answer["ending"] = ending_name(s.outcome->end);
    answer["winner"] = s.outcome->player_wins ? "player" : "opponent";
    answer["on_ground"] = s.outcome->on_ground;
    // The hold is read from the bar, so it is left out when the scene has none, even if the fight
    // ended by submission.
    if (s.outcome->end == FightEnd::submission && e.bar)
      answer["hold"] = hold_name(e.bar->SubmissionEventInt);
  }
  return answer;
}

// The order of the adds is part of the hash: moving, adding or dropping one changes the hash of
// every run with a fight on show. The name and time of each animation layer are included, so two
// runs differ even when only their animations are out of step.
void hash_fighter(StateHash& hash, const RoundFighter& f) {
  const glm::vec3 p = f.root->position();
  const glm::quat q = f.root->rotation();
  for (float v : {p.x, p.y, p.z, q.x, q.y, q.z, q.w, f.health->life, f.health->energy})
    hash.add(static_cast<double>(v));
  // The cast names the overload: a plain int would convert equally well to std::int64_t and to
  // double, and the call would be ambiguous.
  hash.add(static_cast<std::int64_t>(f.health->CriticalCounter));
  for (int layer = 0; layer < f.animator->layer_count(); ++layer) {
    const StateInfo state = f.animator->current_state(layer);
    hash.add(state.name);
    hash.add(static_cast<double>(state.normalized_time));
  }
}

// `venue NAME [COLOUR]`: the venue of the next fight scene, whatever the game mode would pick.
Json venue(Driver&, const Args& args) {
  if (args.size() < 1 || args.size() > 2) throw CommandError(fmt::format("usage: {}", args.usage()));
  static const std::pair<const char*, Venue> venues[] = {
      {"gym", Venue::gym}, {"small", Venue::small}, {"medium", Venue::medium}, {"big", Venue::big}};
  static const std::pair<const char*, VenueColour> colours[] = {{"blue", VenueColour::blue},
                                                                {"red", VenueColour::red},
                                                                {"green", VenueColour::green},
                                                                {"yellow", VenueColour::yellow}};
  // The venue here is a placeholder, since a first word that matches nothing is refused below. The
  // colour none is what stays when no second word is given.
  VenueChoice choice{Venue::big, VenueColour::none};
  bool found = false;
  // The comma joins both assignments under the one if, so found is set only for the name that
  // matched.
  for (auto [name, v] : venues)
    if (args.word(0) == name) choice.venue = v, found = true;
  if (!found) throw CommandError(fmt::format("unknown venue: {}", args.word(0)));
  if (args.size() == 2) {
    found = false;
    for (auto [name, c] : colours)
      if (args.word(1) == name) choice.colour = c, found = true;
    if (!found) throw CommandError(fmt::format("unknown colour: {}", args.word(1)));
  }
  // Set only once both words are accepted: `venue gym red` stores gym and red, while `venue gym
  // pink` is refused and leaves the earlier choice in place.
  Arena_Script::next_fight = choice;
  return Json::object();
}

}  // namespace

ZUB_DRIVE_COMMANDS(fight) {
  table.command("venue", "venue gym|small|medium|big [blue|red|green|yellow]", venue);
  table.command("fight", "fight", fight);
  table.condition("phase", "until phase PHASE LIMIT", [](Driver& driver, const Args& args) {
    args.expect(1);
    // The phase is parsed when the condition is made, so a misspelt one is refused at once instead
    // of after the whole limit has run out.
    const auto wanted = parse_phase(args.word(0));
    if (!wanted) throw CommandError(fmt::format("unknown phase: {}", args.word(0)));
    // The fight is looked up anew on each call, because the scene can change while frames run and
    // a kept pointer would dangle. With no fight on show the condition just does not hold yet, so
    // a script may wait for a phase before the fight has opened. The phase is copied, as `wanted`
    // is gone by the time the function is called.
    return std::function<bool()>([&driver, phase = *wanted] {
      StartScript* s = round_flow(driver);
      return s && s->phase() == phase;
    });
  });
  // Outside a fight this part adds nothing of its own. In a fight the player goes first, then the
  // opponent, then the phase, in that fixed order.
  table.hash_part("fighters", [](Driver& driver, StateHash& hash) {
    if (StartScript* s = round_flow(driver)) {
      hash_fighter(hash, s->player);
      hash_fighter(hash, s->opponent);
      hash.add(static_cast<std::int64_t>(s->phase()));
    }
  });
}

}  // namespace zub::drive
