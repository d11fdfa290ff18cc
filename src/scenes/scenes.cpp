/*
 * Calls the registration function of each screen once, so that the engine can later open the
 * scenes by name.
 */
#include "scenes/scenes.h"

#include "scenes/tutorial_scene.h"

#include "scenes/attributes_scene.h"
#include "scenes/career_scenes.h"
#include "scenes/customization.h"
#include "scenes/empty_scene.h"
#include "scenes/fight_scene.h"
#include "scenes/fighter_store_scene.h"
#include "scenes/main_menu.h"
#include "scenes/move_set_scene.h"
#include "scenes/movie_scene.h"
#include "scenes/multiplayer_menu.h"
#include "scenes/multiplayer_selection.h"
#include "scenes/reset_saves_scene.h"
#include "scenes/store_scene.h"
#include "scenes/versus_scenes.h"

namespace zub {

// Has to run before the first scene is opened by name. Some calls cover a group of related scenes.
// A new screen needs its header included above and its call here; without the call its name stays
// unknown to the engine.
void register_scenes() {
  register_tutorial_scene();
  register_empty_scene();
  register_reset_saves_scene();
  register_main_menu();
  register_customization();
  register_movie_scene();
  register_fight_scene();
  register_store_scenes();
  register_fighter_store_scene();
  register_attributes_scenes();
  register_move_set_scenes();
  register_career_start_scene();
  register_career_scene();
  register_career_show_scene();
  register_multiplayer_menu();
  register_multiplayer_selection();
  register_versus_scenes();
  register_ladder_scenes();
  register_missions_scene();
  register_club_scene();
}

}  // namespace zub
