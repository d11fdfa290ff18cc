/*
 * Converts between encoded pictures and bottom-up RGBA bitmaps. SDL keeps the top row first, so
 * both directions flip the rows. A failed decode returns an empty bitmap with width 0 and logs
 * nothing, while a failed save logs its reason.
 */
#include "platform/render/image_io.h"

#include <SDL2/SDL_image.h>

#include <cstring>

#include "platform/log.h"

namespace zub {
namespace {

void flip_rows(std::uint8_t* pixels, int width, int height) {
  const std::size_t row = std::size_t(width) * 4;
  std::vector<std::uint8_t> line(row);
  // Swaps rows from the outside in; with 5 rows, 0 and 4 then 1 and 3 change places and row 2
  // stays.
  for (int y = 0; y < height / 2; ++y) {
    std::uint8_t* a = pixels + row * std::size_t(y);
    std::uint8_t* b = pixels + row * std::size_t(height - 1 - y);
    std::memcpy(line.data(), a, row);
    std::memcpy(a, b, row);
    std::memcpy(b, line.data(), row);
  }
}

}  // namespace

Bitmap decode_image(std::span<const std::uint8_t> encoded) {
  Bitmap image;
  if (encoded.empty()) return image;
  SDL_RWops* in = SDL_RWFromConstMem(encoded.data(), static_cast<int>(encoded.size()));
  // The 1 has SDL_image close the stream, also when loading fails.
  SDL_Surface* loaded = IMG_Load_RW(in, 1);
  if (!loaded) return image;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);  // R, G, B, A in memory
  SDL_FreeSurface(loaded);
  if (!rgba) return image;
  image.width = rgba->w;
  image.height = rgba->h;
  image.rgba.resize(std::size_t(rgba->w) * std::size_t(rgba->h) * 4);
  SDL_LockSurface(rgba);
  // Copied row by row because a surface's pitch may be wider than its pixels, while the bitmap is
  // packed.
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(image.rgba.data() + std::size_t(y) * std::size_t(rgba->w) * 4,
                static_cast<const std::uint8_t*>(rgba->pixels) + std::size_t(y) * std::size_t(rgba->pitch),
                std::size_t(rgba->w) * 4);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  flip_rows(image.rgba.data(), image.width, image.height);
  return image;
}

bool save_png(const std::filesystem::path& file, const Bitmap& image) {
  // A copy, as the caller's image is const. The surface borrows these pixels, so they must outlive
  // it.
  std::vector<std::uint8_t> top_first = image.rgba;
  flip_rows(top_first.data(), image.width, image.height);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(top_first.data(), image.width, image.height, 32,
                                                            image.width * 4, SDL_PIXELFORMAT_ABGR8888);
  if (!surface) {
    log::error("cannot write {}: {}", file.string(), SDL_GetError());
    return false;
  }
  const bool ok = IMG_SavePNG(surface, file.string().c_str()) == 0;
  if (!ok) log::error("cannot write {}: {}", file.string(), IMG_GetError());
  SDL_FreeSurface(surface);
  return ok;
}

}  // namespace zub
