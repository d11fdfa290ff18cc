// "Missions": a card per category with a mission still to do: how many are done, the next one's
// words and rewards, and the category's progress as a bar.
#include <fmt/format.h>

#include "career/mission_rows.h"
#include "career/missions.h"
#include "fighter/wallet_labels.h"
#include "platform/scene/engine.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "scenes/loading_cover.h"
#include "scenes/theme/bars.h"
#include "scenes/theme/icons.h"
#include "scenes/theme/list.h"
#include "scenes/theme/palette.h"
#include "scenes/theme/parts.h"
#include "scenes/theme/screen_frame.h"
#include "scenes/versus_scenes.h"
#include "shell/load_level.h"

namespace zub {
namespace {

using namespace theme;

constexpr float kRowWidth = 860, kRowHeight = 150, kRowGap = 14;

// The icon's colour by its number: white, yellow, light blue, violet, sand.
glm::vec4 icon_colour(int id) {
  switch (id) {
    case 2:
      return color::rgb(0xFFF353);
    case 3:
      return color::rgb(0x53CDFF);
    case 4:
      return color::rgb(0xBA6EEA);
    case 5:
      return color::rgb(0xEAC36E);
    default:
      return color::text;
  }
}

char32_t category_icon(Catetegory c) {
  switch (c) {
    case Catetegory::Tournament:
      return icon::trophy;
    case Catetegory::Challanges:
      return icon::star;
    case Catetegory::Multiplayer:
      return icon::diamond;
    default:
      return icon::versus;
  }
}

std::string title_of(const Achievement& a) {
  // The categories as the menus name them.
  switch (a.archievment_Type) {
    case Catetegory::QuickFight:
      return "QUICK FIGHT";
    case Catetegory::Tournament:
      return "TOURNAMENTS";
    case Catetegory::Challanges:
      return "CHALLENGES";
    case Catetegory::Multiplayer:
      return "ONLINE";
    default:
      return a.archievmentName;
  }
}

Text* text_at(Object& parent, glm::vec2 anchor, glm::vec2 at, glm::vec2 size, const TextStyle& style,
              float align) {
  RectTransform* r = node(parent, "Text");
  r->place(anchor, anchor, at, size);
  Text* t = label(r->object(), "", style);
  t->style.align = {align, 0.5f};
  t->raycast_target = false;
  return t;
}

// Fills the list when the screen opens: the counts are those of now.
class achievmentsystem_base : public Component {
 public:
  RectTransform* list = nullptr;
  Text* Empty_Text = nullptr;
  std::vector<Achievement> achievments;

  void Start() override {
    achievments = mission_rows(mission_templates());
    if (Empty_Text) Empty_Text->text = achievments.empty() ? "Every mission is done. Well fought!" : "";
    float top = 0;
    for (const Achievement& a : achievments) {
      row(a, top);
      top += kRowHeight + kRowGap;
    }
    list->size.y = top;
  }

 private:
  void row(const Achievement& a, float top) {
    RectTransform* r = node(list->object(), a.archievmentName);
    r->place({0.5f, 1}, {0.5f, 1}, {0, -top}, {kRowWidth, kRowHeight});
    Object& o = r->object();
    rounded(o, color::surface_raised, 16)->raycast_target = false;
    RectTransform* badge = node(o, "Icon");
    badge->place({0, 0.5f}, {0, 0.5f}, {18, 0}, {96, 96});
    disc(badge->object(), color::surface)->raycast_target = false;
    icon_label(badge->object(), category_icon(a.archievment_Type), 56, icon_colour(a.colorid))
        ->raycast_target = false;
    text_at(o, {0, 1}, {132, -10}, {460, 40}, heading(38), 0)->text = title_of(a);
    Text* desc = text_at(o, {0, 1}, {132, -50}, {470, 52}, body(20, color::text_dim), 0);
    desc->style.wrap = true;
    desc->text = a.archievmentDesc;
    text_at(o, {1, 1}, {-20, -10}, {120, 40}, figure(38, color::gold), 1)->text =
        fmt::format("{}/{}", a.counts, a.maxCounts);
    RectTransform* bar_at = node(o, "Progress");
    bar_at->place({0, 0}, {0, 0}, {132, 14}, {400, 30});
    progress_bar(bar_at->object(), a.procent / 100, percent_text(a.procent), {400, 30});
    // The next mission's rewards, each its figure over its word.
    struct Reward {
      const char* word;
      const std::string* amount;
      glm::vec4 tone;
    };
    const Reward rewards[] = {{"GOLD", &a.gold, color::gold},
                              {"BOOSTS", &a.boost, color::red},
                              {"POINTS", &a.abillitypoints, color::text}};
    float x = -20;
    for (const Reward& reward : rewards) {
      if (*reward.amount == "0") continue;
      text_at(o, {1, 0}, {x, 34}, {90, 36}, figure(34, reward.tone), 1)->text = *reward.amount;
      text_at(o, {1, 0}, {x, 12}, {90, 22}, strong(15, color::text_dim), 1)->text = reward.word;
      x -= 104;
    }
  }
};

void build(Scene& scene) {
  ScreenFrame frame = screen_frame(scene, "MISSIONS");
  Object* controller = scene.create("Missions");
  auto* back_hub = controller->add<LoadLevel>();
  add_loading_cover(scene).attach(*back_hub);
  ZUB_ACTION(frame.back, LoadLevel, back_hub, LoadLevelFunc, "MainMenu");
  frame.wallet.gold->object().add<GlobalGoldScript>();
  Object& body = frame.body->object();
  List rows = theme::list(body, {kRowWidth + 20, 560});
  rows.view->object().get<RectTransform>()->place({0.5f, 1}, {0.5f, 1}, {0, 0}, {kRowWidth + 20, 576});
  auto* screen = controller->add<achievmentsystem_base>();
  screen->list = rows.content;
  RectTransform* empty = node(body, "Empty");
  empty->place({0.5f, 0.5f}, {0, 0}, {600, 80});
  screen->Empty_Text = label(empty->object(), "", theme::body(26, color::text_dim));
}

}  // namespace

void register_missions_scene() { Engine::register_scene("Missions", build); }

}  // namespace zub
