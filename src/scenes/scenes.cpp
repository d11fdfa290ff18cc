#include "scenes/scenes.h"

#include "scenes/tutorial_scene.h"

#include "scenes/career_scenes.h"
#include "scenes/customization.h"
#include "scenes/empty_scene.h"
#include "scenes/fight_scene.h"
#include "scenes/main_menu.h"
#include "scenes/movie_scene.h"

namespace zub {

void register_scenes() {
  register_tutorial_scene();
  register_empty_scene();
  register_main_menu();
  register_customization();
  register_movie_scene();
  register_fight_scene();
  register_career_start_scene();
  register_career_scene();
  register_career_show_scene();
}

}  // namespace zub
