/*
 * Puts a picture, a sound source and a UI_Sequence on one new object and returns it, so the caller
 * can hold the flipbook by a single pointer.
 */
#include "scenes/celebration.h"

#include "platform/audio/clip.h"
#include "platform/audio/source.h"
#include "platform/ui/image.h"
#include "scenes/theme/parts.h"
#include "shell/ui_sequence.h"

namespace zub {

Object* celebration(Object& parent, std::string_view flipbook, glm::vec2 anchor, glm::vec2 position,
                    float size, bool with_sound) {
  RectTransform* r = theme::node(parent, "Celebration");
  // The anchor doubles as the pivot: with {0.5, 1}, position {0, 70} and size 230, the picture
  // spans from 70 above the parent's top edge to 160 below it.
  r->place(anchor, anchor, position, {size, size});
  Object& o = r->object();
  auto* picture = o.add<Image>();
  picture->preserve_aspect = true;
  picture->raycast_target = false;
  picture->set_enabled(false);  // until its first frame
  o.add<AudioSource>();
  auto* book = o.add<UI_Sequence>();
  // Copied into a string the component owns, so the caller's view need not last.
  book->SequenceFolder = std::string(flipbook);
  if (with_sound) book->LightningBoltSound = AudioClip::load("Sounds/Lightning");
  return &o;
}

}  // namespace zub
