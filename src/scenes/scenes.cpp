#include "scenes/scenes.h"

#include "scenes/customization.h"
#include "scenes/empty_scene.h"
#include "scenes/main_menu.h"

namespace zub {

void register_scenes() {
  register_empty_scene();
  register_main_menu();
  register_customization();
}

}  // namespace zub
