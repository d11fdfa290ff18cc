/*
 * Builds a bare screen with one line of text and a component that wipes the saves, then hands over
 * to the start-up scene.
 */
#include "scenes/reset_saves_scene.h"

#include "online/reset_saves.h"
#include "platform/scene/engine.h"
#include "platform/ui/canvas.h"
#include "scenes/theme/palette.h"
#include "scenes/theme/parts.h"
#include "shell/load_level.h"
#include "shell/scene_names.h"

namespace zub {

void register_reset_saves_scene() {
  Engine::register_scene(std::string(scene_names::ResetSaves), [](Scene& scene) {
    Object* root = scene.create("Canvas");
    root->add<Canvas>();
    theme::flat(theme::filler(*root, "Backdrop")->object(), theme::color::backdrop);
    theme::label(*root, "DELETING ALL SAVES", theme::heading(40, theme::color::text_dim));
    Object* logic = scene.create("GameLogic");
    auto* hub = logic->add<LoadLevel>();
    // The wipe and the loader sit on the same object, so the captured hub lives as long as the
    // callback's owner.
    logic->add<Reset_Saves>()->then = [hub] { hub->LoadLevelFunc(std::string(scene_names::MovieScene)); };
  });
}

}  // namespace zub
