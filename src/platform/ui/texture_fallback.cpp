// Textures on the CPU alone, so that the toolkit links and its texts and images can be read back
// while the renderer's own textures (render/texture.cpp) are not in the build. The renderer's file
// replaces this one: the check below switches it off as soon as that file exists.
#if !__has_include("platform/render/texture.cpp")
#include <SDL_image.h>

#include <algorithm>
#include <array>

#include "platform/render/texture.h"
#include "platform/resources/resources.h"

namespace zub {

std::shared_ptr<Texture> Texture::from_rgba(int width, int height, std::span<const std::uint8_t> pixels,
                                            bool mipmaps) {
  std::shared_ptr<Texture> t(new Texture());
  t->width_ = width;
  t->height_ = height;
  t->mipmaps_ = mipmaps;
  t->pixels_.assign(pixels.begin(), pixels.end());
  return t;
}

namespace {

std::shared_ptr<Texture> from_surface(SDL_Surface* loaded, bool mipmaps) {
  if (!loaded) return nullptr;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) return nullptr;
  std::vector<std::uint8_t> px(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
  const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
  for (int y = 0; y < rgba->h; ++y)  // the first row of a texture is the bottom one
    std::copy_n(src + (rgba->h - 1 - y) * rgba->pitch, rgba->w * 4,
                px.data() + static_cast<std::size_t>(y) * rgba->w * 4);
  auto t = Texture::from_rgba(rgba->w, rgba->h, px, mipmaps);
  SDL_FreeSurface(rgba);
  return t;
}

}  // namespace

std::shared_ptr<Texture> Texture::load(std::string_view name) {
  static constexpr std::array<std::string_view, 2> extensions{".png", ".jpg"};
  const auto file = resources::find(name, extensions);
  if (!file) return nullptr;
  auto t = from_surface(IMG_Load(file->string().c_str()), true);
  if (t) t->name_ = std::string(name);
  return t;
}

std::shared_ptr<Texture> Texture::decode(std::span<const std::uint8_t> encoded, std::string name) {
  auto t = from_surface(IMG_Load_RW(SDL_RWFromConstMem(encoded.data(), static_cast<int>(encoded.size())), 1),
                        true);
  if (t) t->name_ = std::move(name);
  return t;
}

Texture::~Texture() = default;
void Texture::update(std::span<const std::uint8_t> pixels) { pixels_.assign(pixels.begin(), pixels.end()); }
unsigned Texture::gl_handle() { return 0; }

std::shared_ptr<Sprite> Sprite::load(std::string_view name) {
  auto t = Texture::load(name);
  if (!t) return nullptr;
  auto s = whole(std::move(t));
  s->name = std::string(name);
  return s;
}
std::shared_ptr<Sprite> Sprite::whole(std::shared_ptr<Texture> texture) {
  auto s = std::make_shared<Sprite>();
  s->texture = std::move(texture);
  return s;
}

}  // namespace zub
#endif
