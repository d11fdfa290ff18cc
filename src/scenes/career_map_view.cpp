/*
 * Draws a page of the career as a road with five stage buttons and a box, and keeps it up to date
 * for CareerStageSwiping. The widgets are built once; turning a page only rewrites their texts,
 * colours and states. Control runs both ways: presses call methods of CareerStageSwiping, and it
 * answers through the three functions installed here, ShowPage, ShowStage and ShowBox. These share
 * one MapView, which remembers the widgets they have to change.
 */
#include "scenes/career_map_view.h"

#include <array>
#include <cmath>

#include "career/career_stage_swiping.h"
#include "fighter/templates.h"
#include "platform/input/input.h"
#include "platform/scene/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "scenes/theme/buttons.h"
#include "scenes/theme/icons.h"
#include "scenes/theme/palette.h"
#include "scenes/theme/parts.h"
#include "scenes/theme/shapes.h"

namespace zub {
namespace {

using namespace theme;

// Where the road's stops lie in the road area: the five stages, then the box.
constexpr std::array<glm::vec2, 6> kStops{
    {{0.08f, 0.24f}, {0.25f, 0.74f}, {0.43f, 0.24f}, {0.61f, 0.74f}, {0.78f, 0.24f}, {0.93f, 0.74f}}};
constexpr float kRoadWidth = 46;
constexpr float kNodeSize = 100;

struct League {
  const char* name;
  int colour;
};
// Two pages a league, from the club gyms to the title.
constexpr League kLeagues[] = {
    {"ROOKIE", 0x6B7A8F},   {"NOVICE", 0x5C8A6E},   {"AMATEUR", 0x3F8F8A},      {"CLUB", 0x3C78B8},
    {"REGIONAL", 0x5A5FC8}, {"NATIONAL", 0x7A4FC0}, {"CONTENDER", 0xA04AA8},    {"PRO", 0xB8406E},
    {"ELITE", 0xD6202F},    {"MASTER", 0xE0562A},   {"GRAND MASTER", 0xE88A2A}, {"LEGEND", 0xF0A93A},
    {"CHAMPION", 0xF3B63F},
};
// Counted from the table, so adding a league also changes the limit passed to career_league; at
// present it is 13.
constexpr int kLeagueCount = int(std::size(kLeagues));

// The parts of a stop that change with its stage. The pointers own nothing: the objects belong to
// the scene, and show_stage and ShowPage write through them.
struct StageNode {
  Button* button = nullptr;
  Image* face = nullptr;
  Image* ring = nullptr;
  Text* glyph = nullptr;
  Text* number = nullptr;
  Text* opponent = nullptr;
  Object* star = nullptr;
  Object* glow = nullptr;
  Pulse* pulse = nullptr;
};

// Held by shared pointer in the three functions given to CareerStageSwiping, so it lives as long
// as they do. The widgets it points to live only as long as the map area, so the functions must
// not be called after that is gone.
struct MapView {
  std::array<StageNode, kStagesPerPage> nodes;
  Button* box = nullptr;
  Image* box_face = nullptr;
  Text* box_glyph = nullptr;
  Pulse* box_pulse = nullptr;
  Image* ribbon = nullptr;
  Text* league = nullptr;
};

// The place is a fraction of the parent, while the size is fixed: {0.25, 0.74} in an area of 760
// by 480 is the point 190, 355, and it moves along when the area is stretched.
RectTransform* at(Object& parent, const char* name, glm::vec2 fraction, glm::vec2 size) {
  RectTransform* r = node(parent, name);
  r->place(fraction, {0, 0}, size);
  return r;
}

// The asphalt between two stops: overlapping discs, with a dashed line down the middle.
void road(Object& area, glm::vec2 from, glm::vec2 to, glm::vec2 area_size) {
  // Fractions are turned into units first, since the area is wider than it is high. The first
  // stretch is (0.17 * 760, 0.5 * 480) = (129, 240), about 273 long.
  const glm::vec2 span = (to - from) * area_size;
  // Discs about a third of the road's width apart merge into a smooth band: 273 / 16.1 gives 16
  // steps, thus 17 discs. The minimum of 2 keeps the division below from being by zero.
  const int steps = std::max(2, int(glm::length(span) / (kRoadWidth * 0.35f)));
  // The wider discs are all laid before the asphalt and show as an edge of 5 units on each side.
  // In a single loop each new edge disc would cover part of the asphalt laid before it.
  for (int i = 0; i <= steps; ++i) {
    const float t = float(i) / float(steps);
    disc(at(area, "Road", from + (to - from) * t, {kRoadWidth + 10, kRoadWidth + 10})->object(),
         color::rgb(0x4A505E))
        ->raycast_target = false;
  }
  for (int i = 0; i <= steps; ++i) {
    const float t = float(i) / float(steps);
    disc(at(area, "Asphalt", from + (to - from) * t, {kRoadWidth, kRoadWidth})->object(),
         color::rgb(0x2B2F38))
        ->raycast_target = false;
  }
  const int dashes = std::max(1, int(glm::length(span) / 34));
  // Steps of two leave every other place empty, and starting at 1 keeps the stop itself clear. For
  // 273 units there are 8 places, with dashes at 1, 3, 5 and 7.
  for (int i = 1; i < dashes; i += 2) {
    const float t = float(i) / float(dashes);
    rounded(at(area, "Dash", from + (to - from) * t, {10, 10})->object(), color::rgb(0xF3D27A, 0.8f), 5)
        ->raycast_target = false;
  }
}

// Here b is the place on the page, from 0 to 4, not the stage's number. The button passes just
// that to StartFight, so it needs no new action when the page turns.
StageNode stage_node(Object& area, int b, CareerStageSwiping& stages) {
  StageNode n;
  RectTransform* r = at(area, "Stage", kStops[b], {kNodeSize, kNodeSize});
  Object& o = r->object();
  // The words first: they name the button.
  RectTransform* words = node(o, "Words");
  words->place({0.5f, 0}, {0.5f, 1}, {0, -6}, {210, 30});
  n.number = label(words->object(), "STAGE", heading(30), {});
  n.number->raycast_target = false;
  RectTransform* who = node(o, "Opponent");
  // Narrow enough that neighbouring names stay apart on a 4:3 screen.
  who->place({0.5f, 0}, {0.5f, 1}, {0, -34}, {150, 26});
  n.opponent = label(who->object(), "", body(19, color::text_dim));
  n.opponent->style.best_fit = true;
  n.opponent->raycast_target = false;
  // Negative margins let the glow reach 22 beyond the node on each side, 144 across in all. It is
  // made before the face so that it lies behind it.
  RectTransform* glow = filler(o, "Glow", {-22, -22, -22, -22});
  auto* g = glow->object().add<Image>();
  g->sprite = shape::glow();
  g->color = color::red * glm::vec4(1, 1, 1, 0.25f);
  g->raycast_target = false;
  n.glow = &glow->object();
  n.face = disc(filler(o, "Face")->object(), color::surface_raised);
  // The face alone takes presses. The ring, glyph and star lie over it and are turned off as
  // targets, or they would catch the press in its place.
  n.face->raycast_target = true;
  n.ring = ring(filler(o, "Ring")->object(), color::line);
  n.ring->raycast_target = false;
  n.glyph = icon_label(o, icon::lock, 44, color::text_dim);
  n.glyph->raycast_target = false;
  RectTransform* star = node(o, "Star");
  star->place({0.5f, 1}, {0.5f, 0.5f}, {0, 4}, {52, 52});
  icon_label(star->object(), icon::star, 48, color::gold)->raycast_target = false;
  n.star = &star->object();
  n.button = o.add<Button>();
  n.button->target = n.face;
  n.pulse = o.add<Pulse>();
  ZUB_ACTION_WITH(n.button, CareerStageSwiping, &stages, StartFight, b);
  return n;
}

// Sets everything that depends on the look, because the same node shows another stage after a page
// turn and would otherwise keep traces of the last one. A named stage has a gold ring in all three
// looks, dimmed while closed.
void show_stage(StageNode& n, StageLook look, bool named) {
  const glm::vec4 edge = named ? color::gold : color::line;
  // A stage already won can still be pressed, like the next one; only a closed one cannot.
  n.button->interactable = look != StageLook::closed;
  n.star->set_active(look == StageLook::won);
  n.pulse->set_enabled(look == StageLook::next);
  n.glow->set_active(look == StageLook::next);
  switch (look) {
    case StageLook::closed:
      n.face->color = color::surface_raised;
      n.ring->color = edge * glm::vec4(1, 1, 1, 0.6f);
      n.glyph->text = icon::text(icon::lock);
      n.glyph->style.color = color::text_dim;
      n.number->style.color = color::text_dim;
      break;
    case StageLook::won:
      n.face->color = color::red_deep;
      n.ring->color = named ? color::gold : color::red;
      n.glyph->text = icon::text(icon::check);
      n.glyph->style.color = color::text;
      n.number->style.color = color::text;
      break;
    case StageLook::next:
      n.face->color = color::red;
      n.ring->color = named ? color::gold : color::rgb(0xFF8A94);
      n.glyph->text = icon::text(icon::versus);
      n.glyph->style.color = color::text;
      n.number->style.color = color::text;
      break;
  }
}

// Mirrors the button for the two sides and also gives its object to the stages, so both calls are
// needed to fill SwipeLeft_GO and SwipeRight_GO.
void arrow(Object& parent, CareerStageSwiping& stages, bool right) {
  Button* b = icon_button(parent, right ? icon::next : icon::previous, right ? "NEXT" : "PREVIOUS", {72, 72});
  b->object().get<RectTransform>()->place({right ? 1.0f : 0.0f, 0.5f}, {right ? 1.0f : 0.0f, 0.5f},
                                          {right ? -10.0f : 10.0f, -20}, {72, 72});
  if (right) {
    ZUB_ACTION(b, CareerStageSwiping, &stages, SwipeStageRight);
    stages.SwipeRight_GO = &b->object();
  } else {
    ZUB_ACTION(b, CareerStageSwiping, &stages, SwipeStageLeft);
    stages.SwipeLeft_GO = &b->object();
  }
}

}  // namespace

void Pulse::Update() {
  // Unscaled time keeps the beat going at its own pace when the game's time is slowed or stopped.
  t_ += time().unscaled_delta_time;
  // The sine is shifted into 0 to 1, so the object grows from its own size and is never smaller
  // than that. With a depth of 0.12 the scale runs between 1 and 1.12, starting at 1.06, and one
  // beat lasts period seconds.
  const float s = 1 + depth * (0.5f + 0.5f * std::sin(t_ / period * 6.2831853f));
  object().set_local_scale({s, s, 1});
}

// Puts the size back, since a pulse stopped in mid-beat would leave the object enlarged; the next
// beat starts afresh.
void Pulse::OnDisable() {
  t_ = 0;
  object().set_local_scale({1, 1, 1});
}

// The stages are captured by reference in actions and functions, so they must outlive the map. The
// functions are set at the very end, and no page can be shown through them before this returns.
void career_map_view(Object& area, CareerStageSwiping& stages) {
  auto view = std::make_shared<MapView>();
  // The league ribbon and the page across the top.
  RectTransform* head = node(area, "League");
  head->anchor_min = {0, 1};
  head->anchor_max = {1, 1};
  head->pivot = {0.5f, 1};
  // With the anchors at both ends of the top edge, the width is relative: the area's width less
  // 120, which leaves 60 free on each side.
  head->size = {-120, 64};
  view->ribbon = rounded(head->object(), color::red, 14);
  view->ribbon->raycast_target = false;
  auto* fade = filler(head->object(), "Shade")->object().add<Image>();
  fade->sprite = shape::fade_up();
  fade->color = {0, 0, 0, 0.35f};
  fade->raycast_target = false;
  icon_label(head->object(), icon::trophy, 34, color::text, {18, 0, 0, 0})->style.align = {0, 0.5f};
  view->league = label(head->object(), "", heading(40), {64, 0, 200, 0});
  view->league->style.align = {0, 0.5f};
  stages.CareerStage_Text = label(head->object(), "", figure(34), {0, 0, 22, 0});
  stages.CareerStage_Text->style.align = {1, 0.5f};

  RectTransform* road_area = filler(area, "Road area", {96, 40, 96, 120});
  Object& ra = road_area->object();
  // Measured at the reference size; the road bends with the area on other screens.
  const glm::vec2 size{760, 480};
  // Six stops make five stretches, the last one leading to the box. The road is laid before the
  // nodes so that they cover its ends.
  for (std::size_t i = 0; i + 1 < kStops.size(); ++i) road(ra, kStops[i], kStops[i + 1], size);
  for (int b = 0; b < kStagesPerPage; ++b) view->nodes[b] = stage_node(ra, b, stages);

  RectTransform* box = at(ra, "Box", kStops.back(), {110, 110});
  Object& bo = box->object();
  RectTransform* words = node(bo, "Words");
  words->place({0.5f, 0}, {0.5f, 1}, {0, -6}, {180, 30});
  label(words->object(), "PAGE BOX", heading(28, color::gold))->raycast_target = false;
  view->box_face = rounded(filler(bo, "Face")->object(), color::surface_raised, 22);
  view->box_face->raycast_target = true;
  outlined(filler(bo, "Edge")->object(), color::gold_deep, 22)->raycast_target = false;
  view->box_glyph = icon_label(bo, icon::chest, 64, color::gold);
  view->box_glyph->raycast_target = false;
  view->box = bo.add<Button>();
  view->box->target = view->box_face;
  view->box_pulse = bo.add<Pulse>();
  view->box_pulse->depth = 0.12f;
  ZUB_ACTION(view->box, CareerStageSwiping, &stages, PressOnBox);

  arrow(area, stages, false);
  arrow(area, stages, true);

  // A developer's shortcut past the stage last chosen.
  Button* win = button(area, ButtonKind::secondary, "WIN STAGE", {180, 48});
  win->object().get<RectTransform>()->place({0, 0}, {0, 0}, {16, 12}, {180, 48});
  ZUB_ACTION(win, CareerStageSwiping, &stages, SimulateFight);
  // Read once, while the map is built; a later change of the setting does not show or hide the
  // button.
  win->object().set_active(input().developer_keys());

  stages.ShowStage = [view, &stages](int b, StageLook look) {
    // Depends on PageCounter_Index being the page on show already: with page 2 and b 3 the stage
    // is 2 * 5 + 3 = 13, shown to the player as STAGE 14.
    const int stage = stages.PageCounter_Index * kStagesPerPage + b;
    show_stage(view->nodes[b], look, is_named_stage(stage));
  };
  stages.ShowPage = [view, &stages](int page, int from) {
    const int league = career_league(page, kLeagueCount);
    view->league->text = std::string(kLeagues[league].name) + " LEAGUE";
    view->ribbon->color = color::rgb(kLeagues[league].colour);
    for (int b = 0; b < kStagesPerPage; ++b) {
      const int stage = from + b;
      StageNode& n = view->nodes[b];
      n.number->text = "STAGE " + std::to_string(stage + 1);
      // A stage past the end of the ladder, or a fighter the templates do not know, gives null,
      // and the name is left blank.
      const FighterStats* who =
          stage < int(stages.ladder.size()) ? templates().fighters.get(stages.ladder[stage]) : nullptr;
      n.opponent->text = who ? who->ShownName + " " + who->Surname : "";
    }
  };
  stages.ShowBox = [view](BoxLook look, bool gold) {
    // Only a waiting box can be pressed and beats. An opened one shows the check mark even when it
    // is a gold one; the trophy appears for a gold box not yet opened.
    view->box->interactable = look == BoxLook::waiting;
    view->box_pulse->set_enabled(look == BoxLook::waiting);
    view->box_glyph->text = icon::text(look == BoxLook::opened ? icon::check
                                       : gold                  ? icon::trophy
                                                               : icon::chest);
    view->box_glyph->style.color = look == BoxLook::closed ? color::text_dim : color::gold;
    view->box_face->color = look == BoxLook::waiting ? color::gold_deep : color::surface_raised;
  };
}

}  // namespace zub
