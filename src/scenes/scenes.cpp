#include "scenes/scenes.h"

#include "scenes/career_scenes.h"
#include "scenes/empty_scene.h"

namespace zub {

void register_scenes() {
  register_empty_scene();
  register_career_start_scene();
  register_career_scene();
  register_career_show_scene();
}

}  // namespace zub
