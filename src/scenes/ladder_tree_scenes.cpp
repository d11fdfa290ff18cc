// The running ladders: the challenge's seven steps as the rungs of a ladder, strongest at the top, and
// the tournament's bracket of eight with its lines to the final. Both have the group tabs and the way
// to give the ladder up.
#include <fmt/format.h>

#include "platform/scene/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "scenes/fighter_choice.h"
#include "scenes/ladder_tabs.h"
#include "scenes/theme/buttons.h"
#include "scenes/theme/icons.h"
#include "scenes/theme/palette.h"
#include "scenes/theme/parts.h"
#include "scenes/theme/screen_frame.h"
#include "scenes/versus_scenes.h"
#include "shell/load_level.h"
#include "shell/scene_names.h"
#include "versus/challenge_script.h"
#include "versus/show_your_fighter.h"

namespace zub {
namespace {

using namespace theme;

constexpr float kTabsHeight = 80;  // the group tabs above either tree

struct Tree {
  ScreenFrame frame;
  ChallengeScript* script = nullptr;
  Object* area = nullptr;  // below the tabs
  FighterStage stage;      // the challenge's only
  GroupTabs tabs;
};

Text* text_in(Object& parent, const char* name, glm::vec2 anchor, glm::vec2 at, glm::vec2 size,
              const TextStyle& style, float align = 0.5f) {
  RectTransform* r = node(parent, name);
  r->place(anchor, anchor, at, size);
  Text* t = label(r->object(), "", style);
  t->style.align = {align, 0.5f};
  t->style.best_fit = true;
  t->raycast_target = false;
  return t;
}

// A face colour for a step or round: the next red, an open one raised, a locked one sunk.
void colour(Button* b, StepLook look) {
  if (!b) return;
  Object* face = b->object().child("Face");
  if (!face) return;
  face->get<Image>()->color = look.next ? color::red : look.open ? color::surface_raised : color::surface;
  // A locked step's words sink into the rung.
  const float fade = look.open ? 1.0f : 0.35f;
  std::vector<Text*> words;
  b->object().get_all_in_children(words);
  for (Text* text : words) text->style.color.w = fade;
}

Tree tree_frame(Scene& scene, bool tournament) {
  Tree t;
  // The challenge's fighter stands beside his ladder; the bracket fills the screen.
  if (!tournament) t.stage = fighter_stage(scene);
  const MenuScreen screen =
      menu_screen(scene, tournament ? "TOURNAMENT" : "CHALLENGE", "Ladder", {.behind_3d = !tournament});
  t.frame = screen.frame;
  t.script = screen.controller->add<ChallengeScript>();
  t.script->tournament = tournament;
  t.script->hub = screen.hub;
  Object& body = t.frame.body->object();
  t.tabs = group_tabs(body, 600, 0);
  for (const GroupTab& tab : t.tabs.tabs) {
    const GameMode mode = tournament ? tournament_mode(tab.group) : challenge_mode(tab.group);
    ZUB_ACTION_WITH(tab.button, ChallengeScript, t.script, ChangeGameMode,
                    std::string(game_mode_info(mode).name));
  }
  t.script->ShowGroup = t.tabs.look();
  t.area = &filler(body, "Tree", {0, 0, 0, kTabsHeight})->object();
  t.script->Empty_Text =
      text_in(*t.area, "Empty", {0.5f, 0.5f}, {0, 0}, {600, 80}, theme::body(24, color::text_dim));
  t.script->Empty_Text->style.wrap = true;
  t.script->ShowStep = [script = t.script](int step, StepLook look) {
    colour(step < int(script->Challenge_Btns_List.size()) ? script->Challenge_Btns_List[std::size_t(step)]
                                                          : nullptr,
           look);
  };
  // The entered fighter and the way out of the ladder, in a bottom corner.
  const float side = tournament ? 1.0f : 0.0f;
  Text* yours = text_in(*t.area, "Yours", {side, 0}, {0, 150}, {240, 30}, strong(18, color::text_dim), side);
  yours->text = "YOUR FIGHTER";
  t.script->LadderParts.push_back(yours->object().parent());
  t.script->Fighter_Text = text_in(*t.area, "Fighter", {side, 0}, {0, 100}, {240, 48}, heading(40), side);
  Button* give_up = button(*t.area, ButtonKind::secondary, "GIVE UP", {200, 56}, icon::close);
  give_up->object().get<RectTransform>()->place({side, 0}, {side, 0}, {0, 20}, {200, 56});
  ZUB_ACTION(give_up, ChallengeScript, t.script, Reset_Challenge);
  t.script->LadderParts.push_back(&give_up->object());
  return t;
}

// The line that says why a ladder shows no one, on a panel over the tree.
// The way to the fighter choice sits under it: giving up a broken ladder, or entering a first one.
void empty_line(Tree& t) {
  RectTransform* r = node(*t.area, "Empty");
  r->place({0.5f, 0.5f}, {0, 0}, {640, 200});
  rounded(r->object(), color::surface, 18)->raycast_target = true;
  outlined(filler(r->object(), "Edge")->object(), color::line, 18);
  t.script->EmptyPanel = &r->object();
  t.script->Empty_Text = label(r->object(), "", theme::body(24, color::text), {24, 92, 24, 12});
  t.script->Empty_Text->style.wrap = true;
  Button* choose = button(r->object(), ButtonKind::primary, "CHOOSE A FIGHTER", {320, 64}, icon::fighter);
  choose->object().get<RectTransform>()->place({0.5f, 0}, {0.5f, 0}, {0, 18}, {320, 64});
  ZUB_ACTION(choose, ChallengeScript, t.script, Reset_Challenge);
}

// Seven rungs between two rails, step 1 at the bottom.
void ladder(Scene& scene) {
  Tree t = tree_frame(scene, false);
  auto* yours = scene.create("Your fighter")->add<Show_Your_Fighter>();
  yours->Player1.anchor = fighter_spot(scene, t.stage, {0.15f, 0.36f}, 15);
  yours->Player1.size = side_display_size(kDisplaySize);
  // Another group's tab shows that group's entered fighter.
  for (const GroupTab& tab : t.tabs.tabs)
    ZUB_ACTION_WITH(tab.button, Show_Your_Fighter, yours, CheckGameMode,
                    std::string(game_mode_info(challenge_mode(tab.group)).name));
  RectTransform* frame = node(*t.area, "Ladder");
  frame->anchor_min = {0.5f, 0};
  frame->anchor_max = {0.5f, 1};
  frame->pivot = {0.5f, 0.5f};
  frame->position = {110, 0};
  frame->size = {560, 0};
  Object& rails = frame->object();
  for (float x : {0.0f, 1.0f}) {
    RectTransform* rail = node(rails, "Rail");
    rail->anchor_min = {x, 0};
    rail->anchor_max = {x, 1};
    rail->pivot = {0.5f, 0.5f};
    rail->size = {12, 0};
    rounded(rail->object(), color::line, 6)->raycast_target = false;
  }
  constexpr int kSteps = kChallengeStages;
  constexpr float kRung = 58, kGap = 8;
  for (int s = 0; s < kSteps; ++s) {
    Button* rung = button(rails, ButtonKind::secondary, "", {520, kRung});
    rung->object().get<RectTransform>()->place({0.5f, 0}, {0.5f, 0}, {0, 4 + float(s) * (kRung + kGap)},
                                               {520, kRung});
    ZUB_ACTION_WITH(rung, ChallengeScript, t.script, StartChallenge, s);
    Object& o = rung->object();
    Text* step = text_in(o, "Step", {0, 0.5f}, {16, 0}, {80, 40}, heading(30, color::gold), 0);
    step->text = fmt::format("STEP {}", s + 1);
    t.script->Step_Names.push_back(text_in(o, "Name", {0, 0.5f}, {110, 0}, {260, 40}, heading(30), 0));
    t.script->Step_Strengths.push_back(
        text_in(o, "Strength", {1, 0.5f}, {-60, 0}, {110, 36}, figure(26, color::text_dim), 1));
    RectTransform* star = node(o, "Star");
    star->place({1, 0.5f}, {1, 0.5f}, {-14, 0}, {34, 34});
    icon_label(star->object(), icon::star, 30, color::gold)->raycast_target = false;
    t.script->Challenge_Btns_List.push_back(rung);
    t.script->Stars_List.push_back(&star->object());
  }
  empty_line(t);
}

// The bracket: eight names, four, two and the champion's place, joined by lines; a round button under
// each round.
void bracket(Scene& scene) {
  Tree t = tree_frame(scene, true);
  constexpr float kBox = 40, kBoxW = 170, kColumnGap = 44, kTop = 0, kHeight = 384;
  RectTransform* area = node(*t.area, "Bracket");
  area->place({0.5f, 0.5f}, {0, 0}, {3 * (kBoxW + kColumnGap) + kBoxW, 480});
  Object& o = area->object();
  auto* lines = &node(o, "Lines")->object();
  lines->get<RectTransform>()->stretch({0, 0, 0, 0});
  auto line = [lines](glm::vec2 from, glm::vec2 size) {
    RectTransform* r = node(*lines, "Line");
    r->place({0, 1}, {0, 1}, from, size);
    flat(r->object(), color::line)->raycast_target = false;
  };
  auto box = [&o](float x, float centre, bool mine, bool champion) {
    RectTransform* r = node(o, "Slot");
    r->place({0, 1}, {0, 0.5f}, {x, -centre}, {kBoxW, kBox});
    rounded(r->object(),
            champion ? color::gold_deep
            : mine   ? color::red_deep
                     : color::surface_raised,
            8)
        ->raycast_target = false;
    Text* t = label(r->object(), "-", heading(26), {10, 2, 10, 2});
    t->style.best_fit = true;
    t->raycast_target = false;
    return t;
  };
  const std::vector<std::vector<Text*>*> columns = {&t.script->Tournament_Stage1_Names,
                                                    &t.script->Tournament_Stage2_Names,
                                                    &t.script->Tournament_Stage3_Names};
  std::vector<float> centres;
  for (int i = 0; i < 8; ++i) centres.push_back(kTop + kHeight / 8 * (float(i) + 0.5f));
  constexpr const char* kRounds[] = {"QUARTER-FINAL", "SEMI-FINAL", "FINAL"};
  for (int c = 0; c < 3; ++c) {
    const float x = float(c) * (kBoxW + kColumnGap);
    for (std::size_t i = 0; i < centres.size(); ++i)
      columns[std::size_t(c)]->push_back(box(x, centres[i], i == 0, false));
    // Each pair's lines meet halfway to the next round's box.
    std::vector<float> next;
    for (std::size_t i = 0; i + 1 < centres.size(); i += 2) {
      const float mid = (centres[i] + centres[i + 1]) / 2;
      const float stub = kColumnGap / 2;
      line({x + kBoxW, -centres[i] + 1}, {stub, 2});
      line({x + kBoxW, -centres[i + 1] + 1}, {stub, 2});
      line({x + kBoxW + stub - 1, -centres[i]}, {2, centres[i + 1] - centres[i]});
      line({x + kBoxW + stub, -mid + 1}, {stub, 2});
      next.push_back(mid);
    }
    Button* round = button(o, c == 0 ? ButtonKind::primary : ButtonKind::secondary, kRounds[c], {kBoxW, 56});
    round->object().get<RectTransform>()->place({0, 0}, {0, 0}, {x, 0}, {kBoxW, 56});
    ZUB_ACTION_WITH(round, ChallengeScript, t.script, StartChallenge, c);
    t.script->Challenge_Btns_List.push_back(round);
    centres = next;
  }
  // The champion's place at the end of the final's line.
  const float x = 3 * (kBoxW + kColumnGap);
  Text* champion = box(x, centres[0], false, true);
  champion->text = "CHAMPION";
  champion->style.color = color::text;
  empty_line(t);
}

}  // namespace

void register_ladder_scenes() {
  register_ladder_choice_scenes();
  Engine::register_scene(std::string(scene_names::Ch_Tree), ladder);
  Engine::register_scene(std::string(scene_names::Tournament_Tree), bracket);
}

}  // namespace zub
