// The versus screens of the quick fight, the challenges and the tournaments.
#include "platform/scene/engine.h"
#include "scenes/versus_scenes.h"
#include "scenes/versus_screen.h"
#include "shell/load_level.h"
#include "shell/scene_names.h"

namespace zub {
namespace {

// `back` is kept as a view inside the registered builder, so it must point to text that lasts as
// long as the registration, as the scene name constants do. The title is owned by the lambda and
// not moved out of it, so the scene can be built again.
void versus(std::string_view name, std::string title, bool browse, std::string_view back) {
  Engine::register_scene(std::string(name), [title = std::move(title), browse, back](Scene& scene) {
    VersusScreen screen = versus_screen(scene, {.title = title, .browse = browse});
    ZUB_ACTION_WITH(screen.poster.frame.back, LoadLevel, screen.poster.back_hub, LoadLevelFunc,
                    std::string(back));
  });
}

}  // namespace

void register_versus_scenes() {
  // The quick fight is the one entry with browsing on; the other two open with it off.
  versus(scene_names::CharacterScene, "QUICK FIGHT", true, scene_names::MainMenu);
  versus(scene_names::Ch_Show_Fighter, "CHALLENGE", false, scene_names::Ch_Tree);
  versus(scene_names::TournamentShow, "TOURNAMENT", false, scene_names::Tournament_Tree);
}

}  // namespace zub
