#pragma once
// A contact sheet: equal cells laid out in rows, each cell a captured picture, with coloured marks.
#include <glm/glm.hpp>

#include "platform/render/image_io.h"

namespace zub::sheet {

class SheetImage {
 public:
  SheetImage(int columns, int rows, glm::ivec2 cell);
  // Copies a picture of the cell's size into the cell (column from the left, row from the top).
  void place(int column, int row, const Bitmap& picture);
  // A bar along the bottom of the cell, for an event at its frame.
  void mark(int column, int row, glm::u8vec3 colour, int slot);
  const Bitmap& image() const { return image_; }

 private:
  void fill(int x, int y, int w, int h, glm::u8vec3 colour);  // pixels from the top left
  glm::ivec2 cell_;
  int rows_;
  Bitmap image_;
};

}  // namespace zub::sheet
