/*
 * Opens font faces at pixel sizes and renders their glyphs when they are first asked for.
 * Font::get looks up the file of a face, opens it with SDL_ttf for each size and keeps the Font in
 * a static cache. glyph() renders a character, puts its coverage into the shared GlyphAtlas and
 * remembers the metrics and the place in the texture in glyphs_.
 */
#include "platform/ui/font.h"

#include <SDL_ttf.h>

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/resources/resources.h"
#include "platform/ui/glyph_atlas.h"

namespace zub {
namespace {

struct FaceFile {
  const char* resource;   // a baked copy, when the assets have one
  const char* installed;  // where the Debian package or the npm package puts it
};

FaceFile face_file(FontFace face) {
  switch (face) {
    case FontFace::heading:
      return {"Fonts/BebasNeue-Regular", "/usr/share/fonts/opentype/bebas-neue/BebasNeue-Regular.otf"};
    case FontFace::text:
      return {"Fonts/Roboto-Regular",
              "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Regular.ttf"};
    case FontFace::text_bold:
      return {"Fonts/Roboto-Bold", "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Bold.ttf"};
    case FontFace::icons:
      return {"Fonts/materialdesignicons-webfont",
              "node_modules/@mdi/font/fonts/materialdesignicons-webfont.ttf"};
  }
  return {};
}

// Tries the baked resource, then the installed path, then that path under the working directory
// and its parents; an empty string means not found. Run from /game/build, the icon font is looked
// for under /game/build/node_modules and then /game/node_modules.
std::string find_face(FontFace face) {
  const FaceFile f = face_file(face);
  static constexpr std::array<std::string_view, 2> extensions{".ttf", ".otf"};
  if (auto found = resources::find(f.resource, extensions, true)) return found->string();
  std::error_code ec;
  if (std::filesystem::exists(f.installed, ec)) return f.installed;
  // The icon font lives in the repository's npm folder; look up from where the program runs.
  for (auto dir = std::filesystem::current_path(ec); !dir.empty(); dir = dir.parent_path()) {
    // An absolute installed path replaces dir in this join, so only the relative path of the icon
    // font gains from the walk.
    const auto candidate = dir / f.installed;
    if (std::filesystem::exists(candidate, ec)) return candidate.string();
    // The root directory is its own parent, so without this the walk would never end.
    if (dir == dir.parent_path()) break;
  }
  return {};
}

std::map<std::pair<FontFace, int>, std::unique_ptr<Font>>& cache() {
  static std::map<std::pair<FontFace, int>, std::unique_ptr<Font>> fonts;
  return fonts;
}

}  // namespace

Font* Font::get(FontFace face, int pixel_size) {
  pixel_size = std::max(pixel_size, 4);
  // The slot stays empty when a step below fails, so a later call tries the library or the file
  // again.
  auto& slot = cache()[{face, pixel_size}];
  if (slot) return slot.get();
  if (!TTF_WasInit() && TTF_Init() != 0) {
    log::error("the font library does not start: {}", TTF_GetError());
    return nullptr;
  }
  static std::map<FontFace, std::string> files;
  if (!files.count(face)) {
    // An empty path is stored as well, so a missing face is searched for and logged once, not at
    // each call.
    files[face] = find_face(face);
    if (files[face].empty()) log::error("the font {} is not installed", face_file(face).installed);
  }
  if (files[face].empty()) return nullptr;
  TTF_Font* f = TTF_OpenFont(files[face].c_str(), pixel_size);
  if (!f) {
    log::error("cannot open {}: {}", files[face], TTF_GetError());
    return nullptr;
  }
  slot = std::make_unique<Font>(face, pixel_size, f);
  return slot.get();
}

Font::Font(FontFace face, int pixel_size, TTF_Font* font) : face_(face), size_(pixel_size), font_(font) {
  TTF_SetFontHinting(font_, TTF_HINTING_LIGHT);
  ascent_ = static_cast<float>(TTF_FontAscent(font_));
  // SDL_ttf gives the descent as a negative number: 12 and -4 make a height of 16.
  height_ = static_cast<float>(TTF_FontAscent(font_) - TTF_FontDescent(font_));
  line_skip_ = static_cast<float>(TTF_FontLineSkip(font_));
}

Font::~Font() { TTF_CloseFont(font_); }

const Font::Glyph& Font::glyph(char32_t cp) {
  auto it = glyphs_.find(cp);
  if (it != glyphs_.end()) return it->second;
  // The entry exists before the rendering, so a glyph that fails keeps what it has so far and is
  // not tried again.
  Glyph& g = glyphs_[cp];
  // Excluding the text faces also ends the recursion, since the fallback is FontFace::text itself.
  // The result is copied into this font's own cache.
  if (!TTF_GlyphIsProvided32(font_, cp) && face_ != FontFace::text && face_ != FontFace::text_bold) {
    if (Font* fallback = get(FontFace::text, size_)) return g = fallback->glyph(cp);
  }
  int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
  TTF_GlyphMetrics32(font_, cp, &minx, &maxx, &miny, &maxy, &advance);
  g.advance = static_cast<float>(advance);
  // These two need only their advance and take no room in the atlas.
  if (cp == U' ' || cp == U'\n') return g;
  SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font_, cp, SDL_Color{255, 255, 255, 255});
  if (!rendered) return g;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(rendered);
  if (!rgba) return g;
  // Keeps only the fourth byte of each pixel, its alpha. Source rows are pitch bytes apart, which
  // can be more than w * 4, while the copy is packed at w bytes a row.
  std::vector<std::uint8_t> alpha(static_cast<std::size_t>(rgba->w) * rgba->h);
  const auto* px = static_cast<const std::uint8_t*>(rgba->pixels);
  for (int y = 0; y < rgba->h; ++y)
    for (int x = 0; x < rgba->w; ++x)
      alpha[static_cast<std::size_t>(y) * rgba->w + x] = px[y * rgba->pitch + x * 4 + 3];
  const auto slot = GlyphAtlas::shared().add(rgba->w, rgba->h, alpha.data(), rgba->w);
  g.texture = slot.texture;
  g.uv = slot.uv;
  g.size = {static_cast<float>(rgba->w), static_cast<float>(rgba->h)};
  SDL_FreeSurface(rgba);
  return g;
}

float Font::kerning(char32_t left, char32_t right) const {
  return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(font_, left, right));
}

}  // namespace zub
