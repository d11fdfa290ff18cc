/*
 * Builds the fighter editor: a hidden logic object with the editing components, and a screen of
 * pages, tabs and labels around a 3D fighter. Control runs both ways. The page functions bind each
 * button or slider to a component's method and also store the widget's pointer in that component
 * or in EditorScreen, which can then update it. The components come first because the later steps
 * write into them. One builder serves the offline and the online scene, told apart by a flag.
 */
#include "scenes/customization.h"

#include <algorithm>
#include <string>

#include "editor/custom_clothes.h"
#include "editor/custom_hairs_beards.h"
#include "editor/customize_body.h"
#include "editor/fighter_editor.h"
#include "editor/player_info.h"
#include "editor/player_looks.h"
#include "fighter/looks_rows.h"
#include "fighter/store_keys.h"
#include "platform/scene/engine.h"
#include "platform/storage/stores.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "scenes/editor_screen.h"
#include "scenes/loading_cover.h"
#include "scenes/theme/back_key.h"
#include "scenes/theme/buttons.h"
#include "scenes/theme/fighter_stage.h"
#include "scenes/theme/palette.h"
#include "scenes/theme/panels.h"
#include "scenes/theme/parts.h"
#include "scenes/theme/screen_frame.h"
#include "scenes/theme/tabs.h"
#include "shell/load_level.h"
#include "shell/scene_names.h"
#include "shell/sound_settings.h"

namespace zub {
namespace {

// These lengths are in reference units on a screen 720 units high, the height that build() assumes
// when it turns them into fractions.
constexpr float kMargin = 28;
constexpr float kHeader = 104;
constexpr float kPanelWidth = 520;  // at most; less on a narrow screen
constexpr float kTabsHeight = 60;
constexpr float kWeightTabs = 64;  // the weight class tabs under the fighter

// Borrowed pointers to components that live on the logic object. A Parts value is a local of
// build(), so callbacks must copy out the pointer they need, as `info`, `body` and `screen` do
// below; capturing `p` by reference would dangle once the scene is built.
struct Parts {
  Create_CustomizeCharacter* editor = nullptr;
  PlayerInfoScript* info = nullptr;
  Customize_Body* body = nullptr;
  Custom_Clothes* clothes = nullptr;
  Custom_Hairs_Beards* hairs = nullptr;
  PlayerLooks* looks = nullptr;
  EditorScreen* screen = nullptr;
};

Parts add_components(Object& on, bool online) {
  Parts p;
  p.editor = on.add<Create_CustomizeCharacter>();
  p.info = on.add<PlayerInfoScript>();
  p.body = on.add<Customize_Body>();
  p.clothes = on.add<Custom_Clothes>();
  p.hairs = on.add<Custom_Hairs_Beards>();
  p.looks = on.add<PlayerLooks>();
  p.screen = on.add<EditorScreen>();
  // The flag reaches the editor and its four editing parts; PlayerLooks and EditorScreen are not
  // given it.
  p.editor->MultiplayerBool = p.info->MultiplayerBool = p.body->MultiplayerBool = p.clothes->MultiplayerBool =
      p.hairs->MultiplayerBool = online;
  p.editor->info = p.info;
  p.editor->body = p.body;
  p.editor->clothes = p.clothes;
  p.editor->hairs = p.hairs;
  // The links run in both directions, so they are made only after the components have been added.
  p.body->editor = p.clothes->editor = p.hairs->editor = p.screen->editor = p.editor;
  p.screen->body = p.body;
  p.screen->clothes = p.clothes;
  p.screen->hairs = p.hairs;
  return p;
}

// The back button's scene: the menu that opened the editor, or the main menu.
std::string way_back() {
  // The stored name is checked against the registered scenes, so a missing or outdated one leads
  // to the main menu and not to a scene that cannot be loaded.
  std::string menu = plain_prefs().get_string(plain_keys::MenuScene);
  return Engine::has_scene(menu) ? menu : std::string(scene_names::MainMenu);
}

Object* page(Object& panel, const char* name) {
  // The pages share one rectangle. Its top inset of 60 + 16 = 76 clears the tab strip, which
  // starts 10 down and ends at 70.
  RectTransform* r = theme::filler(panel, name, {0, 0, 0, kTabsHeight + 16});
  return &r->object();
}

void fighter_page(Object& panel, Parts& p) {
  Object* o = page(panel, "FighterPage");
  p.screen->pages.push_back(o);
  InputField* first = field_row(*o, "FIRST NAME", 10);
  InputField* last = field_row(*o, "SURNAME", 10 + kRowPitch);
  // The component gets the fields themselves, which is why the callbacks below can ignore the text
  // they are passed.
  p.info->_PlayerName = first;
  p.info->_PlayerSurName = last;
  PlayerInfoScript* info = p.info;
  // Two stages: each change goes to PlayerNameFunc, while saving waits for the end of the edit.
  first->on_changed = [info](const std::string&) { info->PlayerNameFunc(); };
  first->on_end_edit = [info](const std::string&) { info->SavePlayerName(); };
  last->on_changed = [info](const std::string&) { info->PlayerSurNameFunc(); };
  last->on_end_edit = [info](const std::string&) { info->SavePlayerSurname(); };
  // This row is the one made with `true` and the one whose previous arrow is bound; the other
  // cycle rows bind `next` alone.
  p.screen->country = cycle_row(*o, "COUNTRY", 10 + 2 * kRowPitch, true);
  ZUB_ACTION(p.screen->country.previous, PlayerInfoScript, info, Country_Left_Swipe);
  ZUB_ACTION(p.screen->country.next, PlayerInfoScript, info, Country_Right_Swipe);
  // The row's text and swatch are lent to the component, so a swipe can update both without
  // knowing the page.
  p.info->Country_Text_Border = p.screen->country.value;
  p.info->Country_Image_Border = p.screen->country.swatch;
}

void body_page(Object& panel, Parts& p) {
  Object* o = page(panel, "BodyPage");
  p.screen->pages.push_back(o);
  Customize_Body* body = p.body;
  EditorScreen& s = *p.screen;
  // Rows are kept in EditorScreen so it can reach their values; the component methods do the
  // changing.
  s.skin = cycle_row(*o, "SKIN", 0, false);
  ZUB_ACTION(s.skin.next, Customize_Body, body, SwitchSkin);
  s.tone = cycle_row(*o, "MUSCLE DEFINITION", kRowPitch, false);
  ZUB_ACTION(s.tone.next, Customize_Body, body, Switch_Body_Normal);
  s.tattoo = cycle_row(*o, "TATTOO", 2 * kRowPitch, false);
  ZUB_ACTION(s.tattoo.next, Customize_Body, body, Change_Tattoos);
  s.weight = slider_row(*o, "WEIGHT", 3 * kRowPitch);
  // A drag hands its value over; an arrow steps the bar, which is then read.
  s.weight.slider->on_changed = [body](float v) { body->Body_Weight_New(v); };
  // Each arrow carries two actions that depend on running in the order added: step the bar, then
  // read it. Swapped, the fighter would get the weight from before the press.
  ZUB_ACTION(s.weight.less, Customize_Body, body, Weight_Step, -1);
  ZUB_ACTION(s.weight.less, Customize_Body, body, Body_Weight);
  ZUB_ACTION(s.weight.more, Customize_Body, body, Weight_Step, 1);
  ZUB_ACTION(s.weight.more, Customize_Body, body, Body_Weight);
  // The component holds the same slider that reports to it, which is what lets Weight_Step move
  // the bar.
  body->BodySlider = s.weight.slider;
  s.height = slider_row(*o, "HEIGHT", 4 * kRowPitch);
  s.height.slider->on_changed = [body](float v) { body->Body_Height_Changing(v); };
  // The slider runs from the tallest down: its + arrow makes the fighter taller.
  ZUB_ACTION(s.height.less, Customize_Body, body, Height_Step, 1);
  ZUB_ACTION(s.height.less, Customize_Body, body, Body_Height);
  // The signs are the reverse of the weight row's: plus passes -1, towards the tall end, and minus
  // passes 1.
  ZUB_ACTION(s.height.more, Customize_Body, body, Height_Step, -1);
  ZUB_ACTION(s.height.more, Customize_Body, body, Body_Height);
  body->Body_Height_Slider = s.height.slider;
}

void face_page(Object& panel, Parts& p) {
  Object* o = page(panel, "FacePage");
  p.screen->pages.push_back(o);
  // The four rows of this page go to one component, which handles colours as well as shapes.
  Custom_Hairs_Beards* hairs = p.hairs;
  EditorScreen& s = *p.screen;
  s.hair = cycle_row(*o, "HAIR", 0, false);
  ZUB_ACTION(s.hair.next, Custom_Hairs_Beards, hairs, ChangeHairs);
  s.hair_colour = cycle_row(*o, "HAIR COLOUR", kRowPitch, false);
  ZUB_ACTION(s.hair_colour.next, Custom_Hairs_Beards, hairs, Change_Hair_Color);
  s.beard = cycle_row(*o, "BEARD", 2 * kRowPitch, false);
  ZUB_ACTION(s.beard.next, Custom_Hairs_Beards, hairs, ChangeBeard);
  s.beard_colour = cycle_row(*o, "BEARD COLOUR", 3 * kRowPitch, false);
  ZUB_ACTION(s.beard_colour.next, Custom_Hairs_Beards, hairs, Change_Beard_Color);
}

void clothes_page(Object& panel, Parts& p) {
  Object* o = page(panel, "ClothesPage");
  p.screen->pages.push_back(o);
  Custom_Clothes* clothes = p.clothes;
  EditorScreen& s = *p.screen;
  s.gloves = cycle_row(*o, "GLOVES", 0, false);
  ZUB_ACTION(s.gloves.next, Custom_Clothes, clothes, Gloves_Change);
  s.shorts = cycle_row(*o, "SHORTS", kRowPitch, false);
  ZUB_ACTION(s.shorts.next, Custom_Clothes, clothes, Shorts_Change);
}

// The controls' panel down the right side, its page tabs at the top.
void control_panel(theme::ScreenFrame& frame, Parts& p, float width) {
  RectTransform* panel = theme::node(*frame.root, "Controls");
  panel->anchor_min = {1, 0};
  panel->anchor_max = {1, 1};
  panel->pivot = {1, 0.5f};
  // With the anchors stretched from bottom to top, a negative height is taken off the parent's:
  // 720 - (104 + 12 + 28) = 576.
  panel->size = {width, -(kHeader + 12 + kMargin)};
  // Shifts the centre so that the two gaps differ: (116 - 28) / 2 = 44 down. On a 720 high root
  // the panel then runs from 28 above the bottom to 116 below the top, clear of the header.
  panel->position = {-kMargin, -(kHeader + 12 - kMargin) / 2};
  Object& o = panel->object();
  // Opaque: a close-up's shoulder may reach behind it.
  Image* background = theme::rounded(o, theme::color::surface, 16);
  // The panel takes presses that miss its controls.
  background->raycast_target = true;
  p.looks->MainImage_BG = background;
  // Reads the sprite that rounded() has just set, so PlayerLooks has both the image and its normal
  // look; this must stay after the background is made.
  p.looks->Main_Customize_Sprite = background->sprite;
  theme::outlined(theme::filler(o, "Edge")->object(), theme::color::rgb(0x2A2E39), 16);
  theme::TabStrip* tabs = theme::tab_strip(o, {"FIGHTER", "BODY", "FACE", "CLOTHES"}, 0, width - 24);
  tabs->object().get<RectTransform>()->place({0.5f, 1}, {0.5f, 1}, {0, -10}, {width - 24, kTabsHeight});
  // Equal insets on both sides centre a column kPageWidth wide, whatever width the panel was
  // given.
  RectTransform* content =
      theme::filler(o, "Pages", {(width - kPageWidth) / 2, 12, (width - kPageWidth) / 2, 0});
  // Each call appends its page to EditorScreen's list, and a tab passes its index to Show(). The
  // calls must therefore keep the order of the tab words: FIGHTER is 0, BODY 1, FACE 2 and CLOTHES
  // 3.
  fighter_page(content->object(), p);
  body_page(content->object(), p);
  face_page(content->object(), p);
  clothes_page(content->object(), p);
  EditorScreen* screen = p.screen;
  tabs->on_select = [screen](int i) { screen->Show(i); };
  // The first tab is the main page; the others dress the fighter.
  for (std::size_t i = 0; i < tabs->tabs.size(); ++i) {
    // These actions come on top of on_select: one press both changes the page and tells
    // PlayerLooks which mode it is in.
    if (i == 0)
      ZUB_ACTION(tabs->tabs[i], PlayerLooks, p.looks, Back_MainScene);
    else
      ZUB_ACTION(tabs->tabs[i], PlayerLooks, p.looks, Start_Looks);
  }
}

// The three weight classes under the fighter; the lit bar marks the open one.
void weight_tabs(Object& root, Parts& p, float centre_x) {
  RectTransform* strip = theme::node(root, "WeightTabs");
  strip->anchor_min = strip->anchor_max = {centre_x, 0};
  strip->pivot = {0.5f, 0};
  strip->position = {0, kMargin};
  constexpr float kTab = 128, kGap = 10;
  // Three tabs and two gaps make 3 * 128 + 2 * 10 = 404. The tabs start at 0, 138 and 276, and the
  // last one ends exactly at 404.
  strip->size = {3 * kTab + 2 * kGap, kWeightTabs};
  const char* words[] = {"LIGHT", "MIDDLE", "HEAVY"};
  for (int i = 0; i < 3; ++i) {
    Button* b =
        theme::button(strip->object(), theme::ButtonKind::secondary, words[i], {kTab, kWeightTabs - 8});
    // The button is 8 shorter than the strip and hangs from its top, leaving room for the lit bar
    // below.
    b->object().get<RectTransform>()->place({0, 1}, {0, 1}, {float(i) * (kTab + kGap), 0},
                                            {kTab, kWeightTabs - 8});
    RectTransform* bar = theme::node(b->object(), "Lit");
    bar->anchor_min = {0.12f, 0};
    bar->anchor_max = {0.88f, 0};
    bar->pivot = {0.5f, 1};
    bar->size = {0, 4};
    // The bar's top edge is 4 under the button and the bar is 4 high, so it ends 8 below, at the
    // strip's lower edge.
    bar->position = {0, -4};
    Image* lit = theme::flat(bar->object(), glm::vec4(1));
    lit->raycast_target = false;
    // Slot i belongs to class i, in the order light, middle, heavy. The words, these slots and the
    // actions below must keep the same order.
    p.editor->WeightImageList[std::size_t(i)] = lit;
    // The action macro needs a method's name, so each class has a branch of its own instead of an
    // argument.
    if (i == 0) ZUB_ACTION(b, Create_CustomizeCharacter, p.editor, ShowLightWeight);
    if (i == 1) ZUB_ACTION(b, Create_CustomizeCharacter, p.editor, ShowMiddleWeight);
    if (i == 2) ZUB_ACTION(b, Create_CustomizeCharacter, p.editor, ShowHeavyWeight);
    EditorScreen* screen = p.screen;
    // Added after the class action so that, run in that order, the sliders are placed for the
    // class just opened and not for the one before.
    b->add_action("EditorScreen.place_sliders", [screen] { screen->place_sliders(); });
  }
}

// The fighter's name, style and country at the top of the room beside the panel.
void header_plate(Object& root, Parts& p, float centre_x) {
  RectTransform* r = theme::node(root, "FighterHeader");
  r->anchor_min = r->anchor_max = {centre_x, 1};
  r->pivot = {0.5f, 1};
  r->position = {0, -(kHeader + 8)};
  r->size = {420, 86};
  // The inset of 34 keeps the name above the 32 high line at the foot, leaving it 52 of the 86
  // units.
  Text* name = theme::label(r->object(), "", theme::heading(46), {0, 34, 0, 0});
  // The player types the name himself, so its length is unknown; best fit adapts the text to the
  // plate.
  name->style.best_fit = true;
  name->style.effect = TextEffect::shadow;
  p.screen->fighter_name = name;
  p.screen->header = &r->object();
  RectTransform* line = theme::node(r->object(), "Line");
  line->anchor_min = {0, 0};
  line->anchor_max = {1, 0};
  line->pivot = {0.5f, 0};
  line->size = {0, 32};
  // Style ends at 420 - 215 = 205, aligned right, and country starts at 215, aligned left. The
  // centred dot sits in the gap of 10 between them, so the line stays balanced around the middle
  // whatever the words.
  Text* style = theme::label(line->object(), "", theme::strong(20, theme::color::text_dim), {0, 0, 215, 0});
  style->style.align = {1, 0.5f};
  Text* country = theme::label(line->object(), "", theme::strong(20, theme::color::gold), {215, 0, 0, 0});
  country->style.align = {0, 0.5f};
  theme::label(line->object(), "\u00B7", theme::strong(20, theme::color::text_dim));
  // These two labels go to the editor component, while the name above went to EditorScreen.
  p.editor->Player1Style = style;
  p.editor->Player1Country = country;
}

void build(Scene& scene, bool online) {
  Object* logic = scene.create("Customize");
  logic->add<Sound_ON_OFF>();
  auto* hub = logic->add<LoadLevel>();
  add_loading_cover(scene).attach(*hub);
  // Must precede the panel, tabs and plate, which store their widgets in these components.
  Parts p = add_components(*logic, online);

  theme::ScreenFrame frame = theme::screen_frame(scene, online ? "ONLINE FIGHTER" : "FIGHTER EDITOR",
                                                 {.back = true, .wallet = false, .behind_3d = true});
  ZUB_ACTION_WITH(frame.back, LoadLevel, hub, LoadLevelFunc, way_back());

  // The root's width in reference units, 1280 at 16:9 and 960 at 4:3.
  const float units_wide = 720 * theme::screen_aspect();
  // At 16:9, 52 % would be about 666, so the limit of 520 holds. At 4:3 it is 499, and the panel
  // shrinks to leave the fighter room.
  const float panel_width = std::min(kPanelWidth, units_wide * 0.52f);
  // What is left for the fighter after the panel and three margins: left edge, between the two,
  // right edge. At 16:9 that is 1280 - 520 - 84 = 676.
  const float room = units_wide - panel_width - 3 * kMargin;
  // The middle of that room as a fraction of the width: (28 + 338) / 1280, about 0.29. The weight
  // tabs and the name plate use the same value, so they stay centred on him.
  const float fighter_x = (kMargin + room * 0.5f) / units_wide;
  theme::StageOptions stage_options;
  stage_options.spots = {{.screen_x = fighter_x, .turn = 12}};
  // His feet stand 30 units above the weight tabs: (28 + 64 + 30) / 720, about 0.17 of the height.
  stage_options.floor_y = (kMargin + kWeightTabs + 30) / 720;
  // A room of 600 or more gives the full 0.6 of the height. At 4:3 the room is about 377, a ratio
  // of 0.63, which the clamp raises to 0.8, so he stands 0.48 high and gets no smaller.
  stage_options.fighter_height = 0.6f * std::clamp(room / 600.0f, 0.8f, 1.0f);
  p.screen->stage = theme::fighter_stage(scene, stage_options);
  // One spot was asked for above, so the first anchor is his; the stage has to be built before
  // this line.
  p.editor->Player1GO.anchor = p.screen->stage.anchors.front();
  p.editor->Player1GO.looks = kEditorLooks;
  p.editor->Player1GO.controller = "EditorAnim";

  control_panel(frame, p, panel_width);
  weight_tabs(*frame.root, p, fighter_x);
  header_plate(*frame.root, p, fighter_x);

  theme::Notice* welcome = theme::notice(*frame.root, theme::NoticeKind::welcome, "MAKE HIM YOURS",
                                         "Pick a weight class, then shape your fighter page by page. Every "
                                         "change is kept at once.");
  // It rests over the empty foot of the controls' panel, clear of the fighter.
  welcome->object().get<RectTransform>()->place({1, 0}, {1, 0}, {-(kMargin + 12), kMargin + 12},
                                                {panel_width - 24, 170});
  welcome->object().set_active(false);
  // PlayerInfoScript gets the notice to show it, and PlayerLooks gets it to hide it.
  p.info->ActivateBorderGO = &welcome->object();
  // The welcome speaks of the pages; once the player is on one it has said its piece.
  p.looks->Hide_ByStart = {&welcome->object()};
  theme::bind_back_key(*welcome->close);
}

}  // namespace

void register_customization() {
  // Both scenes share the builder; the flag picks the title and what add_components tells the
  // editing parts.
  Engine::register_scene("Customization", [](Scene& scene) { build(scene, false); });
  Engine::register_scene("CustomizationOnline", [](Scene& scene) { build(scene, true); });
}

}  // namespace zub
