// "Career": the career fighter's portrait on the left, the map of his ladder on the right.
#include "career/career_banners.h"
#include "career/career_carousel.h"
#include "career/career_stage_swiping.h"
#include "career/unboxing.h"
#include "fighter/fighter_display.h"
#include "fighter/load_custom_players.h"
#include "fighter/wallet_labels.h"
#include "platform/scene/engine.h"
#include "platform/ui/text.h"
#include "progression/boosts.h"
#include "scenes/career_map_view.h"
#include "scenes/career_overlays.h"
#include "scenes/career_scenes.h"
#include "scenes/fighter_card.h"
#include "scenes/fighter_choice.h"
#include "scenes/fighter_picker.h"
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

// The fighter column ends at this fraction and the map begins at it, so one change moves both.
constexpr float kFighterColumn = 0.3f;  // of the body's width
constexpr float kPortraitSize = 24;     // the display size at 16:9

void build(Scene& scene) {
  ChoiceScreen screen = choice_screen(scene, "CAREER", "Career controller", false);
  const ScreenFrame& frame = screen.frame;
  Object& canvas = *frame.root;
  Object* controller = screen.controller;

  auto* stages = controller->add<CareerStageSwiping>();
  stages->LoadingScreenGO = screen.hub;
  auto* career = controller->add<Career>();
  career->stages = stages;
  // Career stays disabled until the roster reports its lists. Enabled at once, it could start with
  // nothing to show.
  career->set_enabled(false);
  // The lists are handed over before the component is enabled, and that order must stay. The
  // lambda holds a copy of the pointer because `screen` and the other locals are gone by the time
  // it runs.
  screen.roster->on_loaded = [career](RosterLists& lists) {
    career->take_roster(lists);
    career->set_enabled(true);
  };
  // 0.15 is half of kFighterColumn, which keeps the fighter near the middle of his column. Change
  // the two together.
  career->display.anchor = fighter_spot(scene, screen.stage, {0.15f, 0.13f}, 12);
  career->display.looks = kVersusLooks;
  // The portrait stands under the card, and keeps its size on screens wider than 16:9.
  career->display.size = side_display_size(kPortraitSize);

  // The portrait: who is fighting, and the way to another fighter.
  RectTransform* column = node(frame.body->object(), "Fighter column");
  // With the anchors spread apart, a size of zero means the rectangle fills exactly the span
  // between them.
  column->anchor_min = {0, 0};
  column->anchor_max = {kFighterColumn, 1};
  column->size = {0, 0};
  RectTransform* card_rect = nullptr;
  // fighter_card returns the labels and sets card_rect, which is null until then, so the card can
  // be placed only after this call. The assignment replaces the whole label set, so fields added
  // by hand, such as TotalStrength and RecalcBoosts, must be set later.
  career->PortraitLabels =
      fighter_card(column->object(), card_rect, {.size = {300, 190}, .attributes = false});
  card_rect->place({0, 1}, {0, 1}, {8, -4}, {300, 190});
  RectTransform* total = node(column->object(), "Total");
  // The card ends 4 + 190 = 194 below the top, so the total starts 2 units under it.
  total->place({0, 1}, {0, 1}, {8, -196}, {300, 34});
  label(total->object(), "STRENGTH", strong(18, color::text_dim))->style.align = {0, 0.5f};
  // The card was built without attributes, so the total strength gets this label of its own.
  career->PortraitLabels.attributes.TotalStrength =
      label(total->object(), "", figure(30, color::gold), {110, 0, 0, 0});
  career->PortraitLabels.attributes.TotalStrength->style.align = {0, 0.5f};
  Button* change =
      button(column->object(), ButtonKind::secondary, "CHANGE FIGHTER", {270, 64}, icon::fighter);
  change->object().get<RectTransform>()->place({0, 0}, {0, 0}, {8, 6}, {270, 64});
  ZUB_ACTION(change, Career, career, ShowCurrentFighter);
  career->PortraitGO = &change->object();

  RectTransform* map = node(frame.body->object(), "Map");
  map->anchor_min = {kFighterColumn, 0};
  map->anchor_max = {1, 1};
  map->size = {0, 0};
  // The map's background and edge let presses through, since they are decoration.
  rounded(map->object(), color::surface * glm::vec4(1, 1, 1, 0.78f), 22)->raycast_target = false;
  outlined(filler(map->object(), "Edge")->object(), color::line, 22)->raycast_target = false;
  career_map_view(map->object(), *stages);

  // Changing fighter covers the map with the choice of class and fighter.
  career->CareerSelectionGO = fighter_picker(map->object(), *career);
  // The picker's labels and the portrait's labels each get a Boosts component of their own, so the
  // two cards do not share one.
  career->labels.RecalcBoosts = controller->add<Boosts>();
  career->PortraitLabels.RecalcBoosts = controller->add<Boosts>();

  auto* first = controller->add<FirstTimeCareer>();
  first->stages = stages;
  auto* hints = controller->add<Hints_AbillityShow>();
  hints->careerScript = stages;
  career_notices(canvas, *first, *hints);

  // Fully transparent yet a raycast target: while switched on, this layer swallows presses without
  // changing the picture.
  RectTransform* blocker = filler(canvas, "Blocking layer");
  flat(blocker->object(), {0, 0, 0, 0})->raycast_target = true;
  blocker->object().set_active(false);
  stages->BlockingLayer = &blocker->object();
  // The box and the map point at each other, so the box is built first and the links are made in
  // both directions afterwards.
  Unboxing* box = box_display(canvas);
  box->Career_Script = stages;
  box->hintsScript = hints;
  // This looks the script up instead of adding one, so it relies on choice_screen having put a
  // GlobalGoldScript on the wallet's gold label.
  box->GlobalGold = frame.wallet.gold->object().get<GlobalGoldScript>();
  stages->unboxing_script = box;
  box->WayBack = frame.back;
}

}  // namespace

// Registration stores the builder under the scene's name; the components above come into being
// when the engine runs it.
void register_career_scene() { Engine::register_scene(std::string(scene_names::Career), build); }

}  // namespace zub
