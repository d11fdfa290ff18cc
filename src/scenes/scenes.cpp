#include "scenes/scenes.h"

#include "scenes/empty_scene.h"
#include "scenes/movie_scene.h"

namespace zub {

void register_scenes() {
  register_empty_scene();
  register_movie_scene();
}

}  // namespace zub
