// "CareerStart": the player's own fighters by class, and the button that starts the shown one's career.
#include "career/career_carousel.h"
#include "fighter/create_new_player.h"
#include "fighter/wallet_labels.h"
#include "platform/scene/engine.h"
#include "platform/ui/text.h"
#include "progression/boosts.h"
#include "scenes/career_scenes.h"
#include "scenes/fighter_picker.h"
#include "scenes/fighter_stage.h"
#include "scenes/loading_cover.h"
#include "scenes/theme/buttons.h"
#include "scenes/theme/icons.h"
#include "scenes/theme/palette.h"
#include "scenes/theme/parts.h"
#include "scenes/theme/screen_frame.h"
#include "shell/load_level.h"
#include "shell/scene_names.h"

namespace zub {
namespace {

using namespace theme;

void build(Scene& scene) {
  const FighterStage stage = fighter_stage(scene);
  ScreenFrame frame = screen_frame(scene, "CHOOSE YOUR FIGHTER", {.behind_3d = true});
  Object* controller = scene.create("Career start");
  // A player who comes here first still finds his fighters.
  controller->add<CreateNewPlayer>();
  auto* hub = controller->add<LoadLevel>();
  auto* back_hub = controller->add<LoadLevel>();
  const LoadingCover cover = add_loading_cover(scene);
  cover.attach(*hub);
  cover.attach(*back_hub);
  ZUB_ACTION(frame.back, LoadLevel, back_hub, LoadLevelFunc, "MainMenu");
  frame.wallet.gold->object().add<GlobalGoldScript>();

  auto* carousel = controller->add<CareerSelection>();
  carousel->display.anchor = fighter_spot(scene, stage, {0.3f, 0.12f}, 10);
  hub->SelectionSceneBool = true;
  hub->ReadyFighters = [carousel] { return std::vector<Object*>{carousel->display.body}; };

  // The card and the choice sit to the right of the fighter.
  RectTransform* side = node(frame.body->object(), "Choice");
  side->anchor_min = {0.44f, 0};
  side->anchor_max = {1, 1};
  side->size = {0, 0};
  rounded(side->object(), color::surface * glm::vec4(1, 1, 1, 0.8f), 22)->raycast_target = false;
  PickerParts parts = picker_parts(side->object(), *carousel, 0);
  carousel->labels.RecalcBoosts = controller->add<Boosts>();
  for (int k = 0; k < 2; ++k)
    ZUB_ACTION_WITH(parts.classes[k], CareerSelection, carousel, SelectWeightClass, k);
  ZUB_ACTION(parts.left, CareerSelection, carousel, Player1SwipeL);
  ZUB_ACTION(parts.right, CareerSelection, carousel, Player1SwipeR);

  RectTransform* reached = node(frame.body->object(), "Stage");
  reached->place({0, 1}, {0, 1}, {8, -4}, {400, 44});
  carousel->CareerStage = label(reached->object(), "", heading(40, color::gold));
  carousel->CareerStage->style.align = {0, 0.5f};

  auto* start = controller->add<StartCareer>();
  start->Career_Selection_Script = carousel;
  start->hub = hub;
  Button* go = button(side->object(), ButtonKind::primary, "START CAREER", {320, 68}, icon::versus);
  go->object().get<RectTransform>()->place({0.5f, 0}, {0.5f, 0}, {0, 18}, {320, 68});
  ZUB_ACTION(go, StartCareer, start, LoadLevelFunc, "Career");
}

}  // namespace

void register_career_start_scene() { Engine::register_scene("CareerStart", build); }

}  // namespace zub
