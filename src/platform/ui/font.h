#pragma once
// The game's faces at a pixel size, through SDL_ttf, with their glyphs cached in shared atlas pages.
// Bebas Neue for headings and figures, Roboto for text, the Material Design icon font for icons. A
// glyph that a face lacks comes from Roboto.
#include <glm/glm.hpp>

#include <memory>
#include <unordered_map>

#include "platform/render/texture.h"

struct _TTF_Font;

namespace zub {

enum class FontFace { heading, text, text_bold, icons };

class Font {
 public:
  struct Glyph {
    Texture* texture = nullptr;  // none for a glyph with no pixels (a blank)
    glm::vec4 uv{0};             // u0, v0, u1, v1
    glm::vec2 size{0};           // pixels
    float advance = 0;           // pixels
  };

  // Cached per face and size; none when the face's file cannot be found.
  static Font* get(FontFace face, int pixel_size);

  const Glyph& glyph(char32_t code_point);
  float kerning(char32_t left, char32_t right) const;
  float ascent() const { return ascent_; }  // pixels above the baseline
  float height() const { return height_; }  // ascent plus descent
  float line_skip() const { return line_skip_; }
  int pixel_size() const { return size_; }

  Font(FontFace face, int pixel_size, _TTF_Font* font);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

 private:
  FontFace face_;
  int size_;
  _TTF_Font* font_;
  float ascent_ = 0, height_ = 0, line_skip_ = 0;
  std::unordered_map<char32_t, Glyph> glyphs_;
};

}  // namespace zub
