/*
 * Assembles what menu screens have in common: a frame, a controller with its scene hubs and, for
 * fighter choices, a stage and roster. choice_screen builds on menu_screen, and stand_on_stage
 * then ties a carousel to the stage and hub, so it needs a screen that choice_screen has already
 * filled.
 */
#include "scenes/fighter_choice.h"

#include "career/career_carousel.h"
#include "fighter/create_new_player.h"
#include "fighter/load_custom_players.h"
#include "fighter/wallet_labels.h"
#include "platform/ui/button.h"
#include "scenes/loading_cover.h"
#include "scenes/theme/palette.h"
#include "scenes/theme/parts.h"
#include "shell/load_level.h"

namespace zub {

using namespace theme;

constexpr float kFighterShare = 0.44f;  // of the body's width, left of the side panel
constexpr float kFighterYaw = 10;

MenuScreen menu_screen(Scene& scene, std::string title, std::string controller, FrameOptions options) {
  MenuScreen m;
  m.frame = screen_frame(scene, std::move(title), options);
  m.controller = scene.create(std::move(controller));
  m.hub = m.controller->add<LoadLevel>();
  // stand_on_stage changes only m.hub, so the way back keeps a hub without the ready animation.
  // Both get the cover, so either exit can show it.
  auto* back_hub = m.controller->add<LoadLevel>();
  const LoadingCover cover = add_loading_cover(scene);
  cover.attach(*m.hub);
  cover.attach(*back_hub);
  ZUB_ACTION(m.frame.back, LoadLevel, back_hub, LoadLevelFunc, "MainMenu");
  m.frame.wallet.gold->object().add<GlobalGoldScript>();
  return m;
}

ChoiceScreen choice_screen(Scene& scene, std::string title, std::string controller, bool side_panel) {
  ChoiceScreen c;
  c.stage = fighter_stage(scene);
  // The cast assigns only the MenuScreen part and leaves the stage made above in place.
  static_cast<MenuScreen&>(c) =
      menu_screen(scene, std::move(title), std::move(controller), {.behind_3d = true});
  // A player who comes here first still finds his fighters.
  c.controller->add<CreateNewPlayer>();
  c.roster = c.controller->add<LoadCustomPlayers>();
  if (!side_panel) return c;
  RectTransform* side = node(c.frame.body->object(), "Choice");
  // The panel spans from 0.44 of the body's width to its right edge, and a zero size adds nothing
  // to that stretch.
  side->anchor_min = {kFighterShare, 0};
  side->anchor_max = {1, 1};
  side->size = {0, 0};
  rounded(side->object(), color::surface * glm::vec4(1, 1, 1, 0.8f), 22)->raycast_target = false;
  c.side = &side->object();
  return c;
}

void stand_on_stage(ChoiceScreen& screen, FighterCarousel& carousel, glm::vec2 feet) {
  carousel.display.anchor = fighter_spot(screen.controller->scene(), screen.stage, feet, kFighterYaw);
  screen.hub->SelectionSceneBool = true;
  // The body is read when the hub asks, so a swipe before that is respected. The carousel is held
  // by reference and must outlive this callback.
  screen.hub->ReadyFighters = [&carousel] { return std::vector<Object*>{carousel.display.body}; };
}

}  // namespace zub
