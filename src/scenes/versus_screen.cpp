/*
 * Turns the poster into a screen that picks and shows two fighters, by adding a SelectionScene to
 * the poster's controller. The wiring runs both ways: the selection gets the spots, labels and
 * texts to work with, while the fight button and its hub get callbacks that reach back into the
 * selection. With the browse option each side also gets arrows and class tabs, and the player's
 * side an unlock offer; these panels join SidePanels so that they shrink along with the cards.
 */
#include "scenes/versus_screen.h"

#include <array>

#include "fighter/attribute_labels.h"
#include "platform/audio/clip.h"
#include "platform/audio/source.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progression/boosts.h"
#include "scenes/theme/buttons.h"
#include "scenes/theme/icons.h"
#include "scenes/theme/palette.h"
#include "scenes/theme/parts.h"
#include "shell/button_feedback.h"
#include "shell/load_level.h"
#include "shell/object_switches.h"
#include "shell/ui_sequence.h"
#include "versus/countries.h"
#include "versus/selection_scene.h"
#include "versus/unlock_fighter.h"

namespace zub {
namespace {

using namespace theme;

// Matches the card size that the poster uses. The rows under the cards are placed from it, so the
// two must change together.
constexpr glm::vec2 kCard{300, 390};

// Says why a side shows no one, over its card.
Text* empty_line(Object& parent, float align) {
  RectTransform* r = node(parent, "Nobody");
  // The align value is both the anchor and the choice of side: 0 is left, and any other value
  // takes the right side's margin, which is negative because it runs inward from that edge.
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
  // The row's top is at -390 - 12 = -402. The card starts at -6 and ends at -396, so 6 units stay
  // free between them.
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
    // The tabs cover -82 to -2 and 2 to 82 around the centre. The arrows take 64 at each end of
    // the 300, leaving -86 to 86, so wider tabs would soon run into them.
    row.classes[k]->object().get<RectTransform>()->place({0.5f, 0.5f}, {0.5f, 0.5f},
                                                         {k == 0 ? -42.0f : 42.0f, 0}, {80, 56});
  }
  return row;
}

// Under the player's browse row: the offer to buy the fighter shown for the old coins, where the
// player still holds some. The coins left stand on the button's right.
RectTransform* unlock_offer(Scene& scene, Object& parent, SelectionScene* selection) {
  // The script sits on its own object, apart from the offer panel, so that hiding the panel does
  // not switch off the script that looks after it.
  Object* logic = scene.create("Unlock");
  logic->add<AudioSource>();
  logic->add<PlaySingleAudio>()->SoundFile = AudioClip::load("Sounds/Beep");
  auto* unlock = logic->add<UnlockFighter>();
  unlock->Selection_GO = selection;
  unlock->Unlock_Sound = AudioClip::load("Sounds/Unlock");
  RectTransform* r = node(parent, "UnlockOffer");
  // Stacked by sums, not by layout: card 390, gap 12, browse row 64, gap 10, which gives -476. A
  // change to the row's height or offset has to be repeated here.
  r->place({0, 1}, {0, 1}, {8, -kCard.y - 12 - 64 - 10}, {kCard.x, 56});
  constexpr float kPurse = 132;
  Button* buy = button(r->object(), ButtonKind::reward, "UNLOCK", {kCard.x - kPurse - 8, 56}, icon::lock);
  buy->object().get<RectTransform>()->place({0, 0.5f}, {0, 0.5f}, {0, 0}, {kCard.x - kPurse - 8, 56});
  ZUB_ACTION(buy, UnlockFighter, unlock, UnlockFighterFunc);
  // The price over the coins held.
  RectTransform* purse = node(r->object(), "Coins");
  purse->place({1, 0.5f}, {1, 0.5f}, {0, 0}, {kPurse, 56});
  rounded(purse->object(), color::surface, 12)->raycast_target = false;
  unlock->PriceText = label(purse->object(), "", theme::strong(22, color::gold), {10, 26, 10, 2});
  Text* held = label(purse->object(), "HELD", theme::strong(13, color::text_dim), {10, 4, 10, 32});
  held->style.align = {0, 0.5f};
  // Shares its rectangle with "HELD" and is aligned to the opposite end, so the word and the
  // number read as one line.
  Text* coins = label(purse->object(), "", theme::strong(13, color::text), {10, 4, 10, 32});
  coins->style.align = {1, 0.5f};
  unlock->Coins_Text = coins;
  unlock->OfferGO = &r->object();
  r->object().set_active(false);
  logic->add<ShowGameObject>()->HideGameObjectsGO = {&r->object()};
  return r;
}

// The tab pointers are copied into the callback, since the row itself is a local of the caller.
// With k = 1 "MIDDLE" turns red and "LIGHT" goes back to the plain surface; a k outside 0 and 1
// leaves both plain.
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
  // Set after the labels are assigned, because that assignment would overwrite it.
  selection->Player1Labels.RecalcBoosts = p.controller->add<Boosts>();
  selection->Player2Labels = p.right;
  selection->EventText = p.event;
  Object& body = p.frame.body->object();
  selection->Player1Empty = empty_line(body, 0);
  selection->Player2Empty = empty_line(body, 1);
  // The callbacks capture pointers by value, never the local screen or its alias p, so they do not
  // depend on locals that end with this function.
  selection->ShowReady = [fight = p.fight](bool ready) { fight->interactable = ready; };
  p.fight_hub->ReadyFighters = [selection] { return selection->shown_models(); };
  if (options.online)
    // The opponent's strength as drawn for this fight is kept beside the fight setup.
    p.fight->add_action(action_name("SelectionScene", "SaveMultiplayerOppoenentStrenght"), [selection] {
      // Read at the press, not while building, so it is the strength of the opponent shown then.
      // The cast drops any fraction: 71.9 would be saved as 71.
      selection->SaveMultiplayerOppoenentStrenght(
          static_cast<int>(total_strength(selection->Script_Prefab_Player2)));
    });
  // Without browsing, the class callbacks are not set here and no unlock offer exists.
  if (!options.browse) return screen;

  const BrowseRow mine = browse_row(body, 0);
  p.sides->add(mine.rect);
  ZUB_ACTION(mine.left, SelectionScene, selection, Player1SwipeL);
  ZUB_ACTION(mine.right, SelectionScene, selection, Player1SwipeR);
  for (int k = 0; k < 2; ++k)
    ZUB_ACTION_WITH(mine.classes[k], SelectionScene, selection, SelectWeightClass_player1, k);
  // The loop index is both the class sent on a press and the tab that class_look lights, so the
  // tab order must match the class numbers.
  selection->ShowClass1 = class_look(mine);
  p.sides->add(unlock_offer(scene, body, selection));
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
