#pragma once
// Pages of glyph pixels shared by every face and size: white, with the glyph's coverage in alpha.
// Glyphs are packed on shelves; a full page starts the next.
#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/texture.h"

namespace zub {

class GlyphAtlas {
 public:
  static constexpr int page_size = 1024;
  struct Slot {
    Texture* texture = nullptr;
    glm::vec4 uv{0};
  };
  // Copies a glyph given as alpha rows from the top; none when it is larger than a page.
  Slot add(int width, int height, const std::uint8_t* alpha_rows, int pitch);
  // An opaque white spot on the first page: flat colours drawn with it batch with the text.
  Slot white();
  // Sends changed pages to their textures.
  void upload();
  static GlyphAtlas& shared();

 private:
  struct Page {
    std::vector<std::uint8_t> rgba;
    std::shared_ptr<Texture> texture;
    int shelf_y = 0, shelf_h = 0, x = 0;
    bool dirty = true;
  };
  Page& new_page();
  std::vector<Page> pages_;
};

}  // namespace zub
