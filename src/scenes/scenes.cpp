#include "scenes/scenes.h"

#include "scenes/empty_scene.h"
#include "scenes/fight_scene.h"

namespace zub {

void register_scenes() {
  register_empty_scene();
  register_fight_scene();
}

}  // namespace zub
