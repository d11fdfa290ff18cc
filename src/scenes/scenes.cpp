#include "scenes/scenes.h"

#include "scenes/empty_scene.h"

namespace zub {

void register_scenes() { register_empty_scene(); }

}  // namespace zub
