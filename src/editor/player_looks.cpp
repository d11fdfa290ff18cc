/*
 * Swaps the screen's background between its two pictures; opening the looks pages also switches
 * two object lists, which going back leaves as they are.
 */
#include "editor/player_looks.h"

#include "platform/scene/object.h"
#include "platform/ui/image.h"

namespace zub {

void PlayerLooks::Start_Looks() {
  if (MainImage_BG && Looks_Sprite) MainImage_BG->sprite = Looks_Sprite;
  for (Object* o : Hide_ByStart)
    if (o) o->set_active(false);
  // Showing comes second, so an object in both lists ends up visible.
  for (Object* o : Show_ByStart)
    if (o) o->set_active(true);
}

void PlayerLooks::Back_MainScene() {
  if (MainImage_BG && Main_Customize_Sprite) MainImage_BG->sprite = Main_Customize_Sprite;
}

}  // namespace zub
