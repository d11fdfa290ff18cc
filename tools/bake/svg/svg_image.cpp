/*
 * Draws an SVG through SDL_image, converts it to a fixed pixel layout and copies it into an Image.
 * Each SDL object is released before the result of the step that used it is checked, so a failed
 * step does not leak its input.
 */
#include "svg_image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fmt/format.h>
#include <cstring>
#include <stdexcept>

namespace zub::bake {

Image render_svg(const std::filesystem::path& file, int width, int height) {
  SDL_RWops* stream = SDL_RWFromFile(file.c_str(), "rb");
  if (!stream) throw std::runtime_error(fmt::format("{}: cannot open", file.string()));
  SDL_Surface* drawn = IMG_LoadSizedSVG_RW(stream, width, height);
  SDL_RWclose(stream);
  if (!drawn) throw std::runtime_error(fmt::format("{}: not a drawing: {}", file.string(), IMG_GetError()));
  // On a little-endian machine this format lies in memory as R, G, B, A bytes.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(drawn);
  if (!rgba) throw std::runtime_error(fmt::format("{}: {}", file.string(), SDL_GetError()));
  // The size comes from the surface, which can differ from the one asked for.
  Image out(rgba->w, rgba->h, glm::vec4(0.0f));
  // Rows are copied singly because the surface's pitch may include padding.
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(&out.rgba[static_cast<size_t>(y) * rgba->w * 4],
                static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch,
                static_cast<size_t>(rgba->w) * 4);
  SDL_FreeSurface(rgba);
  return out;
}

}  // namespace zub::bake
