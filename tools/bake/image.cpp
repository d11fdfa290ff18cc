/*
 * Holds pictures as 8-bit RGBA rows and moves them between memory and PNG. Colours pass through
 * `at` and `set` as floats from 0 to 1, and sampling and resizing are built on those two. Reading
 * goes through an SDL surface; writing encodes into a byte vector first and then saves that
 * vector.
 */
#include "image.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

namespace zub::bake {

Image::Image(int w, int h, glm::vec4 fill) : width(w), height(h), rgba(static_cast<size_t>(w * h) * 4) {
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) set(x, y, fill);
}

// Neither `at` nor `set` checks its coordinates; they must lie inside the picture.
glm::vec4 Image::at(int x, int y) const {
  const uint8_t* p =
      &rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
  return glm::vec4(p[0], p[1], p[2], p[3]) / 255.0f;
}

void Image::set(int x, int y, glm::vec4 colour) {
  uint8_t* p = &rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
  // Adding 0.5 rounds to the nearest byte instead of cutting off: 0.5 becomes 127.5, then 128.
  for (int c = 0; c < 4; ++c) p[c] = static_cast<uint8_t>(std::clamp(colour[c], 0.0f, 1.0f) * 255.0f + 0.5f);
}

glm::vec4 Image::sample(glm::vec2 uv) const {
  // Pixel centres lie at half steps, hence the shift by 0.5. With a width of 4, u = 0.5 gives 1.5,
  // an even mix of columns 1 and 2; u = 0 gives -0.5, which is clamped to column 0.
  const float fx = std::clamp(uv.x * static_cast<float>(width) - 0.5f, 0.0f, static_cast<float>(width - 1));
  const float fy = std::clamp(uv.y * static_cast<float>(height) - 0.5f, 0.0f, static_cast<float>(height - 1));
  const int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
  // On the last column or row the neighbour is the pixel itself, which keeps the read inside the
  // picture.
  const int x1 = std::min(x0 + 1, width - 1), y1 = std::min(y0 + 1, height - 1);
  const float tx = fx - static_cast<float>(x0), ty = fy - static_cast<float>(y0);
  return glm::mix(glm::mix(at(x0, y0), at(x1, y0), tx), glm::mix(at(x0, y1), at(x1, y1), tx), ty);
}

Image Image::resized(int w, int h) const {
  Image out(w, h, glm::vec4(0.0f));
  // Each output pixel samples the source at its own centre. Halving a width of 4 puts output
  // column 0 at u = 0.25, the even mix of columns 0 and 1.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      out.set(x, y,
              sample({(static_cast<float>(x) + 0.5f) / static_cast<float>(w),
                      (static_cast<float>(y) + 0.5f) / static_cast<float>(h)}));
  return out;
}

Image read_png(const std::filesystem::path& file) {
  SDL_Surface* loaded = IMG_Load(file.string().c_str());
  if (!loaded) throw std::runtime_error(fmt::format("{}: {}", file.string(), IMG_GetError()));
  // RGBA32 means the byte order R, G, B, A on any machine, which is the layout of `rgba`.
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!converted) throw std::runtime_error(fmt::format("{}: {}", file.string(), SDL_GetError()));
  Image image;
  image.width = converted->w;
  image.height = converted->h;
  image.rgba.resize(static_cast<size_t>(image.width * image.height) * 4);
  // Copied row by row because a surface's pitch may be larger than its width times 4.
  for (int y = 0; y < image.height; ++y)
    std::memcpy(&image.rgba[static_cast<size_t>(y * image.width) * 4],
                static_cast<const uint8_t*>(converted->pixels) + y * converted->pitch,
                static_cast<size_t>(image.width) * 4);
  SDL_FreeSurface(converted);
  return image;
}

namespace {

// SDL's write callback: it grows the vector behind data1 and returns the number of objects
// written, not bytes.
size_t append_bytes(SDL_RWops* context, const void* data, size_t size, size_t count) {
  auto* out = static_cast<std::vector<unsigned char>*>(context->hidden.unknown.data1);
  const auto* bytes = static_cast<const unsigned char*>(data);
  out->insert(out->end(), bytes, bytes + size * count);
  return count;
}

// Frees only the stream; the vector belongs to encode_png.
int close_stream(SDL_RWops* context) {
  SDL_FreeRW(context);
  return 0;
}

}  // namespace

std::vector<unsigned char> encode_png(const Image& image) {
  std::vector<unsigned char> out;
  // The surface borrows the image's pixels without copying them, so `image` must outlive it, and
  // freeing the surface leaves them alone.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.rgba.data()), image.width, image.height,
                                         32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_RWops* stream = SDL_AllocRW();
  stream->write = append_bytes;
  stream->close = close_stream;
  stream->hidden.unknown.data1 = &out;
  // The final 1 makes the call close the stream, which runs close_stream, so it must not be freed
  // again here.
  const int result = IMG_SavePNG_RW(surface, stream, 1);
  SDL_FreeSurface(surface);
  if (result != 0) throw std::runtime_error(fmt::format("PNG encoding failed: {}", IMG_GetError()));
  return out;
}

void write_png(const Image& image, const std::filesystem::path& file) {
  // Encoding comes before the file is opened, so a failure there leaves an existing file
  // untouched.
  const std::vector<unsigned char> bytes = encode_png(image);
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Catches a failed open too, since writing to an unopened stream sets its error state.
  if (!out) throw std::runtime_error(fmt::format("{}: cannot write", file.string()));
}

}  // namespace zub::bake
