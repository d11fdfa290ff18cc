/*
 * Keeps the whole sheet as one RGBA bitmap stored bottom row first, while callers count rows from
 * the top. Pictures and marks are both flipped on writing, and marks must follow the picture or it
 * covers them.
 */
#include "sheet_image.h"

#include <algorithm>

namespace zub::sheet {

SheetImage::SheetImage(int columns, int rows, glm::ivec2 cell) : cell_(cell), rows_(rows) {
  image_.width = columns * cell.x;
  image_.height = rows * cell.y;
  // Starts opaque white, which is what unused cells show.
  image_.rgba.assign(static_cast<size_t>(image_.width * image_.height * 4), 255);
}

void SheetImage::place(int column, int row, const Bitmap& picture) {
  const int w = std::min(picture.width, cell_.x), h = std::min(picture.height, cell_.y);
  // Both images keep their first row at the bottom.
  const int bottom = (rows_ - 1 - row) * cell_.y;
  for (int y = 0; y < h; ++y)
    std::copy_n(&picture.rgba[static_cast<size_t>(y * picture.width * 4)], w * 4,
                &image_.rgba[static_cast<size_t>(((bottom + y) * image_.width + column * cell_.x) * 4)]);
}

void SheetImage::fill(int x, int y, int w, int h, glm::u8vec3 colour) {
  for (int row = y; row < y + h; ++row)
    for (int col = x; col < x + w; ++col) {
      uint8_t* p = &image_.rgba[static_cast<size_t>(((image_.height - 1 - row) * image_.width + col) * 4)];
      p[0] = colour.x, p[1] = colour.y, p[2] = colour.z, p[3] = 255;
    }
}

void SheetImage::mark(int column, int row, glm::u8vec3 colour, int slot) {
  const int bar = 6;
  // Bars stack upwards: in a 300-pixel cell of row 0, slot 0 starts at 294 and slot 1 at 288.
  fill(column * cell_.x, (row + 1) * cell_.y - bar * (slot + 1), cell_.x, bar, colour);
}

}  // namespace zub::sheet
