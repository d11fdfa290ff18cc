/*
 * Assembles a slider from plain shapes and hands its fill image and handle to the Slider
 * component. The clear image on the root is there to take touches, and the parts drawn over it all
 * let them through.
 */
#include "scenes/theme/slider_bar.h"

#include "platform/ui/image.h"
#include "scenes/theme/palette.h"
#include "scenes/theme/parts.h"

namespace zub::theme {
namespace {

constexpr float kTrack = 10;
constexpr float kHandle = 34;

}  // namespace

Slider* slider_bar(Object& parent, glm::vec2 size) {
  RectTransform* r = node(parent, "Slider");
  r->place({0.5f, 0.5f}, {0, 0}, size);
  Object& o = r->object();
  // The whole height takes touches; the track is drawn thin across the middle.
  flat(o, {0, 0, 0, 0});
  RectTransform* track = node(o, "Track");
  track->anchor_min = {0, 0.5f};
  track->anchor_max = {1, 0.5f};
  track->size = {0, kTrack};
  rounded(track->object(), color::line, kTrack / 2)->raycast_target = false;
  RectTransform* fill_rect = filler(track->object(), "Fill");
  Image* fill = rounded(fill_rect->object(), color::red, kTrack / 2);
  fill->raycast_target = false;
  // Has to follow rounded(), which sets the sliced kind.
  fill->kind = Image::Kind::filled;
  RectTransform* handle = node(o, "Handle");
  // Both anchors on one point keep the handle 34 by 34 however wide the slider is.
  handle->anchor_min = handle->anchor_max = {0, 0.5f};
  handle->size = {kHandle, kHandle};
  disc(handle->object(), color::text)->raycast_target = false;
  ring(filler(handle->object(), "Edge", glm::vec4(-2))->object(), color::red);
  auto* slider = o.add<Slider>();
  slider->fill = fill;
  slider->handle = handle;
  return slider;
}

}  // namespace zub::theme
