/*
 * Registers a scene that holds only a canvas with a flat backdrop and, on an object of its own,
 * the ContinuenExtScene component that takes over from there.
 */
#include "scenes/empty_scene.h"

#include "platform/scene/engine.h"
#include "platform/ui/canvas.h"
#include "scenes/theme/palette.h"
#include "scenes/theme/parts.h"
#include "shell/scene_names.h"
#include "shell/scene_steps.h"

namespace zub {

void register_empty_scene() {
  Engine::register_scene(std::string(scene_names::EmptyScene), [](Scene& scene) {
    Object* root = scene.create("Canvas");
    root->add<Canvas>();
    theme::flat(theme::filler(*root, "Backdrop")->object(), theme::color::backdrop);
    scene.create("Continue")->add<ContinuenExtScene>();
  });
}

}  // namespace zub
