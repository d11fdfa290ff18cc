/*
 * Lays out one screen for two scenes and wires its components to each other by pointer. A single
 * build function makes the stage, the attribute rows and the two figures for both, then splits:
 * the online scene gets a button that buys points and ends there, while the other goes on to
 * training, tickets, boosts and videos. Abillity_Script sits at the centre, and the later
 * components are given it, or one another, as they are made, so the order of creation matters.
 */
#include "scenes/attributes_scene.h"

#include <fmt/format.h>

#include "fighter/looks_rows.h"
#include "fighter/store_keys.h"
#include "fighter/wallet_labels.h"
#include "platform/scene/engine.h"
#include "platform/storage/stores.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "progression/ad_manager.h"
#include "progression/boosts.h"
#include "scenes/attributes_parts.h"
#include "scenes/celebration.h"
#include "scenes/theme/buttons.h"
#include "scenes/theme/icons.h"
#include "scenes/theme/palette.h"
#include "scenes/theme/parts.h"
#include "scenes/theme/tabs.h"
#include "shell/load_level.h"
#include "shell/scene_names.h"

namespace zub {

namespace {

// A caption and a wallet figure side by side, as a chip.
Text* chip(Object& parent, const char* caption, glm::vec2 anchor, glm::vec2 at, float width, glm::vec4 tint) {
  RectTransform* r = theme::node(parent, caption);
  r->place(anchor, anchor, at, {width, 50});
  theme::rounded(r->object(), theme::color::surface_raised, 12)->raycast_target = false;
  Text* c = theme::label(r->object(), caption, theme::strong(17, theme::color::text_dim),
                         {14, 0, width * 0.45f, 0});
  c->style.align = {0, 0.5f};
  // The returned figure is what callers work with: they hang a wallet component on its object or
  // give the text to the screen. It reads 0 until one of those writes to it.
  Text* figure = theme::label(r->object(), "0", theme::figure(32, tint), {width * 0.5f, 0, 14, 0});
  figure->style.align = {1, 0.5f};
  return figure;
}

void build(Scene& scene, bool online) {
  store_parts::Screen s =
      store_parts::screen(scene, online ? "ONLINE FIGHTER" : "ATTRIBUTES",
                          std::string(online ? scene_names::Multiplayer : scene_names::MainMenu), false);
  s.game->add<MyBannerAds>();
  Object* beep = store_parts::refusal_sound(*s.game);
  Object& panel = s.panel->object();
  const float w = s.panel_width;

  auto* screen = s.game->add<Abillity_Script>();
  screen->MultiplayerBool = online;
  // Needs a stage with at least one anchor, because front() on an empty container is undefined.
  screen->display.anchor = s.stage.anchors.front();
  screen->display.looks = kAttributeLooks;
  screen->BeepSoundGO = beep;
  Object* spend_sound = scene.create("SpendSound");
  store_parts::give_sound(*spend_sound, "Sounds/AddPoints");
  screen->Add_AbillitySound_GO = spend_sound;
  theme::FighterPlate plate = theme::fighter_plate(*s.frame.root, s.fighter_x, store_parts::kMargin - 8, 84);
  screen->labels.name = plate.name;
  screen->labels.style = plate.detail;
  screen->labels.flag = plate.flag;

  // The distance from the panel's top edge to the next free row, raised after each block. Offline
  // it goes 74 for browsing, 74 + 310 + 4 = 388 for the two figures and 448 for the buttons;
  // online the figures come at 314 and the buy button at 374.
  float top = 0;
  if (!online) {
    store_parts::fighter_browsing(s, panel, w, 60, screen, "Abillity_Script");
    top = 74;
  }
  top += attributes_parts::attribute_rows(*screen, panel, w, top) + 4;

  // Both chips hang from the middle of the top edge. For a panel 400 wide each is 194 wide with
  // its centre 103 to one side, so they reach the panel's edges and leave 12 between them.
  Text* total = chip(panel, "TOTAL STRENGTH", {0.5f, 1}, {-(w / 4 + 3), -top}, w / 2 - 6, theme::color::text);
  screen->Player1TotalStrength = total;
  Text* points = chip(panel, online ? "ONLINE POINTS" : "ABILITY POINTS", {0.5f, 1}, {w / 4 + 3, -top},
                      w / 2 - 6, theme::color::gold);
  screen->Global_AbillityPointsGO = &points->object();
  if (online)
    points->object().add<GlobalMultiplayerAttributes>();
  else
    points->object().add<GlobalAbillityPoints>();
  top += 60;

  screen->MAX_AbillityPointsBorderGO = store_parts::hidden_notice(
      *s.frame.root, "AT ITS PEAK", "This attribute has reached what this fighter can be.");
  screen->Max_PermanentBorderGO =
      store_parts::hidden_notice(*s.frame.root, "FULLY TRAINED",
                                 "This fighter has reached his full strength; boosts can take him further.");

  if (online) {
    screen->MP_Points_GO = store_parts::hidden_notice(*s.frame.root, "NO ONLINE POINTS",
                                                      "Win online fights or buy points with gold below.");
    Button* buy = theme::button(panel, theme::ButtonKind::reward, "100 POINTS FOR 2.000 GOLD", {w, 66},
                                theme::icon::coin);
    buy->object().get<RectTransform>()->place({0.5f, 1}, {0.5f, 1}, {0, -top}, {w, 66});
    // The component added to the points figure above, so the purchase and the figure shown belong
    // to one object. The refusal sound goes on that object too.
    auto* seller = points->object().get<GlobalMultiplayerAttributes>();
    store_parts::give_sound(points->object(), "Sounds/Refusal");
    ZUB_ACTION(buy, GlobalMultiplayerAttributes, seller, Fake_Buy_Points, 100);
    // Nothing below is built for the online fighter: no training, tickets, boosts or videos.
    return;
  }

  // Training and boosts share the last row; the pictures' bar lies under the training panel.
  attributes_parts::picture_download(s);
  TrainingPoints* run = attributes_parts::training_panel(s, *screen);
  Object* ads_object = scene.create("Ads");
  auto* ads = ads_object->add<AdManager>();
  // The two sides refer to each other: the ads component gets the run, and the run gets the object
  // that carries the ads. Both have to exist before either can be wired.
  ads->Training_P_Script = run;
  ads->trainingScript = run;
  run->AdMAnagerGO = ads_object;

  Button* train =
      theme::button(panel, theme::ButtonKind::primary, "TRAIN", {w / 2 - 6, 70}, theme::icon::timer);
  train->object().get<RectTransform>()->place({0, 1}, {0, 1}, {0, -top}, {w / 2 - 6, 70});
  ZUB_ACTION(train, TrainingPoints, run, StartTraining);
  // 78 is the button's height of 70 and a gap of 8, which puts the figure just under its button;
  // the boosts figure on the right does the same.
  Text* tickets = chip(panel, "TICKETS", {0, 1}, {0, -(top + 78)}, w / 2 - 6, theme::color::text);
  // One ticket label serves two users: the run reaches it through its object, the ads through the
  // component itself.
  auto* ticket_label = tickets->object().add<GlobalTrainingTickets>();
  run->GlobalTraining_Tickets_GO = &tickets->object();
  ads->globalticketsScript = ticket_label;

  Button* boost =
      theme::button(panel, theme::ButtonKind::reward, "BOOST +1%", {w / 2 - 6, 70}, theme::icon::power);
  boost->object().get<RectTransform>()->place({1, 1}, {1, 1}, {0, -top}, {w / 2 - 6, 70});
  Text* wallet = chip(panel, "BOOSTS", {1, 1}, {0, -(top + 78)}, w / 2 - 6, theme::color::gold);
  auto* boosts = wallet->object().add<Boosts>();
  store_parts::give_sound(wallet->object(), "Sounds/Refusal");
  // An empty object, switched off, fills this slot, so there is nothing to see on this screen even
  // if it is switched on.
  boosts->UnlockBorder_GO = scene.create("NoLock");
  boosts->UnlockBorder_GO->set_active(false);
  boosts->InfoBorder = store_parts::hidden_notice(*s.frame.root, "TEN BOOSTS ON HIM",
                                                  "A fighter takes at most ten boosts into a fight.");
  // Hands over the address of the screen's own member, not a copy, so Boosts works on what the
  // screen holds at that moment. The screen must outlive this function.
  boosts->SelectionScript = [screen] { return &screen->Script_Prefab_Player1; };
  ZUB_ACTION(boost, Boosts, boosts, Add_Boost_Points);
  ads->Boosts = &wallet->object();
  // A boost put on, by the button or by a video, is cheered over the fighter.
  boosts->UI_SequenceGO = celebration(*s.frame.root, kBurstFlipbook, {s.fighter_x, 0.5f}, {-70, 60}, 440);
  ads->Boost_Sequence = boosts->UI_SequenceGO;
  run->No_Tickets =
      store_parts::hidden_notice(*s.frame.root, "NO TRAINING TICKETS", "A video pays for one run.");
  // Made as a child of the notice, which is dereferenced here, so No_Tickets has to be set first.
  Button* video =
      theme::button(*run->No_Tickets, theme::ButtonKind::reward, "WATCH", {150, 56}, theme::icon::gift);
  video->object().get<RectTransform>()->place({1, 0}, {1, 0}, {-20, 14}, {150, 56});
  ZUB_ACTION(video, AdManager, ads, Show_Tickets_Training);
}

}  // namespace

// Only stores the two builders under their names; a scene is built when the engine runs the one it
// was given. This has to be called before either name is loaded.
void register_attributes_scenes() {
  Engine::register_scene("Attributes", [](Scene& scene) { build(scene, false); });
  Engine::register_scene("AttributesOnline", [](Scene& scene) { build(scene, true); });
}

}  // namespace zub
