#pragma once
// Pictures of bodies drawn against a keyed background: cut out, laid over one another and fitted into
// a square. Pure picture arithmetic, so the renderer stays out of it.
#include <glm/glm.hpp>

#include "image.h"

namespace zub::bake::pictures {

// The background the bodies are drawn against: pure green, which no skin, kit or light gives.
inline constexpr glm::vec3 kKey{0, 1, 0};

// A capture (rows from the bottom, 4 bytes a pixel) turned upright with the key made clear.
Image cut_out(int width, int height, const unsigned char* rgba);
// The layer's opaque pixels as one flat colour, keeping their coverage.
Image silhouette(const Image& layer, glm::vec3 colour);
// `top` laid over `bottom`, the two of one size.
Image over(const Image& top, const Image& bottom);
// The smallest box round every pixel with any coverage; width 0 when there is none.
struct Box {
  int x = 0, y = 0, width = 0, height = 0;
};
Box coverage(const Image& layer);
// The box of the layer centred in a square of `size` pixels, with `margin` (a share of the side) clear
// around it, each pixel the coverage-weighted mean of what it covers.
Image fit_square(const Image& layer, Box box, int size, float margin);

}  // namespace zub::bake::pictures
