#include "scenes/versus_screen.h"

#include <array>

#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progression/boosts.h"
#include "scenes/theme/buttons.h"
#include "scenes/theme/icons.h"
#include "scenes/theme/palette.h"
#include "scenes/theme/parts.h"
#include "shell/load_level.h"
#include "versus/countries.h"
#include "versus/selection_scene.h"

namespace zub {
namespace {

using namespace theme;

constexpr glm::vec2 kCard{300, 390};

// Says why a side shows no one, over its card.
Text* empty_line(Object& parent, float align) {
  RectTransform* r = node(parent, "Nobody");
  r->place({align, 1}, {align, 1}, {align == 0 ? 8.0f : -8.0f, -120}, {kCard.x, 120});
  Text* t = label(r->object(), "", theme::body(22, color::text_dim));
  t->style.wrap = true;
  return t;
}

struct BrowseRow {
  RectTransform* rect = nullptr;
  Button* left = nullptr;
  Button* right = nullptr;
  std::array<Button*, 2> classes{};
};

// Under a card: the arrow back, the two class tabs, the arrow on.
BrowseRow browse_row(Object& parent, float align) {
  BrowseRow row;
  RectTransform* r = node(parent, "Browse");
  r->place({align, 1}, {align, 1}, {align == 0 ? 8.0f : -8.0f, -kCard.y - 12}, {kCard.x, 64});
  row.rect = r;
  Object& o = r->object();
  row.left = icon_button(o, icon::previous, "PREVIOUS FIGHTER", {64, 64});
  row.left->object().get<RectTransform>()->place({0, 0.5f}, {0, 0.5f}, {0, 0}, {64, 64});
  row.right = icon_button(o, icon::next, "NEXT FIGHTER", {64, 64});
  row.right->object().get<RectTransform>()->place({1, 0.5f}, {1, 0.5f}, {0, 0}, {64, 64});
  constexpr const char* kNames[] = {"LIGHT", "MIDDLE"};
  for (int k = 0; k < 2; ++k) {
    row.classes[k] = button(o, ButtonKind::secondary, kNames[k], {80, 56});
    row.classes[k]->object().get<RectTransform>()->place({0.5f, 0.5f}, {0.5f, 0.5f},
                                                         {k == 0 ? -42.0f : 42.0f, 0}, {80, 56});
  }
  return row;
}

std::function<void(int)> class_look(const BrowseRow& row) {
  return [tabs = row.classes](int k) {
    for (int i = 0; i < 2; ++i)
      if (Object* face = tabs[i]->object().child("Face"))
        face->get<Image>()->color = i == k ? color::red : color::surface_raised;
  };
}

}  // namespace

VersusScreen versus_screen(Scene& scene, const VersusScreenOptions& options) {
  const FighterStage stage = fighter_stage(scene);
  VersusScreen screen;
  screen.poster = versus_poster(scene, stage, options.title);
  VersusPoster& p = screen.poster;
  auto* selection = p.controller->add<SelectionScene>();
  screen.selection = selection;
  selection->MultiplayerBool = options.online;
  selection->WarmPictures = options.browse;
  if (options.online) selection->Countries = p.controller->add<CountryStrings>();
  selection->Player1.anchor = p.left_spot;
  selection->Player2.anchor = p.right_spot;
  selection->Player1Labels = p.left;
  selection->Player1Labels.RecalcBoosts = p.controller->add<Boosts>();
  selection->Player2Labels = p.right;
  selection->EventText = p.event;
  Object& body = p.frame.body->object();
  selection->Player1Empty = empty_line(body, 0);
  selection->Player2Empty = empty_line(body, 1);
  selection->ShowReady = [fight = p.fight](bool ready) { fight->interactable = ready; };
  p.fight_hub->ReadyFighters = [selection] { return selection->shown_models(); };
  if (!options.browse) return screen;

  const BrowseRow mine = browse_row(body, 0);
  p.sides->add(mine.rect);
  ZUB_ACTION(mine.left, SelectionScene, selection, Player1SwipeL);
  ZUB_ACTION(mine.right, SelectionScene, selection, Player1SwipeR);
  for (int k = 0; k < 2; ++k)
    ZUB_ACTION_WITH(mine.classes[k], SelectionScene, selection, SelectWeightClass_player1, k);
  selection->ShowClass1 = class_look(mine);
  const BrowseRow theirs = browse_row(body, 1);
  p.sides->add(theirs.rect);
  ZUB_ACTION(theirs.left, SelectionScene, selection, Player2SwipeL);
  ZUB_ACTION(theirs.right, SelectionScene, selection, Player2SwipeR);
  for (int k = 0; k < 2; ++k)
    ZUB_ACTION_WITH(theirs.classes[k], SelectionScene, selection, SelectWeightClass_player2, k);
  selection->ShowClass2 = class_look(theirs);
  return screen;
}

}  // namespace zub
