// The fighter choice of the challenges and tournaments: the group tabs, the player's fighters of the
// group on the carousel, and the button that enters the shown one (or continues the running ladder).
#include "fighter/load_custom_players.h"
#include "platform/scene/engine.h"
#include "platform/ui/button.h"
#include "progression/boosts.h"
#include "scenes/fighter_choice.h"
#include "scenes/fighter_picker.h"
#include "scenes/ladder_tabs.h"
#include "scenes/theme/buttons.h"
#include "scenes/theme/icons.h"
#include "scenes/theme/parts.h"
#include "scenes/versus_scenes.h"
#include "shell/scene_names.h"
#include "versus/challenge_selection.h"

namespace zub {
namespace {

using namespace theme;

void build(Scene& scene, bool tournament) {
  ChoiceScreen screen = choice_screen(scene, tournament ? "TOURNAMENTS" : "CHALLENGES", "Ladder choice");
  auto* choice = screen.controller->add<ChallengeSelection>();
  choice->tournament = tournament;
  choice->hub = screen.hub;
  stand_on_stage(screen, *choice, {0.27f, 0.1f});
  screen.roster->on_loaded = [choice](RosterLists& lists) {
    choice->YourFighters.clear();
    for (const FighterStats* f : lists.YourFighters) choice->YourFighters.push_back(*f);
    choice->StartChallange();
  };

  Object& o = *screen.side;
  PickerParts parts = picker_parts(o, *choice, false);
  choice->labels.RecalcBoosts = screen.controller->add<Boosts>();
  ZUB_ACTION(parts.left, ChallengeSelection, choice, Player1SwipeL);
  ZUB_ACTION(parts.right, ChallengeSelection, choice, Player1SwipeR);
  // The tabs fill the panel, which is narrower on a 4:3 screen.
  const GroupTabs tabs = group_tabs(o, screen_shape() < kNarrowAspect ? 480 : 540, 16);
  for (const GroupTab& t : tabs.tabs) {
    const GameMode mode = tournament ? tournament_mode(t.group) : challenge_mode(t.group);
    ZUB_ACTION_WITH(t.button, ChallengeSelection, choice, ChangeGameMode,
                    std::string(game_mode_info(mode).name));
  }
  choice->ShowGroup = tabs.look();

  // Entering a group, or going on with the ladder the group already runs.
  Button* enter = button(o, ButtonKind::primary, tournament ? "ENTER TOURNAMENT" : "ENTER CHALLENGE",
                         {340, 68}, icon::versus);
  Button* resume = button(o, ButtonKind::primary, "CONTINUE", {340, 68}, icon::next);
  for (Button* go : {enter, resume}) {
    go->object().get<RectTransform>()->place({0.5f, 0}, {0.5f, 0}, {0, 16}, {340, 68});
    ZUB_ACTION(go, ChallengeSelection, choice, Save_Player_When_Click_On_Start);
  }
  choice->ShowRunning = [enter, resume](bool running) {
    enter->object().set_active(!running);
    resume->object().set_active(running);
  };
}

}  // namespace

void register_ladder_choice_scenes() {
  for (std::string_view name : {scene_names::Ch_Selection, scene_names::Ch_Fighter_Selection})
    Engine::register_scene(std::string(name), [](Scene& scene) { build(scene, false); });
  for (std::string_view name : {scene_names::TournamentSelection, scene_names::Tournament_Fighter})
    Engine::register_scene(std::string(name), [](Scene& scene) { build(scene, true); });
}

}  // namespace zub
