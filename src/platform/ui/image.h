#pragma once
// A sprite or a flat colour in its object's rectangle: whole, nine-sliced, or filled part of the way
// (horizontally, vertically or radially) for bars and timers.
#include <memory>

#include "platform/render/texture.h"
#include "platform/ui/graphic.h"

namespace zub {

class Image : public Graphic {
 public:
  enum class Kind { simple, sliced, filled };
  enum class Fill { horizontal, vertical, radial };

  std::shared_ptr<Sprite> sprite;  // none: flat colour
  Kind kind = Kind::simple;
  Fill fill = Fill::horizontal;
  float fill_amount = 1;         // 0 to 1
  bool fill_reversed = false;    // from the right, the top, or anticlockwise
  bool preserve_aspect = false;  // simple kind: fit the sprite's shape inside the rectangle
  float border_scale = 1;        // sliced kind: reference units per border pixel of the sprite

  Image() { raycast_target = true; }
  void draw(Painter& painter, const DrawContext& context) override;
};

}  // namespace zub
