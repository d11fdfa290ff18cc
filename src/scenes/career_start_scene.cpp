// "CareerStart": the player's own fighters by class, and the button that starts the shown one's career.
#include "career/career_carousel.h"
#include "fighter/load_custom_players.h"
#include "platform/scene/engine.h"
#include "platform/ui/text.h"
#include "progression/boosts.h"
#include "scenes/career_scenes.h"
#include "scenes/fighter_choice.h"
#include "scenes/fighter_picker.h"
#include "scenes/theme/buttons.h"
#include "scenes/theme/icons.h"
#include "scenes/theme/palette.h"
#include "scenes/theme/parts.h"
#include "shell/load_level.h"

namespace zub {
namespace {

using namespace theme;

void build(Scene& scene) {
  ChoiceScreen screen = choice_screen(scene, "CHOOSE YOUR FIGHTER", "Career start");
  auto* carousel = screen.controller->add<CareerSelection>();
  stand_on_stage(screen, *carousel, {0.3f, 0.12f});
  // The carousel starts once the roster has filled its lists.
  carousel->set_enabled(false);
  // take_roster must come before the enabling, so that the carousel has its lists when it starts.
  // The pointer is captured by value because it outlives this function's locals.
  screen.roster->on_loaded = [carousel](RosterLists& lists) {
    carousel->take_roster(lists);
    carousel->set_enabled(true);
  };

  // picker_parts lays out the controls and returns the buttons; their actions are bound here,
  // since they call CareerSelection's own methods.
  PickerParts parts = picker_parts(*screen.side, *carousel);
  carousel->labels.RecalcBoosts = screen.controller->add<Boosts>();
  // The button's index is the argument: classes[0] selects weight class 0 and classes[1] selects
  // class 1. The order of the buttons therefore has to match the class numbers.
  for (int k = 0; k < 2; ++k)
    ZUB_ACTION_WITH(parts.classes[k], CareerSelection, carousel, SelectWeightClass, k);
  ZUB_ACTION(parts.left, CareerSelection, carousel, Player1SwipeL);
  ZUB_ACTION(parts.right, CareerSelection, carousel, Player1SwipeR);

  RectTransform* reached = node(screen.frame.body->object(), "Stage");
  reached->place({0, 1}, {0, 1}, {8, -4}, {400, 44});
  // Starts empty; the carousel holds the pointer and can write the stage of the fighter it shows.
  carousel->CareerStage = label(reached->object(), "", heading(40, color::gold));
  carousel->CareerStage->style.align = {0, 0.5f};

  // The start button goes through this component instead of straight to the hub. It holds the
  // carousel, which knows the shown fighter, and the hub that loads scenes, so both are set before
  // the button can be pressed.
  auto* start = screen.controller->add<StartCareer>();
  start->Career_Selection_Script = carousel;
  start->hub = screen.hub;
  Button* go = button(*screen.side, ButtonKind::primary, "START CAREER", {320, 68}, icon::versus);
  go->object().get<RectTransform>()->place({0.5f, 0}, {0.5f, 0}, {0, 18}, {320, 68});
  ZUB_ACTION(go, StartCareer, start, LoadLevelFunc, "Career");
}

}  // namespace

void register_career_start_scene() { Engine::register_scene("CareerStart", build); }

}  // namespace zub
