#include "scenes/scenes.h"

#include "scenes/career_scenes.h"
#include "scenes/empty_scene.h"
#include "scenes/fight_scene.h"
#include "scenes/main_menu.h"
#include "scenes/movie_scene.h"
#include "scenes/versus_scenes.h"

namespace zub {

void register_scenes() {
  register_empty_scene();
  register_main_menu();
  register_movie_scene();
  register_fight_scene();
  register_career_start_scene();
  register_career_scene();
  register_career_show_scene();
  register_versus_scenes();
  register_ladder_scenes();
  register_missions_scene();
  register_club_scene();
}

}  // namespace zub
