#include "scenes/store_scene.h"

#include <memory>

#include "fighter/game_modes.h"
#include "platform/scene/engine.h"
#include "progression/ad_manager.h"
#include "progression/coach_store.h"
#include "progression/item_store.h"
#include "scenes/store_pages.h"
#include "scenes/theme/tabs.h"
#include "shell/scene_names.h"

namespace zub {

namespace {

constexpr float kTabs = 72;
constexpr int kTattooTab = 5;
const std::vector<std::string> kTabNames{"PACKS", "GLOVES",  "THAI GLOVES", "SHORTS",
                                         "HAIR",  "TATTOOS", "COACHES"};
const char* const kItemKinds[] = {"gloves", "thai", "shorts", "hair", "tattoo"};

void build_store(Scene& scene, bool online) {
  store_parts::Screen s = store_parts::screen(
      scene, "STORE", std::string(online ? scene_names::Multiplayer : scene_names::MainMenu), true, kTabs);
  // Every store but the online one makes the next fight a quick fight.
  if (!online) s.game->add<reset_GoldStore>();
  s.game->add<MyBannerAds>();
  Object* beep = store_parts::refusal_sound(*s.game);
  store_parts::ShownPlayer* shown = store_parts::shown_player(s);

  std::vector<store_pages::Page> pages;
  pages.push_back(store_pages::packs(s, s.panel->object(), *beep));
  for (const char* kind : kItemKinds)
    pages.push_back(store_pages::items(s, s.panel->object(), *beep, *shown, kind));
  pages.push_back(store_pages::coaches(s, s.panel->object(), *beep));

  theme::TabStrip* tabs = theme::tab_strip(s.top->object(), kTabNames, 0, 1200);
  tabs->object().get<RectTransform>()->stretch();
  auto opened = std::make_shared<std::vector<bool>>(pages.size(), false);
  tabs->on_select = [pages, opened, shown](int chosen) {
    for (std::size_t i = 0; i < pages.size(); ++i) pages[i].root->set_active(static_cast<int>(i) == chosen);
    // The fighter shows as he is, then wearing what the chosen page has on show; he turns to show
    // a tattoo wherever it sits.
    if (shown->display.body != nullptr) shown->reload();
    shown->turning = chosen == kTattooTab;
    const auto at = static_cast<std::size_t>(chosen);
    auto* store = pages[at].root->get_in_children<ItemStore>();
    if (store == nullptr) return;
    // The online mode opens every item view as its store starts.
    if (!(*opened)[at] && current_game_mode() != GameMode::Multiplayer)
      store->Activate_Visual_Store();
    else
      store->redraw();
    (*opened)[at] = true;
  };
  tabs->Select(0);
}

}  // namespace

void register_store_scenes() {
  Engine::register_scene("Store", [](Scene& scene) { build_store(scene, false); });
  Engine::register_scene("StoreOnline", [](Scene& scene) { build_store(scene, true); });
}

}  // namespace zub
