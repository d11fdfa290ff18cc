/*
 * Carries a picture from its encoded file or raw pixels to a GL texture. load and decode both end
 * in from_rgba, which fills the pixels without touching GL; gl_handle uploads them later, when
 * drawing asks. Two flags steer that step: dirty_ means the GL copy is out of date, and baked_
 * means the pixels may be dropped because the file can supply them again.
 */
#include "platform/render/texture.h"

#include <array>
#include <cstring>
#include <map>
#include <optional>

#include "platform/log.h"
#include "platform/render/gl.h"
#include "platform/render/image_io.h"
#include "platform/resources/resources.h"

namespace zub {
namespace {

// Weak pointers let a texture die with its last user; its entry stays and is replaced when the
// name is next loaded.
std::map<std::string, std::weak_ptr<Texture>, std::less<>>& cache() {
  static std::map<std::string, std::weak_ptr<Texture>, std::less<>> textures;
  return textures;
}

// The encoded file of a baked picture; none when it is missing.
std::optional<std::string> baked_file(std::string_view resource_name) {
  static constexpr std::array<std::string_view, 3> extensions = {".png", ".jpg", ".jpeg"};
  const auto file = resources::find(resource_name, extensions);
  if (!file) return std::nullopt;
  return resources::read_text(*file);
}

std::span<const std::uint8_t> bytes_of(const std::string& s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

}  // namespace

std::shared_ptr<Texture> Texture::from_rgba(int width, int height, std::span<const std::uint8_t> pixels,
                                            bool mipmaps) {
  // The product is taken in size_t, so large sizes do not overflow int. A 2 x 2 picture needs
  // exactly 16 bytes.
  if (width <= 0 || height <= 0 || pixels.size() != std::size_t(width) * std::size_t(height) * 4)
    return nullptr;
  auto t = std::make_shared<Texture>(Key{});
  t->width_ = width;
  t->height_ = height;
  t->mipmaps_ = mipmaps;
  t->pixels_.assign(pixels.begin(), pixels.end());
  return t;
}

std::shared_ptr<Texture> Texture::load(std::string_view resource_name) {
  auto& textures = cache();
  if (auto it = textures.find(resource_name); it != textures.end())
    if (auto alive = it->second.lock()) return alive;
  const auto bytes = baked_file(resource_name);
  if (!bytes) return nullptr;
  auto t = decode(bytes_of(*bytes), std::string(resource_name));
  if (!t) {
    log::warn("the picture \"{}\" cannot be decoded", resource_name);
    return nullptr;
  }
  // Set only here, since gl_handle can read the file again only by a resource name; a texture
  // straight from decode keeps its pixels.
  t->baked_ = true;
  textures[std::string(resource_name)] = t;
  return t;
}

std::shared_ptr<Texture> Texture::decode(std::span<const std::uint8_t> encoded, std::string name) {
  Bitmap image = decode_image(encoded);
  if (image.width == 0) return nullptr;
  auto t = from_rgba(image.width, image.height, image.rgba);
  t->name_ = std::move(name);
  return t;
}

Texture::~Texture() {
  // A handle from an earlier context must not be deleted: the same number may name another texture
  // in the current one.
  if (gl_ && gl::has_context() && generation_ == gl::context_generation()) glDeleteTextures(1, &gl_);
}

void Texture::update(std::span<const std::uint8_t> pixels) {
  if (pixels.size() != std::size_t(width_) * std::size_t(height_) * 4) return;
  pixels_.assign(pixels.begin(), pixels.end());
  // Without this, gl_handle would drop the new pixels after the upload and bring back the old
  // picture in the next context.
  baked_ = false;  // the file no longer holds these pixels
  dirty_ = true;
}

unsigned Texture::gl_handle() {
  if (generation_ != gl::context_generation()) {
    gl_ = 0;  // made in a context that is gone
    dirty_ = true;
  }
  if (!dirty_) return gl_;
  if (pixels_.empty() && baked_)  // a new context: the picture is read again
    if (const auto bytes = baked_file(name_)) pixels_ = decode_image(bytes_of(*bytes)).rgba;
  // When the file can no longer be read, this gives 0 and leaves dirty_ set, so the next call
  // tries again.
  if (pixels_.size() != std::size_t(width_) * std::size_t(height_) * 4) return 0;
  const bool fresh = gl_ == 0;
  if (fresh) glGenTextures(1, &gl_);
  generation_ = gl::context_generation();
  glBindTexture(GL_TEXTURE_2D, gl_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // Storage and sampling are set once per GL texture; later updates only replace the pixels, which
  // works because the size never changes.
  if (fresh) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels_.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps_ ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, mipmaps_ ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, mipmaps_ ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  } else {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels_.data());
  }
  if (mipmaps_) glGenerateMipmap(GL_TEXTURE_2D);
  dirty_ = false;
  // Swapping with an empty vector frees the memory, which clear() would not do.
  if (baked_) std::vector<std::uint8_t>().swap(pixels_);
  return gl_;
}

}  // namespace zub
