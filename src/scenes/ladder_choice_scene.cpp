// The fighter choice of the challenges and tournaments: the group tabs, the player's fighters of the
// group on the carousel, and the button that enters the shown one (or continues the running ladder).
#include "fighter/create_new_player.h"
#include "fighter/wallet_labels.h"
#include "platform/scene/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "progression/boosts.h"
#include "scenes/fighter_card.h"
#include "scenes/fighter_stage.h"
#include "scenes/ladder_tabs.h"
#include "scenes/loading_cover.h"
#include "scenes/theme/buttons.h"
#include "scenes/theme/icons.h"
#include "scenes/theme/palette.h"
#include "scenes/theme/parts.h"
#include "scenes/theme/screen_frame.h"
#include "scenes/versus_scenes.h"
#include "shell/load_level.h"
#include "shell/scene_names.h"
#include "versus/challenge_selection.h"

namespace zub {
namespace {

using namespace theme;

void build(Scene& scene, bool tournament) {
  const FighterStage stage = fighter_stage(scene);
  ScreenFrame frame = screen_frame(scene, tournament ? "TOURNAMENTS" : "CHALLENGES", {.behind_3d = true});
  Object* controller = scene.create("Ladder choice");
  controller->add<CreateNewPlayer>();
  auto* hub = controller->add<LoadLevel>();
  auto* back_hub = controller->add<LoadLevel>();
  const LoadingCover cover = add_loading_cover(scene);
  cover.attach(*hub);
  cover.attach(*back_hub);
  ZUB_ACTION(frame.back, LoadLevel, back_hub, LoadLevelFunc, "MainMenu");
  frame.wallet.gold->object().add<GlobalGoldScript>();

  auto* choice = controller->add<ChallengeSelection>();
  choice->tournament = tournament;
  choice->hub = hub;
  choice->display.anchor = fighter_spot(scene, stage, {0.27f, 0.1f}, 10);
  hub->SelectionSceneBool = true;
  hub->ReadyFighters = [choice] { return std::vector<Object*>{choice->display.body}; };

  RectTransform* side = node(frame.body->object(), "Choice");
  side->anchor_min = {0.44f, 0};
  side->anchor_max = {1, 1};
  side->size = {0, 0};
  rounded(side->object(), color::surface * glm::vec4(1, 1, 1, 0.8f), 22)->raycast_target = false;
  Object& o = side->object();
  const GroupTabs tabs = group_tabs(o, 480, 16);
  for (const GroupTab& t : tabs.tabs) {
    const GameMode mode = tournament ? tournament_mode(t.group) : challenge_mode(t.group);
    ZUB_ACTION_WITH(t.button, ChallengeSelection, choice, ChangeGameMode,
                    std::string(game_mode_info(mode).name));
  }
  choice->ShowGroup = tabs.look();

  RectTransform* card = nullptr;
  choice->labels = fighter_card(o, card, {.size = {320, 370}});
  card->place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {320, 370});
  choice->labels.RecalcBoosts = controller->add<Boosts>();
  RectTransform* empty = node(o, "Empty");
  empty->place({0.5f, 0.5f}, {0, -20}, {420, 120});
  choice->Empty_Text = label(empty->object(), "", body(24, color::text_dim));
  choice->Empty_Text->style.wrap = true;
  Button* left = icon_button(o, icon::previous, "PREVIOUS FIGHTER", {72, 72});
  left->object().get<RectTransform>()->place({0.5f, 0.5f}, {0.5f, 0.5f}, {-205, 0}, {72, 72});
  Button* right = icon_button(o, icon::next, "NEXT FIGHTER", {72, 72});
  right->object().get<RectTransform>()->place({0.5f, 0.5f}, {0.5f, 0.5f}, {205, 0}, {72, 72});
  ZUB_ACTION(left, ChallengeSelection, choice, Player1SwipeL);
  ZUB_ACTION(right, ChallengeSelection, choice, Player1SwipeR);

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
